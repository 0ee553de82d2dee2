#pragma once
// TransitionEffect: how a screen transition shows the snapshot of the last frame over the new one,
// frame by frame, until it is done. The snapshot texture belongs to the transition. Main thread only.

class TovTextuer;

class TransitionEffect {
public:
    virtual ~TransitionEffect() = default;

    // Starts over `frames` frames; spriteOffset shifts the picture to keep it from blurring. 0 ok.
    virtual int Start(int frames, bool spriteOffset) = 0;
    // One frame on (the transition's move task).
    virtual void Tick() = 0;
    // Draws the current frame (the transition's draw task).
    virtual void Draw() = 0;
    virtual bool IsDone() const = 0;

    void SetTexture(TovTextuer* texture) { mTexture = texture; }
    TovTextuer* GetTexture() const { return mTexture; }

protected:
    TovTextuer* mTexture = nullptr;
};
