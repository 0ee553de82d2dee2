/*
 * Describes where the placed objects start and how they are set up. Each segment names a range of
 * ids and the setup routine they share. The flat record array holds one record per id, laid out
 * segment after segment in the same order. The routine fixes the record's length, and the record's
 * first word repeats the id and is skipped. Lookups and checks reach a record only by walking the
 * segments and summing lengths, so adding, dropping or reordering a record or a segment moves
 * every later one. RunPlacedSetup passes a record's words to its routine, the checks log tiles
 * that fall off a place's map or on a wall, and ApplyPlacedAdjustments sets per-id icons, flags
 * and hit rectangles.
 */
#include "game/world/PlacedObjectTable.h"

#include "engine/log/TovLog.h"
#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/Place.h"
#include "game/world/RTChara.h"
#include "game/world/characters/RTChara100.h"
#include "game/world/characters/RTChara121.h"
#include "game/world/characters/RTChara125.h"
#include "game/world/characters/RTChara143.h"
#include "game/world/characters/RTChara148.h"
#include "game/world/characters/RTChara152.h"
#include "game/world/characters/RTChara163.h"
#include "game/world/characters/RTChara175.h"
#include "game/world/characters/RTChara180.h"
#include "game/world/characters/RTChara190.h"
#include "game/world/characters/RTChara193.h"
#include "game/world/characters/RTChara195.h"
#include "game/world/characters/RTChara227.h"
#include "game/world/characters/RTChara248.h"
#include "game/world/characters/RTChara272.h"
#include "game/world/characters/RTChara288.h"
#include "game/world/characters/RTChara294.h"
#include "game/world/characters/RTChara323.h"
#include "game/world/characters/RTChara327.h"
#include "game/world/characters/RTChara400.h"
#include "game/world/characters/RTChara403.h"
#include "game/world/characters/RTChara410.h"
#include "game/world/characters/RTChara450.h"
#include "game/world/characters/RTChara454.h"
#include "game/world/characters/RTChara465.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <tuple>

