// A text data file ("#key value ..." records) read from a file, as every table of the game is, and every
// value of every record read back as both types.

#include <string>

#include "engine/data/TovDataFileParser.h"
#include "fuzz/FuzzHarnesses.h"
#include "fuzz/FuzzScratch.h"
#include "fuzz/harnesses/FuzzSink.h"

FuzzVerdict FuzzTextDataFile(const std::uint8_t* data, std::size_t size) {
    if (!fuzz::WriteScratchFile("fuzz.txt", data, size))
        return FuzzVerdict::kRefused;
    TovDataFileParser parser;
    if (parser.Load("fuzz.txt") != TovDataFileParser::kOk)
        return FuzzVerdict::kRefused;
    while (const TovDataFileRecord* record = parser.NextRecord()) {
        fuzz::Consume(record->GetKey().size(), record->GetLineCount());
        for (int i = 0; i < record->GetValueCount(); ++i) {
            fuzz::Consume(record->GetInt(i, 0));
            fuzz::Consume(record->GetString(i, "").size());
        }
        (void)parser.FindRecord(record->GetKey());
    }
    return FuzzVerdict::kAccepted;
}
