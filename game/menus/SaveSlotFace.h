#pragma once
// SaveSlotFace: the face of one save slot: its number, and the in-game day and the date and time of
// the save, placeholder marks for an empty slot, or a line saying that the slot's file does not load. Hit on a 245 x 17
// strip from its top-left corner. Also used by the save panel of the result report. Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteValue.h"
#include "game/menus/SlotFaceDrawing.h"
#include "platform/os/Time.h"

#include <vector>

class StateBlock;

class SaveSlotFace : public TovGUIButton::Listener {
public:
    static constexpr int kWidth = 245;
    static constexpr int kHeight = 17;

    bool HitTest(int x, int y) override;
    // Loads "title.spr" and binds the slot digits (cells 49-58) and date digits (61-70) to it.
    void Load() override;
    void OnEnter() override { mOffset = -2; }
    void OnLeave() override { mOffset = 0; }
    void OnPress() override { mOffset = 2; }
    void OnRelease() override { mOffset = 0; }
    void Draw(int x, int y) override;

    void SetFilled(int slot, int dayIndex, const platform::os::LocalTime& savedAt);
    void SetEmpty(int slot);
    // A file is there but does not load: it is kept, and saving over it replaces it.
    void SetUnreadable(int slot);
    // Reads the slot's files into `header` and shows what they hold; true when the slot loads.
    bool ShowSlot(StateBlock& header, int slot);

    enum class Shown { Empty, Saved, Unreadable };
    // What a face shows for a slot, judged by the reads a load makes, so that a face that shows a save is one
    // the game loads and a file that is there but does not load is never taken for an empty slot: the
    // slot's state file is read into `header` (the day and date a face shows), then, when it reads, both of
    // the slot's files in full (GameState::CanLoadGame, from the header's folder), so that map objects
    // damaged inside make the slot unreadable rather than a save that refuses when chosen.
    static Shown Judge(StateBlock& header, int slot);

    bool IsEmpty() const { return mEmpty != 0; }
    bool IsUnreadable() const { return mUnreadable; }
    int GetSlot() const { return mSlot; }
    int GetDayNumber() const { return mDay; }
    int GetOffset() const { return mOffset; }
    // What Draw(x, y) draws; digit set 0 is the slot digits, 1 the date digits.
    std::vector<SlotDrawStep> Steps(int x, int y) const;

private:
    TovSprite mSprite;
    TovSpriteValue mSlotDigits;
    TovSpriteValue mDateDigits;
    int mOffset = 0;
    int mSlot = 0;
    int mDay = 0;
    platform::os::LocalTime mSavedAt{};
    unsigned char mEmpty = 1;
    bool mUnreadable = false;
    MenuTextLine mUnreadableLabel{kUnreadableSlotText, kUnreadableSlotColor};
};
