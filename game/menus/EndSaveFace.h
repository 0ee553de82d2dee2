#pragma once
// EndSaveFace: the wider face of the end-of-game save (slot 999): day, date and time of the save,
// placeholder marks, or a line saying that the save's file does not load. Hit on a 296 x 17 strip from its top-left corner. Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteValue.h"
#include "game/menus/SlotFaceDrawing.h"
#include "platform/os/Time.h"

#include <vector>

class StateBlock;

class EndSaveFace : public TovGUIButton::Listener {
public:
    static constexpr int kWidth = 296;
    static constexpr int kHeight = 17;

    bool HitTest(int x, int y) override { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }
    // Loads "title.spr" and binds the day digits (cells 25-34) and date digits (37-46) to it.
    void Load() override;
    void OnEnter() override { mOffset = -2; }
    void OnLeave() override { mOffset = 0; }
    void OnPress() override { mOffset = 2; }
    void OnRelease() override { mOffset = 0; }
    void Draw(int x, int y) override;

    void SetFilled(int dayIndex, const platform::os::LocalTime& savedAt);
    // A file is there but does not load.
    void SetUnreadable();
    // Reads slot 999's files into `header` and shows what they hold; true when the slot loads.
    bool ShowSlot(StateBlock& header);

    bool IsEmpty() const { return mEmpty != 0; }
    bool IsUnreadable() const { return mUnreadable; }
    int GetOffset() const { return mOffset; }
    // What Draw(x, y) draws; digit set 0 is the day digits, 1 the date digits.
    std::vector<SlotDrawStep> Steps(int x, int y) const;

private:
    TovSprite mSprite;
    TovSpriteValue mDayDigits;
    TovSpriteValue mDateDigits;
    int mOffset = 0;
    int mDay = 0;
    platform::os::LocalTime mSavedAt{};
    unsigned char mEmpty = 1;
    bool mUnreadable = false;
    MenuTextLine mUnreadableLabel{kUnreadableSlotText, kUnreadableSlotColor};
};
