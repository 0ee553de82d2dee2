// The single-instance lock: a second process cannot take it; it is free again after release.
#include "platform/os/InstanceLock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::os::InstanceLock;

namespace {

// The result a fresh child process gets for the lock, as its exit code.
int ResultInChild(const std::string& name) {
    // The lock is tried from a separate process, since a second process must not be able to take
    // it. The child passes its Result back as its exit code, and `_exit` ends it without running
    // exit handlers or the test framework's teardown in the copy.
    const pid_t child = fork();
    if (child == 0) {
        InstanceLock lock;
        _exit(static_cast<int>(lock.Acquire(name)));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that did not exit normally, for example one killed by a signal, gives -1, which no
    // exit status can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name carries the process id so that concurrent test runs get separate
        // folders. Mode 0700 keeps the folder private, since a world-writable one is passed over
        // (see the last test).
        mFolder = std::filesystem::temp_directory_path() / ("dw-lock-" + std::to_string(getpid()));
        std::filesystem::create_directories(mFolder);
        chmod(mFolder.c_str(), 0700);
        // The old value is saved to be restored in TearDown. `mHadRuntime` tells an unset variable
        // apart from an empty one.
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        mHadRuntime = old != nullptr;
        if (mHadRuntime)
            mOldRuntime = old;
        setenv("XDG_RUNTIME_DIR", mFolder.c_str(), 1);
    }
    void TearDown() override {
        if (mHadRuntime)
            setenv("XDG_RUNTIME_DIR", mOldRuntime.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(mFolder);
    }
    std::filesystem::path mFolder;
    std::string mOldRuntime;
    bool mHadRuntime = false;
};

TEST_F(InstanceLockTest, ASecondProcessCannotTakeIt) {
    InstanceLock lock;
    // ASSERT because the child results below only mean something while this process holds the
    // lock.
    ASSERT_EQ(lock.Acquire("Duskwillows-test"), InstanceLock::Result::Acquired);
    EXPECT_EQ(ResultInChild("Duskwillows-test"), static_cast<int>(InstanceLock::Result::HeldElsewhere));
    // A different name is a separate lock, free even while the first is held.
    EXPECT_EQ(ResultInChild("another-name"), static_cast<int>(InstanceLock::Result::Acquired));
    lock.Release();
    EXPECT_EQ(ResultInChild("Duskwillows-test"), static_cast<int>(InstanceLock::Result::Acquired));
}

TEST_F(InstanceLockTest, TheFileLiesInTheRuntimeFolderWithASafeName) {
    // The traced result keeps the path inside `mFolder`: "../evil/name" has its slashes turned
    // into underscores, gets a leading underscore, and ends in ".lock".
    const std::string path = InstanceLock::LockFilePath("../evil/name");
    EXPECT_EQ(path, mFolder.string() + "/_.._evil_name.lock");
}

TEST_F(InstanceLockTest, AWorldWritableRuntimeFolderGivesWayToThePrivateCacheFolder) {
    const std::string cache = (mFolder / "cache").string();
    const char* oldCache = std::getenv("XDG_CACHE_HOME");
    const std::string savedCache = oldCache != nullptr ? oldCache : "";
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    // The runtime folder is made world-writable for this one lookup, then set back to 0700.
    chmod(mFolder.c_str(), 0777);
    EXPECT_EQ(InstanceLock::LockFilePath("x"), cache + "/duskwillows/x.lock");
    chmod(mFolder.c_str(), 0700);
    if (oldCache != nullptr)
        setenv("XDG_CACHE_HOME", savedCache.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

} // namespace
