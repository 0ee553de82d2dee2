#pragma once
// The world facts of the game in progress: the map-object registry, the state block, the day
// number and the hero's place map. Main thread only, while the world is not running on its worker.

#include "game/adventure/AdvWorldFacts.h"

class GameState;

class AdvGameWorld : public AdvWorldFacts {
public:
    explicit AdvGameWorld(GameState& game) : mGame(game) {}

    bool PlaceOf(int id, int& place) const override;
    bool IsCompanion(int id) const override;
    int GetParam(int index) const override;
    int GetDayNumber() const override;
    bool HeroCellValue(int& value) const override;

private:
    GameState& mGame;
};
