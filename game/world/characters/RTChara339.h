#pragma once
// Off the maps until the story stands it in place 11 (ADV 859); it paces by (17, 32) until ADV 863 sends
// it to (18, 33) and on to (6, 6), after a pause that is shorter the further it stood from (18, 33).
// Places 4 and 14 as for type 338. The hero pointer is taken afresh every morning and never saved.

#include "game/world/characters/RTCharaKit.h"

class RTChara339 : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

    RTChara* HeroChara() const { return mHeroChara; }

private:
    void QueueWalkOff(int waitFrames);

    RTChara* mHeroChara = nullptr; // not owned
};
