// The map HUD: the name plate's lines and layout, the date strip per display mode, the day-time gauge,
// and the two round button faces.
#include "RealtimeFixture.h"

#include "game/realtime/DateClockHud.h"
#include "game/realtime/FastForwardButtonFace.h"
#include "game/realtime/HeroButtonFace.h"
#include "game/realtime/MapView.h"
#include "game/realtime/NamePlate.h"
#include "game/world/CharacterNames.h"
#include "game/world/GameClock.h"

#include <cmath>

namespace {

using namespace rttest;

// Float pi for comparing dial angles.
constexpr float kPi = 3.14159265358979f;

// Slot number of a cell of the system sheet, counted from kSystemFirst.
int Sys(int cell) {
    return kSystemFirst + cell;
}

class HudTest : public RealtimeFixture {};

TEST(NamePlateLayoutTest, LinesAreCentredOnThePlate) {
    struct Case {
        int lines, line, width, x, y;
    };
    const Case cases[] = {
        {1, 0, 57, 36, 430}, {1, 0, 58, 35, 430}, {3, 0, 41, 44, 414},
        {3, 1, 129, 0, 430}, {3, 2, 0, 64, 446},  {2, 1, 33, 48, 438},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NamePlate::LineX(c.width), c.x) << c.width;
        EXPECT_EQ(NamePlate::LineY(c.lines, c.line), c.y) << c.lines << " " << c.line;
    }
}

// The byte strings are compared exactly as given. RoleText answers only for 1 to 6 and ClubText
// only for 1 to 34; anything else gives an empty string.
TEST(NamePlateLayoutTest, TablesGiveTextsOnlyInsideThem) {
    EXPECT_EQ(NamePlate::RoleText(1), "\x8E\xE5\x96\xF0");                                  // 主役
    EXPECT_EQ(NamePlate::RoleText(6), "\x82\xA8\x8E\xE8\x93\x60\x82\xA2");                  // お手伝い
    EXPECT_EQ(NamePlate::ClubText(22), "\x82\x63\x82\x76\x8E\x8F\x95\xD2\x8F\x57\x95\x94"); // ＤＷ誌編集部
    EXPECT_EQ(NamePlate::ClubText(34), "\x90\x56\x95\xB7\x95\x94\x95\x94\x92\xB7");         // 新聞部部長
    for (int outside : {0, 7, -1})
        EXPECT_TRUE(NamePlate::RoleText(outside).empty()) << outside;
    for (int outside : {0, 35, -3})
        EXPECT_TRUE(NamePlate::ClubText(outside).empty()) << outside;
    // Across ids -1 to 602, exactly 44 have a full name. Each id in the list below is one of them.
    int named = 0;
    for (int id = -1; id <= 602; ++id)
        named += CharacterNames::Full(id).empty() ? 0 : 1;
    EXPECT_EQ(named, 44);
    for (int id : {0, 12, 20, 38, 182, 280, 320, 326, 340, 341, 343, 346, 423, 424})
        EXPECT_FALSE(CharacterNames::Full(id).empty()) << id;
}

TEST_F(HudTest, PlateDrawsItsLinesCentred) {
    NamePlate plate;
    ASSERT_EQ(plate.Init(), 0);
    // A new plate draws nothing until Set is called.
    EXPECT_TRUE(Record([&] { plate.Draw(); }).empty()) << "hidden at first";
    struct Case {
        int id, role, club, lines;
    };
    // Id 13 with role 0 and club 0 gives no lines, and adding role 2 gives one. Id 3 with role 1
    // and club 22 gives three. With id, role and club all outside the tables there are no lines,
    // but the plate itself is still drawn.
    for (const Case& c : {Case{13, 0, 0, 0}, Case{13, 2, 0, 1}, Case{3, 1, 22, 3}, Case{700, 9, 40, 0}}) {
        plate.Set(c.id, c.role, c.club);
        const std::vector<SlotDraw> d = Record([&] { plate.Draw(); });
        // The first draw is always the plate at Sys(0) centred on (64, 436). After it comes one
        // untextured draw (slot -1) per text line, with its top at LineY.
        ASSERT_EQ(int(d.size()), 1 + c.lines) << c.id;
        EXPECT_EQ(d[0].slot, Sys(0));
        EXPECT_NEAR(d[0].cx, 64, 1e-3);
        EXPECT_NEAR(d[0].cy, 436, 1e-3);
        for (int i = 0; i < c.lines; ++i) {
            EXPECT_EQ(d[std::size_t(1 + i)].slot, -1) << "a text line";
            EXPECT_NEAR(d[std::size_t(1 + i)].top, NamePlate::LineY(c.lines, i), 1.0) << c.id << " line " << i;
        }
    }
    // Clear hides the plate again.
    plate.Clear();
    EXPECT_TRUE(Record([&] { plate.Draw(); }).empty());
}

