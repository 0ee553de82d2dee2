#pragma once
// KaisouEntryFace: one recollection entry, its picture with the caption below it, or the locked
// placeholder. The picture's top-left corner is the button position, and the picture's size is what
// the pointer hits. Main thread only.

#include "engine/gui/TovGUIButton.h"

class TovSprite;

class KaisouEntryFace : public TovGUIButton::Listener {
public:
    static constexpr int kLockedItem = 3;
    static constexpr int kCaptionDy = 72;

    // sprites: the screen's sheet, shared and not owned.
    KaisouEntryFace(TovSprite* sprites, int pictureItem, int captionItem, bool unlocked)
        : mSprites(sprites), mPictureItem(pictureItem), mCaptionItem(captionItem), mUnlocked(unlocked) {}

    // The sheet items of entry n (0 to 27): entry 7's two items sit after the others.
    static int PictureItemOf(int entry);
    static int CaptionItemOf(int entry);

    bool HitTest(int x, int y) override;
    void OnEnter() override { mOffset = -2; }
    void OnLeave() override { mOffset = 0; }
    void OnPress() override { mOffset = 2; }
    void OnRelease() override { mOffset = 0; }
    void Draw(int x, int y) override;

    void SetUnlocked(bool unlocked) { mUnlocked = unlocked; }
    bool IsUnlocked() const { return mUnlocked; }
    int GetPictureItem() const { return mPictureItem; }
    int GetCaptionItem() const { return mCaptionItem; }
    int GetOffset() const { return mOffset; }

private:
    TovSprite* mSprites = nullptr;
    int mPictureItem = 0;
    int mCaptionItem = 0;
    bool mUnlocked = false;
    int mOffset = 0;
};