namespace {

// clang-format off
constexpr PlacedSegment kSegments[] = {
    {1, 1, PlacedRoutine::R100, 100, 120},
    {1, 1, PlacedRoutine::R100, 128, 130},
    {1, 1, PlacedRoutine::R125, 125, 127},
    {1, 1, PlacedRoutine::R400, 400, 401},
    {1, 1, PlacedRoutine::R121, 121, 124},
    {1, 1, PlacedRoutine::R148, 148, 151},
    {1, 1, PlacedRoutine::R152, 152, 162},
    {1, 1, PlacedRoutine::R163, 163, 165},
    {1, 1, PlacedRoutine::R100, 166, 167},
    {1, 1, PlacedRoutine::R100, 132, 141},
    {1, 1, PlacedRoutine::R100, 145, 145},
    {1, 1, PlacedRoutine::R403, 402, 403},
    {1, 1, PlacedRoutine::R143, 142, 144},
    {1, 1, PlacedRoutine::R403, 404, 409},
    {1, 1, PlacedRoutine::R143, 302, 312},
    {1, 1, PlacedRoutine::R100, 313, 316},
    {1, 1, PlacedRoutine::R100, 342, 342},
    {2, 3, PlacedRoutine::R100, 168, 174},
    {2, 3, PlacedRoutine::R100, 176, 177},
    {2, 3, PlacedRoutine::R100, 179, 179},
    {2, 3, PlacedRoutine::R100, 530, 530},
    {2, 3, PlacedRoutine::R175, 175, 175},
    {2, 3, PlacedRoutine::R175, 178, 178},
    {2, 3, PlacedRoutine::R180, 180, 181},
    {3, 4, PlacedRoutine::R100, 519, 519},
    {4, 2, PlacedRoutine::R100, 183, 187},
    {4, 2, PlacedRoutine::R100, 318, 319},
    {4, 2, PlacedRoutine::R100, 194, 194},
    {4, 2, PlacedRoutine::R100, 504, 504},
    {4, 2, PlacedRoutine::R100, 512, 512},
    {4, 2, PlacedRoutine::R100, 515, 515},
    {4, 2, PlacedRoutine::R100, 520, 522},
    {4, 2, PlacedRoutine::R100, 528, 528},
    {4, 2, PlacedRoutine::R100, 531, 531},
    {4, 2, PlacedRoutine::R100, 439, 439},
    {4, 2, PlacedRoutine::R180, 188, 189},
    {4, 2, PlacedRoutine::R190, 190, 191},
    {4, 2, PlacedRoutine::R193, 192, 193},
    {5, 6, PlacedRoutine::None, 247, 247},
    {5, 6, PlacedRoutine::R227, 227, 231},
    {5, 6, PlacedRoutine::R180, 232, 233},
    {5, 6, PlacedRoutine::R100, 234, 246},
    {6, 8, PlacedRoutine::R248, 248, 252},
    {6, 8, PlacedRoutine::R100, 253, 265},
    {6, 8, PlacedRoutine::R323, 348, 348},
    {7, 5, PlacedRoutine::R195, 195, 206},
    {7, 5, PlacedRoutine::R410, 410, 415},
    {7, 5, PlacedRoutine::R175, 207, 208},
    {7, 5, PlacedRoutine::R100, 209, 221},
    {7, 5, PlacedRoutine::R100, 226, 226},
    {7, 5, PlacedRoutine::R195, 222, 225},
    {7, 5, PlacedRoutine::R410, 416, 417},
    {7, 5, PlacedRoutine::R100, 507, 507},
    {8, 9, PlacedRoutine::None, 266, 266},
    {8, 9, PlacedRoutine::R327, 327, 336},
    {8, 9, PlacedRoutine::R100, 537, 537},
    {9, 11, PlacedRoutine::R180, 267, 271},
    {9, 11, PlacedRoutine::R272, 272, 273},
    {9, 11, PlacedRoutine::R450, 450, 451},
    {9, 11, PlacedRoutine::R100, 351, 351},
    {9, 11, PlacedRoutine::R100, 500, 500},
    {9, 11, PlacedRoutine::R100, 502, 502},
    {9, 11, PlacedRoutine::R100, 506, 506},
    {9, 11, PlacedRoutine::R100, 517, 517},
    {9, 11, PlacedRoutine::R100, 525, 525},
    {9, 11, PlacedRoutine::R454, 454, 464},
    {10, 12, PlacedRoutine::None, 279, 279},
    {10, 12, PlacedRoutine::R180, 274, 278},
    {10, 12, PlacedRoutine::R100, 508, 508},
    {10, 12, PlacedRoutine::R100, 511, 511},
    {10, 12, PlacedRoutine::R100, 516, 516},
    {10, 12, PlacedRoutine::R100, 532, 532},
    {11, 13, PlacedRoutine::R180, 281, 281},
    {11, 13, PlacedRoutine::R100, 282, 283},
    {11, 13, PlacedRoutine::R100, 527, 527},
    {11, 13, PlacedRoutine::R100, 529, 529},
    {11, 13, PlacedRoutine::R100, 536, 536},
    {12, 15, PlacedRoutine::R100, 284, 287},
    {12, 15, PlacedRoutine::R323, 291, 292},
    {12, 15, PlacedRoutine::R180, 293, 293},
    {12, 15, PlacedRoutine::R288, 288, 290},
    {12, 15, PlacedRoutine::R100, 513, 513},
    {12, 15, PlacedRoutine::R100, 523, 523},
    {12, 15, PlacedRoutine::R100, 533, 533},
    {13, 14, PlacedRoutine::R323, 321, 321},
    {13, 14, PlacedRoutine::R323, 323, 324},
    {13, 14, PlacedRoutine::R180, 322, 322},
    {13, 14, PlacedRoutine::R450, 452, 453},
    {13, 14, PlacedRoutine::R100, 501, 501},
    {13, 14, PlacedRoutine::R100, 325, 325},
    {14, 0, PlacedRoutine::R294, 294, 300},
    {14, 0, PlacedRoutine::R100, 514, 514},
    {14, 0, PlacedRoutine::R100, 526, 526},
    {15, 0, PlacedRoutine::R100, 349, 350},
    {16, 7, PlacedRoutine::R100, 505, 505},
    {16, 7, PlacedRoutine::R100, 518, 518},
    {17, 10, PlacedRoutine::R100, 509, 509},
    {17, 10, PlacedRoutine::R100, 538, 538},
    {18, 19, PlacedRoutine::R465, 465, 491},
    {18, 19, PlacedRoutine::R323, 440, 449},
    {19, 16, PlacedRoutine::R100, 524, 524},
    {20, -1, PlacedRoutine::None, 422, 422},
};

// The records. Those of 100, 180, 248, 402 and 465 are the game's own; the others are laid out for
// 80x80 places with a wall border: every object on a free cell inside 1..78, the static crowd in rows
// two tiles apart, areas, routes and lines clear of the entry (6, 39), the exit column and the maps' blocks.
// The errand props of the fly and the rabbit (284, 511, 519) stand in view of their place's entry; the props
// of items no rule reads (516, 517, 518, 537, 538) in far corners, so that they push the errand items out of the
// hero's hands less often. Place 11's walking extras (267-271) keep to its east side, out of view of the entry,
// where objects 21 and 35 and the box 502 (the way to the keys of the school) are met. Place 1 is entered beside
// the baseball club (objects 4 and 301 in the north-east);
// its talking extras stand in the west and the south, out of that view, so that a player who comes in meets
// the pitching line first. The ball (504) and the things lost on
// place 2 that role group 0's errands ask for (520, 521, 522) lie in view of place 2's entry. The props the story sets out start off
// the maps (place 0): the night props 525, 532 and 533, which only the nights put on their night maps (532 and
// 533 near where the second night brings the hero into places 12 and 15, off the way of the one who follows object
// 20), the relay's props 526 and 527, which its rules (770, 773) set out one leg at a time, the calendar 351, which
// the morning places only once the bonus is unlocked and every group is complete, and item 11's prop 506, which
// object 10's first talk after the tour (213) sets out and the morning sets out again until he joins. The doors
// that people go into (505, 528, 529) stand on the cells where they vanish, so that a player sees where they went.
constexpr int kRecords[] = {
    // group 1, place 1
    100, 1, 24, 67, 0, 1,
    101, 1, 10, 30, 0, 3,
    102, 1, 12, 30, 0, 3,
    103, 1, 14, 30, 0, 3,
    104, 1, 16, 30, 0, 3,
    105, 1, 18, 30, 0, 3,
    106, 1, 20, 30, 0, 3,
    107, 1, 22, 30, 0, 3,
    108, 1, 24, 30, 0, 3,
    109, 1, 26, 30, 0, 3,
    110, 1, 28, 30, 0, 3,
    111, 1, 30, 30, 0, 3,
    112, 1, 10, 32, 0, 3,
    113, 1, 12, 32, 0, 3,
    114, 1, 14, 32, 0, 3,
    115, 1, 16, 32, 0, 3,
    116, 1, 18, 32, 0, 3,
    117, 1, 20, 32, 0, 3,
    118, 1, 22, 32, 0, 3,
    119, 1, 24, 32, 0, 3,
    120, 1, 26, 32, 0, 3,
    128, 1, 28, 32, 0, 3,
    129, 1, 30, 32, 0, 3,
    130, 1, 10, 34, 0, 3,
    125, 35, 12, 45, 12, 24,
    126, 35, 14, 45, 14, 24,
    127, 35, 16, 45, 16, 24,
    400, 60, 0, 35, 20, 45, 20, 20,
    401, 60, 0, 35, 22, 45, 22, 20,
    121, 120, 30, 40, 70, 3,
    122, 120, 30, 42, 70, 3,
    123, 120, 30, 44, 70, 3,
    124, 120, 30, 46, 70, 3,
    148, 4, 5,
    149, 3, 20,
    150, 20, 70,
    151, 70, 40,
    152, 0, 0, 10,
    153, 0, 2, 12,
    154, 0, 3, 14,
    155, 1, 0, 10,
    156, 1, 2, 12,
    157, 1, 3, 14,
    158, 2, 0, 10,
    159, 2, 2, 12,
    160, 2, 3, 14,
    161, 3, 0, 10,
    162, 3, 2, 12,
    163, 0, 12, 2,
    164, 1, 12, 3,
    165, 2, 12, 4,
    166, 1, 12, 36, 0, 3,
    167, 1, 14, 36, 0, 3,
    132, 1, 12, 34, 0, 3,
    133, 1, 14, 34, 0, 3,
    134, 1, 16, 34, 0, 3,
    135, 1, 18, 34, 0, 3,
    136, 1, 20, 34, 0, 3,
    137, 1, 22, 34, 0, 3,
    138, 1, 24, 34, 0, 3,
    139, 1, 26, 34, 0, 3,
    140, 1, 28, 34, 0, 3,
    141, 1, 30, 34, 0, 3,
    145, 1, 10, 36, 0, 3,
    402, 40, 40, 13, 21, 21, 28, 5, 1,
    403, 0, 60, 16, 21, 21, 28, 5, 1,
    142, 48, 72, 3, 90, 30,
    143, 50, 72, 3, 90, 30,
    144, 52, 72, 3, 90, 30,
    404, 0, 60, 18, 21, 21, 28, 5, 1,
    405, 20, 60, 20, 21, 21, 28, 5, 1,
    406, 40, 60, 22, 21, 21, 28, 5, 1,
    407, 60, 60, 24, 21, 21, 28, 5, 1,
    408, 80, 60, 26, 21, 21, 28, 5, 1,
    409, 100, 60, 28, 21, 21, 28, 5, 1,
    302, 48, 64, 3, 60, 0,
    303, 50, 64, 3, 60, 10,
    304, 52, 64, 3, 60, 20,
    305, 54, 64, 3, 60, 30,
    306, 56, 64, 3, 60, 40,
    307, 58, 64, 3, 60, 50,
    308, 60, 64, 3, 60, 60,
    309, 62, 64, 3, 60, 70,
    310, 64, 64, 3, 60, 80,
    311, 66, 64, 3, 60, 90,
    312, 68, 64, 3, 60, 100,
    313, 1, 16, 36, 0, 3,
    314, 1, 18, 36, 0, 3,
    315, 1, 20, 36, 0, 3,
    316, 1, 22, 36, 0, 3,
    342, 1, 24, 36, 0, 3,
    // group 2, place 3
    168, 3, 10, 20, 0, 3,
    169, 3, 12, 20, 0, 3,
    170, 3, 14, 20, 0, 3,
    171, 3, 16, 20, 0, 3,
    172, 3, 18, 20, 0, 3,
    173, 3, 20, 20, 0, 3,
    174, 3, 22, 20, 0, 3,
    176, 3, 24, 20, 0, 3,
    177, 3, 26, 20, 0, 3,
    179, 3, 28, 20, 0, 3,
    530, 3, 32, 20, 0, 3,
    175, 3, 20, 30, 30, 30, 1, 24, 60,
    178, 3, 20, 32, 30, 32, 1, 24, 60,
    180, 3, 9, 13, 9, 13, 11, 15, 1, 24, 300, 0,
    181, 3, 40, 40, 33, 33, 43, 43, 1, 24, 200, 0,
    // group 3, place 4
    519, 4, 12, 34, 0, 3,
    // group 4, place 2
    183, 2, 10, 20, 0, 3,
    184, 2, 12, 20, 0, 3,
    185, 2, 14, 20, 0, 3,
    186, 2, 16, 20, 0, 3,
    187, 2, 18, 20, 0, 3,
    318, 2, 20, 20, 0, 3,
    319, 2, 22, 20, 0, 3,
    194, 2, 24, 20, 0, 3,
    504, 2, 10, 36, 0, 3,
    512, 2, 24, 12, 0, 3,
    515, 2, 36, 12, 0, 3,
    520, 0, 9, 36, 0, 3,
    521, 2, 4, 42, 0, 3,
    522, 2, 10, 42, 0, 3,
    528, 2, 4, 2, 0, 3,
    531, 2, 36, 20, 0, 3,
    439, 2, 20, 22, 0, 3,
    188, 2, 30, 30, 28, 28, 36, 36, 1, 24, 300, 0,
    189, 2, 40, 30, 38, 28, 46, 36, 1, 24, 300, 0,
    190, 20, 40, 3, 20, 20, 2,
    191, 22, 40, 3, 22, 20, 2,
    192, 24, 40, 3, 30, 30, 40, 40, 120,
    193, 26, 40, 3, 30, 42, 40, 50, 120,
    // group 5, place 6
    247,
    227, 20, 10, 30, 24,
    228, 22, 10, 30, 24,
    229, 24, 10, 30, 24,
    230, 26, 10, 30, 24,
    231, 28, 10, 30, 24,
    232, 6, 40, 40, 33, 33, 43, 43, 1, 24, 300, 0,
    233, 6, 50, 40, 45, 35, 55, 45, 1, 24, 300, 0,
    234, 6, 10, 50, 0, 3,
    235, 6, 12, 50, 0, 3,
    236, 6, 14, 50, 0, 3,
    237, 6, 16, 50, 0, 3,
    238, 6, 18, 50, 0, 3,
    239, 6, 20, 50, 0, 3,
    240, 6, 22, 50, 0, 3,
    241, 6, 24, 50, 0, 3,
    242, 6, 26, 50, 0, 3,
    243, 6, 28, 50, 0, 3,
    244, 6, 30, 50, 0, 3,
    245, 6, 32, 50, 0, 3,
    246, 6, 34, 50, 0, 3,
    // group 6, place 8
    248, 15, 32, 2, 12, 5,
    249, 30, 30, 3, 12, 5,
    250, 40, 30, 4, 12, 4,
    251, 30, 45, 3, 16, 6,
    252, 40, 45, 2, 16, 5,
    253, 8, 10, 60, 0, 3,
    254, 8, 12, 60, 0, 3,
    255, 8, 14, 60, 0, 3,
    256, 8, 16, 60, 0, 3,
    257, 8, 18, 60, 0, 3,
    258, 8, 20, 60, 0, 3,
    259, 8, 22, 60, 0, 3,
    260, 8, 24, 60, 0, 3,
    261, 8, 26, 60, 0, 3,
    262, 8, 28, 60, 0, 3,
    263, 8, 30, 60, 0, 3,
    264, 8, 32, 60, 0, 3,
    265, 8, 34, 60, 0, 3,
    348, 8, 50, 60, 0, 3,
    // group 7, place 5
    195, 10, 10, 3, 60, 30,
    196, 12, 10, 3, 60, 40,
    197, 14, 10, 3, 60, 50,
    198, 16, 10, 3, 60, 60,
    199, 18, 10, 3, 60, 70,
    200, 20, 10, 3, 60, 80,
    201, 22, 10, 3, 60, 90,
    202, 24, 10, 3, 60, 100,
    203, 26, 10, 3, 60, 110,
    204, 28, 10, 3, 60, 120,
    205, 30, 10, 3, 60, 130,
    206, 32, 10, 3, 60, 140,
    410, 10, 20, 40, 20, 16, 120, 0,
    411, 10, 22, 40, 22, 16, 120, 20,
    412, 10, 24, 40, 24, 16, 120, 40,
    413, 10, 26, 40, 26, 16, 120, 60,
    414, 10, 28, 40, 28, 16, 120, 80,
    415, 10, 30, 40, 30, 16, 120, 100,
    207, 5, 50, 20, 60, 20, 1, 24, 60,
    208, 5, 50, 22, 60, 22, 1, 24, 60,
    209, 5, 10, 50, 0, 3,
    210, 5, 12, 50, 0, 3,
    211, 5, 14, 50, 0, 3,
    212, 5, 16, 50, 0, 3,
    213, 5, 18, 50, 0, 3,
    214, 5, 20, 50, 0, 3,
    215, 5, 22, 50, 0, 3,
    216, 5, 24, 50, 0, 3,
    217, 5, 26, 50, 0, 3,
    218, 5, 28, 50, 0, 3,
    219, 5, 30, 50, 0, 3,
    220, 5, 32, 50, 0, 3,
    221, 5, 34, 50, 0, 3,
    226, 5, 36, 50, 0, 3,
    222, 10, 60, 3, 60, 0,
    223, 12, 60, 3, 60, 0,
    224, 14, 60, 3, 60, 0,
    225, 16, 60, 3, 60, 0,
    416, 10, 32, 40, 32, 16, 120, 0,
    417, 10, 34, 40, 34, 16, 120, 20,
    507, 5, 36, 8, 0, 3,
    // group 8, place 9
    266,
    327, 30, 30, 24,
    328, 32, 30, 24,
    329, 34, 30, 24,
    330, 36, 30, 24,
    331, 38, 30, 24,
    332, 40, 30, 24,
    333, 42, 30, 24,
    334, 44, 30, 24,
    335, 46, 30, 24,
    336, 48, 30, 24,
    537, 9, 68, 72, 0, 3,
    // group 9, place 11
    267, 11, 62, 34, 60, 28, 76, 42, 1, 24, 300, 0,
    268, 11, 64, 34, 60, 28, 76, 42, 1, 24, 300, 0,
    269, 11, 66, 34, 60, 28, 76, 42, 1, 24, 300, 0,
    270, 11, 68, 34, 60, 28, 76, 42, 1, 24, 300, 0,
    271, 11, 70, 34, 60, 28, 76, 42, 1, 24, 300, 0,
    272, 17, 20, 24, 60,
    273, 10, 7, 24, 60,
    450, 11, 30, 60, 0, 3,
    451, 11, 32, 60, 0, 3,
    351, 0, 40, 60, 0, 3,
    500, 11, 8, 8, 0, 3,
    502, 11, 30, 14, 0, 3,
    506, 0, 32, 8, 0, 3,
    517, 11, 72, 72, 0, 3,
    525, 0, 12, 20, 0, 3,
    454, 7, 40,
    455, 3, 43,
    456, 10, 44,
    457, 12, 44,
    458, 14, 44,
    459, 16, 44,
    460, 18, 44,
    461, 20, 44,
    462, 22, 44,
    463, 24, 44,
    464, 26, 44,
    // group 10, place 12
    279,
    274, 12, 30, 30, 25, 25, 44, 44, 1, 24, 300, 0,
    275, 12, 32, 30, 25, 25, 44, 44, 1, 24, 300, 0,
    276, 12, 34, 30, 25, 25, 44, 44, 1, 24, 300, 0,
    277, 12, 36, 30, 25, 25, 44, 44, 1, 24, 300, 0,
    278, 12, 38, 30, 25, 25, 44, 44, 1, 24, 300, 0,
    508, 12, 8, 12, 0, 3,
    511, 12, 14, 39, 0, 3,
    516, 12, 72, 68, 0, 3,
    532, 0, 14, 35, 0, 3,
    // group 11, place 13
    281, 13, 30, 30, 25, 25, 40, 40, 1, 24, 300, 0,
    282, 13, 10, 20, 0, 3,
    283, 13, 12, 20, 0, 3,
    527, 0, 20, 20, 0, 3,
    529, 13, 16, 15, 0, 3,
    536, 13, 24, 24, 0, 3,
    // group 12, place 15
    284, 15, 12, 34, 0, 3,
    285, 15, 14, 34, 0, 3,
    286, 15, 16, 34, 0, 3,
    287, 15, 18, 34, 0, 3,
    291, 15, 40, 14, 0, 3,
    292, 15, 42, 14, 0, 3,
    293, 15, 12, 51, 12, 51, 13, 52, 1, 24, 60, 0,
    288, 5, 30, 24, 60,
    289, 8, 33, 24, 90,
    290, 2, 29, 24, 60,
    513, 15, 28, 12, 0, 3,
    523, 15, 36, 16, 0, 3,
    533, 0, 10, 58, 0, 3,
    // group 13, place 14
    321, 14, 10, 10, 0, 3,
    323, 14, 12, 10, 0, 3,
    324, 14, 14, 10, 0, 3,
    322, 14, 30, 30, 25, 25, 40, 40, 1, 24, 300, 0,
    452, 14, 50, 50, 0, 3,
    453, 14, 52, 50, 0, 3,
    501, 14, 12, 8, 0, 3,
    325, 14, 22, 20, 0, 3,
    // group 14, place 0
    294, 10, 30, 3,
    295, 12, 30, 3,
    296, 14, 30, 3,
    297, 16, 30, 3,
    298, 18, 30, 3,
    299, 20, 30, 3,
    300, 22, 30, 3,
    514, 0, 32, 12, 0, 3,
    526, 0, 16, 20, 0, 3,
    // group 15, place 0
    349, 0, 14, 10, 0, 3,
    350, 0, 16, 10, 0, 3,
    // group 16, place 7
    505, 7, 63, 25, 0, 3,
    518, 7, 70, 70, 0, 3,
    // group 17, place 10
    509, 10, 12, 12, 0, 3,
    538, 10, 68, 68, 0, 3,
    // group 18, place 19
    465, 1, 6, 0, 3, 0,
    466, 2, 6, 0, 3, 1,
    467, 3, 6, 0, 3, 2,
    468, 5, 6, 1, 3, 0,
    469, 6, 6, 1, 3, 1,
    470, 7, 6, 1, 3, 2,
    471, 9, 6, 2, 3, 0,
    472, 10, 6, 2, 3, 1,
    473, 11, 6, 2, 3, 2,
    474, 1, 9, 3, 3, 0,
    475, 2, 9, 3, 3, 1,
    476, 3, 9, 3, 3, 2,
    477, 5, 9, 4, 3, 0,
    478, 6, 9, 4, 3, 1,
    479, 7, 9, 4, 3, 2,
    480, 9, 9, 5, 3, 0,
    481, 10, 9, 5, 3, 1,
    482, 11, 9, 5, 3, 2,
    483, 1, 12, 6, 3, 0,
    484, 2, 12, 6, 3, 1,
    485, 3, 12, 6, 3, 2,
    486, 5, 12, 7, 3, 0,
    487, 6, 12, 7, 3, 1,
    488, 7, 12, 7, 3, 2,
    489, 9, 12, 8, 3, 0,
    490, 10, 12, 8, 3, 1,
    491, 11, 12, 8, 3, 2,
    440, 19, 20, 10, 0, 3,
    441, 19, 22, 10, 0, 3,
    442, 19, 24, 10, 0, 3,
    443, 19, 26, 10, 0, 3,
    444, 19, 28, 10, 0, 3,
    445, 19, 30, 10, 0, 3,
    446, 19, 32, 10, 0, 3,
    447, 19, 34, 10, 0, 3,
    448, 19, 36, 10, 0, 3,
    449, 19, 38, 10, 0, 3,
    // group 19, place 16
    524, 16, 8, 20, 0, 3,
    // group 20
    422,
};

// Icon overrides by id. ApplyPlacedAdjustments tests the lists in the order 1, 4, 6, 7 and stops
// at the first list that holds the id, so an id listed twice takes the earlier icon.
constexpr int kIcon1[] = {
    102, 116, 117, 123, 126, 132, 138, 142, 143, 145, 166, 167, 170, 176, 179, 183, 184, 185, 187, 188, 189, 191,
    192, 193, 195, 203, 209, 213, 215, 216, 218, 232, 237, 239, 247, 253, 254, 256, 257, 261, 265, 266, 267, 269,
    271, 272, 274, 275, 278, 281, 284, 285, 286, 287, 291, 293, 295, 298, 304, 305, 307, 312, 313, 316, 318, 319,
};
// Ids given icon 4, unless the icon-1 list already holds them.
constexpr int kIcon4[] = {128, 129, 130, 282, 283, 342, 349, 350};
constexpr int kIcon6[] = {151, 178};
constexpr int kIcon7[] = {290};
// Ids whose state gets pointable = 0. Of these, only 504 also has its hit rectangle reset.
constexpr int kNotPointable[] = {348, 439, 454, 455, 456, 457, 458, 459, 460, 461, 462, 463, 464, 504, 505, 509, 528, 529};
// Ids whose icon offset is set to (30, 45).
constexpr int kLowIconOffset[] = {505, 528, 529};
// Ids marked as blocking and given one fixed hit rectangle.
constexpr int kBlocking[] = {450, 451, 452, 453};

// Pairs an id with the hit rectangle it gets as a prop. The four values fill CharacterState::Rect
// in its member order.
struct PropRect {
    int id;
    CharacterState::Rect rect;
};

// ApplyPlacedAdjustments sets prop = 1 and this rectangle on the state whose id matches.
constexpr PropRect kProps[] = {
    {500, {-10, -20, 10, 5}},   {501, {-20, -60, 20, 10}},  {502, {-20, -20, 20, 10}},  {506, {-10, -40, 30, 0}},
    {507, {-20, -25, 15, 10}},  {508, {-20, -20, 20, 10}},  {511, {-20, -50, 10, -10}}, {512, {-27, -63, -13, -29}},
    {513, {-20, -40, 20, -15}}, {514, {-25, -65, 0, 16}},   {515, {-15, -40, 15, -20}}, {516, {-15, -25, 15, -5}},
    {517, {0, -40, 20, 0}},     {518, {-20, -20, 20, 20}},  {519, {-20, -10, 20, 10}},  {520, {-27, -63, -13, -29}},
    {521, {-27, -63, -13, -29}}, {522, {-20, -30, 20, 20}}, {523, {-30, -60, 0, -20}},  {524, {-20, -20, 20, 10}},
    {525, {-20, -20, 20, 10}},  {526, {-20, -30, 15, 20}},  {527, {-15, -60, 20, -20}}, {531, {-20, -30, 20, 10}},
    {532, {-10, -40, 10, 10}},  {533, {-15, -30, 10, 15}},  {536, {-20, -20, 20, 10}},  {537, {-20, -20, 20, 10}},
    {538, {-20, -20, 20, 10}},
};
// clang-format on

template <std::size_t N> bool Contains(const int (&ids)[N], int id) {
    // Linear search over a short fixed list, so the lists need no sorting and may be in any order.
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

} // namespace

// Gives the number of ints in one record of the routine, the id word included, so a setup routine
// receives one word fewer. A routine without a case of its own falls to the default of 6. For
// example, the R100 record 101, 1, 10, 30, 0, 3 takes six ints and passes 1, 10, 30, 0, 3 to the
// setup.
int PlacedRecordLength(PlacedRoutine routine) {
    switch (routine) {
    // A None record is the id alone, as 247 and 422 are, and yields an empty span of words.
    case PlacedRoutine::None:
        return 1;
    case PlacedRoutine::R148:
    case PlacedRoutine::R454:
        return 3;
    case PlacedRoutine::R152:
    case PlacedRoutine::R163:
    case PlacedRoutine::R294:
    case PlacedRoutine::R327:
        return 4;
    case PlacedRoutine::R227:
    case PlacedRoutine::R272:
    case PlacedRoutine::R288:
        return 5;
    case PlacedRoutine::R190:
        return 7;
    case PlacedRoutine::R400:
    case PlacedRoutine::R410:
        return 8;
    case PlacedRoutine::R175:
    case PlacedRoutine::R193:
    case PlacedRoutine::R403:
        return 9;
    case PlacedRoutine::R180:
        return 12;
    default:
        return 6; // 100, 121, 125, 143, 195, 248, 323, 450, 465
    }
}

// A span over the constant table, valid for the whole run.
std::span<const PlacedSegment> PlacedSegments() {
    return kSegments;
}

std::span<const int> PlacedRecords() {
    return kRecords;
}

// Calls the routine's setup on the object with the record's words. A routine without an entry
// below, None among them, runs nothing.
void RunPlacedSetup(PlacedRoutine routine, RTChara& object, std::span<const int> words) {
    using Setup = void (*)(RTChara&, std::span<const int>);
    static constexpr std::pair<PlacedRoutine, Setup> kRoutines[] = {
        {PlacedRoutine::R100, &RTChara100::Setup}, {PlacedRoutine::R121, &RTChara121::Setup},
        {PlacedRoutine::R125, &RTChara125::Setup}, {PlacedRoutine::R143, &RTChara143::Setup},
        {PlacedRoutine::R148, &RTChara148::Setup}, {PlacedRoutine::R152, &RTChara152::Setup},
        {PlacedRoutine::R163, &RTChara163::Setup}, {PlacedRoutine::R175, &RTChara175::Setup},
        {PlacedRoutine::R180, &RTChara180::Setup}, {PlacedRoutine::R190, &RTChara190::Setup},
        {PlacedRoutine::R193, &RTChara193::Setup}, {PlacedRoutine::R195, &RTChara195::Setup},
        {PlacedRoutine::R227, &RTChara227::Setup}, {PlacedRoutine::R248, &RTChara248::Setup},
        {PlacedRoutine::R272, &RTChara272::Setup}, {PlacedRoutine::R288, &RTChara288::Setup},
        {PlacedRoutine::R294, &RTChara294::Setup}, {PlacedRoutine::R323, &RTChara323::Setup},
        {PlacedRoutine::R327, &RTChara327::Setup}, {PlacedRoutine::R400, &RTChara400::Setup},
        {PlacedRoutine::R403, &RTChara403::Setup}, {PlacedRoutine::R410, &RTChara410::Setup},
        {PlacedRoutine::R450, &RTChara450::Setup}, {PlacedRoutine::R454, &RTChara454::Setup},
        {PlacedRoutine::R465, &RTChara465::Setup},
    };
    // Linear scan over the 25 pairs; the first pair for the routine is used.
    for (const auto& [which, setup] : kRoutines) {
        if (which == routine) {
            setup(object, words);
            return;
        }
    }
}

// Finds an id's record by walking every segment in table order and advancing a running offset by
// the routine's record length for each id the segment covers. The position therefore depends on
// all earlier segments, not on the id word stored in the record. On success it sets the routine
// and the words after the id. It returns false when no segment covers the id or the records end
// first. An id covered by two segments gets the first.
bool FindPlacedRecord(int id, PlacedRoutine& routine, std::span<const int>& words) {
    const std::span<const int> records = PlacedRecords();
    // Offset of the current record's id word in the flat array.
    std::size_t at = 0;
    for (const PlacedSegment& segment : PlacedSegments()) {
        const auto length = static_cast<std::size_t>(PlacedRecordLength(segment.routine));
        for (int segmentId = segment.firstId; segmentId <= segment.lastId; ++segmentId) {
            // Stops rather than read past the end when the records are shorter than the segments
            // claim.
            if (at + length > records.size()) {
                return false;
            }
            if (segmentId == id) {
                routine = segment.routine;
                // Worked case: ids 100 to 120 take 21 six-int records, or 126 ints. Id 128, the
                // first of the next segment, therefore starts at offset 126, and its words are
                // ints 127 to 131: 1, 28, 32, 0, 3.
                words = records.subspan(at + 1, length - 1);
                return true;
            }
            // Moves past this id's record whether or not it is the one sought, so the offset stays
            // in step with the ids.
            at += length;
        }
    }
    return false;
}

// --- Record checks ----------------------------------------------------------------------------------

namespace {

// Collects the faults of one record. Each failed check logs a line labelled with the object id and
// adds one to the count that Faults returns.
class RecordCheck {
public:
    // The world supplies the places whose maps the tiles are checked against; the id only labels
    // the log lines.
    RecordCheck(GameState& world, int id) : mWorld(world), mId(id) {}

