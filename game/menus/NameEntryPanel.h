#pragma once
// NameEntryPanel: the title's panel where the hero is named, family name above, given name below,
// each at most 8 bytes of Shift-JIS. Letters A-Z come from the keys, Japanese text from the input
// method; Backspace, Left and Right and the panel's buttons edit, and the caret moves between the
// boxes by itself. Keys and input-method text are taken only while the title switches input on.
// Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSprite.h"
#include "game/menus/NameImeFeed.h"
#include "game/menus/NameTextBox.h"
#include "game/shell/gui/SlidePanel.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

class KeyboardState;
class MenuSounds;
class MouseCursor;
class TovTextInputBox;

class NameEntryPanel : public SlidePanel {
public:
    static constexpr int kNameBytes = 8;
    // Results.
    static constexpr int kBack = 1;
    static constexpr int kDecide = 2;

    NameEntryPanel(MouseCursor* cursor, MenuSounds* sounds);

    // Keeps both and loads the input box's caret ("title.spr" cell 75, 32 pixels down).
    void Attach(TovTextInputBox* inputBox, KeyboardState* keyboard);
    void SetPresets(std::string upper, std::string lower);

    // Sheet, boxes (8 bytes, upper caret shown), GUI callback, result 0, the preset names.
    int Init() override;
    void Draw() override;
    void BuildWidgets(int n) override;
    // Keys and input-method text, only while input is on.
    void Idle() override;
    void PlaceWidgets(int x, int y) override;

    // Turning input on drops text the input method still holds.
    void SetActive(bool on);
    bool IsActive() const { return mInputOn != 0; }
    std::pair<std::string, std::string> GetNames() const { return {mUpper.GetText(), mLower.GetText()}; }

    void SetNames(std::string_view upper, std::string_view lower);
    void InsertText(std::string_view text);
    void Backspace();
    void MoveCaret(int n);

    int GetResult() const { return mResult; }
    void SetResult(int result) { mResult = result; }
    const NameTextBox& GetUpper() const { return mUpper; }
    const NameTextBox& GetLower() const { return mLower; }
    bool IsUpperActive() const { return mActive == &mUpper; }
    const NameImeFeed& GetFeed() const { return mFeed; }
    const TovGUIButton& GetButton(int id) const { return mButtons[static_cast<std::size_t>(id)]; }

    void OnGuiEvent(int id, int event);

private:
    void Activate(NameTextBox& box, bool caretAtEnd);
    void UpdateImePosition();
    void HandleKeys(bool imeOpen);

    int mResult = 0;
    std::array<TovGUIButton, 7> mButtons;
    TovSprite mSprite;
    MouseCursor* mCursor;
    MenuSounds* mSounds;
    KeyboardState* mKeyboard = nullptr;
    TovTextInputBox* mInputBox = nullptr;
    NameTextBox mUpper;
    NameTextBox mLower;
    NameImeFeed mFeed{this};
    NameTextBox* mActive = &mUpper;
    std::string mPresetUpper;
    std::string mPresetLower;
    unsigned char mInputOn = 0;
};
