/*
 * Reads typed arguments out of one compiled record through the layout's field offsets. Every read
 * is bounded by the record's own length word at byte 4, not by the layout. Int, Flag and Text give
 * 0, false or an empty view for a field that starts past that length. AreasOk reads index fields
 * through Int and checks them against the size of the area each one names.
 */
#include "game/adventure/AdvRecordReader.h"

#include <cstring>

#include "engine/script/TovScriptFile.h"

// The length comes from the record itself, so the record must be readable at least through that
// word before any layout check can run.
AdvRecordReader::AdvRecordReader(const unsigned char* record, const AdvRecordLayout& layout)
    : mRecord(record), mLayout(layout), mLength(static_cast<std::uint32_t>(TovScriptFile::ReadWord(record, 4))) {}

// Only Int fields that name an area are checked. `what` is set before each comparison, so on false
// it names the failing field's area.
bool AdvRecordReader::AreasOk(const char*& what) const {
    for (int k = 0; k < mLayout.fieldCount; ++k) {
        const AdvField& field = mLayout.fields[k];
        if (field.kind != AdvFieldKind::Int || field.area == AdvArea::None)
            continue;
        const std::int32_t value = Int(k);
        int limit = 0;
        switch (field.area) {
        case AdvArea::Object:
            limit = AdvLimits::kObjects;
            what = "object index";
            break;
        case AdvArea::IntVar:
            limit = AdvLimits::kIntVars;
            what = "int variable";
            break;
        case AdvArea::StringVar:
            limit = AdvLimits::kStringVars;
            what = "string variable";
            break;
        case AdvArea::Sound:
            limit = AdvLimits::kSoundNumbers;
            what = "sound number";
            break;
        case AdvArea::None:
            break;
        }
        // A field past the record end reads 0 through Int, so it passes any positive limit. A
        // limit of 10 accepts 0 to 9 and rejects 10 or -1.
        if (value < 0 || value >= limit)
            return false;
    }
    return true;
}

std::int32_t AdvRecordReader::Int(int field) const {
    const AdvField& f = mLayout.fields[field];
    // A word needs all 4 bytes inside the record: with mLength 12, offset 8 reads a word, while
    // offset 9 gives 0.
    return f.offset + 4u <= mLength ? TovScriptFile::ReadWord(mRecord, f.offset) : 0;
}

bool AdvRecordReader::Flag(int field) const {
    const AdvField& f = mLayout.fields[field];
    return f.offset < mLength && mRecord[f.offset] != 0;
}

std::string_view AdvRecordReader::Text(int field) const {
    const AdvField& f = mLayout.fields[field];
    if (f.offset >= mLength)
        return {};
    // Room runs to the record end and is cut to the field size only for Text fields. Example:
    // length 40, offset 20, size 8 gives room 8.
    std::size_t room = mLength - f.offset;
    if (f.kind == AdvFieldKind::Text && f.size < room)
        room = f.size;
    const auto* start = reinterpret_cast<const char*>(mRecord + f.offset);
    const void* nul = std::memchr(start, 0, room);
    // With no NUL the view spans the whole room and is not NUL-terminated.
    return {start, nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - start) : room};
}
