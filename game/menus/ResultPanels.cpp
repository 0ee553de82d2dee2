/*
 * Builds the end-of-day report's two button panels from fixed layouts handed to MenuButtonPanel:
 * the four-button result menu and the yes/no end-of-day question. The question panel also owns a
 * save-failed notice that it draws over its buttons.
 */
#include "game/menus/ResultPanels.h"

#include "game/menus/MenuSound.h"

namespace {

constexpr ButtonRow kMenuRows[] = {{0, 320, 120, 24}, {1, 320, 190, 25}, {2, 320, 260, 26}, {3, 320, 330, 27}};
// Each action ties a button id to a result from the panel's enum and a sound to play. In the
// question's table, no plays the back sound instead of confirm.
constexpr ButtonAction kMenuActions[] = {{0, ResultMenuPanel::kCharaInfo, menu_sound::kConfirm},
                                         {1, ResultMenuPanel::kMailHistory, menu_sound::kConfirm},
                                         {2, ResultMenuPanel::kSave, menu_sound::kConfirm},
                                         {3, ResultMenuPanel::kEndDay, menu_sound::kConfirm}};
constexpr MenuButtonPanelLayout kMenuLayout{"result.spr", kMenuRows, kMenuActions, {}, 0};

constexpr ButtonRow kConfirmRows[] = {{0, 320, 211, 28}, {1, 320, 271, 29}};
constexpr ButtonAction kConfirmActions[] = {{0, EndDayConfirmPanel::kYes, menu_sound::kConfirm},
                                            {1, EndDayConfirmPanel::kNo, menu_sound::kBack}};
constexpr FixedCell kConfirmCells[] = {{288, 104, 30}};
// The last field is kNo here and 0 in the menu's layout, which matches the header rules: the right
// button answers no on the question and does nothing on the menu.
constexpr MenuButtonPanelLayout kConfirmLayout{"result.spr", kConfirmRows, kConfirmActions, kConfirmCells,
                                               EndDayConfirmPanel::kNo};

} // namespace

ResultMenuPanel::ResultMenuPanel(MouseCursor* cursor, MenuSounds* sounds)
    : MenuButtonPanel(kMenuLayout, cursor, sounds) {}

EndDayConfirmPanel::EndDayConfirmPanel(MouseCursor* cursor, MenuSounds* sounds)
    : MenuButtonPanel(kConfirmLayout, cursor, sounds) {}

// The notice is drawn after the buttons so it lies on top; it draws nothing until Show is called.
void EndDayConfirmPanel::Draw() {
    MenuButtonPanel::Draw();
    mNotice.Draw();
}
