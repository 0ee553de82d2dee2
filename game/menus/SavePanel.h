#pragma once
// SavePanel: the end-of-day report's save screen: the thirty slot faces of the load screen, each one
// usable, and a close button. A slot asks first, and warns when it holds a file that does not load (which
// the save replaces); yes saves the game and shows the slot as it now stands on disk. A save that fails
// shows a notice and leaves the slot's old file as it was. Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "engine/gui/TovGUIManagerBase.h"
#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "game/menus/SaveFailedNotice.h"
#include "game/menus/SlotFaceDrawing.h"
#include "game/shell/gui/SlidePanel.h"

#include <array>
#include <string>

class GameState;
class MenuSounds;
class MouseCursor;
class SaveSlotFace;

class SavePanel : public SlidePanel {
public:
    static constexpr int kSlots = 30;
    static constexpr int kCloseId = 30;
    static constexpr int kYesId = 31;
    static constexpr int kNoId = 32;
    // Results.
    static constexpr int kSlotClicked = 1;
    static constexpr int kClosed = 2;

    // game: the game to save (may be null: nothing is saved). saveFolder: where the slot files are read.
    SavePanel(MouseCursor* cursor, MenuSounds* sounds, GameState* game, std::string saveFolder = "data");

    // Loads both sprite sets, installs both GUI callbacks, result 0.
    int Init() override;
    void Draw() override;
    // Reads every slot header and builds the slot, close and question buttons (n is not used).
    void BuildWidgets(int n) override;
    void Idle() override;
    void PlaceWidgets(int x, int y) override;

    int GetResult() const { return mResult; }
    void SetResult(int result) { mResult = result; }
    int GetChosenSlot() const { return mChosenSlot; }
    bool IsQuestionShown() const { return mQuestionShown; }
    // The question says that the slot's unreadable file will be replaced.
    bool IsOverwriteWarningShown() const { return mQuestionShown && mOverwriteWarning; }
    const SaveFailedNotice& GetNotice() const { return mNotice; }
    SaveSlotFace* GetSlotFace(int i) const { return mFaces[static_cast<std::size_t>(i)]; }
    const TovGUIButton& GetButton(int id) const { return mButtons[static_cast<std::size_t>(id)]; }
    const TovGUIButton& GetQuestionButton(int id) const { return mQuestionButtons[id == kYesId ? 0 : 1]; }
    TovGUIManagerBase& GetQuestionGui() { return mQuestionGui; }

    void OnGuiEvent(int id, int event);
    void OnQuestionEvent(int id, int event);

private:
    void OpenQuestion(int slot);
    void CloseQuestion();
    void SaveChosenSlot();

    MouseCursor* mCursor;
    MenuSounds* mSounds;
    GameState* mGame;
    std::string mSaveFolder;
    TovSprite mTitleSprite;
    TovSprite mResultSprite;
    std::array<TovGUIButton, kSlots + 1> mButtons; // slots 0-29, then close
    TovGUIManagerBase mQuestionGui;
    std::array<TovGUIButton, 2> mQuestionButtons;
    TovSpriteSurface mDimQuad;
    TovSpriteSurface mWarningPlate;
    int mResult = 0;
    int mChosenSlot = 0;
    bool mQuestionShown = false;
    bool mOverwriteWarning = false;
    // "読み込めないデータに上書きします"
    MenuTextLine mWarningLine{"\x93\xc7\x82\xdd\x8d\x9e\x82\xdf\x82\xc8\x82\xa2\x83\x66\x81\x5b\x83\x5e"
                              "\x82\xc9\x8f\xe3\x8f\x91\x82\xab\x82\xb5\x82\xdc\x82\xb7",
                              kUnreadableSlotColor};
    std::array<SaveSlotFace*, kSlots> mFaces{}; // owned by their buttons
    SaveFailedNotice mNotice;
};
