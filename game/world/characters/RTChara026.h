#pragma once
// Classmate 26: runs laps of place 1 along fixed routes; once its story seats it in place 19 it may walk to
// a spot near the door at the day start and come back at 15:00.

#include "game/world/characters/ClassmateKit.h"

#include "game/world/path/PathFinder.h"

#include <span>
#include <string>

class RTChara026 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    std::string SpriteFile() override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

private:
    void Route(std::span<const TilePoint> tiles);

    bool mFriendsReady = false; // five companions joined and ADV 1052 not played, taken at the day start
};
