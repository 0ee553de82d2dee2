#pragma once
// Shared by the autoplayer's rule tests: made-up screens as the rules see them (the title, the place select, a
// map at a time of the afternoon, by night) and what the rules click on them.

#include "game/world/SceneRequest.h"
#include "tools/dwrun/autoplay/AutoplayRules.h"

#include <initializer_list>
#include <string>

namespace autoplaytest {

// The title's main menu (new game, load, extras at x 100, 200, 300) and its load panel (slots 0-3 at y 100 + 20 *
// slot, and its close button).
inline AutoplaySight TitleMenu() {
    AutoplaySight title;
    title.mainId = SceneId::kTitle;
    for (const int button : {1, 2, 3})
        title.view.Add(100 * button, 300, PlayerTarget::Kind::kButton, button, "title-main");
    return title;
}

inline AutoplaySight LoadPanel() {
    AutoplaySight load;
    load.mainId = SceneId::kTitle;
    for (int slot = 0; slot < 4; ++slot)
        load.view.Add(300, 100 + 20 * slot, PlayerTarget::Kind::kButton, slot, "load");
    load.view.Add(600, 450, PlayerTarget::Kind::kButton, -1, "load");
    return load;
}

// The first click the rules make on a screen just come up.
inline AutoplayAction ClickOn(AutoplayRules& rules, const AutoplaySight& sight) {
    rules.OnScreenChange(sight);
    AutoplayAction action;
    for (int i = 0; i < 10 && action.kind != AutoplayAction::Kind::kClick; ++i)
        action = rules.Decide(sight);
    return action;
}

// A map screen of people, props and an exit (ids: people below 100, props from 500 on).
inline AutoplaySight MapSight(std::initializer_list<int> ids) {
    AutoplaySight sight;
    sight.mainId = SceneId::kRealTime;
    int x = 60;
    for (const int id : ids) {
        sight.view.Add(x, 200, id >= 500 ? PlayerTarget::Kind::kProp : PlayerTarget::Kind::kPerson, id, "map");
        x += 60;
    }
    sight.view.Add(200, 300, PlayerTarget::Kind::kExit, 1, "map");
    sight.view.Add(320, 240, PlayerTarget::Kind::kMenu, 0, "map", 1);
    return sight;
}

// The place select offering these places, each button at x = 50 * its place.
inline AutoplaySight PlaceSelect(std::initializer_list<int> places) {
    AutoplaySight sight;
    sight.mainId = SceneId::kPlaceSelect;
    for (const int place : places)
        sight.view.Add(50 * place, 200, PlayerTarget::Kind::kButton, place, "place");
    return sight;
}

// The id of the map target a click went to, -1 for anything else.
inline int ClickedId(const AutoplaySight& sight, const AutoplayAction& action) {
    if (action.kind != AutoplayAction::Kind::kClick)
        return -1;
    for (const PlayerTarget& target : sight.view.targets)
        if (target.x == action.x && target.y == action.y &&
            (target.kind == PlayerTarget::Kind::kPerson || target.kind == PlayerTarget::Kind::kProp))
            return target.id;
    return -1;
}

// The next talk on a map screen (walks away and looks around are let pass); -1 when none comes.
inline int NextTalk(AutoplayRules& rules, const AutoplaySight& sight) {
    for (int i = 0; i < 10; ++i)
        if (const int id = ClickedId(sight, rules.Decide(sight)); id >= 0)
            return id;
    return -1;
}

// A message the rules read on screen.
inline void ReadMessage(AutoplayRules& rules, const std::string& text) {
    AutoplaySight message;
    message.mainId = SceneId::kAdv;
    message.view.Add(320, 240, PlayerTarget::Kind::kAnywhere, 0, "message");
    message.view.text = text;
    rules.OnScreenChange(message);
    (void)rules.Decide(message);
}

// A map with the four scroll edges (at x 10 + the scroll direction).
inline AutoplaySight WithScrollEdges(AutoplaySight sight) {
    for (int direction = 0; direction < 4; ++direction)
        sight.view.Add(10 + direction, 10, PlayerTarget::Kind::kScroll, direction, "map");
    return sight;
}

// A night map: the people and things in view, a way out and the four scroll edges.
inline AutoplaySight NightMap(std::initializer_list<int> ids) {
    AutoplaySight sight = WithScrollEdges(MapSight(ids));
    sight.view.windows.push_back("night");
    return sight;
}

} // namespace autoplaytest
