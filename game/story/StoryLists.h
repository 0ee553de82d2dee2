#pragma once
// The fixed groups of map objects the middle story block addresses as a whole: the three companion lists, the
// crowd extras that stand for the joined members of role group 2, and the crowd triples of nine companions.

#include "game/story/StoryEffects.h"

#include <span>

namespace StoryLists {

// The companions told of the two festival-preparation scripts and of the final gathering.
constexpr int kListA[] = {1,  3,  4,  5,  7,  8,  9,  10, 11, 12, 23, 24, 25,
                          26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};
constexpr int kListB[] = {1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 23, 24, 25,
                          26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};
constexpr int kListC[] = {1,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 22, 23, 24,
                          25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};

// The first of the ten crowd extras of role group 2 (440-449).
constexpr int kGroup2CrowdFirst = 440;
constexpr int kGroup2CrowdSize = 10;

// A companion and the first of the three crowd objects that walk with it.
struct CrowdTriple {
    int companion;
    int firstObject;
};
constexpr CrowdTriple kCrowdTriples[] = {{1, 465},  {5, 480},  {8, 486},  {9, 474}, {12, 468},
                                         {24, 477}, {26, 471}, {30, 489}, {38, 483}};
constexpr int kCrowdTripleSize = 3;

// Notifies, in list order, every type of the list that is a companion.
void NotifyCompanions(StoryEffects& fx, std::span<const int> types);
// How many crowd extras of role group 2 stand for joined members (at most the ten there are).
int Group2CrowdCount(const StoryEffects& fx);
// Calls `routine` on the three crowd objects of every joined companion of the triples, in table order.
void ForEachCrowdTriple(StoryEffects& fx, StoryRoutine routine);

} // namespace StoryLists
