#pragma once
// The spawn file of one level of the fly-swatting game: the game length in seconds ("#time", the second
// record) and one record per fly (spawn frame, type 0-8, the type's arguments), in ascending spawn frame.
// The fly manager takes the records as their frame comes; a record out of order holds back the rest.
// A file that cannot be used leaves no records and the length 1200, logged. Main thread only.

#include <cstddef>
#include <string>
#include <vector>

struct FlySpawnRecord {
    int time = 0;
    int type = 0;
    std::vector<int> args;
};

class FlyData {
public:
    enum Result : int { kOk = 0, kCannotRead = 1, kNoHeader = 2, kBadLength = 3 };
    static constexpr int kDefaultLength = 1200;
    // The longest game whose frame count (length x 60) fits an int.
    static constexpr int kMaxLength = 35791394;

    // Reads the file (loose first, then the packs). Records of an unknown type are dropped, missing
    // arguments read as 0; both logged. On an error: no records, length 1200.
    [[nodiscard]] int Load(const char* fileName);
    // The same from text in memory; name is for log lines.
    [[nodiscard]] int Parse(const char* text, std::size_t size, const char* name);

    // Empties out, then copies the records due at this frame from the cursor on.
    void TakeDue(int frame, std::vector<FlySpawnRecord>& out);

    int GetLength() const { return length; }
    int GetRecordCount() const { return static_cast<int>(records.size()); }
    const std::vector<FlySpawnRecord>& GetRecords() const { return records; }
    std::size_t GetCursor() const { return cursor; }

private:
    class Reader;
    void Reset();

    std::vector<FlySpawnRecord> records;
    std::size_t cursor = 0;
    int length = kDefaultLength;
};
