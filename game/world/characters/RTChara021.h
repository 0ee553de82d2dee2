#pragma once
// Classmate 21: sits in place 11; its story stage lives in parameter 48. At 15:00 it may tour three
// objects of places 7, 2 and 13, disappearing into each for ten minutes; it can become the hero's partner
// and, on a second play of one ADV, gets hurt and sends a mail.

#include "game/world/characters/ClassmateKit.h"

#include <optional>

class RTChara021 : public ClassmateKit {
public:
    static constexpr int kStageParam = 48;

    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;
    bool Poll() override;
    void OnAdvFinished() override;

    // Called by the story rules when the character stops accompanying the hero.
    static void StopAccompanying(RTChara& object);
    // Step number is 1 (read by another classmate's talk event).
    static bool IsStep1(const RTChara& object);

private:
    void Visit(int coordinate, bool alongX, int object, int nextPlace);
    void WayBack();
    // The talk of step 1 by story stage; nothing when no row of the stage applies.
    std::optional<int> TalkByStage() const;
    int TalkAtStep1() const;
};
