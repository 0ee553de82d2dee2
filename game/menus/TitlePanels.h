#pragma once
// The title's four button panels: the main menu, the level choice, the extras and the quit question.
// Main thread only.

#include "game/menus/MenuButtonPanel.h"

class SystemData;

class TitleMainMenuPanel : public MenuButtonPanel {
public:
    // Results: 1 new game, 2 load, 3 extras, 4 and 5 the two extra scripts, 6 quit.
    TitleMainMenuPanel(MouseCursor* cursor, MenuSounds* sounds, const SystemData* record);

protected:
    // Locked: only the extra script button; unlocked: all but the bonus script unless that is open too.
    bool OffersButton(int id) const override;

private:
    const SystemData* mRecord;
};

class TitleLevelPanel : public MenuButtonPanel {
public:
    // Results: 1 easy, 2 normal, 3 back.
    TitleLevelPanel(MouseCursor* cursor, MenuSounds* sounds);
};

class TitleExtrasPanel : public MenuButtonPanel {
public:
    // Results: 1 settings, 2 album, 3 recollection, 4 music, 5 back.
    TitleExtrasPanel(MouseCursor* cursor, MenuSounds* sounds);
};

class TitleQuitPanel : public MenuButtonPanel {
public:
    // Results: 1 quit, 2 stay.
    TitleQuitPanel(MouseCursor* cursor, MenuSounds* sounds);
};
