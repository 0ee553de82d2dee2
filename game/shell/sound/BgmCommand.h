#pragma once
// The music commands the main thread posts to the music worker. Each is owned by exactly one holder at a
// time (the poster, then the queue, then the worker), so nothing about a command is shared between threads.

#include <cstdint>
#include <string>

class BgmCommand {
public:
    enum : std::int32_t { kPlay = 0, kStop = 1, kResume = 2, kCrossFade = 3, kVolume = 4 };

    virtual ~BgmCommand() = default;
    virtual std::int32_t Kind() const = 0;
};

class BgmPlayCommand : public BgmCommand {
public:
    BgmPlayCommand(std::string name, bool loop) : name(std::move(name)), loop(loop) {}
    std::int32_t Kind() const override { return kPlay; }

    std::string name;
    bool loop;
};

class BgmStopCommand : public BgmCommand {
public:
    std::int32_t Kind() const override { return kStop; }
};

class BgmResumeCommand : public BgmCommand {
public:
    std::int32_t Kind() const override { return kResume; }
};

class BgmCrossFadeCommand : public BgmCommand {
public:
    BgmCrossFadeCommand(std::int32_t frames, std::string name) : frames(frames), name(std::move(name)) {}
    std::int32_t Kind() const override { return kCrossFade; }

    std::int32_t frames;
    std::string name; // empty: fade the current track out
};

class BgmVolumeCommand : public BgmCommand {
public:
    explicit BgmVolumeCommand(std::int32_t volume) : volume(volume) {}
    std::int32_t Kind() const override { return kVolume; }

    std::int32_t volume;
};
