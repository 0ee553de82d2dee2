#pragma once
// What is left to play: the rabbits still to find as a number in the top right corner, and one icon per
// miss still allowed, in columns of three from the right edge. Decides the game when a turn is done.
// Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteValue.h"
#include "engine/task/TovGameObject.h"
#include "game/minigames/usa/RabbitHoles.h"

class RabbitCounter : public TovGameObject {
public:
    static constexpr int kPlaying = 0;
    static constexpr int kWon = 1;
    static constexpr int kLost = 2;

    RabbitCounter() = default;
    ~RabbitCounter() override;

    int Init() override;
    void Move() override {}
    void Draw() override;

    void Set(int misses, int rabbits) {
        mMissesLeft = misses;
        mRabbitsLeft = rabbits;
    }
    void CountMiss() { --mMissesLeft; }
    void CountFind() { --mRabbitsLeft; }
    // Won once no rabbit is left to find (also when none had to be found), else lost once no miss is left.
    int Outcome() const;

    int GetMissesLeft() const { return mMissesLeft; }
    int GetRabbitsLeft() const { return mRabbitsLeft; }
    // Where the icon of miss i (from 0) stands.
    static RabbitPoint MissIcon(int i) { return {608 - (i / 3) * 64, 114 + (i % 3) * 64}; }

private:
    TovSprite mSprite;
    TovSprite mDigitSprite;
    TovSpriteValue mDigits;
    int mMissesLeft = 0;
    int mRabbitsLeft = 0;
};
