#pragma once
// The daruma hero: walks up the path (column 2) two map pixels a frame while the left button is held; a
// right click sends him back down the path to the first free column-3 cell in or below his row and then
// sideways into it; holding the left button while hidden brings him back to the path. States: 0 on the
// path, 1 going to hide, 2 hidden, 3 returning, 4 stopped. Main thread only.

#include "game/minigames/daruma/DarumaCharacter.h"

class DarumaHero : public DarumaCharacter {
public:
    static constexpr const char* kFigureFile = "cs999at.txt";
    static constexpr int kOnPath = 0;
    static constexpr int kGoingToHide = 1;
    static constexpr int kHidden = 2;
    static constexpr int kReturning = 3;
    static constexpr int kStopped = 4;
    // Map x of the path's and the hiding places' centres.
    static constexpr int kPathX = 40;
    static constexpr int kHideX = 56;

    void Load();
    void SetMap(const TovQuarterMapFile* newMap) { PlaceAtStart(newMap); }
    // While the left button is held.
    void Advance();
    // On a new right press.
    void Hide();
    void Stop() { state = kStopped; }
    void Lose();
    void Move() override;

    int GetDx() const { return dx; }
    int GetDy() const { return dy; }

private:
    int dx = 0;
    int dy = 0;
};