    // A tile the object stands on or walks to must lie inside the place's map on a free cell.
    void Tile(int place, int x, int y, const char* what) {
        const Place* map = mWorld.GetPlace(place);
        // Place 0 holds objects kept off the maps, and a place whose map did not load has no
        // width, so neither can be checked.
        if (place == 0 || map == nullptr || map->GetWidth() <= 0) {
            return; // off the maps, or a place without a map (its load was logged)
        }
        // GetCell gives null outside the map, which is logged the same way as a blocked cell.
        if (map->GetCell(x, y) == nullptr || map->GetCell(x, y)->IsBlocked()) {
            Fault("%s (%d, %d) of place %d is outside the map or on a wall", what, x, y, place);
        }
    }
    // Every tile of the area [x0, x1) x [y0, y1) that a random draw can give.
    void Area(int place, int x0, int y0, int x1, int y1, const char* what) {
        // Inverted bounds are logged and the corners are not tested.
        if (x0 > x1 || y0 > y1) {
            Fault("%s (%d, %d)-(%d, %d) has inverted bounds", what, x0, y0, x1, y1);
            return;
        }
        Tile(place, x0, y0, what);
        // Only two opposite corners are tested. Bounds 16, 2, 19, 70 test (16, 2) and (18, 69).
        // The max keeps an empty range at its start, so x0 == x1 tests x0 rather than x0 - 1.
        Tile(place, std::max(x0, x1 - 1), std::max(y0, y1 - 1), what);
    }
    // A straight walk whose start equals its target has nowhere to go, so it is logged.
    void StraightWalk(int from, int to, const char* what) {
        if (from == to) {
            Fault("%s starts on its own target %d", what, to);
        }
    }
    // Waits computed from record words by the checks below must not come out negative.
    void PoseWait(int frames, const char* what) {
        if (frames < 0) {
            Fault("%s waits %d frames", what, frames);
        }
    }
    int Faults() const { return mFaults; }

private:
    // Formats into a fixed 160-byte buffer. snprintf cuts longer text, so a long message is
    // truncated in the log rather than written past the buffer.
    template <typename... Args> void Fault(const char* format, Args... args) {
        char text[160];
        std::snprintf(text, sizeof text, format, args...);
        TovLog::Printf("placed object %d: %s", mId, text);
        ++mFaults;
    }

