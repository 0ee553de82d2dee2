#pragma once
// CharaInfoPanel: the classmates on two pages of cards, a close button and one button that swaps the
// pages (they slide sideways), with a caption line at the foot that the end-of-day report fills.
// Used by the character information overlay and by the report. Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSprite.h"
#include "engine/text/TovFontDrawer.h"
#include "game/menus/CharaInfoPage.h"
#include "game/shell/gui/SlidePanel.h"

#include <array>
#include <string_view>

class GameState;
class MenuSounds;
class MouseCursor;

class CharaInfoPanel : public SlidePanel {
public:
    static constexpr int kCloseId = 0;
    static constexpr int kPage0Id = 1;
    static constexpr int kPage1Id = 2;
    static constexpr int kClosed = 1;
    static constexpr int kPageSlideFrames = 36;

    CharaInfoPanel(MouseCursor* cursor, MenuSounds* sounds);

    // One card per classmate id of each page, from the map objects' creation values and the
    // companion flags. An id the registry lacks shows no value pictures.
    void Fill(const GameState& game);
    // Shift-JIS caption, drawn under the cards.
    void SetCaption(std::string_view text);

    // Loads "jouhou.spr", shows page 0 with the button to page 1; page 1 rests off screen right.
    int Init() override;
    void Draw() override;
    void BuildWidgets(int n) override;
    void Idle() override;
    void PlaceWidgets(int x, int y) override;

    int GetResult() const { return mResult; }
    void SetResult(int result) { mResult = result; }
    CharaInfoPage& GetPage(int n) { return n == 0 ? mPage0 : mPage1; }
    const TovGUIButton& GetButton(int id) const { return mButtons[static_cast<std::size_t>(id)]; }
    const TovFontDrawer& GetCaption() const { return mCaption; }

    // The ids of page 0 (1-12, 20-23) and page 1 (24-38), in card order.
    static std::vector<int> PageIds(int page);

    void OnGuiEvent(int id, int event);

private:
    CharaInfoPage mPage0;
    CharaInfoPage mPage1;
    TovSprite mSprite;
    int mResult = 0;
    MouseCursor* mCursor;
    MenuSounds* mSounds;
    TovFontDrawer mCaption;
    std::array<TovGUIButton, 3> mButtons;
};