TEST_F(HudTest, DateStripShowsWhatEachModeAsks) {
    MapImage map = OpenMap(10, 10);
    // The hero stands on cell (2, 3), which is set to area 4, so the strip must show kAreaFirst +
    // 4.
    map.At(2, 3).area = 4;
    UseMap(map);
    FigureChara& hero = AddObject(0, 2, 3);
    GameClock clock;
    clock.Start(4, 14, true);
    struct Case {
        int mode, day;
        int dayDigit, weekdayCell;
        int scaleCells; // after the area name; the gauge adds two more
        bool gauge;
    };
    const Case cases[] = {
        {0, 3, 3, 24, 14, true}, {4, 3, 3, 24, 0, false}, {1, 9, 9, 23, 0, false},
        {2, 8, 8, 22, 9, true},  {3, 31, 1, 24, 9, true}, {6, 1, 1, 22, 9, true},
        {5, 3, 1, 24, 0, false}, {7, 4, 4, 25, 0, true},  {-1, 30, 30, 23, 0, true},
    };
    for (const Case& c : cases) {
        DateClockHud hud;
        hud.Setup(c.day, &hero, &clock, c.mode);
        ASSERT_EQ(hud.Init(), 0);
        const std::vector<SlotDraw> d = Record([&] { hud.Draw(); });
        const std::string where = "mode " + std::to_string(c.mode) + " day " + std::to_string(c.day);
        const int digits = c.dayDigit >= 10 ? 2 : 1;
        // Draw count is the day's digits + 3 + the scale cells + 2 for a gauge. Mode 0 on day 3
        // gives 1 + 3 + 14 + 2 = 20.
        ASSERT_EQ(int(d.size()), digits + 3 + c.scaleCells + (c.gauge ? 2 : 0)) << where;
        if (digits == 1) {
            // A one-digit day draws as Sys(11 + digit), followed by Sys(10) at (82, 30), the
            // weekday cell at x 124 and the area cell at (216, 36).
            EXPECT_EQ(d[0].slot, Sys(11 + c.dayDigit)) << where;
        }
        EXPECT_EQ(d[std::size_t(digits)].slot, Sys(10)) << where;
        EXPECT_NEAR(d[std::size_t(digits)].cx, 82, 1e-3);
        EXPECT_NEAR(d[std::size_t(digits)].cy, 30, 1e-3);
        EXPECT_EQ(d[std::size_t(digits + 1)].slot, Sys(c.weekdayCell)) << where;
        EXPECT_NEAR(d[std::size_t(digits + 1)].cx, 124, 1e-3);
        EXPECT_EQ(d[std::size_t(digits + 2)].slot, kAreaFirst + 4) << where << ": the area under the hero";
        EXPECT_NEAR(d[std::size_t(digits + 2)].cx, 216, 1e-3);
        EXPECT_NEAR(d[std::size_t(digits + 2)].cy, 36, 1e-3);
        // The 14-cell scale starts with Sys(33) at x 352. Its tenth cell is Sys(2) at y 44, and
        // its fourteenth is Sys(6) at x 608.
        if (c.scaleCells == 14) {
            EXPECT_EQ(d[std::size_t(digits + 3)].slot, Sys(33));
            EXPECT_NEAR(d[std::size_t(digits + 3)].cx, 352, 1e-3);
            EXPECT_EQ(d[std::size_t(digits + 3 + 9)].slot, Sys(2));
            EXPECT_NEAR(d[std::size_t(digits + 3 + 9)].cy, 44, 1e-3);
            EXPECT_EQ(d[std::size_t(digits + 3 + 13)].slot, Sys(6));
            EXPECT_NEAR(d[std::size_t(digits + 3 + 13)].cx, 608, 1e-3);
        }
    }
    struct Sheet {
        int place;
        const char* name;
    };
    // Places 1 and 16 to 19 map to their sheet files. Places 0 and 20 give an empty name.
    for (const Sheet& s : {Sheet{1, "rtsys10.spr"}, Sheet{16, "rtsys25.spr"}, Sheet{17, "rtsys27.spr"},
                           Sheet{18, "rtsys26.spr"}, Sheet{19, "rtsys28.spr"}, Sheet{0, ""}, Sheet{20, ""}})
        EXPECT_EQ(DateClockHud::AreaSheetName(s.place), s.name) << s.place;
}

