#pragma once
// The character seated in place 12; the story sends it to a post in place 6 (ADV 877) and back (ADV
// 917), and its step keeps where it stands on the next mornings.

#include "game/world/characters/RTCharaKit.h"

class RTChara280 : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
};
