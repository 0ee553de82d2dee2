/*
 * Holds constant lookup data only: a file name and starting row for each figure index, and the
 * preset line-ups as lists of those indices; TimeWaitFigureRow indexes both with random numbers
 * taken modulo the counts below.
 */
#pragma once
// The figures the time-progress screen can show: 91 sprite sets, each with the animation row its standing
// pose starts at, and ten fixed line-ups of four (one in a hundred screens shows one of them). Plain data.

#include <array>

// One selectable figure: the sprite-table file to load and the row that Face adds its offset of 0
// or 1 to.
struct TimeWaitFigureEntry {
    // One file can back several entries with different base rows, as indices 63 to 65 share one
    // file at rows 0, 4 and 8.
    const char* file;
    // First row of the standing pose; Face shows this row or the next one.
    int baseRow;
};

// Must equal the table's length: the row constructor takes Next() modulo this, so every result is
// an index from 0 to 90.
inline constexpr int kTimeWaitFigureCount = 91;
// Number of preset line-ups, and likewise the modulus for choosing one.
inline constexpr int kTimeWaitPresetCount = 10;
// Slots per line-up and in the row; TimeWaitFigureRow::kX holds exactly four x positions and Draw
// indexes it per entry, so both must change together.
inline constexpr int kTimeWaitFiguresShown = 4;

// clang-format off
inline constexpr std::array<TimeWaitFigureEntry, kTimeWaitFigureCount> TimeWaitFigureTable{{
    {"cs000at.txt", 0}, // 0
    {"cs001at.txt", 0}, // 1
    {"cs002at.txt", 0}, // 2
    {"cs003at.txt", 0}, // 3
    {"cs010at.txt", 0}, // 4
    {"cs011at.txt", 0}, // 5
    {"cs012at.txt", 0}, // 6
    {"cs013at.txt", 0}, // 7
    {"cs014at.txt", 0}, // 8
    {"cs015at.txt", 0}, // 9
    {"cs016at.txt", 0}, // 10
    {"cs017at.txt", 0}, // 11
    {"cs018at.txt", 0}, // 12
    {"cs019at.txt", 0}, // 13
    {"cs020at.txt", 0}, // 14
    {"cs021at.txt", 0}, // 15
    {"cs022at.txt", 0}, // 16
    {"cs023at.txt", 0}, // 17
    {"cs024at.txt", 0}, // 18
    {"cs026at.txt", 0}, // 19
    {"cs027at.txt", 0}, // 20
    {"cs050at.txt", 0}, // 21
    {"cs051at.txt", 0}, // 22
    {"cs052at.txt", 0}, // 23
    {"cs053at.txt", 0}, // 24
    {"cs054at.txt", 0}, // 25
    {"cs055at.txt", 0}, // 26
    {"cs056at.txt", 0}, // 27
    {"cs057at.txt", 0}, // 28
    {"cs060at.txt", 0}, // 29
    {"cs061at.txt", 0}, // 30
    {"cs061bt.txt", 0}, // 31
    {"cs062at.txt", 0}, // 32
    {"cs063at.txt", 0}, // 33
    {"cs064at.txt", 0}, // 34
    {"cs065at.txt", 0}, // 35
    {"cs066at.txt", 0}, // 36
    {"cs066bt.txt", 0}, // 37
    {"cs067at.txt", 0}, // 38
    {"cs067bt.txt", 0}, // 39
    {"cs068at.txt", 0}, // 40
    {"cs069at.txt", 0}, // 41
    {"cs069bt.txt", 0}, // 42
    {"cs070at.txt", 0}, // 43
    {"cs071at.txt", 0}, // 44
    {"cs080at.txt", 0}, // 45
    {"cs080bt.txt", 0}, // 46
    {"cs081at.txt", 0}, // 47
    {"cs082at.txt", 0}, // 48
    {"cs083at.txt", 0}, // 49
    {"cs084at.txt", 0}, // 50
    {"cs085at.txt", 0}, // 51
    {"cs086at.txt", 0}, // 52
    {"cs086bt.txt", 0}, // 53
    {"cs087at.txt", 0}, // 54
    {"cs088at.txt", 0}, // 55
    {"cs089at.txt", 0}, // 56
    {"cs090at.txt", 0}, // 57
    {"cs090bt.txt", 0}, // 58
    {"cs091at.txt", 0}, // 59
    {"cs091bt.txt", 0}, // 60
    {"cs100at.txt", 0}, // 61
    {"cs101at.txt", 0}, // 62
    {"cs102at.txt", 0}, // 63
    {"cs102at.txt", 4}, // 64
    {"cs102at.txt", 8}, // 65
    {"cs103at.txt", 0}, // 66
    {"cs104at.txt", 0}, // 67
    {"cs104bt.txt", 0}, // 68
    {"cs104ct.txt", 0}, // 69
    {"cs104dt.txt", 0}, // 70
    {"cs105at.txt", 0}, // 71
    {"cs106at.txt", 0}, // 72
    {"cs106bt.txt", 0}, // 73
    {"cs107at.txt", 0}, // 74
    {"cs108at.txt", 0}, // 75
    {"cs109at.txt", 0}, // 76
    {"cs110at.txt", 0}, // 77
    {"cs111at.txt", 0}, // 78
    {"cs112at.txt", 0}, // 79
    {"cs112bt.txt", 0}, // 80
    {"cs113at.txt", 0}, // 81
    {"cs114at.txt", 0}, // 82
    {"cs115at.txt", 0}, // 83
    {"cs116at.txt", 0}, // 84
    {"cs999at.txt", 0}, // 85
    {"cs116at.txt", 4}, // 86
    {"cs044at.txt", 0}, // 87
    {"cs045at.txt", 0}, // 88
    {"cs051at.txt", 4}, // 89
    {"cs128at.txt", 0}, // 90
}};

// Every value is an index into TimeWaitFigureTable and must stay below 91; a line-up may repeat a
// figure, as the first and last do in all four slots.
inline constexpr std::array<std::array<int, kTimeWaitFiguresShown>, kTimeWaitPresetCount> TimeWaitFigurePresets{{
    {81, 81, 81, 81}, {67, 68, 69, 70}, {4, 5, 32, 42},    {7, 8, 53, 58},    {11, 12, 19, 20},
    {30, 85, 25, 83}, {13, 14, 24, 86}, {22, 23, 24, 89},  {25, 26, 27, 28},  {90, 90, 90, 90},
}};
// clang-format on
