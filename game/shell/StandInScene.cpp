/*
 * Runs a placeholder scene from its spec. Init reads the draw priority from the parameter store
 * and builds the text drawers. Execute counts frames and either steps the world (map and
 * time-progress kinds) or waits for a click or the time-out, while a draw task paints the panel,
 * the lines and the button grid. Every ending goes through Finish, which writes the chosen keys to
 * the store (or, for the map, asks the game state for the place select) and sets finished. After
 * that, Execute and DescribeForPlayer do nothing.
 */
#include "game/shell/StandInScene.h"

#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/log/TovLog.h"
#include "game/shell/GameRoot.h"
#include "game/shell/PriorityLadder.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/GfxMath.h"

namespace gfx = platform::gfx;

namespace {

constexpr std::uint32_t kBackground = 0xFF203040u;
constexpr std::uint32_t kOverlayPanel = 0xE0402030u;
constexpr std::uint32_t kButtonFace = 0xFF5070A0u;
constexpr std::uint32_t kTextColor = 0xFFFFFFFFu;
constexpr int kFontWidth = 8;
constexpr int kFontHeight = 16;
constexpr int kLineHeight = 20;
constexpr int kTextLeft = 24;
constexpr int kTextTop = 24;
constexpr int kLeftButton = 0;
// Store key whose integer is handed to StartTimeProgress as the wait; -1 is passed when the key is
// absent.
constexpr const char* kProgressWaitKey = "TimeWaitScene::WaitFrame";

// One filled rectangle in client pixels, untextured (the diffuse colour alone).
void FillRect(int left, int top, int right, int bottom, std::uint32_t color) {
    TovGraphicsDevice& graphics = TovGraphicsDevice::Get();
    gfx::Device* device = graphics.GetDevice();
    if (device == nullptr)
        return;
    // Top and bottom are negated on the way into the vertices; the six vertices form two triangles
    // that share the top-right and bottom-left corners.
    const float l = float(left), t = -float(top), r = float(right), b = -float(bottom);
    const TovFontDrawer::Vertex quad[6] = {
        {l, t, 0, color, 0, 0}, {r, t, 0, color, 1, 0}, {l, b, 0, color, 0, 1},
        {r, t, 0, color, 1, 0}, {r, b, 0, color, 1, 1}, {l, b, 0, color, 0, 1},
    };
    graphics.ApplyScreenTransforms();
    device->SetVertexShader(TovFontDrawer::kFvf);
    // No texture is bound, so only the per-vertex colour shows, and the world matrix is reset to
    // identity so that an earlier transform does not carry over to the quad.
    graphics.SetTexture(nullptr, 0);
    device->SetTransform(gfx::TransformState::World, gfx::Matrix::Identity());
    static_cast<void>(device->DrawPrimitiveUP(gfx::PrimitiveType::TriangleList, 2, quad, sizeof(TovFontDrawer::Vertex)));
}

std::unique_ptr<TovFontDrawer> MakeText(const std::string& text) {
    auto drawer = std::make_unique<TovFontDrawer>();
    // A failed font setup is only logged; the drawer is still returned and drawn like any other.
    if (drawer->SetTextAndFont(text, kFontWidth, kFontHeight, TovFontDrawer::kDefaultFaceName, kTextColor) != 0)
        TovLog::Printf("StandInScene: the text \"%s\" cannot be shown", text.c_str());
    return drawer;
}

} // namespace

StandInScene::StandInScene(StandInSpec spec) : mSpec(std::move(spec)) {}

StandInScene::~StandInScene() {
    // The draw task is unregistered first, so Draw is no longer called for a scene that is going
    // away.
    mDrawTask.Unregister();
    // A time-progress run still going is stopped before the scene that asked for it goes.
    if (mProgressStarted && root != nullptr)
        root->GetGameState().StopTimeProgress();
}

// Uses root without a null check, so it may only be called while the scene has a root.
SceneParameterStore& StandInScene::Store() const { return root->GetParameters(); }

