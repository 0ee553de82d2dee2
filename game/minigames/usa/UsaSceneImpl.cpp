/*
 * Runs the rabbit game on the minigame frame. Init opens the frame and starts the field, counter,
 * mark, keeper, twelve cover buttons and three items. Each Execute feeds the mouse to Step, and
 * once play runs, Play drives the states. While jumping, the items move on each period slot; on
 * the turn, OnHole takes the click; during the reveal, turnTimer times the showing and the
 * counting. The ramp's progress, changed after each turn, sets the next shuffle's period through
 * JumpPeriod.
 */
#include "game/minigames/usa/UsaSceneImpl.h"

#include "engine/gui/TovGUIEvent.h"
#include "engine/log/TovLog.h"
#include "game/minigames/common/DistinctDraw.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PlayerView.h"
#include "game/world/MinigameKeys.h"

#include <vector>

namespace {

// Each sound id is paired with its file and handed to the frame through the spec. PlaySound is
// called below with these same ids.
constexpr MinigameSound kSounds[] = {
    {UsaSceneImpl::kHoverSound, "se350.wav"},  {UsaSceneImpl::kFoundSound, "se351.wav"},
    {UsaSceneImpl::kMissedSound, "se352.wav"}, {UsaSceneImpl::kClickSound, "se353.wav"},
    {UsaSceneImpl::kJumpSound, "se354.wav"},
};

MinigameSpec UsaSpec() {
    MinigameSpec spec;
    spec.name = "rabbit";
    spec.movePriority = MinigameKeys::kUsaMovePriority;
    spec.drawPriority = MinigameKeys::kUsaDrawPriority;
    spec.level = MinigameKeys::kUsaLevel;
    spec.result = MinigameKeys::kUsaResult;
    spec.helpPicture = "usa_h.dgf";
    spec.titleVoice = "minigame01.wav";
    spec.bgm = "music32.ogg";
    spec.sounds = kSounds;
    spec.resetFrameTimer = false;
    spec.successState = UsaSceneImpl::kSuccess;
    spec.failureState = UsaSceneImpl::kFailure;
    return spec;
}

// Items over the covers while they jump, under them once hidden.
constexpr int kJumpingDraw = 4;
constexpr int kHiddenDraw = 2;

} // namespace

UsaSceneImpl::UsaSceneImpl(SceneBase* scene, GameRoot* root, MinigameAudio* audio)
    : scene(scene), root(root), audio(audio) {}

UsaSceneImpl::~UsaSceneImpl() = default;

int UsaSceneImpl::Init() {
    frame.Open(scene, root, UsaSpec(), audio);
    static_cast<void>(field.Start(frame.ObjectMove(1), frame.ObjectDraw(1), true));
    frame.StartHelpAndBanners(7, 8);

    // missNum and catchNum set the counter, and speed0 and speed1 set the ends of the period ramp.
    const UsagiLevel& tuning = root->GetGameState().GetConfig().GetUsagiLevel(frame.GetLevel());
    counter.Set(tuning.missNum, tuning.catchNum);
    static_cast<void>(counter.Start(frame.ObjectMove(6), frame.ObjectDraw(7), true));
    static_cast<void>(mark.Start(frame.ObjectMove(4), frame.ObjectDraw(5), true));
    static_cast<void>(reaction.Start(frame.ObjectMove(5), frame.ObjectDraw(6), true));

    TovMouse* mouse = &root->GetCursor().GetMouse();
    for (int i = 0; i < RabbitHoles::kCount; ++i) {
        TovGUIButton& button = buttons[std::size_t(i)];
        // Each face is its button's listener: it draws the cover and flies off when clicked.
        button.SetListener(smart_ptr<TovGUIButton::Listener>(&faces[std::size_t(i)], false));
        button.SetMouse(mouse);
        const RabbitPoint p = RabbitHoles::Cover(i);
        button.SetPosition(p.x, p.y);
        button.Reset();
        // The buttons stay disabled until the shuffle ends in Play.
        button.SetEnabled(false);
        gui.AddParts(i, &button);
    }
    gui.StartTasks(frame.ObjectMove(1), frame.ObjectDraw(2));
    // Every GUI event reaches OnHole with the id given to AddParts, which is the hole number.
    gui.SetCallBack(smart_ptr<TovGUICallBackBase>(new TovGUICallBack<UsaSceneImpl>(this, &UsaSceneImpl::OnHole)));

    for (int i = 0; i < kItems; ++i) {
        HoleItem& item = items[std::size_t(i)];
        // Unlike the other objects, items are started with false. Step calls RegisterTasks on them
        // when play starts.
        static_cast<void>(item.Start(frame.ObjectMove(3), frame.ObjectDraw(kJumpingDraw), false));
        // Item i gets kind i+1 (kind 1 is the rabbit), reveal animation i+5, and hole i as its
        // first place.
        item.Setup(i + 1, i + 5, i);
    }
    // With catchNum 0 the ramp stays at speed1, and the counter already reports a win at the end
    // of the first turn.
    ramp.Set(tuning.speed0, tuning.speed1, tuning.catchNum);
    clickedHole = -1;
    frame.FinishInit();
    return 0;
}

