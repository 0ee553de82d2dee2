// The interrupt menu: its bottom text as exact Shift-JIS bytes, which buttons it offers, its two
// questions and what each choice writes, the right mouse button and the sounds.
#include "engine/task/TovTaskManager.h"
#include "game/menus/InGameTexts.h"
#include "game/menus/InterruptMenuSceneImpl.h"
#include "game/menus/MenuSound.h"
#include "game/world/GameState.h"
#include "game/world/StateBlock.h"
#include "tests/game/menus/MenuTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The texts in bytes, so that a wrong encoding cannot pass.
const std::string kGoalBoys =
    "[\x96\xda\x95\x57\x81\x46\x92\x6a\x8e\x71\x96\xf0\x8e\xd2\x82\xf0\x91\x53\x88\xf5\x92\x87"
    "\x8a\xd4\x82\xc9\x82\xb7\x82\xe9]"; // [目標：男子役者を全員仲間にする]
const std::string kGoalGirls = "[\x96\xda\x95\x57\x81\x46\x8f\x97\x8e\x71\x96\xf0\x8e\xd2\x82\xf0\x91\x53\x88\xf5\x92"
                               "\x87\x8a\xd4\x82\xc9\x82\xb7\x82\xe9]"; // [目標：女子役者を全員仲間にする]
// [目標：斎藤・辻・宮本を仲間にする] (the surnames of 10, 24 and 37 in the roster)
const std::string kGoalTrio = "[\x96\xda\x95\x57\x81\x46\x8d\xd6\x93\xa1\x81\x45\x92\xd2\x81\x45\x8b\x7b\x96\x7b\x82"
                              "\xf0\x92\x87\x8a\xd4\x82\xc9\x82\xb7\x82\xe9]";
const std::string kGoalClass = "[\x96\xda\x95\x57\x81\x46\x83\x4e\x83\x89\x83\x58\x91\x53\x88\xf5\x82\xf0\x92\x87\x8a"
                               "\xd4\x82\xc9\x82\xb7\x82\xe9]"; // [目標：クラス全員を仲間にする]
const std::string kGoalPlay = "[\x96\xda\x95\x57\x81\x46\x89\x89\x8c\x80\x82\xf0\x90\xac\x8c\xf7\x82\xb3\x82\xb9\x82"
                              "\xe9\x82\xb1\x82\xc6]"; // [目標：演劇を成功させること]
// Only the opening of the item line, without its closing bracket: each expectation below appends
// the item names and the closing ']' itself.
const std::string kItemsOpen = "[\x8f\x8a\x8e\x9d\x83\x41\x83\x43\x83\x65\x83\x80\x81\x46"; // [所持アイテム：
const std::string kOmamori = "\x82\xa8\x8e\xe7\x82\xe8";                                    // お守り
const std::string kOnigiri = "\x82\xa8\x82\xc9\x82\xac\x82\xe8";                            // おにぎり
const std::string kUnknown = "\x92\x6d\x82\xe7\x82\xf1\x83\x41\x83\x43\x83\x65\x83\x80";    // 知らんアイテム

TEST(InGameTextsTest, TheGoalFollowsTheScriptsPlayedAndTheGroups) {
    struct Case {
        std::vector<int> played;
        bool allJoined;
        std::string goal;
    };
    // Read the rows as a ladder: without 501 there is no goal even with everyone joined; 501,
    // alone or with 140 and 142 but without 136, gives the boys' goal; adding 136 gives the
    // girls', adding 140 the trio's, adding 142 the class's, and only that last set with every
    // companion joined reaches the play goal.
    const Case cases[] = {
        {{}, true, ""},
        {{501}, false, kGoalBoys},
        {{501, 140, 142}, true, kGoalBoys},
        {{501, 136}, false, kGoalGirls},
        {{501, 136, 140}, false, kGoalTrio},
        {{501, 136, 140, 142}, false, kGoalClass},
        {{501, 136, 140, 142}, true, kGoalPlay},
    };
    for (const Case& c : cases) {
        StateBlock state;
        for (int n : c.played)
            state.IncrementFlag(n);
        // The allJoined test sits in the loop condition, so for false rows no companion is set at
        // all.
        for (int id = 0; id < StateBlock::kCompanionCount && c.allJoined; ++id)
            state.SetCompanion(id, true);
        EXPECT_EQ(GoalLine(state), c.goal) << c.played.size() << " played, all joined " << c.allJoined;
    }
}

