#pragma once
// The hero (map object 0). He has no schedule: he walks and talks on the player's clicks, which the
// game state passes on, tells the game state every frame whether he has come to rest on an exit, and
// is put at places and tiles by the story's messages. Used on the thread that advances the world.

#include "game/world/RTChara.h"

#include <cstdint>

class RTChara000 : public RTChara {
public:
    static constexpr int kWalkMotion = 1;
    static constexpr int kStartPlace = 11;
    static constexpr int kStartTileX = 6;
    static constexpr int kStartTileY = 39;
    static constexpr int kSpeed = 10;

    RTChara000() = default;

    void BeginDay(int dayIndex) override;
    void OnMessage(int message, int argument) override;
    void Think() override {}

    // The player clicked a floor tile: walk there and then stand. Returns whether the tile is blocked
    // (the walk is queued either way and ends at once on a blocked tile).
    bool WalkToTile(int tileX, int tileY);
    // The player clicked a character: walk up to it, stand, and start its talk event.
    void TalkTo(RTChara* other);
    // True once the hero has come to rest (empty queue) on an exit cell and no scene has just left him
    // there.
    bool StandsOnExit() const;
    bool IsWalking() const { return mState.motion == kWalkMotion; }
    // Drops the queue, ends the tile step in progress and stands.
    void Stop();
    // Place 11, tile (6, 39), standing facing +y, 10 frames per tile. The callers file the objects into
    // the places afterwards.
    void PlaceAtStart();

    bool IsExitSuppressed() const { return mExitSuppressed != 0; }
    // Set whenever the game comes back to the map, so that an exit he still stands on does not count.
    void SetExitSuppressed(bool suppressed) { mExitSuppressed = suppressed ? 1 : 0; }

private:
    std::uint8_t mExitSuppressed = 1;
};
