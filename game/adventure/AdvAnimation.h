#pragma once
// One of the ten adventure frame-list animations: a "FAF " list naming one DGF picture per record
// with its show time and offset, played from the first record, optionally hidden at the end; a
// "goto" record continues at the record it names and costs no frame. The picture of a record is
// loaded when it is first drawn. Drawn at the tween position plus the frame offset with the tween's
// scale and rotation (no alpha). Main thread only.

#include <string>

#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovFrameListFile.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/task/TovGameObject.h"
#include "game/adventure/AdvTween.h"

class AdvAnimation : public TovGameObject {
public:
    using TovGameObject::Start;

    // Loads the frame list; on failure the previous list and state are kept. Returns the load result.
    int Start(const std::string& file, bool hideAtEnd);
    void SetPlaying(bool playing) { mPlaying = playing; }
    void Stop();

    void Move() override;
    void Draw() override;

    AdvTween& GetTween() { return mTween; }
    int GetFrameIndex() const { return mFrameIndex; }
    int GetFrameWait() const { return mFrameWait; }
    bool IsDrawn() const { return mDrawn; }
    bool IsPlaying() const { return mPlaying; }
    bool IsFinished() const { return mFinished; }
    const TovTextuerImage& GetPicture() const { return mPicture; }
    int GetOffsetX() const { return mOffsetX; }
    int GetOffsetY() const { return mOffsetY; }

private:
    void Advance();
    void End();

    TovFrameListFile mFrames;
    AdvTween mTween;
    TovTextuerImage mPicture;
    TovSpriteSurface mSurface;
    int mOffsetX = 0;
    int mOffsetY = 0;
    bool mHideAtEnd = false;
    int mFrameIndex = -1;
    int mFrameWait = 0;
    bool mDrawn = false;
    bool mFrameChanged = false;
    bool mPlaying = false;
    bool mFinished = false;
};