TEST(InGameTextsTest, ItemLinesNameEveryHeldItem) {
    EXPECT_EQ(ItemLine({}), kItemsOpen + "\x82\xc8\x82\xb5]"); // なし
    EXPECT_EQ(ItemLine({7, 21}), kItemsOpen + kOmamori + "\x81\x40" + kOnigiri + "]");
    EXPECT_EQ(ItemLine({99}), kItemsOpen + kUnknown + "]");
    // Ids outside the named set, the negative one included, fall back to the unknown-item name.
    for (int id : {-1, 2, 3, 4, 29, 44})
        EXPECT_EQ(HeldItemName(id), kUnknown) << id;
    EXPECT_EQ(HeldItemName(9), "\x8b\x67\x93\x63\x90\xe6\x90\xb6\x82\xaa\x8c\xc4\x82\xf1\x82\xc5\x82\xa2\x82\xe9");
    EXPECT_EQ(HeldItemName(10), "\x96\xd8\x91\xba\x82\xcc\x90\xb3\x91\xcc"); // 木村の正体
    EXPECT_EQ(HeldItemName(28), "\x8f\xbc\x96\x7b\x82\xcc\x88\xdf\x91\x95"); // 松本の衣装
    EXPECT_EQ(HeldItemName(42), "\x8d\x82\x8b\x89\x82\xc8\x95\x4d\x82\xc6\x82\xb7\x82\xb8\x82\xe8");
    // The report's caption: two items and a full-width space each, a line break, seven spaces, the third.
    std::string seven;
    for (int i = 0; i < 7; ++i)
        seven += "\x81\x40";
    const std::string head = "\x8f\x8a\x8e\x9d\x83\x41\x83\x43\x83\x65\x83\x80\x81\x46";
    // With no items the caption keeps its head, its line break and the seven-space indent, and has
    // no closing bracket or 'none' word as ItemLine has.
    EXPECT_EQ(HeldItemsCaption({}), head + "\n" + seven);
    EXPECT_EQ(HeldItemsCaption({7, 21, 7}),
              head + kOmamori + "\x81\x40" + kOnigiri + "\x81\x40\n" + seven + kOmamori + "\x81\x40");
}

class InterruptMenuTest : public menutest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        WriteInGameSheets();
        host.game = &game;
    }
    // Builds a new menu on each call, so a test can reopen it after changing the play flag, the
    // day-end key or the state block.
    void Open(bool playing, int dayEndHide = 0) {
        host.system.SetGameLoaded(playing);
        host.params.SetInt64("InterruptMenuScene::DayEndButtonHide", dayEndHide);
        menu = std::make_unique<InterruptMenuSceneImpl>(&finished, &host);
        ASSERT_EQ(menu->Init(), 0);
    }
    // One frame driven by hand: the mouse state is set first so that both the scene's Execute and
    // the GUI update read the same buttons and position.
    void Frame(int x, int y, bool left, bool right = false) {
        Mouse().SetButton(0, left);
        Mouse().SetButton(1, right);
        Mouse().SetPosition(x, y);
        menu->Execute();
        menu->GetGui().Update();
    }
    // Hover, press and release, then the pointer moves to the far corner so that no button stays
    // hovered into the next click.
    void Click(int x, int y) {
        Frame(x, y, false);
        Frame(x, y, true);
        Frame(x, y, false);
        Frame(639, 479, false);
    }
    // One frame with the right button down, then one with it up.
    void RightPress() {
        Frame(639, 479, false, true);
        Frame(639, 479, false);
    }
    // Which of the buttons 0-11 are shown and which take clicks.
    std::string Buttons() const {
        std::string out;
        for (int id = 0; id < InterruptMenuSceneImpl::kButtonCount; ++id) {
            const TovGUIButton& b = menu->GetButton(id);
            // 'E' is checked first, so an enabled button counts as 'E' whatever its visibility;
            // 'v' is shown but not clickable, '-' hidden.
            out += b.IsEnabled() ? 'E' : (b.IsVisible() ? 'v' : '-');
        }
        return out;
    }
    // -1 means no choice was written; the choice test resets the key to -1 before each case.
    int ClickNo() const { return host.params.GetIntOrDefault("InterruptMenuScene::ClickNo", -1); }

    TovTaskManager::Scoped tasks;
    GameState game;
    bool finished = false;
    std::unique_ptr<InterruptMenuSceneImpl> menu;
};

