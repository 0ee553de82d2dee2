/*
 * Adapts the engine's streamed sound buffer to the BgmStream interface by forwarding each call
 * unchanged.
 */
#include "game/shell/sound/BgmBufferStreamFactory.h"

#include "engine/sound/TovSoundBufferStream.h"

namespace {

class BufferStream : public BgmStream {
public:
    int Load(const std::string& name) override { return mStream.Load(name.c_str()); }
    void Play() override { mStream.Play(); }
    void Stop() override { mStream.Stop(); }
    void SetLoop(bool loop) override { mStream.SetLoop(loop); }
    void SetVolume(int percent) override { mStream.SetVolume(percent); }
    std::string GetName() const override { return mStream.GetName(); }

private:
    TovSoundBufferStream mStream;
};

} // namespace

// Each call makes a new, independent stream, and ownership passes to the caller.
std::unique_ptr<BgmStream> BgmBufferStreamFactory::Create() {
    return std::make_unique<BufferStream>();
}
