#pragma once
// The program's window icon, drawn in code so that the program needs no file for it: a willow against a
// dusk sky with a pale moon, 32 x 32 A8R8G8B8 words, rows top first.

#include <array>
#include <cstdint>

inline constexpr int kProgramIconSize = 32;

using ProgramIconPicture = std::array<std::uint32_t, kProgramIconSize * kProgramIconSize>;

ProgramIconPicture BuildProgramIcon();
