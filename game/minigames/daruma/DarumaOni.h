#pragma once
// The watcher: walks up the path one map pixel a frame; once play runs it counts down a random walking
// time, shows its warning sign for a random time, then turns and looks back for 60-79 frames; at row 0 it
// looks back one last time and disappears. States: 0 walking, 1 warning, 2 looking back, 3 gone,
// 4 has caught the hero. Main thread only.

#include "game/minigames/daruma/DarumaCharacter.h"

class DarumaOni : public DarumaCharacter {
public:
    static constexpr const char* kFigureFile = "cs107at.txt";
    static constexpr int kWalking = 0;
    static constexpr int kWarning = 1;
    static constexpr int kLookingBack = 2;
    static constexpr int kGone = 3;
    static constexpr int kCaught = 4;

    void Load(const TovQuarterMapFile* newMap, int walkMin, int walkMax, int sellMin, int sellMax);
    void GetPosition(int& outX, int& outY) const {
        outX = x;
        outY = y;
    }
    void Catch();
    void CatchFacing();
    void Vanish() { state = kGone; }
    void Move() override;
    void Draw(int drawX, int drawY) override;

    int GetCount() const { return count; }
    void SetCount(int newCount) { count = newCount; }

    bool active = false;

private:
    // a + (next random value mod (b - a)); a when b is not above a (logged once).
    int RandomRange(int a, int b);
    void LookBack();

    int count = 0;
    int walkMin = 0;
    int walkMax = 0;
    int sellMin = 0;
    int sellMax = 0;
    bool mRangeLogged = false;
};
