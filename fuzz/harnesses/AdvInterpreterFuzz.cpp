// A record stream wrapped in a compiled-script container and run through the adventure system for a
// bounded number of frames, with the recording host standing in for the game.

#include <string>
#include <vector>

#include "fuzz/FuzzHarnesses.h"
#include "game/adventure/AdvSystem.h"
#include "tests/support/RecordingAdvHost.h"
#include "tools/lib/ScrWriter.h"

FuzzVerdict FuzzAdvInterpreter(const std::uint8_t* data, std::size_t size) {
    std::vector<unsigned char> stream(data, data + size);
    std::uint32_t count = 0;
    std::string error;
    if (!ScrWriter::CountRecords(stream, count, error))
        return FuzzVerdict::kRefused; // the container reader refuses such a body before the interpreter sees it
    RecordingAdvHost host;
    host.AddScriptBytes("fuzz.scr", stream);
    host.params.SetString("ADVScene::LoadScriptName", "fuzz.scr");
    host.choicePick = 0;
    host.itemPick = 1;
    AdvSystem system(host, host, host);
    system.Init();
    for (int frame = 0; frame < 200; ++frame) {
        host.left = (frame % 3) == 0;
        if (system.Execute())
            break;
        host.NextFrame();
        host.lines.clear();
    }
    return FuzzVerdict::kAccepted;
}
