#pragma once
// Off the maps until the story places it in place 4 (ADV 629) or place 14 (ADV 817), where it follows
// the hero. The hero pointer is taken afresh every morning and never saved.

#include "game/world/characters/RTCharaKit.h"

class RTChara338 : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

    RTChara* HeroChara() const { return mHeroChara; }

private:
    RTChara* mHeroChara = nullptr; // not owned
};
