// The patch listing: one folder deep, in name order, every entry kind judged without following links.
#include "UpdaterFixture.h"

#include "updater/FileFinder.h"

#include <sys/stat.h>

namespace {

// Keeps only the entries the finder reports as regular files.
class FilesOnly : public FindFilter {
public:
    bool Accept(const FoundEntry& entry) override { return entry.kind == kEntryFile; }
};

// Reduces a listing to name and kind pairs for comparison.
std::vector<std::pair<std::string, int>> Listed(const std::vector<FoundEntry>& list) {
    std::vector<std::pair<std::string, int>> out;
    for (const FoundEntry& entry : list)
        out.emplace_back(entry.name, entry.kind);
    return out;
}

} // namespace

TEST_F(UpdaterFolders, FileFinderListsInNameOrderWithKinds) {
    const fs::path folder = mRoot / "listing";
    WriteFile(folder / "b", "b");
    WriteFile(folder / "a", "a");
    WriteFile(folder / "C", "C");
    WriteFile(folder / "dir" / "deep", "deep");
    fs::create_symlink(folder / "a", folder / "link");
    fs::create_directory_symlink(folder / "dir", folder / "dirlink");
    // A fifo stands for an entry that is neither file, folder nor link.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);

    // The list starts with a stale entry, so Find must replace the list, not append to it.
    std::vector<FoundEntry> list = {{"stale", kEntryFile}};
    FileFinder all;
    ASSERT_EQ(all.Find(folder, list), 0);
    // Byte order puts "C" before "a"; kind 0 is a file, 1 a folder and 2 anything else, a link to
    // a folder included since links are not followed, and dir's inner file is absent.
    EXPECT_EQ(Listed(list), (std::vector<std::pair<std::string, int>>{
                                {"C", 0}, {"a", 0}, {"b", 0}, {"dir", 1}, {"dirlink", 2}, {"link", 2}, {"pipe", 2}}));

    FileFinder files(smart_ptr<FindFilter>(new FilesOnly));
    ASSERT_EQ(files.Find(folder, list), 0);
    EXPECT_EQ(Listed(list), (std::vector<std::pair<std::string, int>>{{"C", 0}, {"a", 0}, {"b", 0}}));

    // A folder that does not exist returns 1 and leaves the list empty.
    EXPECT_EQ(all.Find(mRoot / "missing", list), 1);
    EXPECT_TRUE(list.empty());
}
