// A new three-line message as the adventure's message window makes it: a fresh font drawer per message,
// the text measured, rasterised and written into its texture on the null backend (recording off).
// Messages rotate over a set of eight, so characters repeat across messages as they do in a script.
// NewMessage/Warm is the game's case (glyphs kept from earlier messages); NewMessage/Uncached empties
// the glyph cache before each message, which is what every message cost before the cache (the
// yardstick); the target is Warm under 0.15 ms. FontCreate is the part of a message spent opening the
// font at its cell size; Rasterise and Measure split the rest.

#include "engine/graphics/TovDirect3D.h"
#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/text/TovFontDrawer.h"
#include "engine/text/TovTextuerText.h"
#include "platform/gfx/Adapter.h"
#include "platform/gfx/NullDevice.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphCache.h"
#include "platform/text/ShiftJis.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Three lines of 22 full-width characters each (UTF-8 here, Shift-JIS when used).
const char* const kMessages[] = {
    "放課後の教室には誰もいなかった。窓の外では、\n"
    "野球部の掛け声が遠くに聞こえている。机の上に\n"
    "置かれた台本を手に取って、最初の頁を開いた。",
    "「文化祭まで、あと三週間しかないんだよ」と、\n"
    "部長は黒板に大きく日付を書きながら言った。皆\n"
    "の顔を見回すと、誰も目を合わせようとしない。",
    "廊下の突き当たりにある階段を上ると、屋上への\n"
    "扉が少しだけ開いていた。風が吹き込んできて、\n"
    "掲示板の貼り紙がぱたぱたと音を立てて揺れる。",
    "図書室の奥の棚で、古い写真の束を見つけた。そ\n"
    "こに写っているのは、今と同じ校舎と、知らない\n"
    "生徒たちの笑顔だった。裏には日付が書いてある。",
    "「小道具の準備は、もう終わったの？」と聞くと、\n"
    "彼女は首を横に振って、段ボールの山を指差した。\n"
    "まだ半分も手を付けていないらしい。仕方ない。",
    "夕焼けが校庭を赤く染めていく。帰り支度をする\n"
    "生徒たちの声が、少しずつ遠ざかっていった。僕\n"
    "はもう少しだけ、ここに残っていることにした。",
    "美術室の前を通りかかると、中から絵の具の匂い\n"
    "がした。覗いてみると、大きな背景の板に、誰か\n"
    "が一人で空の色を塗っているところだった。静か",
    "明日は朝から通し稽古だ。台詞を覚えていない者\n"
    "は、今夜中に何とかしておくように。先生はそう\n"
    "言い残して、職員室の方へ歩いていってしまった。",
};
constexpr int kMessageCount = static_cast<int>(std::size(kMessages));

std::vector<std::string> SjisMessages() {
    std::vector<std::string> out;
    for (const char* m : kMessages)
        out.push_back(platform::text::Utf8ToSjis(m));
    return out;
}

class HeadlessDevice {
public:
    HeadlessDevice() {
        mPreviousD3D = TovDirect3D::Install(&mD3D);
        mPreviousDevice = TovGraphicsDevice::Install(&mDevice);
        mD3D.SetAdapterFactory([] { return platform::gfx::CreateAdapter(platform::gfx::Backend::Null); });
        mOk = mDevice.Create(nullptr, 640, 480, 60, false, false, false, 2, true) == 0;
        if (mOk) {
            if (auto* null = dynamic_cast<platform::gfx::NullDevice*>(mDevice.GetDevice()))
                null->SetRecording(false);
        }
    }
    ~HeadlessDevice() {
        mDevice.Release();
        TovGraphicsDevice::Install(mPreviousDevice);
        TovDirect3D::Install(mPreviousD3D);
    }
    bool Ok() const { return mOk; }

private:
    TovDirect3D mD3D;
    TovGraphicsDevice mDevice;
    TovDirect3D* mPreviousD3D = nullptr;
    TovGraphicsDevice* mPreviousDevice = nullptr;
    bool mOk = false;
};

void NewMessage(benchmark::State& state, bool cached) {
    HeadlessDevice device;
    if (!device.Ok()) {
        state.SkipWithError("no device");
        return;
    }
    const int height = static_cast<int>(state.range(0));
    const auto messages = SjisMessages();
    auto& cache = platform::text::GlyphCache::Shared();
    cache.Clear();
    int next = 0;
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            cache.Clear();
            state.ResumeTiming();
        }
        TovFontDrawer drawer;
        if (drawer.SetTextAndFont(messages[next], height / 2, height, TovFontDrawer::kDefaultFaceName, 0xFFFFFFFFu) !=
            0) {
            state.SkipWithError("text failed");
            break;
        }
        benchmark::DoNotOptimize(drawer.GetPrimitiveCount());
        next = (next + 1) % kMessageCount;
    }
    state.counters["glyphs_kept"] = static_cast<double>(cache.Size());
}

void FontCreate(benchmark::State& state) {
    const int height = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto font = platform::text::Font::Create(height / 2, height, TovFontDrawer::kDefaultFaceName);
        benchmark::DoNotOptimize(font.get());
    }
}

void Rasterise(benchmark::State& state, bool cached) {
    const int height = static_cast<int>(state.range(0));
    auto font = platform::text::Font::Create(height / 2, height, TovFontDrawer::kDefaultFaceName);
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    const auto messages = SjisMessages();
    auto& cache = platform::text::GlyphCache::Shared();
    cache.Clear();
    std::vector<TovTextuerText::Line> lines;
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int next = 0;
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            cache.Clear();
            state.ResumeTiming();
        }
        TovTextuerText::MeasureText(*font, messages[next], lines, width);
        TovTextuerText::RasterizeGlyphs(*font, lines, width, 0xFFFFFFFFu, pixels);
        benchmark::DoNotOptimize(pixels.data());
        next = (next + 1) % kMessageCount;
    }
}

} // namespace

BENCHMARK_CAPTURE(NewMessage, Warm, true)->Arg(24)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NewMessage, Uncached, false)->Arg(24)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(FontCreate)->Arg(24)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Rasterise, Warm, true)->Arg(24)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Rasterise, Uncached, false)->Arg(24)->Arg(32)->Unit(benchmark::kMicrosecond);
