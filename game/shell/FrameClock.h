#pragma once
// Where the frame timer reads the wall clock and waits: the one place wall time enters the game. The
// system clock reads the platform's 64-bit monotonic millisecond clock; tests hand in a scripted one.
// Main thread only.

#include <cstdint>

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Milliseconds on a monotonic scale that does not wrap.
    virtual std::uint64_t NowMs() = 0;
    // Waits at least ms milliseconds.
    virtual void Sleep(std::uint32_t ms) = 0;
    // Gives up the rest of the time slice.
    virtual void Yield() = 0;
};

class SystemFrameClock final : public FrameClock {
public:
    std::uint64_t NowMs() override;
    void Sleep(std::uint32_t ms) override;
    void Yield() override;

    // The shared instance the timer uses when none is handed in.
    static SystemFrameClock& Instance();
};
