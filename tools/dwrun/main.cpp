// dwrun: runs the game headless from an input script and prints what the run ended with.
//   dwrun [--seed N] [--data-dir DIR] [--input FILE] [--frames N] [--audio-out FILE.wav] [--gl]
//         [--settings FILE]   (a "system.dat" to start with, such as a record with unlocks)
//         [--scene N [--set KEY=VALUE]... [--policy NAME]]
// --scene N starts scene N as the main scene (its keys as the router writes them, then the --set values)
// and runs until it finishes; --policy plays it (tools/dwrun/policies), after the script's input.
//         [--adv N]   (starts a new game and plays "advNNNN.scr" at once instead of the logo)
//         [--reseed-daily] [--worker-thread] [--until-day N] [--autoplay SEED [--autoplay-load SLOT]]
// --reseed-daily re-seeds the game's generator from (seed, day index) at every day start; --worker-thread runs
// time progress on the game's own worker thread; --until-day N stops once day index N has started.
// --autoplay plays a whole game from the logo to an ending and back to the title (tools/dwrun/autoplay),
// its own choices from SEED; then the summary lines follow the report. --autoplay-load SLOT loads that
// slot on the title once instead of starting a new game.
// Output: "frames N", "scene ID", "checksum H", "state H" (saved state and map objects only), the parameter
// store as key=value, then "startup-ms X" (to the first title frame, or "none") and "peak-rss-kb N".
// Exit: 0 done, 1 the frame limit came first or SIGINT/SIGTERM stopped the run, 2 bad arguments or input,
// 3 the game could not start.

#include "engine/file/TovSafeWrite.h"
#include "engine/os/TovProgramFolder.h"
#include "game/app/HeadlessRunner.h"
#include "game/app/HeadlessScript.h"
#include "game/shell/GameRoot.h"
#include "game/shell/GameRoutine.h"
#include "game/world/GameState.h"
#include "game/world/SceneRequest.h"
#include "platform/os/StopRequest.h"
#include "platform/text/ShiftJis.h"
#include "tools/dwrun/autoplay/Autoplayer.h"
#include "tools/dwrun/policies/MinigamePolicy.h"
#include "tools/lib/PngFile.h"
#include "tools/lib/SoundWriter.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Arguments {
    HeadlessOptions runner;
    std::string input;
    std::string audioOut;
    std::string settings;
    int frames = HeadlessRunner::kDefaultFrameLimit;
    int scene = -1;
    std::vector<std::pair<std::string, std::string>> sets;
    std::string policy;
    int adv = -1;
    // The autoplayer's flags.
    bool autoplay = false;
    AutoplayOptions autoplayOptions;
};

// A whole game: far more frames than a scripted run.
constexpr int kAutoplayFrameLimit = 3000000;

void Usage() {
    std::fprintf(stderr, "usage: dwrun [--seed N] [--data-dir DIR] [--input FILE] [--frames N] "
                         "[--audio-out FILE.wav] [--gl] [--settings FILE] [--adv N]\n"
                         "       [--scene N [--set KEY=VALUE]... [--policy NAME]]\n"
                         "       [--reseed-daily] [--worker-thread] [--until-day N]\n"
                         "       [--autoplay SEED [--autoplay-load SLOT]]\n");
}

bool ParseNumber(const char* text, long long low, long long high, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 0);
    return end != text && *end == '\0' && out >= low && out <= high;
}

// The whole-game run's flags; true when argv[i] (and its value) was one.
bool ParseRunFlag(int argc, char** argv, int& i, HeadlessOptions& runner) {
    const std::string arg = argv[i];
    long long n = 0;
    if (arg == "--reseed-daily") {
        runner.reseedDaily = true;
    } else if (arg == "--worker-thread") {
        runner.workerThread = true;
    } else if (arg == "--until-day" && i + 1 < argc && ParseNumber(argv[i + 1], 0, 100000, n)) {
        runner.untilDay = static_cast<int>(n);
        ++i;
    } else {
        return false;
    }
    return true;
}