TEST_F(HudTest, GaugeMovesAndBlendsItsSymbolAsTheDayRuns) {
    UseMap(OpenMap(10, 10));
    FigureChara& hero = AddObject(0, 2, 3);
    struct Case {
        int limit, ticks;
        int x, under;
        float alpha;
    };
    // With a limit of 4, the gauge moves 64 pixels per tick from 352, so 2 ticks put it at 480.
    // The upper cell's alpha follows the table: 0, 0.5, 0 and 1.
    const Case cases[] = {
        {4, 0, 352, 29, 0.0f}, {4, 1, 416, 29, 0.5f}, {4, 2, 480, 30, 0.0f},
        {4, 4, 608, 30, 1.0f}, {0, 0, 352, 29, 0.0f}, // no day limit: the gauge stands at its start
    };
    for (const Case& c : cases) {
        GameClock clock;
        clock.Start(c.limit, 14, true);
        for (int i = 0; i < c.ticks; ++i)
            clock.Tick();
        DateClockHud hud;
        // Mode 2 on day 5. The gauge pair is always the last two draws, with the lower cell fully
        // opaque.
        hud.Setup(5, &hero, &clock, 2);
        ASSERT_EQ(hud.Init(), 0);
        const std::vector<SlotDraw> d = Record([&] { hud.Draw(); });
        ASSERT_GE(d.size(), 2u);
        const SlotDraw& under = d[d.size() - 2];
        const SlotDraw& over = d[d.size() - 1];
        const std::string where = "limit " + std::to_string(c.limit) + " ticks " + std::to_string(c.ticks);
        EXPECT_EQ(under.slot, Sys(c.under)) << where;
        EXPECT_EQ(over.slot, Sys(c.under + 1)) << where;
        EXPECT_NEAR(under.cx, c.x, 1e-3) << where;
        EXPECT_NEAR(over.cx, c.x, 1e-3) << where;
        EXPECT_NEAR(under.cy, 24, 1e-3) << where;
        EXPECT_NEAR(under.alpha, 1.0f, 0.01) << where;
        EXPECT_NEAR(over.alpha, c.alpha, 0.01) << where;
    }
}