void UsaSceneImpl::Execute() {
    Step(MinigameInput::FromMouse(root->GetCursor().GetMouse()));
}

void UsaSceneImpl::Step(const MinigameInput& input) {
    // Only kPlay drives the game. kPlayStarted sets the items up and starts the first shuffle.
    switch (frame.Step(input)) {
    case MinigameFrame::Event::kPlayStarted:
        for (HoleItem& item : items) {
            item.RegisterTasks();
            item.PlayKindAnimation();
        }
        StartShuffle();
        break;
    case MinigameFrame::Event::kPlay:
        Play();
        break;
    case MinigameFrame::Event::kHelpClosed:
    case MinigameFrame::Event::kNone:
        break;
    }
}

int UsaSceneImpl::JumpPeriod() const {
    const int value = ramp.Value();
    if (value < 1) {
        // 200 is divided by the period: a SPEED of 0 or less would divide by zero or never jump.
        TovLog::Printf("rabbit: jump period %d is below 1; 1 is used", value);
        return 1;
    }
    return value;
}

int UsaSceneImpl::RabbitHole() const {
    // Items are scanned in order, and the first one of kind 1 gives the hole.
    for (const HoleItem& item : items)
        if (item.GetKind() == HoleItem::kRabbit)
            return item.GetHole();
    return -1;
}

void UsaSceneImpl::SetItemDraw(int k) {
    for (HoleItem& item : items)
        item.GetDrawTask().SetPriority(frame.ObjectDraw(k));
}

void UsaSceneImpl::StartShuffle() {
    frame.SetState(kJumping);
    period = JumpPeriod();
    framePhase = 0;
    // Integer division: a period of 30 gives 6 jumps. A period above 200 gives 0 jumps, so the
    // turn starts at the first slot.
    remainingJumps = kShuffleFrames / period;
    // Puts back the hole picture of the cover opened on the last turn.
    field.SetOpenHole(-1);
    SetItemDraw(kJumpingDraw);
    for (HoleItem& item : items)
        item.PlayKindAnimation();
    // Clears the hover, the click and the flight left over from the last turn, on all twelve
    // covers.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].Reset();
        buttons[i].SetEnabled(false);
        faces[i].Reset();
    }
}

void UsaSceneImpl::Jump() {
    // DrawDistinct gives one hole per item out of the twelve, and every item's place is replaced
    // at once.
    const std::vector<int> holes = DrawDistinct(RabbitHoles::kCount, static_cast<int>(std::size(items)));
    for (std::size_t i = 0; i < holes.size(); ++i)
        items[i].SetHole(holes[i]);
    frame.Audio().PlaySound(kJumpSound, false);
    --remainingJumps;
}

