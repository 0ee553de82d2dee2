// The day's report: the frames at which it moves from the opening line to the cards, the count line and
// the menu for the day's new companions; saving into real slot files (and failing to); ending the day.
#include "engine/task/TovTaskManager.h"
#include "game/menus/LoadSlotPanel.h"
#include "game/menus/MenuSound.h"
#include "game/menus/ResultCardPanel.h"
#include "game/menus/ResultSceneImpl.h"
#include "game/menus/SavePanel.h"
#include "game/menus/SaveSlotFace.h"
#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/StateBlock.h"
#include "platform/os/Time.h"
#include "tests/game/menus/MenuTestSupport.h"
#include "tests/support/WorldTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {

namespace fs = std::filesystem;

// Each test starts from the menu fixture plus a game with the in-game sheets written, a fixed
// local clock and a registry holding one map object at the origin; the scene is built only by
// Open, so tests can shape the game state first.
class ResultSceneTest : public menutest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        WriteInGameSheets();
        // A fixed clock makes the times shown on slot faces the same on every run, so the drawn
        // numbers checked after a save do not drift.
        platform::os::SetLocalTimeSource([] { return menutest::FixedSaveTime(); });
        host.game = &game;
        // The hero alone: enough for the saves of these tests to load as games.
        smart_ptr<MapObjectRegistry> objects(new MapObjectRegistry(&game));
        ASSERT_NE(objects->CreateMapObject(0, 0, 0, 0), nullptr);
        GameStateTestAccess::ReplaceRegistry(game, objects);
    }
    void TearDown() override {
        // The scene is released here, before the clock source is cleared and the fixture's own
        // teardown runs.
        scene.reset();
        platform::os::SetLocalTimeSource({});
        MenuFixture::TearDown();
    }
    void Open() {
        finished = false;
        // The scene writes the finished flag and reads and writes its slot files under the data
        // folder.
        scene = std::make_unique<ResultSceneImpl>(&finished, &host, "data");
        ASSERT_EQ(scene->Init(), 0);
    }
    // One frame as the router runs it: the scene's own step first, then its children.
    void Frame(int x, int y, bool left, bool right = false) {
        // Button 0 is the left button and button 1 the right one; the position is set after the
        // buttons so that the scene reads both together in this frame.
        Mouse().SetButton(0, left);
        Mouse().SetButton(1, right);
        Mouse().SetPosition(x, y);
        // The counter is raised before the scene runs, so a state change seen after the first
        // Wait(1) is recorded at frame 1.
        ++frame;
        scene->Execute();
        tasks.Get().ApplyPending();
        tasks.Get().RunPass();
    }
    void Wait(int frames) {
        // Waiting parks the mouse at the bottom-right corner with no button held, a point the
        // tests never click.
        for (int i = 0; i < frames; ++i)
            Frame(639, 479, false);
    }
    void Click(int x, int y) {
        // Release, press, release at the same point gives the widget a hover, a press and a
        // release; the last frame moves away so the hover ends before the next step.
        Frame(x, y, false);
        Frame(x, y, true);
        Frame(x, y, false);
        Frame(639, 479, false);
    }
    void AllJoined() {
        // Marks every id from 0 to kCompanionCount - 1 as joined; together with no new companions
        // this sends the scene straight to its menu.
        for (int id = 0; id < StateBlock::kCompanionCount; ++id)
            game.GetStateBlock().SetCompanion(id, true);
    }
    int TimerResets() {
        // Taking the calls also empties the host's list, so each call counts the resets made since
        // the previous take.
        const auto calls = host.TakeCalls();
        return int(std::count(calls.begin(), calls.end(), "timer reset"));
    }
    // Every file of the data folder and its bytes.
    static std::map<std::string, std::vector<char>> Snapshot() {
        std::map<std::string, std::vector<char>> files;
        for (const auto& e : fs::recursive_directory_iterator("data"))
            files[e.path().string()] = e.is_regular_file() ? menutest::ReadFileBytes(e.path()) : std::vector<char>{'d'};
        return files;
    }

    TovTaskManager::Scoped tasks;
    GameState game;
    bool finished = false;
    int frame = 0;
    std::unique_ptr<ResultSceneImpl> scene;
};

