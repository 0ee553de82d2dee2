// Adventure scene frames: the real adventure scene of the game on the built sample data, playing a small
// script that keeps two portraits up, a three-line message in the framed window (shown at once, moved on by
// automatic advance) and a 120-frame picture transition on the background running nearly all the time (a
// cross-fade, a wipe and a page turn in turn). One task pass (update and draw of the whole scene, cursor and
// screen filter) per iteration on the null backend, draw recording off; the figure averages whole cycles,
// so it includes the picture loads and the new messages. Target: under 1 ms a frame.

#include "engine/task/TovTaskManager.h"
#include "game/app/HeadlessRunner.h"
#include "game/shell/GameRoot.h"
#include "game/shell/GameRoutine.h"
#include "game/world/GameState.h"
#include "game/world/SceneRequest.h"
#include "tools/lib/ScrWriter.h"
#include "tools/lib/ScriptCompiler.h"

#include "bench/SampleGameRun.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kScript = 9000;
constexpr int kWarmFrames = 30;

const char* const kSource = R"(MessageFramePicture "mwframe.dgf"
LoadPicture 9 "e015a.dgf"
Transition 9 0 0
LoadPortrait 1 "fc020a.txt"
Move 1 0 40 100 0
Transition 1 0 0
LoadPortrait 2 "fc021a.txt"
Move 2 0 344 100 0
Transition 2 0 0
MessageFrame 1
Label loop
LoadPicture 9 "e043a.dgf"
Transition 9 0 120
Message 1 1 1 "" "先生" "放課後の教室には誰もいなかった。窓の外では、\n野球部の掛け声が遠くに聞こえている。机の上に\n置かれた台本を手に取って、最初の頁を開いた。"
Message 1 2 1 "" "部長" "「文化祭まで、あと三週間しかないんだよ」と、\n部長は黒板に大きく日付を書きながら言った。皆\nの顔を見回すと、誰も目を合わせようとしない。"
LoadPicture 9 "e028a.dgf"
Transition 9 1 120
Message 1 1 1 "" "先生" "廊下の突き当たりにある階段を上ると、屋上への\n扉が少しだけ開いていた。風が吹き込んできて、\n掲示板の貼り紙がぱたぱたと音を立てて揺れる。"
Message 1 2 1 "" "部長" "図書室の奥の棚で、古い写真の束を見つけた。そ\nこに写っているのは、今と同じ校舎と、知らない\n生徒たちの笑顔だった。裏には日付が書いてある。"
LoadPicture 9 "e015a.dgf"
Transition 9 5 120
Message 1 1 1 "" "先生" "夕焼けが校庭を赤く染めていく。帰り支度をする\n生徒たちの声が、少しずつ遠ざかっていった。僕\nはもう少しだけ、ここに残っていることにした。"
Message 1 2 1 "" "部長" "明日は朝から通し稽古だ。台詞を覚えていない者\nは、今夜中に何とかしておくように。先生はそう\n言い残して、職員室の方へ歩いていってしまった。"
Goto loop
End
)";

bool CompiledScript(std::vector<unsigned char>& container, std::string& error) {
    std::vector<unsigned char> stream;
    std::vector<ScriptDiagnostic> diagnostics;
    if (!ScriptCompiler::Compile(kSource, "bench.txt", stream, diagnostics)) {
        error = diagnostics.empty() ? "does not compile" : diagnostics.front().Format();
        return false;
    }
    return ScrWriter::Build(stream, container, error);
}

void BM_AdvSceneFrame(benchmark::State& state) {
    SampleRunFolder folder;
    std::vector<unsigned char> script;
    std::string error;
    if (!CompiledScript(script, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    folder.Write("adv" + std::to_string(kScript) + ".scr", script);
    if (!folder.Ok()) {
        state.SkipWithError("no sample data: build the sample-data target first");
        return;
    }
    HeadlessOptions options;
    options.dataDir = folder.Path();
    HeadlessRunner runner(options);
    if (!runner.Start()) {
        state.SkipWithError("the game did not start");
        return;
    }
    GameRoot& root = runner.GetRoot();
    root.GetSystemData().SetAutoAdvance(true);
    root.GetGameState().NewGame(0, GameRoutine::kDefaultFirstName, GameRoutine::kDefaultLastName);
    root.GetParameters().Set(RoutineKey::kAdvFileNo, kScript);
    root.GetRoutine().StartMainScene(SceneId::kAdv);
    for (int i = 0; i < kWarmFrames; ++i)
        runner.RunFrame();
    TimeFramePasses(state);
    state.counters["adv_scene_at_end"] = runner.GetMainSceneId() == SceneId::kAdv ? 1 : 0;
}

} // namespace

BENCHMARK(BM_AdvSceneFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
