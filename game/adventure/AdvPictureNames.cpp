// The state-dependent picture names of the LoadStatePicture record: most cases pick a picture by
// where one map object stands; the rest read a companion, a story value, the day or the hero's cell.

#include <array>
#include <cstdio>

#include "game/adventure/AdvSystem.h"
#include "game/adventure/AdvWorldFacts.h"

namespace {

constexpr const char* kDefaultPicture = "bg006a.dgf";

enum class Rule : int {
    Place,     // the place of `object` picks a name; no match gives the default
    PlaceElse, // the first place picks the first name; any other place gives `otherwise`
    Case1,     // object 33 at 18, else companion 8, else the plain picture
    Day,       // "day%02d.dgf" of the day number
    Param97,   // story value 97 is 1, else
    HeroCell,  // the area value of the hero's cell picks a name
};

struct PictureCase {
    Rule rule;
    int object;
    std::array<int, 4> values; // places or cell values, -1 unused
    std::array<const char*, 4> names;
    const char* otherwise;
};

// clang-format off
constexpr std::array<PictureCase, 19> kCases{{
    /* 0 */ {Rule::Place, -1, {-1, -1, -1, -1}, {}, nullptr},
    /* 1 */ {Rule::Case1, 33, {18, -1, -1, -1}, {"mg018a.dgf", "mg037b.dgf", "mg037a.dgf"}, nullptr},
    /* 2 */ {Rule::Place, 37, {3, 11, 13, -1}, {"BG030A.dgf", "BG032M.dgf", "BG067A.dgf"}, nullptr},
    /* 3 */ {Rule::PlaceElse, 8, {2, -1, -1, -1}, {"mg037a.dgf"}, "mg037b.dgf"},
    /* 4 */ {Rule::Day, -1, {-1, -1, -1, -1}, {}, nullptr},
    /* 5 */ {Rule::Place, 21, {2, 7, 13, -1}, {"bg056a.dgf", "bg025a.dgf", "bg067a.dgf"}, nullptr},
    /* 6 */ {Rule::Place, 21, {2, 7, 13, -1}, {"ug056aa.dgf", "ug025aa.dgf", "ug067aa.dgf"}, nullptr},
    /* 7 */ {Rule::Place, 35, {4, 9, 16, -1}, {"bg057a.dgf", "bg040a.dgf", "bg027a.dgf"}, nullptr},
    /* 8 */ {Rule::Param97, -1, {1, -1, -1, -1}, {"mg055a.dgf"}, "bg055a.dgf"},
    /* 9 */ {Rule::Place, 326, {4, 9, 13, 18}, {"bg057a.dgf", "bg040a.dgf", "bg067a.dgf", "mg018a.dgf"}, nullptr},
    /*10 */ {Rule::Place, 326, {4, 9, 13, 18}, {"ug057aa.dgf", "ug040aa.dgf", "ug067aa.dgf", "ug018aa.dgf"}, nullptr},
    /*11 */ {Rule::HeroCell, -1, {0, 1, 2, -1}, {"bg032a.dgf", "bg010a.dgf", "bg011a.dgf"}, nullptr},
    /*12 */ {Rule::HeroCell, -1, {0, 1, 2, -1}, {"ug032aa.dgf", "ug010aa.dgf", "ug011aa.dgf"}, nullptr},
    /*13 */ {Rule::PlaceElse, 190, {18, -1, -1, -1}, {"MG018A.dgf"}, "MG018B.dgf"},
    /*14 */ {Rule::Place, 20, {13, 16, 18, -1}, {"bg067a.dgf", "bg027a.dgf", "mG018A.dgf"}, nullptr},
    /*15 */ {Rule::Place, 20, {13, 16, 18, -1}, {"ug067aa.dgf", "ug027aa.dgf", "uG018Aa.dgf"}, nullptr},
    /*16 */ {Rule::Place, 346, {13, 16, 18, -1}, {"bg067a.dgf", "bg027a.dgf", "mG018b.dgf"}, nullptr},
    /*17 */ {Rule::Place, 346, {13, 16, 18, -1}, {"ug067aa.dgf", "ug027aa.dgf", "uG018Aa.dgf"}, nullptr},
    /*18 */ {Rule::Place, 8, {2, 18, -1, -1}, {"mg037a.dgf", "mg018a.dgf"}, nullptr},
}};
// clang-format on

const char* Pick(const PictureCase& row, int value) {
    for (std::size_t i = 0; i < row.values.size(); ++i)
        if (row.values[i] >= 0 && row.values[i] == value && row.names[i] != nullptr)
            return row.names[i];
    return nullptr;
}

const char* Resolve(const PictureCase& row, const AdvWorldFacts& world, std::string& day) {
    int value = 0;
    switch (row.rule) {
    case Rule::Place:
        return world.PlaceOf(row.object, value) ? Pick(row, value) : nullptr;
    case Rule::PlaceElse:
        if (!world.PlaceOf(row.object, value))
            return nullptr;
        return value == row.values[0] ? row.names[0] : row.otherwise;
    case Rule::Case1:
        if (!world.PlaceOf(row.object, value))
            return nullptr;
        if (value == row.values[0])
            return row.names[0];
        return world.IsCompanion(8) ? row.names[1] : row.names[2];
    case Rule::Day: {
        char name[32];
        std::snprintf(name, sizeof name, "day%02d.dgf", world.GetDayNumber());
        day = name;
        return day.c_str();
    }
    case Rule::Param97:
        return world.GetParam(97) == row.values[0] ? row.names[0] : row.otherwise;
    case Rule::HeroCell:
        return world.HeroCellValue(value) ? Pick(row, value) : nullptr;
    }
    return nullptr;
}

} // namespace

std::string AdvSystem::ResolvePictureName(int pictureCase, const AdvWorldFacts* world) {
    if (world == nullptr || pictureCase < 1 || pictureCase >= static_cast<int>(kCases.size()))
        return kDefaultPicture;
    std::string day;
    const char* name = Resolve(kCases[static_cast<std::size_t>(pictureCase)], *world, day);
    return name != nullptr ? std::string(name) : std::string(kDefaultPicture);
}
