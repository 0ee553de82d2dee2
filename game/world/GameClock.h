#pragma once
// GameClock: the time of day of the game in progress, counted in frames (300 a game minute, 18000 an hour) from
// the start hour of the current period. Runs on whichever one thread advances the world at the time.

class GameClock {
public:
    static constexpr int kFramesPerMinute = 300;
    static constexpr int kFramesPerHour = 18000;
    static constexpr int kDayFrames = 72000;
    static constexpr int kDayStartHour = 14;
    // Reported as the frames left by a stopped clock.
    static constexpr int kStoppedFramesLeft = 999999;

    void Start(int limit, int startHour, bool running);
    void Tick();

    int GetFrame() const { return mFrame; }
    int GetLimit() const { return mLimit; }
    int GetFramesLeft() const;
    bool IsTimeUp() const { return mRunning && mFrame >= mLimit; }
    bool IsRunning() const { return mRunning; }
    // frame / limit, 0..1; 0 for a clock that was never started.
    double GetProgress() const;
    // The hour is not wrapped: the end of a day is 18:00.
    void GetTime(int& hour, int& minute) const;

    // The frame of h:m in a period that starts at `startHour`.
    static constexpr int FrameOf(int hour, int minute, int startHour = kDayStartHour) {
        return (hour - startHour) * kFramesPerHour + minute * kFramesPerMinute;
    }

private:
    int mFrame = 0;
    int mLimit = 0;
    int mStartHour = 0;
    bool mRunning = true;
};
