#pragma once
// Reads the arguments of one compiled record through its layout, never past the record's own
// length: a record too short for its fields is reported, texts stop at their field or record end,
// and index arguments are checked against the area they name.

#include <cstdint>
#include <string_view>

#include "game/adventure/AdvRecordFormat.h"

class AdvRecordReader {
public:
    AdvRecordReader(const unsigned char* record, const AdvRecordLayout& layout);

    // The record holds every fixed field of its layout.
    bool IsComplete() const { return mLength >= mLayout.fixedLength; }
    // Every index field lies in its area; else the name of the first area left.
    bool AreasOk(const char*& what) const;

    std::int32_t Int(int field) const;
    bool Flag(int field) const;
    // The text of a text field up to its NUL, its field end or the record end.
    std::string_view Text(int field) const;

private:
    const unsigned char* mRecord;
    const AdvRecordLayout& mLayout;
    std::uint32_t mLength;
};
