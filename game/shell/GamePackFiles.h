#pragma once
// The pack archives the game registers at its start, in order. The scripts and the title's pictures live
// in the first two: without them no game can be played. Each of those must hold a few entries the game
// cannot start without, so that an intact archive of the wrong contents (another pack under its name, an
// empty one) is refused at the start, not by every script later.

#include <span>

struct GamePackFile {
    const char* name;
    bool required; // the game cannot start without it
    std::span<const char* const> entries;
};

inline constexpr const char* kEventPackEntries[] = {"adv1201.scr"};         // the first day's opening script
inline constexpr const char* kStdPackEntries[] = {"logo.spr", "title.spr"}; // the first two scenes' sheets
inline constexpr GamePackFile kGamePackFiles[] = {
    {"event.dat", true, kEventPackEntries}, {"std.dat", true, kStdPackEntries}, {"etc.dat", false, {}}};
