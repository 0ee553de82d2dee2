#pragma once
// Classmate 25: moves between places 8, 10, 16, 4, 9, 18 and 11 as its story goes on, wandering where it
// stands; an excursion story (messages 964 to 971) takes it to the room of the hour and back to the step it
// had, kept in parameter 403 so that a load in between brings it back too.

#include "game/world/characters/ClassmateKit.h"

class RTChara025 : public ClassmateKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

    // The daily placements of the story rules.
    static void PlaceAt10(RTChara& object);
    static void PlaceAt11(RTChara& object);
    // Place 2 in the half hours from 14:00, 15:00, 16:00 and 17:00, place 13 in the others.
    static int WhichRoom(int frame);

private:
    void Wander();
    void WanderInRoom();

    bool mGroupsComplete = false; // group (3, 2) complete, taken after every message
};