TEST_F(ResultSceneTest, WithEveryoneJoinedAndNobodyNewTheMenuIsThereAtOnce) {
    AllJoined();
    Open();
    // With nobody new and everyone joined there is no opening line, no cards and no count line:
    // the menu is in place at slide 0 and the cursor is shown at once.
    EXPECT_EQ(scene->GetState(), ResultSceneImpl::kMenu);
    EXPECT_EQ(scene->GetMenu().GetSlideX(), 0);
    EXPECT_EQ(host.cursor.GetShape(), 0);
    // The only host call on opening is the title music.
    EXPECT_EQ(host.TakeCalls(), (std::vector<std::string>{"music 120 music03.ogg"}));
    Wait(1);
    EXPECT_TRUE(scene->GetLetterLine().GetCells().empty());
}

TEST_F(ResultSceneTest, NobodyNewShowsTheNobodyLineThenTheMenu) {
    Open();
    // The cursor stays at shape -1 through the opening line and turns to 0 only when the menu
    // comes (checked after the loop).
    EXPECT_EQ(host.cursor.GetShape(), -1);
    std::vector<std::pair<int, int>> changes;
    // The 400-frame cap stops the loop if the menu never comes; the pair records the frame of each
    // state change.
    for (int state = scene->GetState(); frame < 400 && state != ResultSceneImpl::kMenu;) {
        Wait(1);
        if (scene->GetState() != state)
            changes.emplace_back(frame, state = scene->GetState());
    }
    // The opening line's 12 letters take 130 frames; the nobody line comes 30 frames after its slide
    // begins and its 4 letters take 50.
    EXPECT_EQ(changes,
              (std::vector<std::pair<int, int>>{{131, ResultSceneImpl::kCount}, {211, ResultSceneImpl::kMenu}}));
    EXPECT_EQ(scene->GetLetterLine().GetCells(), ResultLetterLine::NobodyLine());
    EXPECT_EQ(host.cursor.GetShape(), 0);
    // No card was shown, so the timer was never reset.
    EXPECT_EQ(TimerResets(), 0);
    Wait(30);
    EXPECT_EQ(scene->GetMenu().GetSlideX(), 0);
    // Thirty frames later the menu has slid fully in and the letter line has moved one screen
    // width, 640, to the left.
    EXPECT_EQ(scene->GetLetterLine().GetSlideX(), -640);
}

