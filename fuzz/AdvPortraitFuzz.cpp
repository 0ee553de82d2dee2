// libFuzzer entry: the input is the text of a portrait definition file, split by the data-file
// parser and read by the portrait reader. Any crash or out-of-bounds read is a finding; every
// result must be one of the reader's numbers.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/data/TovDataFileParser.h"
#include "game/adventure/AdvPortraitReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TovDataFileParser parser;
    parser.Parse(reinterpret_cast<const char*>(data), size);
    AdvPortraitDefinition portrait;
    const int result = AdvPortraitReader::Read(parser, portrait);
    switch (result) {
    case AdvPortraitReader::kOk:
    case AdvPortraitReader::kNoFirstRecord:
    case AdvPortraitReader::kFirstNotType:
    case AdvPortraitReader::kNoSecondRecord:
    case AdvPortraitReader::kSecondNotFile:
    case AdvPortraitReader::kFileNotText:
    case AdvPortraitReader::kEyeX:
    case AdvPortraitReader::kEyeY:
    case AdvPortraitReader::kEyeFile:
        break;
    default:
        std::abort();
    }
    if (result == AdvPortraitReader::kOk && portrait.face.empty())
        std::abort();
    return 0;
}