void UsaSceneImpl::Reveal() {
    // turnTimer counts Reveal calls from 0, which OnHole sets. Each branch fires on one exact
    // count.
    if (turnTimer == kRevealPass) {
        for (HoleItem& item : items)
            if (item.GetHole() == clickedHole)
                item.Reveal();
        mark.Flash();
        if (found) {
            reaction.ShowFound();
            frame.Audio().PlaySound(kFoundSound, false);
        } else {
            reaction.ShowMissed();
            frame.Audio().PlaySound(kMissedSound, false);
        }
    } else if (turnTimer == kOutcomePass) {
        root->GetCursor().SetShape(-1);
        if (found) {
            // A find moves the progress toward speed1 and a miss moves it back. At 0 or below,
            // Value stays at speed0.
            ++ramp.progress;
            counter.CountFind();
        } else {
            --ramp.progress;
            counter.CountMiss();
        }
        // The outcome is read right after counting, so the last find or miss ends the game at
        // once. Otherwise the next shuffle starts.
        switch (counter.Outcome()) {
        case RabbitCounter::kWon:
            frame.Win();
            break;
        case RabbitCounter::kLost:
            frame.Lose(MinigameKeys::kFailure);
            break;
        default:
            StartShuffle();
            break;
        }
    }
    ++turnTimer;
}

void UsaSceneImpl::Play() {
    switch (frame.GetState()) {
    case kJumping:
        // framePhase counts the passes within a period, and a slot comes when it is 0. For period
        // 3: slot, wait, wait, slot.
        if (framePhase != 0) {
            if (++framePhase == period)
                framePhase = 0;
            break;
        }
        // Period 1 leaves the phase at 0, so every pass is a slot.
        framePhase = period == 1 ? 0 : 1;
        if (remainingJumps > 0) {
            Jump();
            break;
        }
        // The slot after the last jump ends the shuffle: every cover takes clicks, the items sink
        // beneath the covers and the cursor shape is set to 0.
        for (TovGUIButton& button : buttons)
            button.SetEnabled(true);
        SetItemDraw(kHiddenDraw);
        root->GetCursor().SetShape(0);
        frame.SetState(kTurn);
        break;
    case kReveal:
        Reveal();
        break;
    default: // the player's turn: the clicks come through the callback
        break;
    }
}

void UsaSceneImpl::OnHole(int id, int event) {
    const bool isHole = id >= 0 && id < RabbitHoles::kCount;
    // Only a click on a hole during the turn starts a reveal. The state then becomes kReveal, so
    // later clicks do nothing.
    if (isHole && frame.GetState() == kTurn && event == kGUIEventClick) {
        frame.SetState(kReveal);
        turnTimer = 0;
        clickedHole = id;
        field.SetOpenHole(id);
        found = false;
        // found is set when any item of kind 1 is in the clicked hole.
        for (const HoleItem& item : items)
            if (item.GetHole() == id && item.GetKind() == HoleItem::kRabbit)
                found = true;
        // The clicked button stays enabled while its face flies off. Every other cover is reset
        // and disabled.
        for (int i = 0; i < RabbitHoles::kCount; ++i) {
            if (i == id)
                continue;
            buttons[std::size_t(i)].Reset();
            buttons[std::size_t(i)].SetEnabled(false);
        }
        frame.Audio().PlaySound(kClickSound, false);
    }
    // This runs after the click handling, so a hover plays its sound only while the turn lasts.
    if (frame.GetState() == kTurn && event == kGUIEventEnter)
        frame.Audio().PlaySound(kHoverSound, false);
}

void UsaSceneImpl::DescribeForPlayer(PlayerView& view) const {
    // The items are listed only while they jump, and appear in no other state.
    if (frame.GetState() == kJumping) {
        for (const HoleItem& item : items) {
            const RabbitPoint p = RabbitHoles::Cover(item.GetHole());
            view.AddSprite(item.GetKind() == HoleItem::kRabbit ? "rabbit" : "decoy", p.x, p.y, item.GetKind());
        }
    }
    // The opened cover stays enabled while it flies off: it is no cover to click then.
    if (frame.GetState() == kTurn)
        AddGuiButtons(gui, "covers", view);
}
