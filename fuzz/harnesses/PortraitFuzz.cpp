// A portrait definition file's text split by the data-file parser and read by the portrait reader, as the
// adventure scene reads "fcNNNa.txt". Every result must be one of the reader's numbers, and a portrait
// read whole must name its face picture.

#include <cstdlib>

#include "engine/data/TovDataFileParser.h"
#include "fuzz/FuzzHarnesses.h"
#include "game/adventure/AdvPortraitReader.h"

FuzzVerdict FuzzPortrait(const std::uint8_t* data, std::size_t size) {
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
    return result == AdvPortraitReader::kOk ? FuzzVerdict::kAccepted : FuzzVerdict::kRefused;
}
