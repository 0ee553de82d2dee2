// rtview: shows a place of the school map as the real-time scene draws it and saves the picture.
//   rtview DATA_FOLDER OUT.png [--day N] [--place P] [--frames F] [--seed S] [--mail TEXT]... [--open]
//          [--null]
// In DATA_FOLDER (the built sample data) a new game is started with the seed, the day N is begun, the
// hero is put on the entry of place P, mails are posted, F frames run (with --open the notice is
// clicked once it waits), and the frame is written as a PNG. --null draws on the headless device
// (nothing to see; for timing and checks of the data).

#include "engine/file/TovPackFileLoader.h"
#include "engine/graphics/TovDirect3D.h"
#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/util/TovRandom.h"
#include "game/world/GameState.h"
#include "game/world/RTChara.h"
#include "platform/gfx/Adapter.h"
#include "tools/rtview/RtViewScene.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: rtview DATA_FOLDER OUT.png [--day N] [--place P] [--frames F] [--seed S]\n"
                         "              [--mail TEXT]... [--open] [--null]\n");
    return 2;
}

bool ParseInt(const char* text, int low, int high, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < low || v > high) {
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

struct Command {
    std::string data;
    std::string output;
    int day = 1;
    int place = 1;
    int seed = 4357;
    bool null = false;
    RtViewScene::Options options;
};

bool Parse(int argc, char** argv, Command& c) {
    if (argc < 3) {
        return false;
    }
    c.data = argv[1];
    c.output = std::filesystem::absolute(argv[2]).string();
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--open") {
            c.options.openFirstMail = true;
        } else if (a == "--null") {
            c.null = true;
        } else if (a == "--day" && hasValue) {
            if (!ParseInt(argv[++i], 1, 99, c.day))
                return false;
        } else if (a == "--place" && hasValue) {
            if (!ParseInt(argv[++i], 1, GameState::kPlaceCount - 1, c.place))
                return false;
        } else if (a == "--frames" && hasValue) {
            if (!ParseInt(argv[++i], 0, 1000000, c.options.frames))
                return false;
        } else if (a == "--seed" && hasValue) {
            if (!ParseInt(argv[++i], 0, 0x7FFFFFFF, c.seed))
                return false;
        } else if (a == "--mail" && hasValue) {
            c.options.mails.push_back(argv[++i]);
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Command c;
    if (!Parse(argc, argv, c)) {
        return Usage();
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::error_code ec;
    std::filesystem::current_path(c.data, ec);
    if (ec) {
        std::fprintf(stderr, "rtview: cannot enter %s: %s\n", c.data.c_str(), ec.message().c_str());
        return 1;
    }
    // The three packs the game registers; loose files beside them still win.
    for (const char* pack : {"event.dat", "std.dat", "etc.dat"}) {
        if (TovPackFileLoader::GetInstance().AddPackFile(pack) != TovPackFileLoader::kAddOk) {
            std::fprintf(stderr, "rtview: %s not registered; only loose files are read\n", pack);
        }
    }
    TovDirect3D d3d;
    TovGraphicsDevice device;
    TovDirect3D::Install(&d3d);
    TovGraphicsDevice::Install(&device);
    const platform::gfx::Backend backend = c.null ? platform::gfx::Backend::Null : platform::gfx::Backend::OpenGL;
    d3d.SetAdapterFactory([backend] { return platform::gfx::CreateAdapter(backend); });
    if (device.Create(nullptr, 640, 480, 60, false, false, false, 2, true) != 0) {
        std::fprintf(stderr, "rtview: no graphics device\n");
        return 1;
    }
    device.ApplyScreenTransforms();

    int result = 0;
    {
        TovRandom::Seed(static_cast<std::uint32_t>(c.seed));
        GameState game;
        // "山田" "太郎", the default hero names.
        game.NewGame(1, "\x8E\x52\x93\x63", "\x91\xBE\x98\x59");
        if (c.day > 1) {
            game.StartDay(c.day - 1);
        }
        if (game.GetHero() == nullptr) {
            std::fprintf(stderr, "rtview: the data made no hero\n");
            result = 1;
        } else {
            game.MoveToPlace(game.GetHero(), c.place, true);
            RtViewScene scene(game);
            if (scene.Init(c.options, game.GetHero()) != 0) {
                std::fprintf(stderr, "rtview: place %d cannot be shown\n", c.place);
                result = 1;
            } else {
                scene.Run();
                scene.DrawFrame();
                std::string error;
                if (!c.null && !WriteBackBufferPng(c.output, error)) {
                    std::fprintf(stderr, "rtview: %s\n", error.c_str());
                    result = 1;
                }
            }
        }
    }
    device.Release();
    TovGraphicsDevice::Install(nullptr);
    TovDirect3D::Install(nullptr);
    return result;
}