bool ParseArguments(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        if (ParseRunFlag(argc, argv, i, args.runner))
            continue;
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long long n = 0;
        if (arg == "--gl") {
            args.runner.gl = true;
        } else if (arg == "--seed" && hasValue && ParseNumber(argv[i + 1], 0, 0xFFFFFFFFll, n)) {
            args.runner.seed = static_cast<std::uint32_t>(n);
            ++i;
        } else if (arg == "--frames" && hasValue && ParseNumber(argv[i + 1], 1, 100000000, n)) {
            args.frames = static_cast<int>(n);
            ++i;
        } else if (arg == "--adv" && hasValue && ParseNumber(argv[i + 1], 0, 9999, n)) {
            args.adv = static_cast<int>(n);
            ++i;
        } else if (arg == "--data-dir" && hasValue) {
            args.runner.dataDir = argv[++i];
        } else if (arg == "--input" && hasValue) {
            args.input = argv[++i];
        } else if (arg == "--settings" && hasValue) {
            args.settings = argv[++i];
        } else if (arg == "--audio-out" && hasValue) {
            args.audioOut = argv[++i];
        } else if (arg == "--scene" && hasValue && ParseNumber(argv[i + 1], 0, 1000, n)) {
            args.scene = static_cast<int>(n);
            ++i;
        } else if (arg == "--set" && hasValue && std::strchr(argv[i + 1], '=') != nullptr && argv[i + 1][0] != '=') {
            const std::string pair = argv[++i];
            const std::size_t eq = pair.find('=');
            args.sets.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
        } else if (arg == "--policy" && hasValue) {
            args.policy = argv[++i];
        } else if (arg == "--autoplay" && hasValue && ParseNumber(argv[i + 1], 0, 0xFFFFFFFFll, n)) {
            args.autoplay = true;
            args.autoplayOptions.seed = static_cast<std::uint32_t>(n);
            ++i;
        } else if (arg == "--autoplay-load" && hasValue && ParseNumber(argv[i + 1], 0, 29, n)) {
            args.autoplayOptions.loadSlot = static_cast<int>(n);
            ++i;
        } else {
            std::fprintf(stderr, "dwrun: bad argument \"%s\"\n", arg.c_str());
            return false;
        }
    }
    if (args.autoplayOptions.loadSlot >= 0 && !args.autoplay) {
        std::fprintf(stderr, "dwrun: --autoplay-load needs --autoplay\n");
        return false;
    }
    if (args.autoplay && (args.scene >= 0 || args.adv >= 0)) {
        std::fprintf(stderr, "dwrun: --autoplay plays a whole game; no --scene or --adv with it\n");
        return false;
    }
    args.autoplayOptions.reseedDaily = args.runner.reseedDaily;
    if (args.scene < 0 && (!args.sets.empty() || !args.policy.empty())) {
        std::fprintf(stderr, "dwrun: --set and --policy need --scene\n");
        return false;
    }
    return true;
}

// Relative to the folder dwrun was started in (the run itself works inside the data folder).
std::string Absolute(const std::string& path) {
    return path.empty() ? path : fs::absolute(path).string();
}

void WriteShot(const std::string& file, const std::vector<std::uint32_t>& argb, unsigned width, unsigned height) {
    if (argb.empty()) {
        std::fprintf(stderr, "dwrun: no picture for \"%s\" (screenshots need --gl)\n", file.c_str());
        return;
    }
    std::vector<unsigned char> bgra;
    bgra.reserve(argb.size() * 4);
    for (const std::uint32_t pixel : argb)
        for (int b = 0; b < 4; ++b)
            bgra.push_back(static_cast<unsigned char>(pixel >> (8 * b)));
    std::string error;
    if (!WritePngBgra(file, width, height, bgra.data(), error))
        std::fprintf(stderr, "dwrun: %s: %s\n", file.c_str(), error.c_str());
}

// "startup-ms X" from the process start to the first title frame ("none" when the title never came), then
// "peak-rss-kb N", the peak resident memory (VmHWM) so far.
void PrintRunFigures(const HeadlessRunner& runner, std::chrono::steady_clock::time_point processStart) {
    if (const auto title = runner.GetFirstTitleTime()) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(*title - processStart).count();
        std::printf("startup-ms %lld\n", static_cast<long long>(ms));
    } else {
        std::printf("startup-ms none\n");
    }
    std::ifstream status("/proc/self/status");
    std::string line;
    long long peak = -1;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            peak = std::strtoll(line.c_str() + 6, nullptr, 10);
            break;
        }
    }
    if (peak >= 0)
        std::printf("peak-rss-kb %lld\n", peak);
    else
        std::printf("peak-rss-kb none\n");
}

} // namespace

