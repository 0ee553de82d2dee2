/*
 * Runs the library game as states on the minigame frame. Init starts the room, row and reaction
 * objects, clamps BEGINBOOK, and builds ten hidden book buttons whose events reach OnBookButton.
 * Each Step lets the frame handle help and banners; during play, Play moves through set-up,
 * presentation, fetch walks, judging and pauses. answers holds the set's books in the order
 * presented: current walks through it while they are presented, and OnBookButton takes them from
 * the front as the player clicks. setIndex counts the sets up to three.
 */
#include "game/minigames/library/LibSceneImpl.h"

#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"
#include "game/minigames/common/CellDraw.h"
#include "game/minigames/common/DistinctDraw.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PlayerView.h"
#include "game/world/MinigameKeys.h"

namespace {

// Book b plays sound 24 + b, so the ten books have ids 24 to 33.
constexpr MinigameSound kLibrarySounds[] = {
    {LibSceneImpl::kStepSound, "se008.wav"},          {LibSceneImpl::kRightSound, "se300.wav"},
    {LibSceneImpl::kSetSound, "se301.wav"},           {LibSceneImpl::kWrongSound, "se302.wav"},
    {LibSceneImpl::kHoverSound, "se303.wav"},         {LibSceneImpl::kFirstBookSound + 0, "se304.wav"},
    {LibSceneImpl::kFirstBookSound + 1, "se305.wav"}, {LibSceneImpl::kFirstBookSound + 2, "se306.wav"},
    {LibSceneImpl::kFirstBookSound + 3, "se307.wav"}, {LibSceneImpl::kFirstBookSound + 4, "se308.wav"},
    {LibSceneImpl::kFirstBookSound + 5, "se309.wav"}, {LibSceneImpl::kFirstBookSound + 6, "se310.wav"},
    {LibSceneImpl::kFirstBookSound + 7, "se311.wav"}, {LibSceneImpl::kFirstBookSound + 8, "se312.wav"},
    {LibSceneImpl::kFirstBookSound + 9, "se313.wav"},
};

MinigameSpec LibSpec() {
    MinigameSpec spec;
    spec.name = "library";
    spec.movePriority = MinigameKeys::kLibMovePriority;
    spec.drawPriority = MinigameKeys::kLibDrawPriority;
    spec.level = MinigameKeys::kLibLevel;
    spec.result = MinigameKeys::kLibResult;
    spec.helpPicture = "lib_h.dgf";
    spec.titleVoice = "minigame06.wav";
    spec.bgm = "music33.ogg";
    spec.sounds = kLibrarySounds;
    spec.successState = LibSceneImpl::kSuccess;
    spec.failureState = LibSceneImpl::kFailure;
    return spec;
}

// This is the same base cell as the row's, so a button and a row place show the same cell for a
// book.
constexpr int kFirstBookCell = 16;

} // namespace

LibSceneImpl::LibSceneImpl(SceneBase* scene, GameRoot* root, MinigameAudio* audio)
    : scene(scene), root(root), audio(audio) {}

LibSceneImpl::~LibSceneImpl() = default;

int LibSceneImpl::Init() {
    frame.Open(scene, root, LibSpec(), audio);
    background.Load();
    static_cast<void>(background.Start(frame.ObjectMove(1), frame.ObjectDraw(1), true));
    static_cast<void>(bookRow.Start(frame.ObjectMove(3), frame.ObjectDraw(3), true));
    static_cast<void>(reaction.Start(frame.ObjectMove(2), frame.ObjectDraw(2), true));
    walker.Load();
    walker.SetStepSound(&frame.Audio(), kStepSound);
    // As a child of the background, the walker is moved with it and drawn among the room's figures
    // in depth order.
    background.AddChild(&walker);
    frame.StartHelpAndBanners(5, 5);

    beginBook = root->GetGameState().GetConfig().GetLibraryLevel(frame.GetLevel()).beginBook;
    // An out-of-range value is logged and pulled to the nearer end: 0 becomes 1 and 7 becomes 4.
    if (beginBook < kMinBeginBook || beginBook > kMaxBeginBook) {
        const int clamped = beginBook < kMinBeginBook ? kMinBeginBook : kMaxBeginBook;
        TovLog::Printf("library: BEGINBOOK %d of level %d is not %d-%d; %d is used", beginBook, frame.GetLevel(),
                       kMinBeginBook, kMaxBeginBook, clamped);
        beginBook = clamped;
    }

    static_cast<void>(sprite.Load(LibraryWalker::kSheet));
    TovMouse* mouse = &root->GetCursor().GetMouse();
    for (int i = 0; i < kBooks; ++i) {
        BookButtonFace& face = faces[std::size_t(i)];
        TovGUIButton& button = buttons[std::size_t(i)];
        face.SetSurface(CellDraw::Cell(sprite, kFirstBookCell + i));
        button.SetListener(smart_ptr<TovGUIButton::Listener>(&face, false));
        button.SetMouse(mouse);
        // Buttons sit 64 pixels apart: book 0 at x 32, book 9 at x 608.
        button.SetPosition(ButtonX(i), kButtonY);
        button.Reset();
        // They start disabled and hidden; the fetch state shows them once the walker is idle.
        button.SetEnabled(false);
        button.SetVisible(false);
        gui.AddParts(i, &button);
    }
    gui.StartTasks(frame.ObjectMove(3), frame.ObjectDraw(3));
    gui.SetCallBack(smart_ptr<TovGUICallBackBase>(new TovGUICallBack<LibSceneImpl>(this, &LibSceneImpl::OnBookButton)));

    setIndex = 0;
    lastClickCorrect = false;
    frame.FinishInit();
    return 0;
}

