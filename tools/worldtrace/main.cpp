// worldtrace: plays days of a new game headlessly and prints what the map objects do, for reading a day
// by eye and for comparing runs.
//   worldtrace --seed S --days N [--ids 20,21] [--advance] [--data DIR]
// The game's files ("game_config.txt", "m00.map" ... "m19.map") are read from DIR (default: the current
// folder); the engine log goes to "worldtrace.log" in the folder the tool was started in. Each frame that
// changes an object's place, tile or step prints "frame id place x y step" (the clock frame the change
// happened in, the tile); each day's end prints "end D checksum" (the day index, FNV-1a of every object's
// saved record). --advance runs the days through the time-advance path instead of the frame tick. --help
// prints the usage and exits with 0; a wrong command line exits with 2, a data folder that cannot be
// entered with 1.

#include "engine/log/TovLog.h"
#include "engine/util/TovRandom.h"
#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/RTChara.h"
#include "game/world/SceneParameterStore.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: worldtrace --seed S --days N [--ids ID,ID...] [--advance] [--data DIR]\n"
                      "exit codes: 0 done, 1 the data folder cannot be entered, 2 wrong command line\n");
}

int Usage(const char* problem) {
    std::fprintf(stderr, "worldtrace: %s\n", problem);
    PrintUsage(stderr);
    return 2;
}

bool ParseNumber(const char* text, long min, long max, long& out) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || value < min || value > max) {
        return false;
    }
    out = value;
    return true;
}

bool ParseIds(const std::string& text, std::set<int>& ids) {
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t comma = text.find(',', at);
        const std::string word = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        long id = 0;
        if (!ParseNumber(word.c_str(), 0, 9999, id)) {
            return false;
        }
        ids.insert(static_cast<int>(id));
        if (comma == std::string::npos) {
            break;
        }
        at = comma + 1;
    }
    return true;
}

struct Options {
    std::uint32_t seed = 0;
    int days = 0;
    std::set<int> ids; // empty: every object
    bool advance = false;
    std::string data = ".";
};

struct Seen {
    int place;
    int x;
    int y;
    int step;
    bool operator==(const Seen&) const = default;
};

std::uint32_t Checksum(const GameState& game) {
    std::uint32_t hash = 2166136261u;
    if (const MapObjectRegistry* registry = game.GetRegistry()) {
        for (unsigned char byte : registry->Serialize()) {
            hash = (hash ^ byte) * 16777619u;
        }
    }
    return hash;
}

class Tracer {
public:
    Tracer(GameState& game, const Options& options) : mGame(game), mOptions(options) {}

    // Prints every traced object whose place, tile or step differs from what was seen last.
    void Report(int frame) {
        const MapObjectRegistry* registry = mGame.GetRegistry();
        if (registry == nullptr) {
            return;
        }
        const auto& objects = registry->GetObjects();
        mSeen.resize(objects.size(), Seen{-1, -1, -1, -1});
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const CharacterState& state = objects[i]->GetState();
            if (!mOptions.ids.empty() && mOptions.ids.count(state.id) == 0) {
                continue;
            }
            const Seen now{state.place, state.x / 16, state.y / 16, state.step};
            if (now == mSeen[i]) {
                continue;
            }
            mSeen[i] = now;
            std::printf("%d %d %d %d %d %d\n", frame, state.id, now.place, now.x, now.y, now.step);
        }
    }

private:
    GameState& mGame;
    const Options& mOptions;
    std::vector<Seen> mSeen;
};

int Run(const Options& options) {
    const std::filesystem::path log = std::filesystem::absolute("worldtrace.log");
    std::error_code error;
    std::filesystem::current_path(options.data, error);
    if (error) {
        std::fprintf(stderr, "worldtrace: cannot enter the data folder \"%s\": %s\n", options.data.c_str(),
                     error.message().c_str());
        return 1;
    }
    TovLog::SetFileName(log.string().c_str(), true);
    TovRandom::Seed(options.seed);

    GameState game;
    SceneParameterStore store;
    Tracer tracer(game, options);
    game.NewGame(1, "", "");
    int dayIndex = 0;
    for (int day = 0; day < options.days; ++day) {
        if (day > 0) {
            game.StartDay(dayIndex + 1);
            dayIndex = game.GetStateBlock().GetDayIndex();
        }
        tracer.Report(0);
        while (!game.GetClock().IsTimeUp()) {
            const int frame = game.GetClock().GetFrame();
            if (options.advance) {
                game.AdvanceTime(1, store);
            } else {
                game.Tick();
            }
            tracer.Report(frame);
        }
        std::printf("end %d %08x\n", dayIndex, Checksum(game));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    bool haveSeed = false;
    bool haveDays = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long value = 0;
        if (arg == "--help") {
            PrintUsage(stdout);
            return 0;
        }
        if (arg == "--seed" && hasValue) {
            if (!ParseNumber(argv[++i], 0, 0xFFFFFFFFL, value)) {
                return Usage("the seed is not a number in 0..4294967295");
            }
            options.seed = static_cast<std::uint32_t>(value);
            haveSeed = true;
        } else if (arg == "--days" && hasValue) {
            if (!ParseNumber(argv[++i], 1, 1000, value)) {
                return Usage("the number of days is not a number in 1..1000");
            }
            options.days = static_cast<int>(value);
            haveDays = true;
        } else if (arg == "--ids" && hasValue) {
            if (!ParseIds(argv[++i], options.ids)) {
                return Usage("the ids are not numbers separated by commas");
            }
        } else if (arg == "--data" && hasValue) {
            options.data = argv[++i];
        } else if (arg == "--advance") {
            options.advance = true;
        } else {
            return Usage(("unknown or incomplete option " + arg).c_str());
        }
    }
    if (!haveSeed || !haveDays) {
        return Usage("--seed and --days are required");
    }
    return Run(options);
}
