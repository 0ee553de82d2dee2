/*
 * Wanderer of place 11. Setup writes place, tile and speed from a four-word record, and BeginDay
 * leaves it as it stands. Whenever idle, Think picks one of the two kAreas, walks to a random tile
 * in it and waits the record's pause.
 */
#include "game/world/characters/RTChara272.h"

namespace {

struct Area {
    int x0;
    int y0;
    int x1;
    int y1;
};
constexpr Area kAreas[] = {{16, 2, 19, 70}, {3, 6, 24, 9}};

} // namespace

void RTChara272::Setup(RTChara& object, std::span<const int> words) {
    if (!SetupWords(object, words, kWords, "RTChara272::Setup")) {
        return;
    }
    CharacterState& state = object.GetState();
    state.place = 11;
    state.SetTile(words[0], words[1]);
    state.SetSpeed(words[2]);
    KeepWords(state, words.first(kWords));
}

void RTChara272::BeginDay(int /*dayIndex*/) {}

void RTChara272::Think() {
    if (!IsIdle() || !HasWords(kWords)) {
        return;
    }
    const Area& area = kAreas[RandBelow(2)];
    // Example: area (3, 6)–(24, 9) draws y as 6 plus a value bounded by 3, and x as 3 plus one
    // bounded by 21.
    const int y = area.y0 + RandBelow(area.y1 - area.y0);
    const int x = area.x0 + RandBelow(area.x1 - area.x0);
    WalkTo(x, y, 1);
    SetMotion(0);
    Wait(Word(3));
}
