#pragma once
// The choice window: text bars laid out in a column about the screen centre; pointing at one shows
// its hint over the message area, a click locks every bar and fades the others over 30 frames,
// the chosen one 30 frames later, and 60 frames after the click the choice is ready. Drawn in
// screen space after the message window. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/task/TovGameObject.h"
#include "engine/text/TovTextuerText.h"
#include "game/shell/gui/ChoiceBarFace.h"
#include "game/shell/gui/TovGUIManager.h"

class TovMouse;
struct PlayerView;

class AdvChoiceWindow : public TovGameObject {
public:
    static constexpr const char* kBarSheet = "advsys001.spr";
    static constexpr int kBarX = 320;
    static constexpr int kBarSpacing = 64;
    static constexpr int kHintX = 320;
    static constexpr int kHintY = 430;
    static constexpr int kChooseFrames = 60;
    static constexpr int kFadeFrames = 30;
    static constexpr int kEventEnter = 2;
    static constexpr int kEventClick = 5;

    explicit AdvChoiceWindow(TovMouse* mouse = nullptr) : mMouse(mouse) {}
    ~AdvChoiceWindow() override;

    int Init() override;
    void SetMouse(TovMouse* mouse) { mMouse = mouse; }

    // A bar with its (expanded) text and hint.
    void Add(const std::string& text, const std::string& hint, int number);
    // Lays out the first `count` bars and waits for a click.
    void Show(int count);
    void OnGuiEvent(int id, int event);
    // The index of the chosen bar once its animation has run out, else -1; its text in `text`.
    int GetSelection(std::string& text) const;
    void Clear();
    // The bars a click can choose now, each with the words it shows; false (nothing added) while none can be.
    bool DescribeForPlayer(PlayerView& view) const;

    void Move() override;
    void Draw() override;

    // Where bar i of `count` bars is placed.
    static int BarY(int count, int i) { return 240 - (count * kBarSpacing - 32) / 2 + kBarSpacing * i; }

    int GetCountdown() const { return mCountdown; }
    int GetSelectedIndex() const { return mSelection; }
    bool IsHintShown() const { return mShown; }
    const TovTextuerText& GetHintText() const { return mHintText; }
    std::size_t GetBarCount() const { return mBars.size(); }
    int GetShownCount() const { return mShownCount; }
    ChoiceBarFace& GetFace(int i) { return *mBars[static_cast<std::size_t>(i)].face; }
    TovGUIButton& GetButton(int i) { return *mBars[static_cast<std::size_t>(i)].button; }
    TovGUIManager& GetGui() { return mGui; }

private:
    struct Bar {
        std::unique_ptr<TovGUIButton> button;
        ChoiceBarFace* face = nullptr; // owned by the button
        std::string hint;
        int number = 0;
    };

    TovGUIManager mGui;
    TovMouse* mMouse = nullptr;
    std::vector<Bar> mBars;
    TovTextuerText mHintText;
    TovSpriteSurface mHintSurface;
    bool mShown = false;
    int mCountdown = 0;
    int mSelection = -1;
    int mShownCount = 0;
};
