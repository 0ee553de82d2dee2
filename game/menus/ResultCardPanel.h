#pragma once
// ResultCardPanel: the end-of-day card of one classmate who joined today: a standing portrait on the
// left, a help picture on the right and a button that moves on. Main thread only.

#include "engine/graphics/TovTextuerImage.h"
#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSprite.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "game/shell/gui/SlidePanel.h"

#include <string>

class MenuSounds;
class MouseCursor;

class ResultCardPanel : public SlidePanel {
public:
    // "resultcNN.dgf" and "charahelpNN.dgf" for the classmates 1-12 and 20-38; "" for other ids.
    static std::string PortraitName(int id);
    static std::string HelpName(int id);

    ResultCardPanel(MouseCursor* cursor, MenuSounds* sounds);

    // Loads "result.spr", done 0, installs the GUI callback.
    int Init() override;
    void Draw() override;
    void BuildWidgets(int n) override;
    // A right-button press does nothing on a card.
    void Idle() override {}
    void PlaceWidgets(int x, int y) override;

    // A picture that does not load (or has no name) leaves its place empty.
    void LoadPictures(const std::string& portrait, const std::string& help);

    const std::string& GetPortraitName() const { return mPortraitName; }
    bool IsDone() const { return mDone != 0; }
    void ClearDone() { mDone = 0; }
    const TovSpriteSurface& GetPortraitSurface() const { return mPortraitSurface; }
    const TovSpriteSurface& GetHelpSurface() const { return mHelpSurface; }
    const TovGUIButton& GetButton() const { return mButton; }

    void OnGuiEvent(int id, int event);

private:
    MouseCursor* mCursor;
    MenuSounds* mSounds;
    TovTextuerImage mPortrait;
    TovTextuerImage mHelp;
    TovSpriteSurface mPortraitSurface;
    TovSpriteSurface mHelpSurface;
    int mDone = 0;
    TovSprite mSprite;
    TovGUIButton mButton;
    std::string mPortraitName;
};
