#pragma once
// A line of three in place 1 (row 49, columns 62 to 64) that moves up and walks a circuit, rebuilt from
// the record every morning.

#include "game/world/characters/RTCharaKit.h"

class RTChara163 : public RTCharaKit {
public:
    static constexpr int kWords = 3;
    // Record: position (0, 1 or 2), speed while walking, offset.
    static void Setup(RTChara& object, std::span<const int> words);

    void BeginDay(int dayIndex) override;
    void Think() override;

protected:
    // The circuit; `talking` adds the step and icon changes of the member one can talk to.
    void QueueCircuit(bool talking);
};