int StandInScene::Init() {
    // An overlay falls back to the overlay draw priority and a full screen to the filter's begin
    // priority. The key <prefix>::DrawPriority overrides either; for example, prefix "TitleScene"
    // reads "TitleScene::DrawPriority". The task runs one above the value read.
    const std::uint32_t fallback = mSpec.overlay ? priority::kOverlayDraw : priority::kFilterBegin;
    const std::uint32_t draw =
        static_cast<std::uint32_t>(Store().GetIntOrDefault(mSpec.priorityPrefix + "::DrawPriority", int(fallback)));
    mDrawTask.Setup(draw + 1, this, &StandInScene::Draw, true);
    BuildTexts();
    // The map's music starts with the map, as the real map scene does.
    if (mSpec.kind == StandInSpec::Kind::kMap) {
        const std::string music = Store().GetStringOrDefault("RTScene::BgmName", "");
        if (!music.empty())
            root->GetBgm().Play(music, true);
    }
    TovLog::Printf("StandInScene: %s (id %d) stands in", mSpec.className.c_str(), mSpec.id);
    return 0;
}

// Both lists are cleared first, so a rebuild does not stack lines. mLines gets the heading and
// then one line per input key; mButtonTexts gets one drawer per button, in the index order
// ButtonRect uses.
void StandInScene::BuildTexts() {
    mLines.clear();
    mButtonTexts.clear();
    mLines.push_back(MakeText("Stand-in: " + mSpec.className + " (scene " + std::to_string(mSpec.id) + ")"));
    for (const std::string& key : mSpec.inputKeys) {
        std::string value;
        // A key that is not kFound shows as "(none)".
        if (Store().GetString(key, value) != SceneParameterStore::kFound)
            value = "(none)";
        mLines.push_back(MakeText(key + " = " + value));
    }
    for (const StandInButton& button : mSpec.buttons)
        mButtonTexts.push_back(MakeText(button.label));
}

StandInScene::Rect StandInScene::ButtonRect(int index) const {
    // Buttons fill five per row, left to right, then downwards. Index 7 is column 2, row 1, so
    // left is 20 + 2*122 = 264, top is 300 + 40 = 340, and the rect is {264, 340, 374, 372}.
    const int left = kButtonLeft + (index % kButtonsPerRow) * kButtonStepX;
    const int top = kButtonTop + (index / kButtonsPerRow) * kButtonStepY;
    return Rect{left, top, left + kButtonWidth, top + kButtonHeight};
}

void StandInScene::Execute() {
    if (finished)
        return;
    // The counter rises before anything else, so the time-out fires on the 180th Execute that sees
    // no press.
    ++mFrame;
    switch (mSpec.kind) {
    case StandInSpec::Kind::kMap:
        StepMap();
        break;
    case StandInSpec::Kind::kTimeProgress:
        // The time-progress kind returns here, so clicks and the time-out never apply to it.
        StepTimeProgress();
        return;
    case StandInSpec::Kind::kPlain:
        break;
    }
    // A map whose tick raised a request has already finished this frame, so the mouse is not read.
    if (finished)
        return;
    const TovMouse& mouse = root->GetCursor().GetMouse();
    if (mouse.IsPressed(kLeftButton))
        OnClick(mouse.GetX(), mouse.GetY());
    else if (mFrame >= kTimeoutFrames)
        FinishWithDefault();
}

