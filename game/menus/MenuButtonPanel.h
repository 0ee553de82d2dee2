#pragma once
// MenuButtonPanel: a sliding menu panel made of sprite buttons from a row table, a few fixed cells and
// one result. A click sets the result its row assigns; the right mouse button, where the panel has a
// back result, plays the back sound and sets it. The owner reads the result once per frame and sets
// it back to 0. Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSprite.h"
#include "game/menus/ButtonRow.h"
#include "game/shell/gui/SlidePanel.h"

#include <span>
#include <string>
#include <vector>

class MouseCursor;
class MenuSounds;

// What a click on a button does: the result it sets and the effect it plays (menu_sound).
struct ButtonAction {
    int id;
    int result;
    int clickEffect;
};

struct MenuButtonPanelLayout {
    const char* spriteFile;
    std::span<const ButtonRow> rows;
    std::span<const ButtonAction> actions;
    std::span<const FixedCell> cells;
    int backResult; // set by the right mouse button; 0: the right button does nothing
};

class MenuButtonPanel : public SlidePanel {
public:
    // The cursor's mouse drives the buttons and the right-button check; sounds may be null.
    MenuButtonPanel(const MenuButtonPanelLayout& layout, MouseCursor* cursor, MenuSounds* sounds);

    // Loads the sprite set, installs the GUI callback, result 0.
    int Init() override;
    void Draw() override;
    // Adds the buttons the panel offers (n is not used).
    void BuildWidgets(int n) override;
    void Idle() override;
    void PlaceWidgets(int x, int y) override;

    int GetResult() const { return mResult; }
    void SetResult(int result) { mResult = result; }
    const TovGUIButton& GetButton(std::size_t row) const { return mButtons[row]; }
    const TovSprite& GetSprite() const { return mSprite; }

    void OnGuiEvent(int id, int event);
    // As the base, with each button's id the result it sets.
    void DescribeButtons(PlayerView& view, const std::string& label) override;

protected:
    // Whether the row with this id gets a button (all by default).
    virtual bool OffersButton(int id) const {
        (void)id;
        return true;
    }

    MouseCursor* mCursor;
    MenuSounds* mSounds;

private:
    MenuButtonPanelLayout mLayout;
    int mResult = 0;
    std::vector<TovGUIButton> mButtons; // one per row, never resized after construction
    TovSprite mSprite;
};
