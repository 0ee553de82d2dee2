#pragma once
// Reader of "FAF " frame lists: records of a DGF picture name (or "goto") with the time to show it
// in update steps (for "goto" the index of the record to continue with) and an x, y offset. The
// count and the names are checked against the data. The "goto" targets are the user's to check.

#include <cstddef>
#include <string>
#include <vector>

struct TovFrameListRecord {
    std::string name;
    int value = 0; // show time, or the record index of a "goto"
    int x = 0;
    int y = 0;
    bool IsGoto() const { return name == "goto"; }
};

class TovFrameListFile {
public:
    enum Result : int {
        kOk = 0,
        kReadFailed = 1,
        kNoFaf = 2,
        kNoFlam = 3,
        kBadData = 4, // a count or name that does not fit the data
    };
    static constexpr int kRecordSize = 48;

    [[nodiscard]] int Load(const char* name);
    // The same from bytes in memory; name only names the data in the log.
    [[nodiscard]] int LoadFromMemory(const unsigned char* data, std::size_t size, const char* name);
    void Clear() { mRecords.clear(); }

    const std::vector<TovFrameListRecord>& GetRecords() const { return mRecords; }
    int GetCount() const { return static_cast<int>(mRecords.size()); }

private:
    std::vector<TovFrameListRecord> mRecords;
};
