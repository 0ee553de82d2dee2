#pragma once
// The game's music tracks: streamed sound buffers of the sound device, decoded while they play.

#include "game/shell/sound/BgmStream.h"

class BgmBufferStreamFactory : public BgmStreamFactory {
public:
    std::unique_ptr<BgmStream> Create() override;
};
