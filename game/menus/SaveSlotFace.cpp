/*
 * Judges a save slot from its files, records what it found (a save with its day and time, an empty
 * slot, or a file that does not load), and turns that record into draw steps that Draw hands to
 * DrawSlotSteps. ShowSlot runs Judge and then exactly one of the three setters, so the fields
 * always match the last judgement. Load binds the sprite and both digit displays that Draw uses.
 * The button callbacks only move mOffset, which shifts every step by the same amount.
 */
#include "game/menus/SaveSlotFace.h"

#include "engine/log/TovLog.h"
#include "game/world/GameState.h"
#include "game/world/StateBlock.h"

#include <utility>

// Coordinates are relative to the face's top-left corner, and the right and bottom edges are
// exclusive, so x 245 misses.
bool SaveSlotFace::HitTest(int x, int y) {
    return x >= 0 && x < kWidth && y >= 0 && y < kHeight;
}

void SaveSlotFace::Load() {
    // A failed load is only logged, and both digit displays are bound to the sprite either way.
    if (mSprite.Load("title.spr") != TovSprite::kOk)
        TovLog::Printf("SaveSlotFace: title.spr did not load");
    mSlotDigits.SetSprite(&mSprite, 49);
    mDateDigits.SetSprite(&mSprite, 61);
}

void SaveSlotFace::SetFilled(int slot, int dayIndex, const platform::os::LocalTime& savedAt) {
    mSlot = slot;
    // Stored one-based: a day index of 0 is shown as day 1.
    mDay = dayIndex + 1;
    mSavedAt = savedAt;
    mEmpty = 0;
    mUnreadable = false;
}

void SaveSlotFace::SetEmpty(int slot) {
    mSlot = slot;
    // mDay and mSavedAt keep their old values, but Steps does not read them while mEmpty is set.
    mEmpty = 1;
    mUnreadable = false;
}

void SaveSlotFace::SetUnreadable(int slot) {
    mSlot = slot;
    // mEmpty is cleared so IsEmpty stays false; Steps tests mUnreadable first, so the label
    // replaces the cells and numbers.
    mEmpty = 0;
    mUnreadable = true;
}

bool SaveSlotFace::ShowSlot(StateBlock& header, int slot) {
    // Judge has already read this slot into header, so its day and date belong to this slot when
    // the result is Saved.
    const Shown shown = Judge(header, slot);
    if (shown == Shown::Saved)
        SetFilled(slot, header.GetDayIndex(), header.GetSavedAt());
    else if (shown == Shown::Empty)
        SetEmpty(slot);
    else
        SetUnreadable(slot);
    return shown == Shown::Saved;
}

SaveSlotFace::Shown SaveSlotFace::Judge(StateBlock& header, int slot) {
    // Missing is the only outcome that counts as empty; any other outcome that IsLoaded rejects
    // means a file is there but does not read.
    const StateBlock::LoadOutcome outcome = header.LoadSlot(slot);
    if (outcome == StateBlock::LoadOutcome::Missing)
        return Shown::Empty;
    if (!StateBlock::IsLoaded(outcome))
        return Shown::Unreadable;
    // A header that reads is not enough: the full load check runs from the header's folder, and a
    // failure is logged and shown as unreadable.
    if (!GameState::CanLoadGame(slot, header.GetFolder())) {
        TovLog::Printf("SaveSlotFace: slot %d: the state file reads but the slot does not load", slot);
        return Shown::Unreadable;
    }
    return Shown::Saved;
}

std::vector<SlotDrawStep> SaveSlotFace::Steps(int x, int y) const {
    // mOffset is -2, 0 or 2 from the button callbacks, so every step moves diagonally by the same
    // amount.
    const int bx = x + mOffset;
    const int by = y + mOffset;
    std::vector<SlotDrawStep> steps;
    // The slot number is drawn in every state; % 100 keeps it to two digits.
    steps.push_back({SlotDrawStep::kNumberLeft, bx, by, mSlot % 100, 0});
    if (mUnreadable) {
        steps.push_back({SlotDrawStep::kLabel, bx + 36, by, 0, 0});
        return steps;
    }
    // These five fixed cells are drawn for both empty and filled slots, at by + 8.
    for (const auto& [dx, cell] : {std::pair{36, 59}, {80, 60}, {140, 72}, {165, 72}, {220, 71}})
        steps.push_back({SlotDrawStep::kCell, bx + dx, by + 8, cell, 0});
    if (mEmpty != 0) {
        // An empty slot draws cell 73 fourteen times in place of the numbers, at by + 9 rather
        // than by + 8.
        for (int dx : {49, 57, 65, 73, 120, 128, 148, 156, 172, 180, 206, 214, 226, 234})
            steps.push_back({SlotDrawStep::kCell, bx + dx, by + 9, 73, 0});
        return steps;
    }
    steps.push_back({SlotDrawStep::kNumberRight, bx + 77, by, mDay % 100, 0});
    // The date and time use digit set 1, each field placed by its left or right edge at its x;
    // year % 100 keeps only its last two digits.
    steps.push_back({SlotDrawStep::kNumberRight, bx + 133, by, mSavedAt.year % 100, 1});
    steps.push_back({SlotDrawStep::kNumberRight, bx + 160, by, mSavedAt.month % 100, 1});
    steps.push_back({SlotDrawStep::kNumberLeft, bx + 170, by, mSavedAt.day % 100, 1});
    steps.push_back({SlotDrawStep::kNumberRight, bx + 214, by, mSavedAt.hour % 100, 1});
    steps.push_back({SlotDrawStep::kNumberLeft, bx + 225, by, mSavedAt.minute % 100, 1});
    return steps;
}

void SaveSlotFace::Draw(int x, int y) {
    // Steps are rebuilt on every Draw, so they follow the latest setter and mOffset.
    DrawSlotSteps(Steps(x, y), mSprite, mSlotDigits, mDateDigits, &mUnreadableLabel);
}
