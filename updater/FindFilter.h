#pragma once
// Decides which entries of a folder listing a FileFinder keeps; this default keeps every entry.

#include <string>

// Kinds of a listed entry, judged without following links.
inline constexpr int kEntryFile = 0;   // a regular file
inline constexpr int kEntryFolder = 1; // a folder
inline constexpr int kEntryOther = 2;  // a link, pipe, device, socket or anything unreadable

// One entry of a folder listing.
struct FoundEntry {
    std::string name; // the entry's name inside its folder
    int kind = kEntryOther;
};

class FindFilter {
public:
    virtual ~FindFilter();
    virtual bool Accept(const FoundEntry& entry);
};
