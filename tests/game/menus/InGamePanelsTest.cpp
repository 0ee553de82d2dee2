// The panels the in-game overlays and the day's report share: the mail history's pages and slides,
// the character information's cells and page swap, and the report's letter lines.
#include "game/menus/CharaInfoPanel.h"
#include "game/menus/MailHistoryPanel.h"
#include "game/menus/MenuSound.h"
#include "game/menus/ResultLetterLine.h"
#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"
#include "tests/game/menus/MenuTestSupport.h"
#include "tests/support/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace {

// Mails are 14:00, 14:01 and so on, one minute apart; for example, i = 61 gives hour 15 and minute
// 1.
std::vector<MailRecord> Mails(int count) {
    std::vector<MailRecord> mails;
    for (int i = 0; i < count; ++i)
        mails.push_back({14 + i / 60, i % 60, "mail " + std::to_string(i)});
    return mails;
}

class InGamePanelsTest : public menutest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The panels built below load the in-game sheets written here.
        WriteInGameSheets();
    }
    static void Build(SlidePanel& panel) {
        panel.BuildWidgets(0);
        // Start must return 0; the slide is then started with all five arguments zero before the
        // test drives the panel.
        ASSERT_EQ(panel.Start(1, 2, false), 0);
        panel.StartSlide(0, 0, 0, 0, 0);
    }
    // Each frame is one call of Away on the panel.
    void Idle(SlidePanel& panel, int frames) {
        for (int i = 0; i < frames; ++i)
            Away(panel);
    }
};