void LibSceneImpl::Execute() {
    Step(MinigameInput::FromMouse(root->GetCursor().GetMouse()));
}

void LibSceneImpl::Step(const MinigameInput& input) {
    if (frame.Step(input) == MinigameFrame::Event::kPlay)
        Play();
}

int LibSceneImpl::GetCurrentBook() const {
    // Returns -1 once current has passed the last book.
    return current < answers.size() ? answers[current] : -1;
}

void LibSceneImpl::ShowButtons(bool shown) {
    for (TovGUIButton& button : buttons) {
        // Hiding also resets each button, as Init does before its first use.
        if (!shown)
            button.Reset();
        button.SetEnabled(shown);
        button.SetVisible(shown);
    }
}

void LibSceneImpl::PresentBook() {
    countdown = kPresentFrames;
    bookRow.Add(answers[current]);
    frame.Audio().PlaySound(kFirstBookSound + answers[current], false);
}

void LibSceneImpl::SetUp() {
    // A new set waits until the walker is idle, for example after the previous set's return route.
    if (!walker.IsIdle())
        return;
    // The set's size grows with setIndex: with BEGINBOOK 2 the sets present 2, 3 and 4 books.
    answers = DrawDistinct(kBooks, beginBook + setIndex);
    current = 0;
    PresentBook();
    frame.SetState(kPresent);
}

void LibSceneImpl::Present() {
    --countdown;
    // Both conditions must pass: the book's sound has ended and countdown has dropped below 0.
    // From 60, that is the 61st pass at the earliest.
    if (frame.Audio().IsSoundPlaying(kFirstBookSound + answers[current]) || countdown >= 0)
        return;
    ++current;
    if (current >= answers.size()) {
        // The row leaves the task lists while books are fetched and clicked; the set-done state
        // registers it again.
        bookRow.UnregisterTasks();
        walker.AdvanceRoute();
        frame.SetState(kFetch);
        return;
    }
    PresentBook();
}

void LibSceneImpl::Play() {
    switch (frame.GetState()) {
    case kSetUp:
        SetUp();
        break;
    case kPresent:
        Present();
        break;
    case kFetch:
        if (walker.IsIdle()) {
            ShowButtons(true);
            root->GetCursor().SetShape(0);
            frame.SetState(kTurn);
        }
        break;
    case kJudge:
        if (!walker.IsAnimationEnd())
            break;
        // The verdict waits for the walker's receiving animation to end.
        if (lastClickCorrect) {
            frame.Audio().PlaySound(kRightSound, false);
            waitCounter = kPauseFrames;
            reaction.ShowCorrect();
            frame.SetState(kPause);
        } else {
            frame.Audio().StopBgm();
            frame.Audio().PlaySound(kWrongSound, false);
            // The failure banner is held back kFailureDelay frames after the wrong sound starts.
            frame.GetFailureBanner().SetDelay(kFailureDelay);
            reaction.ShowWrong();
            frame.Lose(MinigameKeys::kFailure, false);
        }
        break;
    case kPause:
        // One branch per pass: the pass that finds the counter at 0 goes on.
        if (waitCounter > 0) {
            --waitCounter;
        } else if (!answers.empty()) {
            walker.AdvanceRoute();
            frame.SetState(kNextFetch);
        } else {
            frame.Audio().PlaySound(kSetSound, false);
            walker.Cheer();
            frame.SetState(kSetDone);
        }
        break;
    case kNextFetch:
        if (walker.IsIdle())
            frame.SetState(kFetch);
        break;
    case kSetDone:
        if (!walker.IsAnimationEnd())
            break;
        walker.ReturnRoute();
        // The row is emptied and registered again, ready for the next set's presentation.
        bookRow.Clear();
        bookRow.RegisterTasks();
        // setIndex runs 0 to 2, so finishing the third set wins.
        if (setIndex >= kSets - 1) {
            frame.Win();
        } else {
            ++setIndex;
            frame.SetState(kSetUp);
        }
        break;
    default: // the player's turn: the clicks come through the callback
        break;
    }
}

void LibSceneImpl::OnBookButton(int id, int event) {
    const bool isBook = id >= 0 && id < kBooks;
    // A click counts only during the turn and while books remain. answers.front is the next book
    // expected, because books are taken off in the order they were presented.
    if (isBook && frame.GetState() == kTurn && event == kGUIEventClick && !answers.empty()) {
        root->GetCursor().SetShape(-1);
        const int expected = answers.front();
        answers.erase(answers.begin());
        walker.Receive();
        frame.SetState(kJudge);
        lastClickCorrect = id == expected;
        // Hiding the buttons at once lets only one click count in each turn.
        ShowButtons(false);
    }
    // The hover sound plays on any enter event, in any state.
    if (event == kGUIEventEnter)
        frame.Audio().PlaySound(kHoverSound, false);
}

void LibSceneImpl::DescribeForPlayer(PlayerView& view) const {
    // The row is drawn only while the set is presented; it is put away for the fetching and the turns.
    if (frame.GetState() == kPresent) {
        const std::vector<int>& books = bookRow.GetBooks();
        // The positions match BookRow::Draw: six places at most, 64 pixels apart.
        for (int i = 0; i < static_cast<int>(books.size()) && i < BookRow::kPlaces; ++i)
            view.AddSprite("book", BookRow::kFirstX + BookRow::kStepX * i, BookRow::kY, books[std::size_t(i)]);
    }
    AddGuiButtons(gui, "books", view);
}
