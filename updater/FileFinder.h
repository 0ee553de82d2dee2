#pragma once
// Lists the entries of one folder (not its subfolders) in name order, through a FindFilter.

#include "engine/core/smart_ptr.h"
#include "updater/FindFilter.h"

#include <filesystem>
#include <vector>

// The kind of whatever stands at path, links not followed; kEntryOther also when nothing can be told.
int EntryKindAt(const std::filesystem::path& path);

class FileFinder {
public:
    FileFinder();
    explicit FileFinder(const smart_ptr<FindFilter>& filter);

    // Empties list, then fills it with the accepted entries of folder sorted by name (byte order, so the
    // order does not depend on the file system). 0 listed (possibly nothing); 1 the folder cannot be read,
    // with list empty.
    [[nodiscard]] int Find(const std::filesystem::path& folder, std::vector<FoundEntry>& list);

private:
    smart_ptr<FindFilter> mFilter;
};
