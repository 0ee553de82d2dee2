#pragma once
// Shared by the classmate tests: the fifteen ids, story rules whose late-progress and chain answers a test
// sets, a snapshot of the fields the day start writes, the check of where a classmate was left, and the
// walk targets queued.

#include "game/world/StoryRules.h"
#include "game/world/actions/PathWalkActions.h"
#include "tests/support/BehaviourWorld.h"

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <tuple>

namespace classmatetest {

constexpr std::array<int, 15> kClassmates = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 21, 22};

class TestRules : public DefaultStoryRules {
public:
    bool late = false;
    int chain = -1;
    bool IsLateProgress(GameState& /*game*/) override { return late; }
    int SelectChainTalkEvent(GameState& /*game*/) override { return chain; }
};

// Installs the rules and returns them (owned by the game).
inline TestRules& InstallRules(behaviourtest::BehaviourWorld& world) {
    auto* rules = new TestRules();
    world.Game().SetStoryRules(smart_ptr<StoryRules>(rules));
    return *rules;
}

struct Snapshot {
    int place, x, y, motion, direction, speed, icon, step, role;
    CharacterState::Rect hit;
    bool operator==(const Snapshot&) const = default;
};

inline Snapshot Snap(const CharacterState& s) {
    return {s.place, s.x, s.y, s.motion, s.direction, s.speed, s.icon, s.step, s.role, s.hitRect};
}

inline std::ostream& operator<<(std::ostream& out, const Snapshot& s) {
    return out << "place " << s.place << " tile (" << s.x / 16 << ", " << s.y / 16 << ") pose (" << s.motion << ", "
               << s.direction << ") speed " << s.speed << " icon " << s.icon << " step " << s.step << " role "
               << s.role;
}

inline void Played(behaviourtest::BehaviourWorld& world, std::initializer_list<int> advs) {
    for (int adv : advs) {
        world.SetAdvPlayed(adv);
    }
}

// Every id a late classmate's group checks counts as a companion.
inline void AllCompanions(behaviourtest::BehaviourWorld& world) {
    for (int id = 1; id <= 39; ++id) {
        world.SetCompanion(id);
    }
}

// Where a message or a walk leaves a classmate.
struct Spot {
    int place, x, y, motion, direction, icon, step; // icon kKeep: `keptIcon`, the one the test put there
};

inline void ExpectSpot(behaviourtest::BehaviourWorld& world, int id, const Spot& spot, const std::string& name,
                       int keptIcon = 9) {
    const CharacterState& state = world.State(id);
    EXPECT_EQ(state.place, spot.place) << name;
    EXPECT_EQ(world.TileX(id), spot.x) << name;
    EXPECT_EQ(world.TileY(id), spot.y) << name;
    EXPECT_EQ(state.motion, spot.motion) << name;
    EXPECT_EQ(state.direction, spot.direction) << name;
    EXPECT_EQ(state.icon, spot.icon == kKeep ? keptIcon : spot.icon) << name;
    EXPECT_EQ(state.step, spot.step) << name;
}

// Every walk-by-path target queued, in order.
inline std::vector<TilePoint> WalkTargets(const RTChara& object) {
    std::vector<TilePoint> targets;
    for (const smart_ptr<CharaAction>& action : object.GetActions()) {
        if (const auto* walk = dynamic_cast<const WalkPathAction*>(action.Get())) {
            targets.push_back(walk->GetTarget());
        }
    }
    return targets;
}

} // namespace classmatetest
