#pragma once
// Classmate 28: walks up and down its club room (place 6) and every 40 minutes goes to stand at (35, 13);
// its story makes it the hero's partner through a mail at 16:00 or a meeting at 17:00, moves it through the
// door of place 2 to place 11, and answers the partner poll when its talk event is 652.

#include "game/world/characters/ClassmateKit.h"

#include <string>

class RTChara028 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    std::string SpriteFile() override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
    bool Poll() override;

    // Its own given name, the text, and the given name of the classmate who sends it.
    static std::string MailText();

private:
    int TalkAtStep4() const;
    bool Type21AtStep1() const;

    RTChara* mType21Chara = nullptr; // the object of type 21, taken at the day start; not owned
    bool mGroupsComplete = false;    // group (3, 2) complete, taken at the day start
};
