#pragma once
// ConfigPanel: the settings controls (four volumes, the sound and voice switches, the screen mode and
// the adventure settings) over the settings record. Volumes, switches and the screen mode act while
// the panel is open; OK stores every control into the record, Cancel leaves it; the owner then
// re-applies the record. The screen-mode radio shows the mode the screen is in, also after the window
// manager switches full screen while the panel is open, so that OK keeps what the screen shows unless
// the player chose another mode. Used by the settings overlay and by the title. Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "engine/gui/TovGUIRadioControl.h"
#include "engine/gui/TovGUISlider.h"
#include "engine/sprite/TovSprite.h"
#include "game/shell/gui/SlidePanel.h"

#include <array>

class MenuHost;
class MouseCursor;

class ConfigPanel : public SlidePanel {
public:
    // Results.
    static constexpr int kOpen = 0;
    static constexpr int kCancel = 1;
    static constexpr int kOk = 2;
    // Control ids.
    static constexpr int kCancelId = 15;
    static constexpr int kOkId = 16;
    static constexpr int kFirstRadioId = 17;
    // Text speed (frames per character) at slider positions 0-4.
    static constexpr std::array<int, 5> kSpeeds = {15, 10, 5, 2, 0};
    // The screen mode of each button of the screen-mode group.
    static constexpr std::array<int, 3> kModes = {1, 0, 2};

    explicit ConfigPanel(MouseCursor* cursor) : mCursor(cursor) {}

    // The root whose sounds the panel plays (set before BuildWidgets).
    void SetRoot(MenuHost* root) { mRoot = root; }

    // Loads "config.spr", result 0, installs the control callback.
    int Init() override;
    void Draw() override;
    // Builds every control (n is not used).
    void BuildWidgets(int n) override;
    void Idle() override;
    void PlaceWidgets(int x, int y) override;

    void LoadFromSystemData(MenuHost& root);
    void StoreToSystemData(MenuHost& root) const;
    void OnControlEvent(int id, int event);

    int GetResult() const { return mResult; }
    void SetResult(int result) { mResult = result; }
    TovGUISlider& GetSlider(int i) { return mSliders[static_cast<std::size_t>(i)]; }
    TovGUIButton& GetButton(int i) { return mButtons[static_cast<std::size_t>(i)]; }
    TovGUIRadioControl& GetRadio(int i) { return mRadios[static_cast<std::size_t>(i)]; }

private:
    void FollowScreenMode();
    int ScreenModeToStore(MenuHost& root) const;

    MenuHost* mRoot = nullptr;
    MenuHost* mAppliedRoot = nullptr;
    // The screen's mode when the panel last looked (-1 before it loaded).
    int mSeenScreenMode = -1;
    int mResult = 0;
    MouseCursor* mCursor;
    std::array<TovGUISlider, 5> mSliders;
    std::array<TovGUIButton, 12> mButtons;
    std::array<TovGUIRadioControl, 8> mRadios;
    TovSprite mSprite;
};
