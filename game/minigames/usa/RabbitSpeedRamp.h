#pragma once
// The jump period of the rabbit game: the first SPEED value while no net find has been made (also below
// 0), the second once CATCHNUM net finds are made, in between a straight line. Plain data.

struct RabbitSpeedRamp {
    int from = 1;
    int to = 1;
    int frames = 0;
    int progress = 0;

    // With no finds needed the game plays at the second value throughout.
    void Set(int first, int second, int catchNum) {
        if (catchNum == 0) {
            from = to = second;
            frames = 0;
        } else {
            from = first;
            to = second;
            frames = catchNum;
        }
        progress = 0;
    }
    int Value() const {
        if (progress <= 0)
            return from;
        if (progress >= frames)
            return to;
        return from + (to - from) * progress / frames;
    }
};
