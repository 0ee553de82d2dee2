#pragma once
// A float value moving linearly from one end to the other over a number of frames; the owner counts
// the elapsed frames.

struct FloatRamp {
    float from = 0.0f;
    float to = 0.0f;
    int frames = 0;
    int elapsed = 0;

    void Set(float start, float end, int count) {
        from = start;
        to = end;
        frames = count;
        elapsed = 0;
    }
    float Value() const {
        if (elapsed <= 0 && frames > 0)
            return from;
        if (elapsed >= frames)
            return to;
        return from + (to - from) * float(elapsed) / float(frames);
    }
};
