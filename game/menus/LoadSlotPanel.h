#pragma once
// LoadSlotPanel: the title's load screen: thirty slot faces in two columns, the end-of-game face and a
// back button. The faces show the save files as they were when the panel was built; a slot that does
// not load cannot be chosen, and reads as empty or, when a file is there, as unreadable. Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSprite.h"
#include "game/menus/SaveFailedNotice.h"
#include "game/shell/gui/SlidePanel.h"

#include <array>
#include <string>

class EndSaveFace;
class MouseCursor;
class SaveSlotFace;
class MenuSounds;

class LoadSlotPanel : public SlidePanel {
public:
    static constexpr int kSlots = 30;
    static constexpr int kBackId = 31;
    static constexpr int kEndSaveId = 0;
    static constexpr int kEndSaveSlot = 999;
    // Results.
    static constexpr int kChosen = 1;
    static constexpr int kBack = 2;

    // saveFolder: where "flag%02d.dat" are read.
    LoadSlotPanel(MouseCursor* cursor, MenuSounds* sounds, std::string saveFolder = "data");

    // Loads "title.spr", installs the GUI callback, result 0, chosen slot 0.
    int Init() override;
    void Draw() override;
    // Reads every slot header and builds all buttons (n is not used).
    void BuildWidgets(int n) override;
    void Idle() override;
    void PlaceWidgets(int x, int y) override;

    int GetResult() const { return mResult; }
    void SetResult(int result) { mResult = result; }
    int GetChosenSlot() const { return mChosenSlot; }
    // "ロードに失敗しました" under the slots, until the next click.
    void ShowLoadFailed() { mLoadFailed.Show(); }
    void HideLoadFailed() { mLoadFailed.Hide(); }
    bool IsLoadFailedShown() const { return mLoadFailed.IsShown(); }

    const TovGUIButton& GetSlotButton(int i) const { return mSlotButtons[static_cast<std::size_t>(i)]; }
    const TovGUIButton& GetEndSaveButton() const { return mEndSaveButton; }
    const TovGUIButton& GetBackButton() const { return mBackButton; }
    SaveSlotFace* GetSlotFace(int i) const { return mSlotFaces[static_cast<std::size_t>(i)]; }
    EndSaveFace* GetEndSaveFace() const { return mEndSaveFace; }
    // The position of slot button i relative to the panel origin.
    static int SlotX(int i) { return i < 15 ? 55 : 340; }
    static int SlotY(int i) { return 100 + 19 * (i < 15 ? i : i - 15); }

    void OnGuiEvent(int id, int event);

private:
    MouseCursor* mCursor;
    MenuSounds* mSounds;
    std::string mSaveFolder;
    int mResult = 0;
    int mChosenSlot = 0;
    TovGUIButton mBackButton;
    std::array<TovGUIButton, kSlots> mSlotButtons;
    TovGUIButton mEndSaveButton;
    TovSprite mSprite;
    std::array<SaveSlotFace*, kSlots> mSlotFaces{}; // owned by their buttons
    EndSaveFace* mEndSaveFace = nullptr;
    SaveFailedNotice mLoadFailed{SaveFailedNotice::kLoadFailed};
};
