/*
 * Shows the end-of-game save slot. ShowSlot asks SaveSlotFace::Judge what slot 999 holds and sets
 * the face to filled or unreadable. Steps turns that state into a list of sprite cells, numbers
 * and a label, and Draw hands the list to DrawSlotSteps with the sprite and both digit sets. The
 * hover and press offset shifts every step.
 */
#include "game/menus/EndSaveFace.h"

#include "engine/log/TovLog.h"
#include "game/menus/SaveSlotFace.h"
#include "game/world/StateBlock.h"

#include <utility>

// A failed load is only logged; the digit sets are bound to the sprite either way.
void EndSaveFace::Load() {
    if (mSprite.Load("title.spr") != TovSprite::kOk)
        TovLog::Printf("EndSaveFace: title.spr did not load");
    mDayDigits.SetSprite(&mSprite, 25);
    mDateDigits.SetSprite(&mSprite, 37);
}

void EndSaveFace::SetFilled(int dayIndex, const platform::os::LocalTime& savedAt) {
    // The stored index is zero-based; e.g. index 104 gives day 105.
    mDay = dayIndex + 1;
    mSavedAt = savedAt;
    mEmpty = 0;
    mUnreadable = false;
}

void EndSaveFace::SetUnreadable() {
    mEmpty = 0;
    mUnreadable = true;
}

// A result other than Saved or Unreadable changes nothing, so the face keeps its previous state.
bool EndSaveFace::ShowSlot(StateBlock& header) {
    const SaveSlotFace::Shown shown = SaveSlotFace::Judge(header, StateBlock::kEndOfGameSlot);
    if (shown == SaveSlotFace::Shown::Saved)
        SetFilled(header.GetDayIndex(), header.GetSavedAt());
    else if (shown == SaveSlotFace::Shown::Unreadable)
        SetUnreadable();
    return shown == SaveSlotFace::Shown::Saved;
}

std::vector<SlotDrawStep> EndSaveFace::Steps(int x, int y) const {
    // mOffset is -2 on hover and 2 while pressed, moving the whole face diagonally.
    const int bx = x + mOffset;
    const int by = y + mOffset;
    std::vector<SlotDrawStep> steps;
    // An unreadable slot shows only the label, 10 pixels in from the left.
    if (mUnreadable) {
        steps.push_back({SlotDrawStep::kLabel, bx + 10, by, 0, 0});
        return steps;
    }
    // These four cells are drawn in both the empty and the filled state, 8 pixels down.
    for (const auto& [dx, cell] : {std::pair{36, 36}, {116, 48}, {164, 48}, {260, 47}})
        steps.push_back({SlotDrawStep::kCell, bx + dx, by + 8, cell, 0});
    // An empty slot draws cell 73 at eighteen positions, 9 pixels down, where the digits would be.
    if (mEmpty != 0) {
        for (int dx : {10, 18, 26, 88, 96, 104, 134, 142, 150, 176, 184, 192, 234, 242, 250, 270, 278, 286})
            steps.push_back({SlotDrawStep::kCell, bx + dx, by + 9, 73, 0});
        return steps;
    }
    // Each number keeps only its last two digits; e.g. day 105 shows 5. The day uses digit set 0,
    // the date and time use set 1.
    steps.push_back({SlotDrawStep::kNumberRight, bx + 32, by, mDay % 100, 0});
    steps.push_back({SlotDrawStep::kNumberRight, bx + 110, by, mSavedAt.year % 100, 1});
    steps.push_back({SlotDrawStep::kNumberRight, bx + 158, by, mSavedAt.month % 100, 1});
    steps.push_back({SlotDrawStep::kNumberLeft, bx + 174, by, mSavedAt.day % 100, 1});
    steps.push_back({SlotDrawStep::kNumberRight, bx + 252, by, mSavedAt.hour % 100, 1});
    steps.push_back({SlotDrawStep::kNumberLeft, bx + 268, by, mSavedAt.minute % 100, 1});
    return steps;
}

void EndSaveFace::Draw(int x, int y) {
    DrawSlotSteps(Steps(x, y), mSprite, mDayDigits, mDateDigits, &mUnreadableLabel);
}
