#pragma once
// The item window: the held items and the cancel entry (item 1) as a row of round icons centred on
// the screen; pointing at one shows its hint over the message area, a click picks it at once.
// Drawn in screen space after the choice window. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSpriteSurface2D.h"
#include "engine/task/TovGameObject.h"
#include "engine/text/TovTextuerText.h"
#include "game/shell/gui/ItemIconFace.h"
#include "game/shell/gui/TovGUIManager.h"

class TovMouse;

class AdvItemWindow : public TovGameObject {
public:
    static constexpr int kCancelItem = 1;
    static constexpr int kMaxHeld = 3;
    static constexpr int kIconY = 240;
    static constexpr int kHintX = 320;
    static constexpr int kHintY = 430;
    static constexpr int kHintCount = 44;
    static constexpr int kEventEnter = 2;
    static constexpr int kEventClick = 5;

    explicit AdvItemWindow(TovMouse* mouse = nullptr) : mMouse(mouse) {}
    ~AdvItemWindow() override;

    int Init() override;
    void SetMouse(TovMouse* mouse) { mMouse = mouse; }

    // Shows the first three held items and the cancel entry.
    void Open(const std::vector<int>& heldItems);
    void OnGuiEvent(int id, int event);
    // The picked item id, 0 while none.
    int GetSelection() const { return mSelection; }
    void Close();

    void Move() override {}
    void Draw() override;

    // Icon i of n at x = 395 - 75 n + 150 i.
    static int IconX(int count, int i) { return 395 - 75 * count + 150 * i; }
    // The hint of an item id; empty for an id without an entry.
    static const char* Hint(int item);

    const std::vector<int>& GetItems() const { return mItems; }
    bool IsShown() const { return mShown; }
    const TovTextuerText& GetHintText() const { return mHintText; }
    TovGUIButton& GetButton(int i) { return *mIcons[static_cast<std::size_t>(i)]; }
    std::size_t GetIconCount() const { return mIcons.size(); }
    TovGUIManager& GetGui() { return mGui; }

private:
    TovTextuerText mHintText;
    TovSpriteSurface2D mHintSurface;
    TovGUIManager mGui;
    TovMouse* mMouse = nullptr;
    bool mShown = false;
    int mSelection = 0;
    std::vector<int> mItems;
    std::vector<std::unique_ptr<TovGUIButton>> mIcons;
};