int main(int argc, char** argv) {
    const auto processStart = std::chrono::steady_clock::now();
    if (argc == 2 && std::string(argv[1]) == "--help") {
        Usage();
        return 0;
    }
    Arguments args;
    if (!ParseArguments(argc, argv, args)) {
        Usage();
        return HeadlessRunner::kBadInput;
    }
    // SIGINT and SIGTERM end the run at its next frame with the usual report and exit code 1, so that a
    // timeout can stop a stuck run.
    platform::os::InstallStopSignals();
    HeadlessScript script;
    if (!args.input.empty()) {
        std::ifstream in(args.input, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "dwrun: cannot read \"%s\"\n", args.input.c_str());
            return HeadlessRunner::kBadInput;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<std::string> errors;
        if (!ParseHeadlessScript(text.str(), script, errors)) {
            for (const std::string& error : errors)
                std::fprintf(stderr, "%s\n", error.c_str());
            return HeadlessRunner::kBadInput;
        }
    }
    for (HeadlessEvent& event : script.events) {
        if (event.kind == HeadlessEvent::Kind::kShot)
            event.text = Absolute(event.text);
    }
    if (!args.settings.empty()) {
        std::ifstream in(args.settings, std::ios::binary);
        args.runner.settingsImage.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in || args.runner.settingsImage.empty()) {
            std::fprintf(stderr, "dwrun: cannot read \"%s\"\n", args.settings.c_str());
            return HeadlessRunner::kBadInput;
        }
    }
    if (args.runner.dataDir.empty())
        args.runner.dataDir = TovProgramFolder::GetFolder() + "../dist";
    args.runner.dataDir = Absolute(args.runner.dataDir);
    const std::string audioOut = Absolute(args.audioOut);
    args.runner.captureAudio = !audioOut.empty();

    HeadlessRunner runner(args.runner);
    runner.SetShotHandler(WriteShot);
    if (!runner.Start()) {
        std::fprintf(stderr, "dwrun: the game could not start\n");
        // As the game prints a box it cannot show: in the terminal's encoding, not the game's.
        for (const std::string& box : runner.GetMessageBoxes())
            std::fprintf(stderr, "dwrun: message box %s\n", platform::text::SjisToUtf8(box).c_str());
        return HeadlessRunner::kRootFailed;
    }
    // As the program does at its start: temporaries of saves a killed run left, before anything is saved.
    static_cast<void>(TovSweepSafeWriteLeftovers("data"));
    if (args.scene >= 0) {
        std::unique_ptr<MinigamePolicy> policy;
        if (!args.policy.empty()) {
            policy = CreateMinigamePolicy(args.policy);
            if (!policy) {
                std::fprintf(stderr, "dwrun: no policy \"%s\"\n", args.policy.c_str());
                return HeadlessRunner::kBadInput;
            }
        }
        if (!runner.StartScene(args.scene, args.sets)) {
            std::fprintf(stderr, "dwrun: no scene %d\n", args.scene);
            return HeadlessRunner::kBadInput;
        }
        if (policy)
            runner.SetFrameHook(PolicyDriver(runner, std::move(policy), runner.GetFrame()));
        if (script.until.kind == HeadlessUntil::Kind::kNone)
            script.until.kind = HeadlessUntil::Kind::kMainFinished;
    } else if (args.adv >= 0) {
        GameRoot& root = runner.GetRoot();
        root.GetGameState().NewGame(0, GameRoutine::kDefaultFirstName, GameRoutine::kDefaultLastName);
        root.GetParameters().Set(RoutineKey::kAdvFileNo, args.adv);
        root.GetRoutine().StartMainScene(SceneId::kAdv);
    }
    if (args.autoplay) {
        const int frameLimit = args.frames == HeadlessRunner::kDefaultFrameLimit ? kAutoplayFrameLimit : args.frames;
        Autoplayer autoplayer(runner, args.autoplayOptions);
        runner.SetDayStartHook([&autoplayer](int dayIndex) { autoplayer.OnDayStart(dayIndex); });
        while (!autoplayer.IsDone() && !runner.HasQuit() && !runner.IsStopRequested() &&
               runner.GetFrame() < frameLimit) {
            autoplayer.Step();
            runner.RunFrame();
        }
        std::fputs(runner.Report().c_str(), stdout);
        PrintRunFigures(runner, processStart);
        std::fputs(autoplayer.Summary().c_str(), stdout);
        return autoplayer.IsDone() || runner.IsStopRequested() ? HeadlessRunner::kDone : HeadlessRunner::kFrameLimit;
    }
    const int outcome = runner.RunScript(script, args.frames);
    std::fputs(runner.Report().c_str(), stdout);
    PrintRunFigures(runner, processStart);
    if (!audioOut.empty() &&
        !WriteBytesToFile(audioOut, BuildPcmWave(HeadlessRunner::kAudioChannels, HeadlessRunner::kAudioRate, 16,
                                                 Pcm16Bytes(runner.GetAudio()))))
        std::fprintf(stderr, "dwrun: cannot write \"%s\"\n", audioOut.c_str());
    return outcome;
}
