#pragma once
// Classmate 6: sits down in place 2 at set times; after its ADVs it goes on outings to place 7, runs off
// when the hero comes within three tiles while it waits there, and roams places 13 and 7 later on.

#include "game/world/characters/ClassmateKit.h"

class RTChara006 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

private:
    void SitDown();
    void Outing();
    void WayHome();
    bool FleeFromHero();
    void QueueWideWalk();
    RTChara* HeroChara() const;

    RTChara* mHeroChara = nullptr; // the hero's object, taken at the day start; not owned
};
