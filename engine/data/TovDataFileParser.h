#pragma once
// Reader of the game's text data files: a "#" word opens a record and the words after it, up
// to the next "#" word, are its values. Words are split at blanks, tabs, line ends and commas;
// ";" starts a comment to the end of the line; a Shift-JIS pair is never split.
// Threading: one parser per thread.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/TovDataFileRecord.h"

class TovDataFileParser {
public:
    enum Result : int { kOk = 0, kCannotRead = 1 };

    TovDataFileParser() = default;
    virtual ~TovDataFileParser() = default;
    TovDataFileParser(const TovDataFileParser&) = delete;
    TovDataFileParser& operator=(const TovDataFileParser&) = delete;

    // Reads `fileName` (loose file first, then the pack archives) and splits it into records.
    [[nodiscard]] int Load(const char* fileName);
    // Splits text already in memory; the text ends at `size` bytes or at its first 0 byte.
    void Parse(const char* text, std::size_t size);

    // The record at the cursor, advancing it; null after the last record.
    TovDataFileRecord* NextRecord();
    // The first record whose key equals `key` exactly; null when none.
    TovDataFileRecord* FindRecord(const std::string& key) const;
    void Clear();

    int GetRecordCount() const { return static_cast<int>(mRecords.size()); }
    void ResetCursor() { mCursor = 0; }

    // How a value word is read: a number when it starts with a digit or "-" ("0x" words in
    // hexadecimal, others by the C library's decimal rule), else text.
    static TovDataFileValue ParseValue(const std::string& word);

private:
    std::vector<std::unique_ptr<TovDataFileRecord>> mRecords;
    std::size_t mCursor = 0;
};
