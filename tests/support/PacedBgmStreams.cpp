/*
 * Each stream the factory makes wraps a TovSoundBufferStream and passes every control call
 * straight to it. A load that succeeds also hands the stream to the shared pump. Destroying the
 * wrapper tells the pump to forget it, so the pump drops streams that no longer exist.
 */
#include "tests/support/PacedBgmStreams.h"

#include "engine/sound/TovSoundBufferStream.h"

namespace {

class PacedStream : public BgmStream {
public:
    explicit PacedStream(StreamPump& pump) : mPump(pump) {}
    ~PacedStream() override { mPump.Forget(mStream); }

    int Load(const std::string& name) override {
        const int result = mStream.Load(name.c_str());
        // Only a load that returns 0 is watched; a failed load leaves the pump untouched but still
        // returns its code.
        if (result == 0)
            mPump.Watch(mStream);
        return result;
    }
    void Play() override { mStream.Play(); }
    void Stop() override { mStream.Stop(); }
    void SetLoop(bool loop) override { mStream.SetLoop(loop); }
    void SetVolume(int percent) override { mStream.SetVolume(percent); }
    std::string GetName() const override { return mStream.GetName(); }

private:
    StreamPump& mPump;
    TovSoundBufferStream mStream;
};

} // namespace

std::unique_ptr<BgmStream> PacedBgmStreamFactory::Create() {
    return std::make_unique<PacedStream>(mPump);
}
