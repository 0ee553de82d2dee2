#pragma once
// What the classmates share beyond the behaviour base: the story questions only they ask (late progress,
// the chain event, held items, companion counts), the seat pose, the walk to a seat prop of place 11, crowd
// pokes by type, and one handler for the family of story messages most classmates answer alike (the
// festival-eve seat and return with the seat prop that follows them, the two evening poses, the place-19
// gathering and the chain icons), filled with each type's values from a small table. A type that answers
// one of those messages differently keeps its own code for it and leaves the entry out of its table. Used
// on the thread that advances the world.

#include "game/world/characters/RTCharaKit.h"
#include "game/world/path/PathFinder.h"

#include <initializer_list>
#include <optional>

// "move to p; pose (m, d); tile (x, y); icon i; step n", optionally after a clear. Fields at kKeep are not
// written (a place at kKeep moves nowhere).
struct SpotMove {
    bool clearFirst = false;
    int place = kKeep;
    int x = kKeep;
    int y = kKeep;
    int motion = kKeep;
    int direction = kKeep;
    int icon = kKeep;
    int step = kKeep;
};

// Message 848: "step s; icon 5; queue Wait (argument + extraWait), GoToPlace (19, gait), WalkTo (x, y, gait),
// SetMotion (m), SetDirection (d), SetStep (endStep)".
struct GatherSpec {
    int step = 0;
    int extraWait = 0;
    int gait = 1;
    int x = 0;
    int y = 0;
    int motion = 0;
    int direction = 0;
    int endStep = 0;
};

// One type's answers to the shared messages; an empty entry or kKeep leaves a message out.
struct ClassmateMessages {
    std::optional<SpotMove> eve{};      // 809
    std::optional<SpotMove> back{};     // 815
    int poseMotion = kKeep;             // 912: motion m
    int restMotion = kKeep;             // 917: motion m
    std::optional<GatherSpec> gather{}; // 848
    int gatherEndStep = kKeep;          // 852: step n; icon 0
    bool chainIcons = false;            // 714: icon 6; 717 and 733: icon 0
    // The seat prop follows the eve and the return: its phase word and motion := 0 on 809, 1 on 815.
    int seatProp = kKeep;
};

// The walk to a seat prop of place 11: "GoToPlace (11, 1); phase word of the prop := 1; with (x, y) the
// prop's tile, queue WalkTo (approach), WalkStraight (x, 1, along x), SetMotion (2), SetIconOffset (if any),
// SetMotionOf (prop, 1), SetDirection (3), SetStep (endStep)".
struct SeatRoute {
    int prop = 0;
    std::optional<TilePoint> approach{}; // none: the tile right of and above the prop's, (x + 1, y - 1)
    std::optional<TilePoint> iconOffset{};
    int endStep = 0;
};

class ClassmateKit : public RTCharaKit {
public:
    // Applies the table's entry for the message; false (nothing done) when the table has none.
    bool HandleSharedMessage(const ClassmateMessages& table, int message, int argument);

    // "move to p; ..." as one write sequence: clear, move, pose, tile, icon, step.
    void ApplySpot(const SpotMove& spot);
    // Queues the route to the seat; without the prop only the GoToPlace stands, logged.
    void GoToSeatProp(const SeatRoute& route);

    // Story questions; neutral answers (false, -1, 0) without a world.
    bool LateProgress() const;
    // The chain event, or -1 without a world.
    int ChainEvent() const;
    bool HasItem(int item) const;
    int GirlCompanions() const;
    int Companions() const;
    int GroupCount(int group, int part) const;
    bool GroupComplete(int group, int part) const;
    bool EveningParam() const { return Param(55) == 1; }
    void SetPartnerNow(int code);
    void ClearPartnerNow();
    // The size in tiles of the current place's map; 0 off the maps.
    int MapWidth() const;
    int MapHeight() const;

    // Seat pose d at once: (0, d) when parameter 55 is 1, else (2, d).
    void SeatPoseNow(int direction);
    // Move to the place keeping the pixel position (the tile stays).
    void MoveKeepingTile(int place);
    // The hero's object; null without a world or registry.
    RTChara* Hero() const;

    // Queues WalkTo (x, y, 1), SetMotion (0), Wait (60 + random 60).
    void WanderTo(int x, int y);
    // Through the door of place 2 (object 439): walk up to it at row a facing b, the door opens, walk
    // along y to row c, turn to d, the door swings and shuts again.
    void DoorPassage(int a, int b, int c, int d);

    // The phase word of a seat prop := value (read by the prop at its next day start); logged when the
    // object is missing.
    void SetPhaseWordOf(int type, int value) const;
    // Phase word := 0 on the crowd objects of these types (the seated class of place 19 and its kind).
    void ClearPhaseOf(std::initializer_list<int> types) const;
    // Motion := m at once on another object (dirty only when it changes); no-op for a missing object.
    static void SetMotionOfNow(RTChara* object, int motion);
};
