#pragma once
// Classmate 34: runs training laps in place 1 (a dash to row 10, then the round at walking speed); its ADV
// seats it below the object of type 460 in place 11.

#include "game/world/characters/ClassmateKit.h"

#include <string>

class RTChara034 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    std::string SpriteFile() override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

private:
    // The tile of the object of type 460; false (logged) without it.
    bool SeatTile(int& x, int& y) const;
    void TileBelowSeatMark();

    bool mClub100 = false;      // parameter 100 is 1, taken at the end of every day start
    bool mFiveFlagsSet = false; // five of parameters 64 to 77 set, taken when seated at the day start
};
