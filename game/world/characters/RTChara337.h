#pragma once
// The character posted in place 11 on (18, 31): from 16:00, once ADV 624 was played, it walks a round of
// four corners until 17:00, then returns to its post; the story moves it to places 4, 14 and 15, where it
// may follow the hero. The hero pointer is taken afresh every morning and never saved.

#include "game/world/characters/RTCharaKit.h"

class RTChara337 : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

    RTChara* HeroChara() const { return mHeroChara; }

private:
    RTChara* mHeroChara = nullptr; // not owned
};
