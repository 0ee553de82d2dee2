/*
 * Supplies the layout tables for the title's four button panels, all cut from one sheet, and the
 * main menu's rule for which buttons it shows. In each table a ButtonRow and a ButtonAction share
 * an id, and the action gives the result that the button reports and the sound it plays. Each
 * constructor wraps its tables, any fixed cells and a last number into a MenuButtonPanelLayout for
 * MenuButtonPanel.
 */
#include "game/menus/TitlePanels.h"

#include "game/menus/MenuSound.h"
#include "game/world/SystemData.h"

namespace {

using menu_sound::kBack;
using menu_sound::kConfirm;
using menu_sound::kSilent;

constexpr const char* kSheet = "title.spr";

// clang-format off
constexpr ButtonRow kMainRows[] = {
    {0, 320, 90, 0}, {1, 320, 150, 1}, {2, 320, 210, 2}, {3, 320, 270, 3}, {4, 320, 330, 4}, {5, 320, 390, 76}};
// Button id n reports result n + 1, and every main-menu button plays the confirm sound.
constexpr ButtonAction kMainActions[] = {
    {0, 1, kConfirm}, {1, 2, kConfirm}, {2, 3, kConfirm}, {3, 4, kConfirm}, {4, 5, kConfirm}, {5, 6, kConfirm}};

constexpr ButtonRow kLevelRows[] = {{0, 320, 230, 14}, {1, 320, 300, 15}, {2, 544, 408, 20}};
// The back button plays the back sound instead of the confirm sound.
constexpr ButtonAction kLevelActions[] = {{0, 1, kConfirm}, {1, 2, kConfirm}, {2, 3, kBack}};
constexpr FixedCell kLevelCells[] = {{320, 94, 13}};

constexpr ButtonRow kExtrasRows[] = {
    {0, 320, 128, 16}, {1, 320, 192, 17}, {2, 320, 256, 18}, {3, 320, 320, 19}, {4, 544, 408, 20}};
constexpr ButtonAction kExtrasActions[] = {
    {0, 1, kConfirm}, {1, 2, kConfirm}, {2, 3, kConfirm}, {3, 4, kConfirm}, {4, 5, kBack}};

constexpr ButtonRow kQuitRows[] = {{0, 320, 230, 78}, {1, 320, 300, 79}};
// Choosing to quit plays no sound, and staying plays the back sound.
constexpr ButtonAction kQuitActions[] = {{0, 1, kSilent}, {1, 2, kBack}};
constexpr FixedCell kQuitCells[] = {{320, 94, 77}};
// clang-format on

} // namespace

TitleMainMenuPanel::TitleMainMenuPanel(MouseCursor* cursor, MenuSounds* sounds, const SystemData* record)
    : MenuButtonPanel(MenuButtonPanelLayout{kSheet, kMainRows, kMainActions, {}, 0}, cursor, sounds), mRecord(record) {}

bool TitleMainMenuPanel::OffersButton(int id) const {
    // A null record counts as locked.
    const bool unlocked = mRecord != nullptr && mRecord->IsTitleMenuUnlocked();
    // While the menu is locked only id 3 is offered, the button whose result is 4.
    if (!unlocked)
        return id == 3;
    // Once unlocked every button is offered except id 4 (result 5), which also needs the bonus
    // unlock.
    return id != 4 || mRecord->IsBonusAdvUnlocked();
}

TitleLevelPanel::TitleLevelPanel(MouseCursor* cursor, MenuSounds* sounds)
    : MenuButtonPanel(MenuButtonPanelLayout{kSheet, kLevelRows, kLevelActions, kLevelCells, 3}, cursor, sounds) {}

TitleExtrasPanel::TitleExtrasPanel(MouseCursor* cursor, MenuSounds* sounds)
    : MenuButtonPanel(MenuButtonPanelLayout{kSheet, kExtrasRows, kExtrasActions, {}, 5}, cursor, sounds) {}

TitleQuitPanel::TitleQuitPanel(MouseCursor* cursor, MenuSounds* sounds)
    : MenuButtonPanel(MenuButtonPanelLayout{kSheet, kQuitRows, kQuitActions, kQuitCells, 2}, cursor, sounds) {}
