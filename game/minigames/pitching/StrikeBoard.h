#pragma once
// The strike count in the upper left: three lamps, lit only when a pitch's flight has ended (Commit).
// Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

class StrikeBoard : public TovGameObject {
public:
    // What the board says the game has come to.
    enum Outcome : int { kGoingOn = 0, kWon = 1, kLost = 2 };

    int Init() override;
    void Move() override {}
    void Draw() override;

    void AddStrike() { ++strikes; }
    void MarkHit() { hitTaken = true; }
    void Commit() { shownStrikes = strikes; }
    int GetOutcome() const;

    int GetStrikes() const { return strikes; }
    int GetShownStrikes() const { return shownStrikes; }
    bool IsHitTaken() const { return hitTaken; }

private:
    TovSprite sprite;
    int strikes = 0;
    bool hitTaken = false;
    int shownStrikes = 0;
};