TEST_F(ResultSceneTest, EachNewCompanionGetsACardInTheOrderOfJoining) {
    struct Case {
        std::vector<int> joined;
        // Only as many changes as listed are compared; the ten and twelve cases list just the move
        // to cards.
        std::vector<std::pair<int, int>> changes; // frame, new state (first three only)
    };
    const std::vector<int> ten = {5, 1, 2, 3, 4, 6, 7, 8, 9, 10};
    const std::vector<int> twelve = {38, 20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const Case cases[] = {
        {{5}, {{131, ResultSceneImpl::kCards}, {164, ResultSceneImpl::kCount}, {294, ResultSceneImpl::kMenu}}},
        {ten, {{131, ResultSceneImpl::kCards}}},
        {twelve, {{131, ResultSceneImpl::kCards}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joined.size());
        for (int id : c.joined)
            game.AddCompanion(id);
        // The counter is reset per case so that frame numbers count from this case's Open.
        frame = 0;
        Open();
        // Drops the music call and any other calls made while opening, so TimerResets counts only
        // resets made during the cards.
        host.TakeCalls();
        std::vector<std::pair<int, int>> changes;
        std::vector<std::string> cards;
        // A cap of 2000 frames bounds each case.
        for (int state = scene->GetState(); frame < 2000 && state != ResultSceneImpl::kMenu;) {
            ResultCardPanel* card = scene->GetCurrentCard();
            // A card in place: the one before it has been let go.
            const bool inPlace = card != nullptr && !card->IsSliding() && !card->IsDone() &&
                                 (scene->GetNextCard() == nullptr || scene->GetNextCard() == card);
            if (state == ResultSceneImpl::kCards && inPlace) {
                // A card can stay current over several passes of the loop, so its portrait is
                // recorded only when it differs from the last one.
                if (cards.empty() || cards.back() != card->GetPortraitName())
                    cards.push_back(card->GetPortraitName());
                EXPECT_EQ(host.cursor.GetShape(), 0);
                // A click at (500, 420) lets the card go, as the single-card test below shows with
                // IsDone.
                Click(500, 420);
            } else {
                Wait(1);
            }
            if (scene->GetState() != state)
                changes.emplace_back(frame, state = scene->GetState());
        }
        ASSERT_EQ(scene->GetState(), ResultSceneImpl::kMenu);
        // Trims the recorded changes to the length of the expected list before comparing.
        changes.resize(std::min(changes.size(), c.changes.size()));
        EXPECT_EQ(changes, c.changes);
        std::vector<std::string> expectedCards;
        for (int id : c.joined)
            expectedCards.push_back(ResultCardPanel::PortraitName(id));
        // The cards must appear in the order the ids were added: with ten, id 5 comes before ids 1
        // to 4.
        EXPECT_EQ(cards, expectedCards);
        // Each card resets the timer once: one reset for one new companion, twelve for twelve.
        EXPECT_EQ(TimerResets(), int(c.joined.size()));
        EXPECT_EQ(scene->GetLetterLine().GetCells(), ResultLetterLine::CountLine(int(c.joined.size())));
        // After the menu comes, no card remains.
        EXPECT_EQ(scene->GetCurrentCard(), nullptr);
        game.StartDay(1); // empties the day's list of new companions
        ASSERT_TRUE(game.GetNewCompanions().empty());
    }
}

TEST_F(ResultSceneTest, CardsOfOtherIdsShowNoPictureButMoveOn) {
    // Ids with no picture give empty names: 13 for the portrait and 0 for the help, while 1 and 38
    // have names.
    EXPECT_EQ(ResultCardPanel::PortraitName(13), "");
    EXPECT_EQ(ResultCardPanel::HelpName(0), "");
    EXPECT_EQ(ResultCardPanel::PortraitName(1), "resultc01.dgf");
    EXPECT_EQ(ResultCardPanel::HelpName(38), "charahelp38.dgf");
    ResultCardPanel card(&host.cursor, &host);
    card.BuildWidgets(0);
    ASSERT_EQ(card.Start(1, 2, false), 0);
    // Id 99 has no pictures, so both surfaces stay unset, yet the card still works.
    card.LoadPictures(ResultCardPanel::PortraitName(99), ResultCardPanel::HelpName(99));
    EXPECT_FALSE(card.GetPortraitSurface().IsSet());
    EXPECT_FALSE(card.GetHelpSurface().IsSet());
    // All-zero slide arguments place the card at once, so it can be clicked without waiting
    // frames.
    card.StartSlide(0, 0, 0, 0, 0);
    MenuFixture::Click(card, 500, 420);
    EXPECT_TRUE(card.IsDone());
    // A click gives a hover sound and then a confirm; the right button afterwards plays nothing.
    EXPECT_EQ(host.TakeEffects(), (std::vector<int>{menu_sound::kHover, menu_sound::kConfirm}));
    RightPress(card);
    EXPECT_TRUE(host.TakeEffects().empty());
}

class SavePanelTest : public ResultSceneTest {
protected:
    void Build(SavePanel& panel) {
        // Start(1, 2, false) and a zero slide put the panel in place at once, with no frames to
        // run.
        panel.BuildWidgets(0);
        ASSERT_EQ(panel.Start(1, 2, false), 0);
        panel.StartSlide(0, 0, 0, 0, 0);
    }
    // Clicks slot i's face, then yes.
    void SaveInto(SavePanel& panel, int slot) {
        // The point (+40, +8) from a slot's corner lies on that slot's face.
        MenuFixture::Click(panel, LoadSlotPanel::SlotX(slot) + 40, LoadSlotPanel::SlotY(slot) + 8);
        EXPECT_TRUE(panel.IsQuestionShown());
        // While the yes/no question is open, every button up to the close button is disabled, so
        // no second slot can be chosen.
        for (int i = 0; i <= SavePanel::kCloseId; ++i)
            EXPECT_FALSE(panel.GetButton(i).IsEnabled()) << i;
        // Yes sits at (320, 200); no, used below, sits at (320, 300).
        MenuFixture::Click(panel, 320, 200);
        EXPECT_FALSE(panel.IsQuestionShown());
    }
};

TEST_F(SavePanelTest, ASaveIntoAnEmptySlotShowsTheSlotAsWritten) {
    game.GetStateBlock().SetDayIndex(4);
    SavePanel panel(&host.cursor, &host, &game, "data");
    Build(panel);
    EXPECT_TRUE(panel.GetSlotFace(3)->IsEmpty());
    EXPECT_TRUE(panel.GetButton(3).IsEnabled());
    SaveInto(panel, 3);
    // Hover and click for the slot, then for yes; a failed save ends with kBack instead of the
    // last 1.
    EXPECT_EQ(host.TakeEffects(), (std::vector<int>{0, 1, 0, 1}));
    EXPECT_TRUE(fs::is_regular_file("data/flag03.dat"));
    EXPECT_TRUE(fs::is_regular_file("data/chara03.dat"));
    EXPECT_FALSE(panel.GetNotice().IsShown());
    SaveSlotFace& face = *panel.GetSlotFace(3);
    ASSERT_FALSE(face.IsEmpty());
    // Traced: day index 4 was set, so the face shows day 5.
    EXPECT_EQ(face.GetDayNumber(), 5);
    std::vector<int> numbers;
    // Only the number steps are kept and the plain cells are skipped; the expected list therefore
    // holds the face's numbers in drawing order.
    for (const SlotDrawStep& s : face.Steps(0, 0))
        if (s.kind != SlotDrawStep::kCell)
            numbers.push_back(s.value);
    EXPECT_EQ(numbers, (std::vector<int>{3, 5, 4, 9, 5, 18, 7}));
    for (int i = 0; i <= SavePanel::kCloseId; ++i)
        EXPECT_TRUE(panel.GetButton(i).IsEnabled()) << i;

    // No: nothing written; the right button closes the question, then the panel.
    MenuFixture::Click(panel, LoadSlotPanel::SlotX(7) + 40, LoadSlotPanel::SlotY(7) + 8);
    MenuFixture::Click(panel, 320, 300);
    EXPECT_FALSE(fs::exists("data/flag07.dat"));
    MenuFixture::Click(panel, LoadSlotPanel::SlotX(7) + 40, LoadSlotPanel::SlotY(7) + 8);
    host.TakeEffects();
    // With the question open, the first right press closes only the question and the panel stays;
    // the second closes the panel. Each plays effect 2.
    RightPress(panel);
    EXPECT_FALSE(panel.IsQuestionShown());
    EXPECT_NE(panel.GetResult(), SavePanel::kClosed);
    RightPress(panel);
    EXPECT_EQ(panel.GetResult(), SavePanel::kClosed);
    EXPECT_EQ(host.TakeEffects(), (std::vector<int>{2, 2}));
}

TEST_F(SavePanelTest, AFailedSaveSaysSoAndLeavesEveryFileAsItWas) {
    // Slot 6 holds an older state file whose map-object file is a folder (it cannot be replaced, and the slot
    // does not load); slot 4's name is a folder.
    StateBlock old("data");
    old.SetDayIndex(1);
    ASSERT_EQ(old.Save(6), StateBlock::SaveResult::Ok);
    fs::create_directories("data/chara06.dat/x");
    fs::create_directories("data/flag04.dat/x");
    game.GetStateBlock().SetDayIndex(8);
    // The snapshot is taken before the panel exists, so anything the panel writes while opening or
    // saving shows up as a difference.
    const auto before = Snapshot();

    SavePanel panel(&host.cursor, &host, &game, "data");
    Build(panel);
    for (int slot : {4, 6}) {
        SCOPED_TRACE(slot);
        // Both slots read as unreadable from the start, slot 4 because its state file is a folder.
        ASSERT_TRUE(panel.GetSlotFace(slot)->IsUnreadable());
        host.TakeEffects();
        SaveInto(panel, slot);
        EXPECT_EQ(host.TakeEffects(), (std::vector<int>{0, 1, 0, menu_sound::kBack}));
        EXPECT_TRUE(panel.GetNotice().IsShown());
        // The face is not rebuilt after the failure.
        EXPECT_TRUE(panel.GetSlotFace(slot)->IsUnreadable()) << "the face still shows the slot's old files";
        // A failed save must leave every file and folder in data exactly as it was, byte for byte.
        EXPECT_EQ(Snapshot(), before);
        // The notice stays until the next click.
        MenuFixture::Frame(panel, 639, 479, true);
        MenuFixture::Frame(panel, 639, 479, false);
        EXPECT_FALSE(panel.GetNotice().IsShown());
    }
}

TEST_F(SavePanelTest, ASlotThatDoesNotLoadReadsAsSuchAndTheQuestionWarnsBeforeReplacingIt) {
    // Slot 5 holds the state of one save with the map objects of another; slot 8 a state file of an
    // unknown version; slot 9 a good save; slot 10 a folder in the state file's place; slot 11 a good save
    // without read permission; slot 12 a save whose map objects are damaged inside (seals intact).
    game.GetStateBlock().SetDayIndex(1);
    // Five real saves of day index 1 supply the good files that the later steps copy, lock or
    // alter.
    for (int slot : {4, 5, 9, 11, 12})
        ASSERT_EQ(game.SaveGame(slot), GameState::kSaveOk);
    // Slot 5 keeps its own state file but gets slot 4's map objects.
    fs::copy_file("data/chara04.dat", "data/chara05.dat", fs::copy_options::overwrite_existing);
    fs::create_directories("data/flag10.dat/x");
    fs::permissions("data/flag11.dat", fs::perms::none);
    // Root reads files whatever their permission bits, so slot 11 counts as unreadable only when
    // the test is not running as root.
    const bool permissionsHold = ::geteuid() != 0;
    if (!permissionsHold)
        std::printf("running as root, who reads any file: slot 11 without read permission loads\n");
    auto objects = menutest::ReadFileBytes("data/chara12.dat");
    for (std::size_t i = 24; i < 28; ++i)
        objects.at(i) = char(0x7F); // the hero's id: no object has it
    std::ofstream("data/chara12.dat", std::ios::binary | std::ios::trunc)
        .write(objects.data(), std::streamsize(objects.size()));
    StateBlock unknown("data");
    ASSERT_EQ(unknown.Save(8), StateBlock::SaveResult::Ok);
    auto bytes = menutest::ReadFileBytes("data/flag08.dat");
    bytes[1] = 0x7F; // version 0x7F01
    std::ofstream("data/flag08.dat", std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    // Day index 6 is what the later yes-saves write, read back as day 7.
    game.GetStateBlock().SetDayIndex(6);
    const auto before = Snapshot();

    SavePanel panel(&host.cursor, &host, &game, "data");
    Build(panel);
    struct Case {
        int slot;
        bool unreadable;
    };
    // Slot 3 was never written and is empty, not unreadable, so no warning is given there.
    for (const Case& c : {Case{3, false}, Case{5, true}, Case{8, true}, Case{9, false}, Case{10, true},
                          Case{11, permissionsHold}, Case{12, true}}) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(panel.GetSlotFace(c.slot)->IsUnreadable(), c.unreadable);
        // Every slot, readable or not, stays clickable.
        EXPECT_TRUE(panel.GetButton(c.slot).IsEnabled());
        // The question is asked for every slot, with a warning over a file that is kept but does not load.
        MenuFixture::Click(panel, LoadSlotPanel::SlotX(c.slot) + 40, LoadSlotPanel::SlotY(c.slot) + 8);
        ASSERT_TRUE(panel.IsQuestionShown());
        EXPECT_EQ(panel.IsOverwriteWarningShown(), c.unreadable);
        // Answering no closes both the question and its warning.
        MenuFixture::Click(panel, 320, 300);
        EXPECT_FALSE(panel.IsQuestionShown());
        EXPECT_FALSE(panel.IsOverwriteWarningShown());
    }
    // Answering no to every slot writes nothing.
    EXPECT_EQ(Snapshot(), before);

    // Yes replaces the unreadable pair with a good save.
    for (int slot : {5, 11, 12}) {
        SCOPED_TRACE(slot);
        // Saving over slots 5, 11 and 12 replaces both files of the pair, after which the slot
        // loads through StateBlock and through GameState.
        SaveInto(panel, slot);
        const SaveSlotFace& face = *panel.GetSlotFace(slot);
        EXPECT_FALSE(face.IsUnreadable());
        EXPECT_FALSE(face.IsEmpty());
        // Traced: day index 6 gives day 7 on the face.
        EXPECT_EQ(face.GetDayNumber(), 7);
        StateBlock saved("data");
        EXPECT_EQ(saved.LoadSlot(slot), StateBlock::LoadOutcome::Loaded);
        EXPECT_TRUE(GameState::CanLoadGame(slot));
    }
}

TEST_F(SavePanelTest, AReadOnlyFolderFailsTheSameWay) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    SavePanel panel(&host.cursor, &host, &game, "data");
    // Write permission is removed only after the panel has been built and has read its slots.
    Build(panel);
    fs::permissions("data", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    SaveInto(panel, 2);
    EXPECT_TRUE(panel.GetNotice().IsShown());
    // The failed save leaves slot 2 shown as empty and creates no state file.
    EXPECT_TRUE(panel.GetSlotFace(2)->IsEmpty());
    EXPECT_FALSE(fs::exists("data/flag02.dat"));
}

TEST_F(ResultSceneTest, EndingTheDaySavesTheEndSlotOnceAndFinishes) {
    AllJoined();
    Open();
    Wait(1);
    // The menu item at y 330 opens the end-of-day question; 30 frames let the menu slide out to
    // -640.
    Click(320, 330);
    Wait(30);
    ASSERT_EQ(scene->GetState(), ResultSceneImpl::kEndConfirm);
    ASSERT_NE(scene->GetEndConfirm(), nullptr);
    EXPECT_EQ(scene->GetMenu().GetSlideX(), -640);
    // Yes at (320, 211) saves the end slot, numbered 999, and finishes the scene within the click.
    Click(320, 211);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(fs::is_regular_file("data/flag999.dat"));
    EXPECT_TRUE(fs::is_regular_file("data/chara999.dat"));
    // Removing the state file and running five more frames checks that the end slot is saved only
    // once and not again on later frames.
    fs::remove("data/flag999.dat");
    Wait(5);
    EXPECT_FALSE(fs::exists("data/flag999.dat"));
}

TEST_F(ResultSceneTest, AFailedEndSaveKeepsTheDayOpen) {
    // A folder in the end slot's state-file place makes the end save fail.
    fs::create_directories("data/flag999.dat/x");
    AllJoined();
    Open();
    Wait(1);
    Click(320, 330);
    Wait(30);
    Click(320, 211);
    EXPECT_FALSE(finished);
    // A failed end save leaves the scene in the question with its notice shown, and finished stays
    // false.
    EXPECT_EQ(scene->GetState(), ResultSceneImpl::kEndConfirm);
    EXPECT_TRUE(scene->GetEndConfirm()->GetNotice().IsShown());
    Click(320, 211); // yes again: fails again
    EXPECT_FALSE(finished);
    Click(320, 271); // no: back to the menu, where a numbered slot can still be saved
    EXPECT_EQ(scene->GetState(), ResultSceneImpl::kMenu);
    // After 31 frames the question has slid out and is gone, and the menu is back at slide 0.
    Wait(31);
    EXPECT_EQ(scene->GetClosing(), nullptr);
    EXPECT_EQ(scene->GetMenu().GetSlideX(), 0);
}

TEST_F(ResultSceneTest, SubPanelsSlideInAndOutOfTheMenu) {
    AllJoined();
    // One item is added before opening.
    game.GetStateBlock().AddItem(7);
    Open();
    Wait(1);
    struct Case {
        int menuY;
        int state;
        // A zero closeX means the panel is closed with the right button and not with a click.
        int closeX, closeY; // 0: the right button
    };
    const Case cases[] = {
        {120, ResultSceneImpl::kCharaInfo, 480, 408},
        {190, ResultSceneImpl::kMail, 0, 0},
        {260, ResultSceneImpl::kSave, 547, 415},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Click(320, c.menuY);
        // The state changes on the click itself; 30 frames let the panel slide in before closing
        // it.
        EXPECT_EQ(scene->GetState(), c.state);
        Wait(30);
        if (c.closeX != 0) {
            Click(c.closeX, c.closeY);
        } else {
            Frame(639, 479, false, true);
            Frame(639, 479, false);
        }
        // On close the state returns to the menu at once, while the panel being closed is held as
        // the closing one and the sub-panel pointers are already null.
        EXPECT_EQ(scene->GetState(), ResultSceneImpl::kMenu);
        ASSERT_NE(scene->GetClosing(), nullptr);
        EXPECT_EQ(scene->GetCharaInfo(), nullptr);
        EXPECT_EQ(scene->GetMailHistory(), nullptr);
        EXPECT_EQ(scene->GetSavePanel(), nullptr);
        // Thirty frames later the closing panel is gone and the menu is back in place.
        Wait(30);
        EXPECT_EQ(scene->GetClosing(), nullptr);
        EXPECT_EQ(scene->GetMenu().GetSlideX(), 0);
    }
    // The right button does nothing on the menu itself.
    Frame(639, 479, false, true);
    Frame(639, 479, false);
    Wait(2);
    EXPECT_EQ(scene->GetState(), ResultSceneImpl::kMenu);
    EXPECT_FALSE(finished);
}

} // namespace
