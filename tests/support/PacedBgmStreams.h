#pragma once
// Real music tracks (streamed sound buffers) that a StreamPump keeps in pace from their load to their drop,
// for music recorded on the pumped mixer with a stepped BgmPlayer. Main thread only.

#include "game/shell/sound/BgmStream.h"
#include "tests/support/SoundFixture.h"

class PacedBgmStreamFactory : public BgmStreamFactory {
public:
    explicit PacedBgmStreamFactory(StreamPump& pump) : mPump(pump) {}
    std::unique_ptr<BgmStream> Create() override;

private:
    StreamPump& mPump;
};