    GameState& mWorld;
    int mId;
    int mFaults = 0;
};

// Maps each routine's words to the tiles, areas, walks and waits it uses, and checks them. The
// indexes follow each routine's record layout, so a change to a layout must be matched here.
void CheckRecord(RecordCheck& check, PlacedRoutine routine, std::span<const int> w) {
    // A record shorter than its routine needs is skipped, which keeps every w[i] below in range.
    if (static_cast<int>(w.size()) + 1 < PlacedRecordLength(routine)) {
        return;
    }
    switch (routine) {
    // These layouts start with the place, then the tile. Record 100 (words 1, 24, 67, ...) checks
    // tile (24, 67) of place 1.
    case PlacedRoutine::R100:
    case PlacedRoutine::R323:
    case PlacedRoutine::R450:
        check.Tile(w[0], w[1], w[2], "tile");
        break;
    // These routines carry no place word; each checks against the one place fixed for it.
    case PlacedRoutine::R454:
        check.Tile(11, w[0], w[1], "tile");
        break;
    case PlacedRoutine::R465:
        check.Tile(19, w[0], w[1], "seat");
        break;
    case PlacedRoutine::R143:
        check.Tile(1, w[0], w[1], "tile");
        break;
    case PlacedRoutine::R195:
        check.Tile(5, w[0], w[1], "tile");
        break;
    case PlacedRoutine::R121:
        check.Tile(1, w[2], w[3], "tile");
        break;
    case PlacedRoutine::R125:
        check.Tile(1, w[0], w[1], "start");
        check.Tile(1, w[2], w[3], "target");
        break;
    case PlacedRoutine::R400:
        check.Tile(1, w[2], w[3], "start");
        check.Tile(1, w[4], w[5], "target");
        break;
    case PlacedRoutine::R410:
        check.Tile(5, w[0], w[1], "start");
        check.Tile(5, w[2], w[3], "target");
        break;
    case PlacedRoutine::R175:
        check.Tile(w[0], w[1], w[2], "start");
        check.Tile(w[0], w[3], w[4], "target");
        break;
    // w[7] picks the axis: 0 moves along x with y held at w[3], any other value moves along y with
    // x held at w[2]. Record 402 (13, 21, 21, 28, axis 1) tests the line tiles (13, 21), (13, 28)
    // and (13, 27), and the walks 21 to 28, 27 to 21 and 21 to 28, each with distinct ends.
    case PlacedRoutine::R403: {
        const bool alongX = w[7] == 0;
        const int start = alongX ? w[2] : w[3];
        check.Tile(1, w[2], w[3], "start");
        for (const int c : {w[4], w[5], w[5] - 1}) {
            check.Tile(1, alongX ? c : w[2], alongX ? w[3] : c, "line");
        }
        check.StraightWalk(start, w[5], "the first slide");
        check.StraightWalk(w[5] - 1, w[4], "the slide back");
        check.StraightWalk(w[4], w[5], "the next slide");
        break;
    }
    // Place, own tile, then the area bounds. Record 180 checks tile (9, 13) of place 3 and the
    // area corners (9, 13) and (10, 14).
    case PlacedRoutine::R180:
        check.Tile(w[0], w[1], w[2], "tile");
        check.Area(w[0], w[3], w[4], w[5], w[6], "area");
        break;
    // Besides its own tile, every record of this routine checks the same four fixed corners of
    // place 1.
    case PlacedRoutine::R148:
        check.Tile(1, w[0], w[1], "tile");
        for (const auto& [x, y] : {std::pair{3, 5}, std::pair{3, 70}, std::pair{70, 70}, std::pair{70, 5}}) {
            check.Tile(1, x, y, "corner");
        }
        break;
    // Tiles and the wait come from the words by fixed formulas. Record 152 (0, 0, 10) gives column
    // 68, line place (68, 41) and a wait of 794 - 0 - 310 = 484 frames. Record 161 (3, 0, 10)
    // gives column 65 and a wait of 794 - 144 - 310 = 340.
    case PlacedRoutine::R152: {
        const int x = 68 - w[0];
        check.Tile(1, x, 41 + w[1], "line place");
        check.Tile(1, x, 10, "walk-away target");
        check.Tile(1, x, 8, "route");
        check.Tile(1, 69, 8, "route");
        check.Tile(1, 69, 44, "route");
        check.Tile(1, x, 44, "route");
        check.StraightWalk(69, x, "the way back to the line");
        check.PoseWait(794 - 48 * w[0] - 31 * w[2], "the wait at the end of the line");
        break;
    }
    // Record 163 (0, 12, 2) gives line place (62, 49) and routes reaching row 56. Its walk runs
    // from 54 to 55, and its wait is 360 - 36 * 6 = 144 frames. A larger w[1] or w[2] shortens the
    // wait toward the negative values that PoseWait logs.
    case PlacedRoutine::R163:
        check.Tile(1, 62 + w[0], 49, "line place");
        check.Tile(1, 64, 54, "route");
        check.Tile(1, 64, w[2] + 54, "route");
        check.Tile(1, 62, w[2] + 54, "route");
        check.StraightWalk(54, w[2] + 53, "the second walk of the circuit");
        check.PoseWait(360 - (w[1] + 24) * (w[2] + 4), "the wait at the end of the circuit");
        break;
    // The turning row w[2] must differ from the start row w[1], or the walk between them is
    // logged.
    case PlacedRoutine::R227:
        check.Tile(6, w[0], w[1], "tile");
        check.Tile(6, w[0], w[2], "turning tile");
        check.StraightWalk(w[1], w[2], "the walk to the turning row");
        break;
    // Four walk targets at distance w[2] around home. Record 248 (15, 32, 2) checks (13, 32), (17,
    // 32), (15, 30) and (15, 34).
    case PlacedRoutine::R248:
        check.Tile(8, w[0], w[1], "home");
        check.Tile(8, w[0] - w[2], w[1], "walk target");
        check.Tile(8, w[0] + w[2], w[1], "walk target");
        check.Tile(8, w[0], w[1] - w[2], "walk target");
        check.Tile(8, w[0], w[1] + w[2], "walk target");
        break;
    // Only the own tile comes from the words. The areas here, and the gathering tile of R327, are
    // the same for every record of the routine.
    case PlacedRoutine::R272:
        check.Tile(11, w[0], w[1], "tile");
        check.Area(11, 16, 2, 19, 70, "area");
        check.Area(11, 3, 6, 24, 9, "area");
        break;
    case PlacedRoutine::R288:
        check.Tile(15, w[0], w[1], "tile");
        check.Area(15, 2, 29, 12, 38, "area");
        break;
    case PlacedRoutine::R327:
        check.Tile(9, w[0], w[1], "home");
        check.Tile(9, 10, 7, "gathering tile");
        break;
    // The later tile or area is checked on place 18 and the first tile on place 2.
    case PlacedRoutine::R190:
        check.Tile(2, w[0], w[1], "tile");
        check.Tile(18, w[3], w[4], "later tile");
        break;
    case PlacedRoutine::R193:
        check.Tile(2, w[0], w[1], "tile");
        check.Area(18, w[3], w[4], w[5], w[6], "later area");
        break;
    case PlacedRoutine::R294:
        check.Tile(18, w[0], w[1], "tile");
        break;
    case PlacedRoutine::None:
        break;
    }
}

} // namespace

// Checks one record against the maps the world holds and returns the number of faults logged for
// it. Zero means every check passed.
int CheckPlacedRecord(GameState& world, int id, PlacedRoutine routine, std::span<const int> words) {
    RecordCheck check(world, id);
    CheckRecord(check, routine, words);
    return check.Faults();
}

// Walks the records the same way FindPlacedRecord does and sums the faults of every record
// checked.
int CheckPlacedRecords(GameState& world) {
    int faults = 0;
    const std::span<const int> records = PlacedRecords();
    std::size_t at = 0;
    for (const PlacedSegment& segment : PlacedSegments()) {
        const auto length = static_cast<std::size_t>(PlacedRecordLength(segment.routine));
        // An id whose record would run past the end of the records is not checked and adds no
        // fault.
        for (int id = segment.firstId; id <= segment.lastId && at + length <= records.size(); ++id) {
            faults += CheckPlacedRecord(world, id, segment.routine, records.subspan(at + 1, length - 1));
            at += length;
        }
    }
    return faults;
}

// Logs each placed object that starts on the same tile of the same place as an earlier one,
// reading the states from the registry. The first id met in segment order keeps the tile, and each
// later id on it is logged and counted.
int CheckPlacedStartTiles(const MapObjectRegistry& registry) {
    int faults = 0;
    std::map<std::tuple<int, int, int>, int> firstOnTile;
    for (const PlacedSegment& segment : PlacedSegments()) {
        for (int id = segment.firstId; id <= segment.lastId; ++id) {
            const RTChara* object = registry.Find(id);
            // Ids with no object in the registry and objects with place 0 or less take no part in
            // the comparison.
            if (object == nullptr || object->GetState().place <= 0) {
                continue; // off the maps until the story puts it somewhere
            }
            const CharacterState& state = object->GetState();
            // try_emplace leaves an existing entry alone, so fresh is false only when an earlier
            // id already holds the tile, and first then points at that id.
            const auto [first, fresh] = firstOnTile.try_emplace({state.place, state.TileX(), state.TileY()}, id);
            if (!fresh) {
                TovLog::Printf("placed object %d: starts on tile (%d, %d) of place %d, where object %d starts", id,
                               state.TileX(), state.TileY(), state.place, first->second);
                ++faults;
            }
        }
    }
    return faults;
}

// Applies the per-id changes on top of whatever the setup left in the state; ids in none of the
// lists keep their values. The steps run in a fixed order, so where two steps touch the same field
// the later one wins: the prop rectangle is written after the blocking one.
void ApplyPlacedAdjustments(CharacterState& state) {
    const int id = state.id;
    if (Contains(kIcon1, id)) {
        state.icon = 1;
    } else if (Contains(kIcon4, id)) {
        state.icon = 4;
    } else if (Contains(kIcon6, id)) {
        state.icon = 6;
    } else if (Contains(kIcon7, id)) {
        state.icon = 7;
    }
    // Only id 284 gets these two values.
    if (id == 284) {
        state.active = 1;
        state.club = 30;
    }
    if (Contains(kNotPointable, id)) {
        state.pointable = 0;
        if (id == 504) {
            state.ResetHitRect();
        }
    }
    if (Contains(kLowIconOffset, id)) {
        state.iconOffsetX = 30;
        state.iconOffsetY = 45;
    }
    if (Contains(kBlocking, id)) {
        state.blocks = 1;
        state.hitRect = CharacterState::Rect{-20, -85, 20, 10};
    }
    // The loop does not stop at a match, so every matching entry is applied and a repeated id ends
    // with its last rectangle.
    for (const PropRect& prop : kProps) {
        if (prop.id == id) {
            state.prop = 1;
            state.hitRect = prop.rect;
        }
    }
}
