/*
 * Plays a frame list loaded by Start once SetPlaying(true) is called. Move counts each record's
 * wait down, Advance steps to the next record and follows one goto, and Draw loads a record's
 * picture on the first draw after it changed. Reaching the end calls End, which hides the picture
 * or holds the last record, as Start's hideAtEnd asked.
 */
#include "game/adventure/AdvAnimation.h"

#include "engine/log/TovLog.h"
#include "engine/sprite/TovRect.h"

int AdvAnimation::Start(const std::string& file, bool hideAtEnd) {
    TovFrameListFile frames;
    const int result = frames.Load(file.c_str());
    if (result != TovFrameListFile::kOk) {
        TovLog::Printf("ADV: frame list \"%s\" could not be loaded (%d)\n", file.c_str(), result);
        return result;
    }
    mFrames = std::move(frames);
    mFinished = false;
    mHideAtEnd = hideAtEnd;
    // Index -1 with wait 0 makes the first playing Move advance to record 0.
    mFrameIndex = -1;
    mFrameWait = 0;
    mDrawn = true;
    return result;
}

void AdvAnimation::Stop() {
    mDrawn = false;
    mPicture.Unload();
    mSurface.Clear();
    mPlaying = false;
    mFrameChanged = false;
}

void AdvAnimation::End() {
    if (mHideAtEnd) {
        mPicture.Unload();
        mSurface.Clear();
        mDrawn = false;
    } else if (mFrames.GetCount() > 0) {
        // The index is pinned to the last record, but no frame change is set, so Draw keeps the
        // picture already on the surface.
        mFrameIndex = mFrames.GetCount() - 1;
    }
    mFinished = true;
}

void AdvAnimation::Advance() {
    ++mFrameIndex;
    const auto& records = mFrames.GetRecords();
    if (mFrameIndex < 0 || mFrameIndex >= static_cast<int>(records.size())) {
        End();
        return;
    }
    const TovFrameListRecord* record = &records[static_cast<std::size_t>(mFrameIndex)];
    if (record->IsGoto()) {
        // Followed once; a target outside the list ends the animation as the end of the list does.
        if (record->value < 0 || record->value >= static_cast<int>(records.size())) {
            TovLog::Printf("ADV: frame list goto %d leads outside the list; the animation ends\n", record->value);
            mFrameIndex = static_cast<int>(records.size());
            End();
            return;
        }
        // The goto's value is the target index and the target's value becomes the wait, so the
        // jump costs no frame: records [A wait 3, goto 0] show A, then return straight to A.
        mFrameIndex = record->value;
        record = &records[static_cast<std::size_t>(mFrameIndex)];
    }
    mFrameWait = record->value;
    mFrameChanged = true;
}

void AdvAnimation::Move() {
    mTween.Step();
    if (!mPlaying || mFinished)
        return;
    // A wait of n holds a record for n + 1 Moves; the tween steps even while paused or finished.
    if (mFrameWait == 0)
        Advance();
    else
        --mFrameWait;
}

void AdvAnimation::Draw() {
    if (!mDrawn)
        return;
    const auto& records = mFrames.GetRecords();
    if (mFrameChanged && mFrameIndex >= 0 && mFrameIndex < static_cast<int>(records.size())) {
        const TovFrameListRecord& record = records[static_cast<std::size_t>(mFrameIndex)];
        mSurface.Clear();
        if (mPicture.Load(record.name.c_str()) == TovTextuerImage::kOk) {
            (void)mSurface.Set(&mPicture, TovRect{0, 0, mPicture.GetWidth(), mPicture.GetHeight()}, 0.0f, 0.0f, 0.0f,
                               0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
        } else {
            TovLog::Printf("ADV: animation picture \"%s\" could not be loaded\n", record.name.c_str());
        }
        mOffsetX = record.x;
        mOffsetY = record.y;
        mFrameChanged = false;
    }
    mSurface.DrawScaledRotated(static_cast<float>(mTween.GetX() + mOffsetX),
                               static_cast<float>(mTween.GetY() + mOffsetY), 0.0f, mTween.GetScaleX(),
                               mTween.GetScaleY(), mTween.GetYaw(), mTween.GetPitch(), mTween.GetRoll());
}
