// Damaged scripts of every record type with random argument bytes and lengths: each script ends, or is
// still held by a wait of a number of frames (a random Wait may be long), and no read leaves a record
// (run under the address sanitizer to show that).

#include <random>

#include "game/adventure/AdvWait.h"
#include "tests/game/adventure/AdvTestSupport.h"
#include "tools/lib/ScrWriter.h"

TEST(AdvRandomScripts, RandomRecordsEndOrWaitForFrames) {
    static const int kOpcodes[] = {0,   1,   2,   3,   4,   6,   7,   8,   100, 101, 102, 103, 104,
                                   105, 106, 107, 108, 200, 201, 202, 203, 204, 300, 301, 302, 303,
                                   305, 400, 401, 402, 403, 500, 502, 503, 600, 601, 602, 603, 604,
                                   700, 701, 702, 703, 800, 801, 802, 803, 805, 806, 901, 903, 999};
    std::mt19937 random(20261214);
    int ended = 0;
    for (int script = 0; script < 1500; ++script) {
        std::vector<unsigned char> stream;
        const int records = static_cast<int>(random() % 10);
        for (int r = 0; r < records; ++r) {
            const int opcode = kOpcodes[random() % std::size(kOpcodes)];
            std::size_t length = random() % 40;
            if (opcode == 701 && random() % 2 == 0)
                length = 1284 + random() % 8;
            if (opcode == 603 && random() % 2 == 0)
                length = 264 + random() % 8;
            std::vector<unsigned char> args(length);
            for (unsigned char& b : args)
                b = static_cast<unsigned char>(random() % 4 == 0 ? random() : random() % 12);
            ScrWriter::AppendRecord(stream, opcode, args);
        }
        RecordingAdvHost host;
        host.AddScriptBytes("t.scr", stream);
        host.params.SetString("ADVScene::LoadScriptName", "t.scr");
        host.choicePick = 0;
        host.itemPick = 1;
        host.complete = true;
        AdvSystem system(host, host, host);
        system.Init();
        bool done = false;
        for (int frame = 0; frame < 300 && !done; ++frame) {
            host.left = frame % 2 == 0;
            done = system.Execute();
            host.NextFrame();
            host.lines.clear();
        }
        if (done) {
            ++ended;
            continue;
        }
        // Clicks, picks and pages were all given: only a long frame wait may still hold the script.
        SCOPED_TRACE("script " + std::to_string(script));
        const std::vector<const AdvWait*> open = system.GetOpenWaits();
        ASSERT_FALSE(open.empty()) << "neither ended nor waiting";
        for (const AdvWait* wait : open) {
            const auto* frames = dynamic_cast<const AdvFrameWait*>(wait);
            ASSERT_NE(frames, nullptr) << "held by a wait that the given input should have ended";
            EXPECT_GT(frames->GetFramesLeft(), 0);
        }
    }
    EXPECT_GT(ended, 1000) << "most random scripts end at a damaged record or their end";
}
