#pragma once
// The work of the library scene on the minigame frame. Each of three sets presents BEGINBOOK + set books
// one at a time, each with its own sound; the librarian fetches them stage by stage and the player clicks
// them, in the order presented, on a row of ten book buttons. One wrong book loses; three sets win.
// States: 0 help, 1 START, 2 set-up, 3 presentation, 4 fetch walk, 5 player's turn, 6 judging, 7 correct
// pause, 8 next fetch walk, 9 set complete, 10 failure banner, 11 success banner.
// Members in the order their objects must run and draw at equal priorities. Main thread only.

#include "engine/sprite/TovSprite.h"
#include "game/minigames/common/MinigameFrame.h"
#include "game/minigames/library/BookButtonFace.h"
#include "game/minigames/library/BookRow.h"
#include "game/minigames/library/LibraryBackground.h"
#include "game/minigames/library/LibraryReaction.h"
#include "game/minigames/library/LibraryWalker.h"
#include "game/shell/gui/TovGUIManager.h"

#include <array>
#include <vector>

class GameRoot;
struct PlayerView;
class SceneBase;

class LibSceneImpl {
public:
    enum State {
        kSetUp = 2,
        kPresent = 3,
        kFetch = 4,
        kTurn = 5,
        kJudge = 6,
        kPause = 7,
        kNextFetch = 8,
        kSetDone = 9,
        kFailure = 10,
        kSuccess = 11,
    };
    static constexpr int kBooks = 10;
    static constexpr int kSets = 3;
    static constexpr int kPresentFrames = 60;
    static constexpr int kPauseFrames = 30;
    static constexpr int kFailureDelay = 60;
    static constexpr int kStepSound = 19;
    static constexpr int kRightSound = 20;
    static constexpr int kSetSound = 21;
    static constexpr int kWrongSound = 22;
    static constexpr int kHoverSound = 23;
    static constexpr int kFirstBookSound = 24;
    // The book row has six places and the route six stages; the third set has two books more than the first.
    static constexpr int kMinBeginBook = 1;
    static constexpr int kMaxBeginBook = 4;
    static constexpr int kButtonY = 438;

    // audio: null for the root's players.
    LibSceneImpl(SceneBase* scene, GameRoot* root, MinigameAudio* audio = nullptr);
    virtual ~LibSceneImpl();
    LibSceneImpl(const LibSceneImpl&) = delete;
    LibSceneImpl& operator=(const LibSceneImpl&) = delete;

    void SetRoot(GameRoot* newRoot) { root = newRoot; }
    int Init();
    void Execute();
    void Step(const MinigameInput& input);
    // The books of the row while they are presented ("book", id the book) and the book buttons while
    // they take clicks (GUI id the book).
    void DescribeForPlayer(PlayerView& view) const;
    // The GUI manager's callback.
    void OnBookButton(int id, int event);

    static int ButtonX(int book) { return 32 + 64 * book; }

    int GetState() const { return frame.GetState(); }
    int GetSetIndex() const { return setIndex; }
    int GetBeginBook() const { return beginBook; }
    int GetCurrentBook() const;
    const std::vector<int>& GetAnswers() const { return answers; }
    bool WasLastClickCorrect() const { return lastClickCorrect; }
    MinigameFrame& GetFrame() { return frame; }
    LibraryWalker& GetWalker() { return walker; }
    const LibraryWalker& GetWalker() const { return walker; }
    LibraryReaction& GetReaction() { return reaction; }
    BookRow& GetBookRow() { return bookRow; }
    TovGUIButton& GetButton(int i) { return buttons[std::size_t(i)]; }
    const TovGUIButton& GetButton(int i) const { return buttons[std::size_t(i)]; }

private:
    void Play();
    void SetUp();
    void Present();
    void ShowButtons(bool shown);
    void PresentBook();

    SceneBase* scene;
    GameRoot* root;
    MinigameAudio* audio;
    LibraryBackground background;
    LibraryWalker walker;
    LibraryReaction reaction;
    BookRow bookRow;
    std::vector<int> answers;
    std::size_t current = 0;
    int setIndex = 0;
    bool lastClickCorrect = false;
    int waitCounter = 0;
    MinigameFrame frame;
    TovGUIManager gui;
    std::array<TovGUIButton, kBooks> buttons;
    std::array<BookButtonFace, kBooks> faces;
    TovSprite sprite;
    int beginBook = 1;
    int countdown = 0;
};
