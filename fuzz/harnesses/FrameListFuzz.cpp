// A FAF frame list read from memory and its records read back.

#include "engine/sprite/TovFrameListFile.h"
#include "fuzz/FuzzHarnesses.h"
#include "fuzz/harnesses/FuzzSink.h"

FuzzVerdict FuzzFrameList(const std::uint8_t* data, std::size_t size) {
    TovFrameListFile list;
    if (list.LoadFromMemory(data, size, "fuzz.faf") != TovFrameListFile::kOk)
        return FuzzVerdict::kRefused;
    for (const TovFrameListRecord& record : list.GetRecords())
        fuzz::Consume(record.name.size(), record.value, record.x, record.y);
    return FuzzVerdict::kAccepted;
}
