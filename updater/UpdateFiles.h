#pragma once
// The file operations of an update, one call per step, so that a test layer can fail any single step.
// HostUpdateFiles does them on the host file system and reports each cause. Main thread only.

#include <filesystem>

class UpdateFiles {
public:
    enum class Result {
        Ok,
        Exists,
        Failed,
        Unsupported, // Link only: the file system keeps no second name for a file
    };

    virtual ~UpdateFiles() = default;

    // Copies the regular file source to the new file target: Exists when target is already there (it is
    // never replaced). The copy gets the permission bits `mode` (set-id and sticky bits left out) and is
    // flushed to the disk; a partly written target is removed.
    [[nodiscard]] virtual Result CopyToNew(const std::filesystem::path& source, const std::filesystem::path& target,
                                           std::filesystem::perms mode) = 0;
    // Gives the file `existing` the second name target (a hard link); Exists when something is already there.
    [[nodiscard]] virtual Result Link(const std::filesystem::path& existing, const std::filesystem::path& target) = 0;
    // Renames within one folder (atomic; an existing target is replaced).
    [[nodiscard]] virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    [[nodiscard]] virtual bool Remove(const std::filesystem::path& path) = 0;
    // Flushes a folder's entries, so that finished renames survive a crash.
    [[nodiscard]] virtual bool SyncFolder(const std::filesystem::path& folder) = 0;
};

class HostUpdateFiles : public UpdateFiles {
public:
    [[nodiscard]] Result CopyToNew(const std::filesystem::path& source, const std::filesystem::path& target,
                                   std::filesystem::perms mode) override;
    [[nodiscard]] Result Link(const std::filesystem::path& existing, const std::filesystem::path& target) override;
    [[nodiscard]] bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    [[nodiscard]] bool Remove(const std::filesystem::path& path) override;
    [[nodiscard]] bool SyncFolder(const std::filesystem::path& folder) override;
};
