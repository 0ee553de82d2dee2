#include "game/adventure/AdvPortraitReader.h"

#include "engine/data/TovDataFileParser.h"

namespace {

// Reads the complete triples of `record` into `list` (replacing it); a trailing part triple is
// ignored. The error numbers are those of the record's kind.
int ReadTriples(const TovDataFileRecord& record, std::vector<AdvPortraitSprite>& list, int xError, int yError,
                int fileError) {
    list.clear();
    const int count = record.GetValueCount() / 3;
    for (int i = 0; i < count; ++i) {
        AdvPortraitSprite sprite;
        const TovDataFileValue* x = record.GetValue(3 * i);
        const TovDataFileValue* y = record.GetValue(3 * i + 1);
        const TovDataFileValue* file = record.GetValue(3 * i + 2);
        if (x == nullptr || !x->GetInt(sprite.x))
            return xError;
        if (y == nullptr || !y->GetInt(sprite.y))
            return yError;
        if (file == nullptr || !file->GetString(sprite.file))
            return fileError;
        list.push_back(std::move(sprite));
    }
    return AdvPortraitReader::kOk;
}

// The parser closes every text with one more record, keyless when the text ended without one (an
// empty file): that is no record at all.
const TovDataFileRecord* Next(TovDataFileParser& parser) {
    const TovDataFileRecord* record = parser.NextRecord();
    return record != nullptr && !record->GetKey().empty() ? record : nullptr;
}

} // namespace

int AdvPortraitReader::Read(TovDataFileParser& parser, AdvPortraitDefinition& out) {
    out = AdvPortraitDefinition{};
    parser.ResetCursor();
    const TovDataFileRecord* first = Next(parser);
    if (first == nullptr)
        return kNoFirstRecord;
    if (first->GetKey() != "#type")
        return kFirstNotType;
    const TovDataFileRecord* second = Next(parser);
    if (second == nullptr)
        return kNoSecondRecord;
    if (second->GetKey() != "#file")
        return kSecondNotFile;
    const TovDataFileValue* face = second->GetValue(0);
    std::string faceName;
    if (face == nullptr || !face->GetString(faceName) || faceName.empty())
        return kFileNotText;
    out.face = faceName;
    while (const TovDataFileRecord* record = parser.NextRecord()) {
        int result = kOk;
        if (record->GetKey() == "#eye")
            result = ReadTriples(*record, out.eyes, kEyeX, kEyeY, kEyeFile);
        else if (record->GetKey() == "#voice")
            result = ReadTriples(*record, out.lips, kNoSecondRecord, kSecondNotFile, kFileNotText);
        if (result != kOk)
            return result;
    }
    return kOk;
}

int AdvPortraitReader::ReadFile(const std::string& file, AdvPortraitDefinition& out) {
    out = AdvPortraitDefinition{};
    TovDataFileParser parser;
    if (parser.Load(file.c_str()) != TovDataFileParser::kOk)
        return kUnreadable;
    return Read(parser, out);
}
