#pragma once
// Whatever the time-progress screen shows moving below its caption. Main thread only.

class TimeWaitFigures {
public:
    virtual ~TimeWaitFigures() = default;
    virtual void Update() = 0;
    virtual void Draw() = 0;
};