TEST_F(HudTest, HeroDialTurnsOnlyWhileTheHeroWalks) {
    UseMap(OpenMap(10, 10));
    FigureChara& hero = AddObject(0, 2, 3);
    MapView view;
    view.SetPlace(&Place1());
    view.AddCharacter(&hero);
    HeroButtonFace face;
    face.Load();
    // Hits only strictly inside radius 32. 31 * 31 = 961 is inside, while 23 * 23 + 23 * 23 = 1058
    // is outside.
    EXPECT_TRUE(face.HitTest(31, 0));
    EXPECT_FALSE(face.HitTest(32, 0)) << "strictly inside";
    EXPECT_FALSE(face.HitTest(23, 23));
    face.Update();
    // With no target set, Draw gives just the two dial cells and the dial does not turn.
    const std::vector<SlotDraw> bare = Record([&] { face.Draw(600, 440); });
    ASSERT_EQ(bare.size(), 2u) << "no target: no figure";
    EXPECT_EQ(face.GetDial().counter, 0) << "no target: no turn";
    face.SetTarget(view.FindSprite(0));
    hero.GetState().motion = 0;
    for (int i = 0; i < 50; ++i)
        face.Update();
    EXPECT_EQ(face.GetDial().counter, 0) << "standing still";
    hero.GetState().motion = 1;
    for (int i = 0; i < 60; ++i)
        face.Update();
    EXPECT_NEAR(face.GetDial().Value(), kPi / 2, 1e-4);
    hero.GetState().motion = 0;
    face.Update();
    // The dial turns only while motion is 1. Standing still holds the angle.
    EXPECT_NEAR(face.GetDial().Value(), kPi / 2, 1e-4) << "stops where it is";
    hero.GetState().motion = 1;
    for (int i = 0; i < 180; ++i)
        face.Update();
    EXPECT_EQ(face.GetDial().counter, 0) << "once round in 240 frames of walking";
    const std::vector<SlotDraw> d = Record([&] { face.Draw(600, 440); });
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].slot, kDialFirst + 0);
    EXPECT_EQ(d[1].slot, kDialFirst + 1);
    // The figure comes after the two dial cells, 20 pixels below the draw point and at 0.7 of a
    // slot's width.
    EXPECT_EQ(d[2].slot, kFigureFirst + 0);
    EXPECT_NEAR(d[2].cx, 600, 1e-3);
    EXPECT_NEAR(d[2].cy, 460, 1e-3);
    EXPECT_NEAR(d[2].width, kSlotSize * 0.7f, 1e-3);
}

TEST_F(HudTest, FastForwardDialTurnsBackWhileHeldAndSnapsBack) {
    FastForwardButtonFace face;
    face.Load();
    // Hits strictly inside radius 20: (0, 19) is in and (0, 20) is out.
    EXPECT_TRUE(face.HitTest(0, 19));
    EXPECT_FALSE(face.HitTest(0, 20));
    // The dial starts at 2 pi and turns backward while held: 30 frames take it to pi, and 60
    // frames make a full turn.
    EXPECT_NEAR(face.GetDial().Value(), 2 * kPi, 1e-4);
    face.Update();
    EXPECT_EQ(face.GetDial().counter, 0) << "not held";
    face.OnPress();
    for (int i = 0; i < 30; ++i)
        face.Update();
    EXPECT_NEAR(face.GetDial().Value(), kPi, 1e-4);
    for (int i = 0; i < 30; ++i)
        face.Update();
    EXPECT_EQ(face.GetDial().counter, 0) << "once round in 60 frames";
    for (int i = 0; i < 15; ++i)
        face.Update();
    // Release snaps the dial back to 2 pi wherever it was, here 15 frames into its second turn,
    // and it stays there once unheld.
    face.OnRelease();
    EXPECT_NEAR(face.GetDial().Value(), 2 * kPi, 1e-4) << "back at its start";
    face.Update();
    EXPECT_EQ(face.GetDial().counter, 0);
    const std::vector<SlotDraw> d = Record([&] { face.Draw(600, 380); });
    ASSERT_EQ(d.size(), 2u);
    // Only the two dial cells kDialFirst + 2 and + 3 are drawn, centred on the draw point.
    EXPECT_EQ(d[0].slot, kDialFirst + 2);
    EXPECT_EQ(d[1].slot, kDialFirst + 3);
    EXPECT_NEAR(d[1].cx, 600, 1e-3);
    EXPECT_NEAR(d[1].cy, 380, 1e-3);
}

} // namespace
