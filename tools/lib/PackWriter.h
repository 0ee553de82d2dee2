#pragma once
// Builds PACK archives for fixtures and the sample data: entries keep the order they were
// added in, names are stored lowered (Shift-JIS pairs kept), and each record names the hash
// bucket the game's loader looks the name up in.

#include <cstdint>
#include <string>
#include <vector>

class PackWriter {
public:
    enum Result : int { kOk = 0, kBadName = 1, kDuplicate = 2, kTooLarge = 3, kCannotWrite = 4 };

    static constexpr std::size_t kMaxNameLength = 15; // 16 bytes with the terminating 0

    // Adds an entry; the name is lowered first. Empty names, names with a folder separator,
    // names over 15 bytes and names already added are refused.
    [[nodiscard]] Result Add(const std::string& name, std::vector<unsigned char> data);
    // Bucket count of the archive; 0 (the default) picks the first prime not below the entry count.
    void SetBucketCount(std::uint32_t buckets) { mBucketCount = buckets; }
    std::uint32_t BucketCount() const;

    // The archive's bytes: header, directory, then every entry's data in order.
    [[nodiscard]] Result Build(std::vector<unsigned char>& out) const;
    [[nodiscard]] Result WriteFile(const std::string& path) const;

    const std::string& LastError() const { return mError; }

private:
    struct Entry {
        std::string name;
        std::vector<unsigned char> data;
    };
    std::vector<Entry> mEntries;
    std::uint32_t mBucketCount = 0;
    mutable std::string mError;
};
