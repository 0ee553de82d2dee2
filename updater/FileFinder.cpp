/*
 * Lists one folder's entries with std::filesystem and classes each by its own status, with links
 * left unfollowed, so a link to a folder counts as kEntryOther. Find gathers every entry, sorts
 * them by name, and only then asks the filter, so the filter sees the entries in sorted order.
 */
#include "updater/FileFinder.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

int KindOf(const fs::file_status& status) {
    if (fs::is_directory(status))
        return kEntryFolder;
    if (fs::is_regular_file(status))
        return kEntryFile;
    return kEntryOther;
}

} // namespace

int EntryKindAt(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    return ec ? kEntryOther : KindOf(status);
}

FileFinder::FileFinder() : mFilter(new FindFilter) {}

FileFinder::FileFinder(const smart_ptr<FindFilter>& filter) : mFilter(filter) {}

int FileFinder::Find(const fs::path& folder, std::vector<FoundEntry>& list) {
    list.clear();
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return 1;
    std::vector<FoundEntry> found;
    while (it != fs::directory_iterator()) {
        std::error_code statusError;
        const fs::file_status status = it->symlink_status(statusError);
        // An entry whose status cannot be read is still listed, as kEntryOther; only a failure of
        // the iteration itself makes Find return 1.
        found.push_back({it->path().filename().string(), statusError ? kEntryOther : KindOf(status)});
        it.increment(ec);
        if (ec)
            return 1;
    }
    std::sort(found.begin(), found.end(), [](const FoundEntry& a, const FoundEntry& b) { return a.name < b.name; });
    for (const FoundEntry& entry : found) {
        // A null filter keeps every entry.
        if (!mFilter || mFilter->Accept(entry))
            list.push_back(entry);
    }
    return 0;
}
