#pragma once
// Classmate 22: arrives later in the story; walks between nine spots of place 19 with pauses, switches to
// place 17 or 7 in the evening when it accompanies the hero, and can follow the hero. It has no answer to
// the festival-eve return.

#include "game/world/characters/ClassmateKit.h"

class RTChara022 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

    // Called by the story rules when the character (or type 36, which ends the same way) stops
    // accompanying the hero.
    static void StopAccompanying(RTChara& object);
    // The daily placement into place 17.
    static void PlaceAt17(RTChara& object);

private:
    void ThinkAtStep6();

    RTChara* mHeroChara = nullptr; // the hero's object, taken at every message; not owned
};
