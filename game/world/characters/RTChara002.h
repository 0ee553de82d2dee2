#pragma once
// Classmate 2: paces a corridor of place 14 once its ADV starts it; when type 6 is a companion its talk
// offers the companion ADV of a classmate who has not joined yet.

#include "game/world/characters/ClassmateKit.h"

class RTChara002 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

    // The companion ADV of a classmate not yet joined, from the list that applies; -1 for none. A list of
    // one draws no random number.
    int PickCompanionEvent() const;
    // Called by the after-ADV rules: its place in the class of place 19.
    static void PlaceAt19(RTChara& object);
};
