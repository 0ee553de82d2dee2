#pragma once
// StandInScene: takes the place of a scene that is not built yet, so that the game can be played from
// start to end. It shows a labelled screen (class, id and the input keys with their values) with a button
// per choice; a button writes that choice's result keys, a click elsewhere or the time-out the default
// ones, and the scene finishes. Two kinds step the world: the map runs the game state's tick each frame
// and ends when a scene request is pending (its button or the time-out asks for the place select); the
// time-progress kind runs the world for its wait and ends at 100 percent. Main thread only.

#include "engine/task/TovTask.h"
#include "engine/text/TovFontDrawer.h"
#include "game/shell/SceneBase.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class SceneParameterStore;

struct StandInWrite {
    std::string key;
    std::string value;
};

struct StandInButton {
    std::string label;
    std::vector<StandInWrite> writes;
};

struct StandInSpec {
    enum class Kind {
        kPlain,       // writes keys and finishes
        kMap,         // ticks the world until a request is pending
        kTimeProgress // runs the world for its wait, then finishes
    };
    // Default values that are not constants.
    enum class DefaultRule {
        kNone,
        kTitleNames,  // the new game keeps the names the title was given
        kHeroPlace,   // the place select goes back to where the hero is
        kKaisouPage,  // the recollection menu hands its page back
    };

    int id = 0;
    std::string className;
    // "Class::" prefix of the scene's own priority keys.
    std::string priorityPrefix;
    bool overlay = false;
    Kind kind = Kind::kPlain;
    DefaultRule rule = DefaultRule::kNone;
    std::vector<std::string> inputKeys;
    std::vector<StandInWrite> defaults;
    std::vector<StandInButton> buttons;
};

class StandInScene : public SceneBase {
public:
    // Frames after which the default choice is taken.
    static constexpr int kTimeoutFrames = 180;
    // Button grid, in 640x480 client pixels: five a row.
    static constexpr int kButtonLeft = 20;
    static constexpr int kButtonTop = 300;
    static constexpr int kButtonWidth = 110;
    static constexpr int kButtonHeight = 32;
    static constexpr int kButtonStepX = 122;
    static constexpr int kButtonStepY = 40;
    static constexpr int kButtonsPerRow = 5;
    // The overlay panel (an overlay leaves the scene under it visible).
    static constexpr int kOverlayLeft = 10;
    static constexpr int kOverlayTop = 50;
    static constexpr int kOverlayRight = 630;
    static constexpr int kOverlayBottom = 470;

    explicit StandInScene(StandInSpec spec);
    ~StandInScene() override;

    int Init() override;
    void Execute() override;
    // Its buttons (id: the index, label: the button's text) and, until the time-progress kind runs by
    // itself, a click anywhere else for the default choice.
    void DescribeForPlayer(PlayerView& view) override;

    struct Rect {
        int left, top, right, bottom;
        bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    };
    // Where button i lies on the screen of this scene.
    Rect ButtonRect(int index) const;
    const StandInSpec& GetSpec() const { return mSpec; }
    int GetFrame() const { return mFrame; }

private:
    void Draw();
    void Finish(const std::vector<StandInWrite>& writes);
    void FinishWithDefault();
    void OnClick(int x, int y);
    void StepMap();
    void StepTimeProgress();
    void BuildTexts();
    SceneParameterStore& Store() const;

    StandInSpec mSpec;
    int mFrame = 0;
    bool mProgressStarted = false;
    TovTask<StandInScene> mDrawTask;
    std::vector<std::unique_ptr<TovFontDrawer>> mLines;
    std::vector<std::unique_ptr<TovFontDrawer>> mButtonTexts;
};
