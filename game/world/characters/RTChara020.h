#pragma once
// Classmate 20: sits on the bench of place 11 (the object of type 454) and, as its story goes on, spends
// afternoons wandering places 16, 13 and 18, accompanies the hero, or follows the hero about.

#include "game/world/characters/ClassmateKit.h"

class RTChara020 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
    void OnAdvFinished() override;

    // Takes the bench: its phase word := 1 and the walk onto it.
    void TakeSeat();
    // Called by the story rules when the character stops accompanying the hero.
    static void StopAccompanying(RTChara& object);

private:
    void Wander();
    void QueueWalkAndPause(int x, int y);
    void Tail();
    RTChara* HeroChara() const;

    RTChara* mHeroChara = nullptr; // the hero's object, taken at the day start; not owned
};
