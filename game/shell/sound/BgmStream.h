#pragma once
// One music track as the music worker drives it, and the factory the worker makes its tracks with. The game
// uses streamed sound buffers (BgmBufferStreamFactory); tests hand in recording or paced streams.
// Threading: a stream is made, used and destroyed by the music worker alone (the main thread in stepped mode).

#include <memory>
#include <string>

class BgmStream {
public:
    virtual ~BgmStream() = default;
    // 0 on success; failures are logged by the sound layer.
    [[nodiscard]] virtual int Load(const std::string& name) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void SetLoop(bool loop) = 0;
    // Percent 0-100.
    virtual void SetVolume(int percent) = 0;
    // The file name of the last successful Load.
    virtual std::string GetName() const = 0;
};

class BgmStreamFactory {
public:
    virtual ~BgmStreamFactory() = default;
    virtual std::unique_ptr<BgmStream> Create() = 0;
};
