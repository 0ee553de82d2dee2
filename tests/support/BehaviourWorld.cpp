// The world checks of the behaviour tests, compiled with the optimised test support: the whole-day
// runs call them after every frame.

#include "tests/support/BehaviourWorld.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace behaviourtest {

void BehaviourWorld::DeclareCrowdAreas() {
    const MapObjectRegistry* registry = mGame.GetRegistry();
    if (registry == nullptr) {
        return;
    }
    // [from, to) of a random draw, as bounds included; equal bounds give the lower one.
    auto upper = [](int from, int to) { return to > from ? to - 1 : from; };
    for (const smart_ptr<RTChara>& held : registry->GetObjects()) {
        const CharacterState& state = held->GetState();
        auto w = [&state](int i) { return KeptWord(state, i); };
        const int id = state.id;
        // Classes not listed here declare no area, so CheckInvariants skips the walk-target check
        // for them.
        switch (MapObjectRegistry::ClassForId(id)) {
        case 180:
            DeclareArea(id, {w(0), w(3), w(4), upper(w(3), w(5)), upper(w(4), w(6))});
            break;
        case 192:
        case 193:
            DeclareArea(id, {18, w(3), w(4), upper(w(3), w(5)), upper(w(4), w(6))});
            break;
        case 248:
            // The area is centred on words 0 and 1, with word 2 as half its size: centre (10, 6)
            // and word 2 of 3 give (7, 3) to (13, 9).
            DeclareArea(id, {8, w(0) - w(2), w(1) - w(2), w(0) + w(2), w(1) + w(2)});
            break;
        case 272:
            // Class 272 declares two areas, and a walk target inside either one passes the check.
            DeclareArea(id, {11, 16, 2, 18, 69});
            DeclareArea(id, {11, 3, 6, 23, 8});
            break;
        case 288:
        case 290:
            DeclareArea(id, {15, 2, 29, 11, 37});
            break;
        case 266:
            DeclareArea(id, {9, 2, 2, 18, 18});
            break;
        default:
            break;
        }
    }
}

// Returns one line per broken rule for the current frame. The list is empty when every rule holds
// or when there is no registry.
std::vector<std::string> BehaviourWorld::CheckInvariants() const {
    std::vector<std::string> broken;
    const MapObjectRegistry* registry = mGame.GetRegistry();
    if (registry == nullptr) {
        return broken;
    }
    // The check runs after every frame of whole-day runs: one pass over the place sets into a sorted list
    // (its storage kept from the last check); a line is formatted only for an invariant that fails.
    auto report = [&broken](int id, const std::string& what) {
        // The '?' is replaced at the end with the frame number, so the frame is formatted once and
        // only when something failed.
        broken.push_back("object " + std::to_string(id) + " at frame ?: " + what);
    };
    // mFiled is a member the const method changes, so its storage is reused from call to call. It
    // must be cleared before refilling.
    mFiled.clear();
    for (int p = 0; p < GameState::kPlaceCount; ++p) {
        for (const RTChara* object : mGame.GetPlace(p)->GetObjects()) {
            mFiled.emplace_back(object, p);
        }
    }
    // Pairs sort by object pointer and then place, so each object's entries lie next to each
    // other.
    std::sort(mFiled.begin(), mFiled.end());
    for (const smart_ptr<RTChara>& held : registry->GetObjects()) {
        const RTChara* object = held.Get();
        const int id = object->GetId();
        const CharacterState& state = object->GetState();
        // How many sets hold the object, and whether its own place's set is among them.
        const auto first = std::lower_bound(mFiled.begin(), mFiled.end(), std::make_pair(object, INT_MIN));
        int sets = 0;
        bool inOwn = false;
        for (auto entry = first; entry != mFiled.end() && entry->first == object; ++entry) {
            ++sets;
            inOwn = inOwn || entry->second == state.place;
        }
        // An object must be in exactly one place set, and that set must be its own place's. Two
        // sets, or one set of the wrong place, are both reported.
        if (sets != 1 || !inOwn) {
            report(id, "in " + std::to_string(sets) + " place sets, own place " + std::to_string(state.place) +
                           (inOwn ? "" : " not among them"));
        }
        if (object->GetActionCount() > kMaxQueue) {
            report(id, std::to_string(object->GetActionCount()) + " queued actions");
        }
        if (!object->HasActions()) {
            continue;
        }
        // Only the front action is checked here, by its distance in tiles along its axis from the
        // character's current tile. Pixels are divided by 16 to get tiles.
        if (const auto* walk = dynamic_cast<const WalkStraightAction*>(object->GetActions().front().Get())) {
            const int own = walk->GetAxis() == WalkStraightAction::kAxisX ? state.x / 16 : state.y / 16;
            if (std::abs(walk->GetCoordinate() - own) > kMaxStraightWalk) {
                report(id,
                       "straight walk from " + std::to_string(own) + " to " + std::to_string(walk->GetCoordinate()));
            }
        }
        const auto areas = mAreas.find(id);
        if (areas == mAreas.end()) {
            continue;
        }
        // Every queued path walk is checked, not only the front one.
        for (const smart_ptr<CharaAction>& action : object->GetActions()) {
            const auto* walk = dynamic_cast<const WalkPathAction*>(action.Get());
            if (walk == nullptr) {
                continue;
            }
            bool checked = false;
            bool inside = false;
            for (const Area& area : areas->second) {
                // Only areas of the character's current place count. A target is reported only
                // when such an area exists and none of them holds it, so a place with no declared
                // area passes.
                if (area.place == state.place) {
                    checked = true;
                    inside = inside || area.Holds(walk->GetTarget().x, walk->GetTarget().y);
                }
            }
            if (checked && !inside) {
                report(id, "walk target (" + std::to_string(walk->GetTarget().x) + ", " +
                               std::to_string(walk->GetTarget().y) + ") outside its area");
            }
        }
    }
    if (!broken.empty()) {
        const std::string frame = std::to_string(Frame());
        for (std::string& line : broken) {
            // The first '?' is always the one in report's prefix, because the id before it is
            // digits only.
            line.replace(line.find('?'), 1, frame);
        }
    }
    return broken;
}

} // namespace behaviourtest