TEST_F(InGamePanelsTest, MailPagesHoldSixMailsAndShowOnlyTheButtonsThatTurn) {
    struct Case {
        int count;
        int lastPage;
        std::vector<std::size_t> lines; // per page
    };
    // Six mails per page: an empty history still has one empty page, 7 mails give pages of 6 and
    // 1, and 13 give 6, 6 and 1, so the last page is 2.
    const Case cases[] = {{0, 0, {0}}, {1, 0, {1}}, {6, 0, {6}}, {7, 1, {6, 1}}, {13, 2, {6, 6, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        MailHistoryPanel panel(&host.cursor, &host);
        panel.SetMails(Mails(c.count));
        Build(panel);
        EXPECT_EQ(panel.GetLastPage(), c.lastPage);
        for (int page = 0; page <= c.lastPage; ++page) {
            SCOPED_TRACE(page);
            EXPECT_EQ(panel.GetPageIndex(), page);
            ASSERT_NE(panel.GetCurrentPage(), nullptr);
            EXPECT_EQ(panel.GetCurrentPage()->GetLineCount(), c.lines[std::size_t(page)]);
            // Previous is shown and enabled only after the first page, and next only before the
            // last; close is shown on every page.
            EXPECT_EQ(panel.GetButton(MailHistoryPanel::kPreviousId).IsVisible(), page > 0);
            EXPECT_EQ(panel.GetButton(MailHistoryPanel::kPreviousId).IsEnabled(), page > 0);
            EXPECT_EQ(panel.GetButton(MailHistoryPanel::kNextId).IsVisible(), page < c.lastPage);
            EXPECT_TRUE(panel.GetButton(MailHistoryPanel::kCloseId).IsVisible());
            if (page < c.lastPage) {
                // The next button, then 30 frames so the slide has ended before the next page is
                // checked.
                Click(panel, 576, 408);
                Idle(panel, 30);
                EXPECT_FALSE(panel.IsPageSliding());
            }
        }
    }
}

TEST_F(InGamePanelsTest, ClicksWaitForTheSlidingPageButTheRightButtonCloses) {
    MailHistoryPanel panel(&host.cursor, &host);
    panel.SetMails(Mails(13));
    Build(panel);
    Click(panel, 576, 408);
    // A click gives one hover effect on entering and one confirm effect.
    EXPECT_EQ(host.TakeEffects(), (std::vector<int>{menu_sound::kHover, menu_sound::kConfirm}));
    ASSERT_TRUE(panel.IsPageSliding());
    EXPECT_EQ(panel.GetPageIndex(), 1);
    ASSERT_NE(panel.GetIncomingPage(), nullptr);
    // The next page comes in from the right, the old one leaves to the left; both have moved one step.
    EXPECT_EQ(panel.GetIncomingPage()->GetRamp().Value(), 640 - 640 / 30);
    EXPECT_EQ(panel.GetCurrentPage()->GetRamp().Value(), -640 / 30);

    // Frames 2 to 28 of the slide: clicks on every button do nothing and play nothing.
    Click(panel, 576, 408);
    Click(panel, 328, 408);
    Click(panel, 452, 408);
    Idle(panel, 18);
    EXPECT_TRUE(host.TakeEffects().empty());
    EXPECT_EQ(panel.GetPageIndex(), 1);
    EXPECT_EQ(panel.GetResult(), 0);
    EXPECT_TRUE(panel.IsPageSliding());

    // The right button is not held back by the slide and closes the panel, playing the back
    // effect.
    RightPress(panel);
    EXPECT_EQ(panel.GetResult(), MailHistoryPanel::kClosed);
    EXPECT_EQ(host.TakeEffects(), (std::vector<int>{menu_sound::kBack}));
    // After two more frames the slide has ended and the incoming page is dropped; page 1 of 13
    // mails holds six lines.
    Idle(panel, 2);
    EXPECT_FALSE(panel.IsPageSliding());
    EXPECT_EQ(panel.GetIncomingPage(), nullptr);
    EXPECT_EQ(panel.GetCurrentPage()->GetLineCount(), 6u);
}

TEST_F(InGamePanelsTest, AMailShowsTwoDigitHourAndMinuteAtThePageOffset) {
    MailPage page;
    page.Load();
    page.AddLine({9, 5, "x"});
    // A ramp from 0 to -640 in 30 steps reaches -320 after 15 steps, which gives the x offset used
    // below: 10 - 320 + 50 = -260.
    page.GetRamp().Set(0, -640, 30);
    for (int i = 0; i < 15; ++i)
        page.GetRamp().Step();
    const auto steps = page.Steps(10, 20);
    ASSERT_EQ(steps.size(), 4u);
    const int x = 10 - 320 + 50;
    const int y = 20 + 60;
    EXPECT_EQ(steps[0].kind, SlotDrawStep::kCell);
    EXPECT_EQ(std::tie(steps[0].x, steps[0].y, steps[0].value), std::make_tuple(x, y, 0));
    EXPECT_EQ(steps[1].kind, SlotDrawStep::kNumberLeft);
    EXPECT_EQ(std::tie(steps[1].x, steps[1].y, steps[1].value), std::make_tuple(x + 166, y - 12, 9));
    EXPECT_EQ(std::tie(steps[2].x, steps[2].y, steps[2].value), std::make_tuple(x + 200, y - 12, 1));
    EXPECT_EQ(steps[3].kind, SlotDrawStep::kNumberLeft);
    EXPECT_EQ(std::tie(steps[3].x, steps[3].y, steps[3].value), std::make_tuple(x + 210, y - 12, 5));
    // Exactly two digits each: 0 then 9, 0 then 5.
    std::vector<int> digits;
    // SplitDigits fills the digits lowest first and pads to the asked count, so 9 becomes {9, 0}.
    TovSpriteValue::SplitDigits(9, digits, 2);
    EXPECT_EQ(digits, (std::vector<int>{9, 0}));
}

class CharaInfoTest : public InGamePanelsTest {
protected:
    // Classmates 1-12 and 20-37 with the given creation values; 38 is missing from the registry.
    void MakeGame(const std::map<int, std::pair<int, int>>& values) {
        // Ids without an entry in `values` are created with values (1, 1); id 38 is left out of
        // the registry.
        smart_ptr<MapObjectRegistry> registry(new MapObjectRegistry(&game));
        for (int id : CharaInfoPanel::PageIds(0))
            Create(*registry, id, values);
        for (int id : CharaInfoPanel::PageIds(1))
            if (id != 38)
                Create(*registry, id, values);
        GameStateTestAccess::ReplaceRegistry(game, registry);
    }
    static void Create(MapObjectRegistry& registry, int id, const std::map<int, std::pair<int, int>>& values) {
        const auto it = values.find(id);
        const auto v = it != values.end() ? it->second : std::make_pair(1, 1);
        // The assertion ends only this helper on failure; MakeGame goes on with the next id.
        ASSERT_NE(registry.CreateMapObject(id, v.first, v.second, 1), nullptr) << id;
    }
    GameState game;
};

TEST_F(CharaInfoTest, CardsTakeTheirCellsFromTheTables) {
    // Ids 7 and 38 become companions; 38 has no registry object.
    MakeGame({{7, {1, 1}}, {20, {2, 2}}, {3, {0, 12}}, {5, {7, 22}}, {9, {6, 16}}, {33, {5, 21}}, {2, {-1, -3}}});
    game.GetStateBlock().SetCompanion(7, true);
    game.GetStateBlock().SetCompanion(38, true);
    CharaInfoPanel panel(&host.cursor, &host);
    panel.Fill(game);
    // Page 0 holds ids 1 to 12 and 20 to 23 (16 cards); page 1 holds 24 to 38 (15 cards), so id 33
    // is card 9 there.
    ASSERT_EQ(panel.GetPage(0).GetCards().size(), 16u);
    ASSERT_EQ(panel.GetPage(1).GetCards().size(), 15u);

    struct Case {
        int page, card; // where the id lands in fill order
        int portrait, name, first, second;
        int mark, companion;
    };
    // Portraits run by card from 62 on page 0 and from 78 on page 1; id 7 as a companion gets 94
    // instead of 68. Values (1, 1) give cells 54 and 34. Ids 20, 22 and 36 carry the mark whatever
    // their values.
    const Case cases[] = {
        {0, 6, 94, 6, 54, 34, 0, 1},   // id 7 as a companion
        {0, 12, 74, 12, 52, 43, 1, 0}, // id 20: the mark
        {0, 2, 64, 2, -1, -1, 0, 0},   // id 3: first value 0, second 12 have no cell
        {0, 4, 66, 4, -1, -1, 0, 0},   // id 5: values past the tables
        {0, 8, 70, 8, 0, -1, 0, 0},    // id 9: first value 6 is cell 0; second 16 none
        {0, 1, 63, 1, -1, -1, 0, 0},   // id 2: negative values
        {0, 14, 76, 14, 54, 34, 1, 0}, // id 22
        {1, 9, 87, 25, 53, 48, 0, 0},  // id 33
        {1, 12, 90, 28, 54, 34, 1, 0}, // id 36
        {1, 14, 92, 30, -1, -1, 0, 1}, // id 38: not in the registry, still a companion
    };
    for (const Case& c : cases) {
        const CharaCard& card = panel.GetPage(c.page).GetCards()[std::size_t(c.card)];
        SCOPED_TRACE(testing::Message() << "page " << c.page << " card " << c.card);
        EXPECT_EQ(card.portraitCell, c.portrait);
        EXPECT_EQ(card.nameCell, c.name);
        EXPECT_EQ(card.firstValueCell, c.first);
        EXPECT_EQ(card.secondValueCell, c.second);
        EXPECT_EQ(card.mark, c.mark);
        EXPECT_EQ(card.companion, c.companion);
    }
    EXPECT_EQ(CharaInfoPage::PortraitCell(7, false), 68);
    // Id 13 is no classmate, so it has no portrait cell, and id 39 has no name cell.
    EXPECT_EQ(CharaInfoPage::PortraitCell(13, false), -1);
    EXPECT_EQ(CharaInfoPage::NameCell(39), -1);
}

TEST_F(CharaInfoTest, CompanionsStandInAFrameOthersAreFaded) {
    CharaInfoPage page;
    page.Load(0);
    page.AddCard(7, 1, 1, true);
    page.AddCard(1, 0, 0, false);
    page.AddCard(22, 1, 1, false);
    // The companion's portrait is drawn at full strength with cell 93 just above and left of it;
    // the others' portraits are at 0.7. Id 1, with values 0 and 0, has no value cells.
    const std::vector<CharaDrawStep> expected = {
        {6, 132, 95, 1.0f},   {54, 132, 120, 1.0f}, {34, 132, 135, 1.0f}, {94, 64, 112, 1.0f},  {93, 62, 110, 1.0f},
        {0, 275, 95, 1.0f},   {62, 207, 112, 0.7f}, {14, 420, 95, 1.0f},  {54, 420, 120, 1.0f}, {34, 420, 135, 1.0f},
        {76, 352, 112, 0.7f}, {55, 352, 152, 1.0f}, {56, 320, 50, 1.0f},
    };
    EXPECT_EQ(page.Steps(0, 0), expected);
    // Wholly off the screen: nothing at all.
    page.GetRamp().Set(640, 0, 640, 0, 0);
    EXPECT_TRUE(page.Steps(0, 0).empty());
    page.GetRamp().Set(-640, 0, -640, 0, 0);
    EXPECT_TRUE(page.Steps(0, 0).empty());
    page.GetRamp().Set(-638, 0, -638, 0, 0);
    EXPECT_FALSE(page.Steps(0, 0).empty());
}

TEST_F(CharaInfoTest, ThePageButtonSwapsThePagesOver36Frames) {
    MakeGame({});
    CharaInfoPanel panel(&host.cursor, &host);
    panel.Fill(game);
    Build(panel);
    EXPECT_FALSE(panel.GetButton(CharaInfoPanel::kPage0Id).IsVisible());
    EXPECT_TRUE(panel.GetButton(CharaInfoPanel::kPage1Id).IsEnabled());
    // Page 1 waits off the screen at x 640 and draws nothing until the swap.
    EXPECT_EQ(panel.GetPage(1).GetRamp().x.Value(), 640);
    EXPECT_TRUE(panel.GetPage(1).Steps(0, 0).empty());

    // The press frame counts as the slide's first step, so after 34 idle frames 35 of the 36 steps
    // are done: 640 - 622 = 18 and -622.
    Click(panel, 570, 408); // the click frame is the slide's first
    EXPECT_EQ(host.TakeEffects(), (std::vector<int>{menu_sound::kHover, menu_sound::kConfirm}));
    EXPECT_TRUE(panel.GetButton(CharaInfoPanel::kPage0Id).IsEnabled());
    EXPECT_TRUE(panel.GetButton(CharaInfoPanel::kPage0Id).IsVisible());
    EXPECT_FALSE(panel.GetButton(CharaInfoPanel::kPage1Id).IsVisible());
    Idle(panel, 34);
    EXPECT_EQ(panel.GetPage(1).GetRamp().x.Value(), 640 - 640 * 35 / 36);
    EXPECT_EQ(panel.GetPage(0).GetRamp().x.Value(), -640 * 35 / 36);
    Idle(panel, 1);
    // The 36th step lands both pages exactly, and page 0 at -640 draws nothing.
    EXPECT_EQ(panel.GetPage(1).GetRamp().x.Value(), 0);
    EXPECT_EQ(panel.GetPage(0).GetRamp().x.Value(), -640);
    EXPECT_TRUE(panel.GetPage(0).Steps(0, 0).empty());

    RightPress(panel);
    EXPECT_EQ(panel.GetResult(), CharaInfoPanel::kClosed);
    EXPECT_EQ(host.TakeEffects(), (std::vector<int>{menu_sound::kBack}));
}

TEST(ResultLetterLineTest, LettersAppearOneByOneAndOnlyWhileTheLineStandsStill) {
    ResultLetterLine line;
    // Zero frames per letter shows all 12 letters at once, and the reveal is done at once.
    line.SetLetters(ResultLetterLine::OpeningLine(), 0);
    EXPECT_EQ(line.VisibleCount(), 12);
    EXPECT_TRUE(line.IsRevealDone());

    line.SetLetters(ResultLetterLine::OpeningLine(), 10);
    // At 10 frames per letter, the counter reaching 10 shows one letter and 120 shows all 12, but
    // the reveal is only done one Idle after counter 129.
    const std::pair<int, int> reveal[] = {{0, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {119, 11}, {120, 12}, {129, 12}};
    int counter = 0;
    for (const auto& [at, visible] : reveal) {
        for (; counter < at; ++counter)
            line.Idle();
        EXPECT_EQ(line.VisibleCount(), visible) << "counter " << at;
        EXPECT_FALSE(line.IsRevealDone()) << "counter " << at;
    }
    line.Idle();
    EXPECT_TRUE(line.IsRevealDone());

    // While it slides, the counter stands.
    line.SetLetters(ResultLetterLine::NobodyLine(), 10);
    // A 30-frame slide: the counter stays at 0 through all 30 moves and only advances on the first
    // move after the slide.
    line.StartSlide(0, 0, -640, 0, 30);
    for (int i = 0; i < 30; ++i)
        line.Move();
    EXPECT_EQ(line.GetCounter(), 0);
    line.Move();
    EXPECT_EQ(line.GetCounter(), 1);
}

TEST(ResultLetterLineTest, LinesHoldTheirLettersAtTheirPlaces) {
    const auto items = [](const std::vector<LetterCell>& cells) {
        std::vector<int> out;
        for (const LetterCell& c : cells)
            out.push_back(c.item);
        return out;
    };
    EXPECT_EQ(items(ResultLetterLine::OpeningLine()), (std::vector<int>{7, 15, 2, 14, 13, 12, 11, 10, 6, 3, 9, 33}));
    EXPECT_EQ(ResultLetterLine::OpeningLine().back(), (LetterCell{559, 224, 33}));
    EXPECT_EQ(ResultLetterLine::NobodyLine().front(), (LetterCell{239, 224, 14}));
    EXPECT_EQ(ResultLetterLine::NobodyLine().back(), (LetterCell{359, 224, 5}));
    // A count has one letter per digit between fixed cells; 150 is clamped to 99, which gives two
    // 9s, each drawn with the same item (23) as the single 9.
    const std::pair<int, std::vector<int>> counts[] = {
        {1, {0, 1, 2, 8, 3, 4, 5, 6, 32}},      {9, {0, 1, 2, 23, 3, 4, 5, 6, 32}},
        {10, {0, 1, 2, 8, 37, 3, 4, 5, 6, 32}}, {12, {0, 1, 2, 8, 16, 3, 4, 5, 6, 32}},
        {31, {0, 1, 2, 17, 8, 3, 4, 5, 6, 32}}, {150, {0, 1, 2, 23, 23, 3, 4, 5, 6, 32}}, // clamped at 99
    };
    for (const auto& [n, expected] : counts)
        EXPECT_EQ(items(ResultLetterLine::CountLine(n)), expected) << n;
    // Count letters are 40 pixels apart from x 119, so the tenth cell is at 479.
    EXPECT_EQ(ResultLetterLine::CountLine(12)[9].x, 119 + 40 * 9);
}

} // namespace