void StandInScene::DescribeForPlayer(PlayerView& view) {
    // Nothing is offered once the scene has finished, and the time-progress kind offers nothing
    // because it ignores clicks.
    if (finished || mSpec.kind == StandInSpec::Kind::kTimeProgress)
        return;
    for (std::size_t i = 0; i < mSpec.buttons.size(); ++i) {
        const Rect rect = ButtonRect(int(i));
        // Each button is offered at its rect's centre, with its index as the id; for example,
        // button 0 is offered at (75, 316).
        view.Add((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2, PlayerTarget::Kind::kButton, int(i),
                 mSpec.buttons[i].label);
    }
    // Above the button grid and clear of the overlay panel's edge.
    view.Add(320, 30, PlayerTarget::Kind::kAnywhere, 0, mSpec.className);
}

void StandInScene::OnClick(int x, int y) {
    // Buttons are tested in index order and the first one that contains the point wins; the right
    // and bottom edges lie outside.
    for (std::size_t i = 0; i < mSpec.buttons.size(); ++i) {
        if (ButtonRect(int(i)).Contains(x, y)) {
            Finish(mSpec.buttons[i].writes);
            return;
        }
    }
    FinishWithDefault();
}

void StandInScene::FinishWithDefault() {
    std::vector<StandInWrite> writes = mSpec.defaults;
    SceneParameterStore& store = Store();
    // Rule-based writes are appended after the spec's constant defaults, so for the same key they
    // are written last.
    switch (mSpec.rule) {
    case StandInSpec::DefaultRule::kTitleNames:
        // The names are written back exactly as stored (empty when missing).
        writes.push_back({"TitleScene::FirstName", store.GetStringOrDefault("TitleScene::FirstName", "")});
        writes.push_back({"TitleScene::LastName", store.GetStringOrDefault("TitleScene::LastName", "")});
        break;
    case StandInSpec::DefaultRule::kHeroPlace:
        // The next place defaults to the hero's current place, or to 1 when none is stored, and is
        // stored as text.
        writes.push_back({"PlaceSelectScene::NextPlace",
                          std::to_string(store.GetIntOrDefault("PlaceSelectScene::HeroPlace", 1))});
        break;
    case StandInSpec::DefaultRule::kKaisouPage:
        writes.push_back({"KaisouScene::StartPage", std::to_string(store.GetIntOrDefault("KaisouScene::StartPage", 0))});
        break;
    case StandInSpec::DefaultRule::kNone:
        break;
    }
    Finish(writes);
}

void StandInScene::Finish(const std::vector<StandInWrite>& writes) {
    // For the map, the writes are discarded, whether they came from a button or the default; the
    // place-select request takes their place.
    if (mSpec.kind == StandInSpec::Kind::kMap) {
        // The map ends through the world: the choice is a request for the place select.
        root->GetGameState().RequestPlaceSelect();
        finished = true;
        return;
    }
    for (const StandInWrite& write : writes)
        Store().SetString(write.key, write.value);
    finished = true;
}

void StandInScene::StepMap() {
    GameState& state = root->GetGameState();
    // The world ticks once per Execute, and any request pending after the tick finishes the scene
    // in the same frame.
    state.Tick();
    if (state.HasPendingRequest())
        finished = true;
}

void StandInScene::StepTimeProgress() {
    GameState& state = root->GetGameState();
    // The run starts once, on the first Execute; mProgressStarted also tells the destructor to
    // stop it.
    if (!mProgressStarted) {
        mProgressStarted = true;
        static_cast<void>(state.StartTimeProgress(Store().GetIntOrDefault(kProgressWaitKey, -1)));
    }
    if (state.FinishTimeProgress())
        finished = true;
}

void StandInScene::Draw() {
    // An overlay paints only its panel, so the scene beneath stays visible; otherwise the whole
    // client area is filled.
    if (mSpec.overlay)
        FillRect(kOverlayLeft, kOverlayTop, kOverlayRight, kOverlayBottom, kOverlayPanel);
    else
        FillRect(0, 0, GameRoot::kClientWidth, GameRoot::kClientHeight, kBackground);
    // Text starts 24 pixels in from the panel or screen corner, and each line sits 20 pixels below
    // the one before.
    const int left = mSpec.overlay ? kOverlayLeft + kTextLeft : kTextLeft;
    int top = mSpec.overlay ? kOverlayTop + kTextTop : kTextTop;
    for (const auto& line : mLines) {
        line->Draw(float(left), float(top), 0);
        top += kLineHeight;
    }
    for (std::size_t i = 0; i < mButtonTexts.size(); ++i) {
        const Rect rect = ButtonRect(int(i));
        FillRect(rect.left, rect.top, rect.right, rect.bottom, kButtonFace);
        // Each label sits 6 pixels right of and 8 pixels below the corner of its button face.
        mButtonTexts[i]->Draw(float(rect.left + 6), float(rect.top + 8), 0);
    }
}
