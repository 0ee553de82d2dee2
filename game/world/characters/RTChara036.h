#pragma once
// Classmate 36: stands in place 1; its story runs through places 19, 16, 4, 11 and 15, makes it the hero's
// partner by a mail at 14:55 or a meeting at 15:00, and lets the story rules start and end its accompanying
// the hero.

#include "game/world/characters/ClassmateKit.h"

#include <string>

class RTChara036 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    std::string SpriteFile() override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

    // Parameter 9 is 3, ADV 616 played, and the groups (1, 2) and (2, 2) each have a companion.
    bool IsMeetReady() const;
    // Called by the story rules when the character starts accompanying the hero.
    static void StartAccompanying(RTChara& object);
    // After an ADV in which it does not start accompanying the hero: back to place 19 after the wait.
    static void ReturnToPlace19(RTChara& object, int frames);
    // Its own given name and the text.
    static std::string MailText();

private:
    void Stroll(int x, int y);
};
