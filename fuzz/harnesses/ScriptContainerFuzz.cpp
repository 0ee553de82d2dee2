// A compiled-script container loaded from memory and every record walked to its stated length, as the
// interpreter reads them.

#include "engine/script/TovScriptFile.h"
#include "fuzz/FuzzHarnesses.h"
#include "fuzz/harnesses/FuzzSink.h"

FuzzVerdict FuzzScriptContainer(const std::uint8_t* data, std::size_t size) {
    TovScriptFile script;
    if (script.LoadFromMemory(data, size, "fuzz.scr") != TovScriptFile::kOk)
        return FuzzVerdict::kRefused;
    while (const int* record = script.NextRecord()) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(record);
        const std::int32_t length = TovScriptFile::ReadWord(record, 4);
        fuzz::Consume(TovScriptFile::ReadWord(record, 0));
        fuzz::Consume(bytes[length - 1]);
    }
    return FuzzVerdict::kAccepted;
}
