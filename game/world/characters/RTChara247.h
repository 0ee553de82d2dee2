#pragma once
// The character of place 6 who strolls between six spots of a row; called by the story it waits, then
// takes its post at (17, 5), and the step keeps it there on the next mornings.

#include "game/world/characters/RTCharaKit.h"

class RTChara247 : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

private:
    void QueueToPost(int firstStep, int waitFrames, int lastStep);
};
