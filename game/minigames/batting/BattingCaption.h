#pragma once
// The word that slides in from the right after a pitch ("home run", "miss", ...): its letters arrive one
// after another, right-aligned so the last one stops at x 608, and the finished word holds for 60 frames.
// Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

#include <vector>

struct CaptionLetter {
    int fromX;
    int toX;
    int frames;
    int counter;
    int cell;

    int X() const;
};

class BattingCaption : public TovGameObject {
public:
    static constexpr int kStartX = 672;
    static constexpr int kLetterWidth = 64;
    static constexpr int kHoldFrames = 60;
    static constexpr int kY = 100;

    int Init() override;
    void Move() override;
    void Draw() override;

    void Show(const int* cells, int count);
    bool IsDone() const { return !active && hold == 0; }
    void Clear();

    bool IsActive() const { return active; }
    int GetHold() const { return hold; }
    const std::vector<CaptionLetter>& GetLetters() const { return letters; }

private:
    TovSprite sprite;
    bool active = false;
    int hold = 0;
    std::vector<CaptionLetter> letters;
    std::size_t current = 0;
};
