#pragma once
// The end-of-day report's own button panels: the result menu and the end-of-day question.
// Main thread only.

#include "game/menus/MenuButtonPanel.h"
#include "game/menus/SaveFailedNotice.h"

class ResultMenuPanel : public MenuButtonPanel {
public:
    // Results: 1 character information, 2 mail history, 3 save, 4 end the day. The right button does
    // nothing here.
    enum Result { kCharaInfo = 1, kMailHistory = 2, kSave = 3, kEndDay = 4 };
    ResultMenuPanel(MouseCursor* cursor, MenuSounds* sounds);
};

class EndDayConfirmPanel : public MenuButtonPanel {
public:
    // Results: 1 yes, 2 no (also the right button).
    enum Result { kYes = 1, kNo = 2 };
    EndDayConfirmPanel(MouseCursor* cursor, MenuSounds* sounds);

    void Draw() override;
    // Shown after the end-of-day save failed, until the next answer.
    SaveFailedNotice& GetNotice() { return mNotice; }

private:
    SaveFailedNotice mNotice;
};