TEST_F(InterruptMenuTest, ButtonsFollowTheDayEndKeyAndThePlayFlag) {
    struct Case {
        int hide;
        bool playing;
        std::string main;
    };
    // Ids 0-5 main, 6-7 and 10 the day-end question, 8-9 and 11 the title question.
    const Case cases[] = {
        {0, true, "EEEEEE------"},
        {1, true, "EEE-EE------"},
        {0, false, "E---EE------"},
        {1, false, "E---EE------"},
    };
    // Hiding the day-end key only removes button 3 while playing; when not playing buttons 1 to 3
    // are gone whatever the key says.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hide " << c.hide << " playing " << c.playing);
        Open(c.playing, c.hide);
        EXPECT_EQ(Buttons(), c.main);
        Click(320, 300); // back to the title?
        EXPECT_EQ(menu->GetState(), InterruptMenuSceneImpl::kTitleQuestion);
        // In the title question only yes and no (8, 9) take clicks; 11 is shown but inert.
        EXPECT_EQ(Buttons(), "--------EE-v");
        Click(320, 290); // no
        EXPECT_EQ(menu->GetState(), InterruptMenuSceneImpl::kMain);
        EXPECT_EQ(Buttons(), c.main);
        // The day-end question can only be reached when button 3 is enabled.
        if (c.main[3] == 'E') {
            Click(320, 250);
            EXPECT_EQ(Buttons(), "------EE--v-");
            RightPress(); // answers no
            EXPECT_EQ(Buttons(), c.main);
        }
        EXPECT_FALSE(finished);
        // The caption is empty exactly when no game is loaded.
        EXPECT_EQ(menu->GetCaptionText().empty(), !c.playing);
    }
}

TEST_F(InterruptMenuTest, TheCaptionHoldsTheGoalAndTheItems) {
    game.GetStateBlock().AddItem(7);
    game.GetStateBlock().AddItem(21);
    Open(true);
    // With flag 501 unset the goal line is empty, but the two line breaks before the item line
    // remain.
    EXPECT_EQ(menu->GetCaptionText(), "\n\n" + kItemsOpen + kOmamori + "\x81\x40" + kOnigiri + "]");
    game.GetStateBlock().IncrementFlag(501);
    // A fresh menu is opened after the flag changes, so the caption is read from a menu built with
    // the flag set.
    Open(true);
    EXPECT_EQ(menu->GetCaptionText(), kGoalBoys + "\n\n" + kItemsOpen + kOmamori + "\x81\x40" + kOnigiri + "]");
}

TEST_F(InterruptMenuTest, EachChoiceIsWrittenAndEndsTheMenu) {
    struct Case {
        std::vector<std::pair<int, int>> clicks;
        int clickNo;
        std::vector<int> effects;
    };
    const Case cases[] = {
        {{{320, 100}}, 0, {0, 1}},
        {{{320, 150}}, 1, {0, 1}},
        {{{320, 200}}, 2, {0, 1}},
        {{{320, 350}}, 4, {0, 2}},
        {{{320, 250}, {320, 220}}, 3, {0, 1, 0, 1}},
        {{{320, 300}, {320, 220}}, 5, {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clickNo);
        finished = false;
        // Both the choice key and the return parameter are reset each case, so a value left by the
        // previous case cannot pass.
        host.params.SetInt64("InterruptMenuScene::ClickNo", -1);
        game.GetStateBlock().SetParam(InterruptMenuSceneImpl::kReturnParam, 1);
        Open(true);
        // Drains whatever opening the menu produced, so only the effects and calls caused by the
        // clicks are compared.
        host.TakeEffects();
        host.TakeCalls();
        for (const auto& [x, y] : c.clicks) {
            EXPECT_FALSE(finished);
            Click(x, y);
        }
        EXPECT_TRUE(finished);
        EXPECT_EQ(ClickNo(), c.clickNo);
        EXPECT_EQ(host.TakeEffects(), c.effects);
        const auto calls = host.TakeCalls();
        // Only the title choice (5) stops the voices and effects 0 to 19 in that order and clears
        // the return parameter; every other choice makes no calls and leaves it at 1.
        if (c.clickNo == 5) {
            ASSERT_EQ(calls.size(), 21u);
            EXPECT_EQ(calls.front(), "stop voices");
            for (int id = 0; id < 20; ++id)
                EXPECT_EQ(calls[std::size_t(id) + 1], "stop effect " + std::to_string(id));
            EXPECT_EQ(game.GetStateBlock().GetParam(InterruptMenuSceneImpl::kReturnParam), 0);
        } else {
            EXPECT_TRUE(calls.empty());
            EXPECT_EQ(game.GetStateBlock().GetParam(InterruptMenuSceneImpl::kReturnParam), 1);
        }
    }
}

TEST_F(InterruptMenuTest, TheRightButtonClosesOnlyFromTheMainButtons) {
    for (int question : {0, 1, 2}) {
        SCOPED_TRACE(question);
        finished = false;
        Open(true);
        if (question == 1)
            Click(320, 250);
        if (question == 2)
            Click(320, 300);
        host.TakeEffects();
        // In the main buttons the right button closes the menu; in either question it answers no
        // and returns to the main buttons without finishing, with the same back sound in all three
        // cases.
        RightPress();
        EXPECT_EQ(host.TakeEffects(), (std::vector<int>{menu_sound::kBack}));
        EXPECT_EQ(finished, question == 0);
        EXPECT_EQ(menu->GetState(), InterruptMenuSceneImpl::kMain);
        if (question == 0) {
            EXPECT_EQ(ClickNo(), InterruptMenuSceneImpl::kClose);
        }
    }
}

} // namespace
