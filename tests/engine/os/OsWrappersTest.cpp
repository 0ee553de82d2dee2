// The mutex between processes, the registry key over an INI fixture, the critical section, the worker
// thread and the path split.
#include "engine/os/TovCriticalSection.h"
#include "engine/os/TovMutex.h"
#include "engine/os/TovProgramFolder.h"
#include "engine/os/TovRegistryKey.h"
#include "engine/os/WorkerThread.h"
#include "platform/os/Sync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Builds a folder under the system temp directory named from the tag and the process id, so
// concurrent test processes get separate folders. It creates the folder if needed and limits
// access to the owner (mode 0700) before returning it.
fs::path PrivateFolder(const char* what) {
    const fs::path folder = fs::temp_directory_path() / (std::string("dw-") + what + "-" + std::to_string(getpid()));
    fs::create_directories(folder);
    chmod(folder.c_str(), 0700);
    return folder;
}

} // namespace

TEST(TovMutex, ASecondProcessGetsOneOnlyWhenItDoesNotMind) {
    const fs::path folder = PrivateFolder("mutex");
    // The old value is copied into a string before setenv runs, because setenv may invalidate the
    // pointer that getenv returned. A null from getenv means the variable was unset, and the end
    // of the test uses that to decide between restoring and removing it.
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    const std::string saved = old != nullptr ? old : "";
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    TovMutex mutex;
    // This process takes the named mutex first, and 0 means it succeeded. Each forked child below
    // therefore finds the name already held.
    ASSERT_EQ(mutex.Create("Duskwillows-single", true), 0);
    // Each pass forks a child that asks for the same name, and the child's Create result becomes
    // its exit status. With failIfExists true the child must get 1 (refused). With false it must
    // get 0, even though the parent holds the mutex.
    for (const bool failIfExists : {true, false}) {
        const pid_t child = fork();
        if (child == 0) {
            TovMutex second;
            // _exit rather than exit, so the child skips the static destructors and atexit
            // handlers it inherited from the parent, including gtest's.
            _exit(second.Create("Duskwillows-single", failIfExists));
        }
        int status = 0;
        // waitpid reaps the child. WIFEXITED must hold before WEXITSTATUS gives a meaningful
        // value.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), failIfExists ? 1 : 0);
    }
    mutex.Close();
    EXPECT_FALSE(mutex.IsHeld());
    // Restores the environment exactly as found: the saved text goes back if the variable existed,
    // otherwise it is removed.
    if (old != nullptr)
        setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    fs::remove_all(folder);
}

// The fixture writes an INI file whose section header is a registry path and whose values carry a
// type prefix: sz: for text, dword: for numbers. It then points RegistryIni at that file. TearDown
// passes an empty path to drop the override, then deletes the folder.
class TovRegistryKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        mFolder = PrivateFolder("registry");
        const fs::path file = mFolder / "registry.ini";
        // Junk is a dword holding non-numeric text, used below to show that a malformed number
        // reads as neither a number nor a string.
        std::ofstream(file) << "[HKEY_CURRENT_USER\\SoftWare\\Halvoric\\Duskwillows]\n"
                               "InstDir=sz:/opt/duskwillows\n"
                               "Empty=sz:\n"
                               "Count=dword:7\n"
                               "Junk=dword:seven\n";
        platform::os::RegistryIni::SetFilePathOverride(file.string());
    }
    void TearDown() override {
        platform::os::RegistryIni::SetFilePathOverride("");
        fs::remove_all(mFolder);
    }
    fs::path mFolder;
};

TEST_F(TovRegistryKeyTest, ReadsTypedValuesWithTheirResultCodes) {
    TovRegistryKey key;
    // The path differs in case from the section header and Open still returns 0, so key paths
    // match without regard to case.
    ASSERT_EQ(key.Open(TovRegistryRoot::CurrentUser, "software\\halvoric\\DUSKWILLOWS"), 0);
    std::string text = "old";
    int number = -1;
    EXPECT_EQ(key.ReadString("InstDir", text), 0);
    EXPECT_EQ(text, "/opt/duskwillows");
    EXPECT_EQ(key.ReadString("instdir", text), 0) << "value names ignore case";
    // An sz value with nothing after the colon reads as an empty string and still succeeds.
    EXPECT_EQ(key.ReadString("Empty", text), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(key.ReadDword("Count", number), 0);
    EXPECT_EQ(number, 7);

    // Each row gives the result of reading one name as a dword and as a string. Here 1 goes with a
    // missing name, and 2 with a value of the other type (Count read as text, InstDir read as a
    // number). Junk gives 1 as a dword and 2 as a string.
    struct Case {
        const char* name;
        int dwordResult;
        int stringResult;
    };
    const Case cases[] = {{"Missing", 1, 1}, {"Count", 0, 2}, {"InstDir", 2, 0}, {"Junk", 1, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(key.ReadDword(c.name, number), c.dwordResult) << c.name;
        EXPECT_EQ(key.ReadString(c.name, text), c.stringResult) << c.name;
    }
    EXPECT_EQ(key.Close(), 0);
    // After Close a read returns 1, the same result as a missing name.
    EXPECT_EQ(key.ReadString("InstDir", text), 1) << "closed";
    // Closing a key that is already closed also returns 0.
    EXPECT_EQ(key.Close(), 0);
}

TEST_F(TovRegistryKeyTest, MissingKeyOrFileFailsToOpen) {
    TovRegistryKey key;
    // Each of these fails with 1: a root with no section in the file, a path that is only a prefix
    // of an existing section, and an override naming a file that does not exist.
    EXPECT_EQ(key.Open(TovRegistryRoot::LocalMachine, "SoftWare\\Halvoric\\Duskwillows"), 1);
    EXPECT_EQ(key.Open(TovRegistryRoot::CurrentUser, "SoftWare\\Halvoric"), 1);
    platform::os::RegistryIni::SetFilePathOverride((mFolder / "none.ini").string());
    EXPECT_EQ(key.Open(TovRegistryRoot::CurrentUser, "SoftWare\\Halvoric\\Duskwillows"), 1);
    // A failed Open leaves the key closed.
    EXPECT_FALSE(key.IsOpen());
}

// Entries nest: two Enters and one Leave leave the section still entered. The heap allocation lets
// the test destroy it at that point.
TEST(TovCriticalSection, DestroyedWhileEnteredIsLeftFirst) {
    auto* section = new TovCriticalSection;
    section->Enter();
    section->Enter();
    section->Leave();
    EXPECT_TRUE(section->IsEntered()) << "still held once";
    delete section; // must leave, or destroying a held lock would be undefined
    TovCriticalSection other;
    other.Leave(); // leaving a section nobody entered is ignored
    EXPECT_FALSE(other.IsEntered());
}

// Two worker threads each enter the section 2000 times. inside counts threads currently in it, and
// worst keeps the highest count seen, so any overlap would push worst to 2.
TEST(TovCriticalSection, KeepsOtherThreadsOut) {
    TovCriticalSection section;
    std::atomic<int> inside{0};
    std::atomic<int> worst{0};
    // The callback receives one void pointer, so the section and both counters travel together in
    // the nested pair declared below the lambda.
    auto body = [](void* data) -> int {
        auto* self =
            static_cast<std::pair<TovCriticalSection*, std::pair<std::atomic<int>*, std::atomic<int>*>>*>(data);
        for (int i = 0; i < 2000; ++i) {
            TovCriticalSection::Scope scope(*self->first);
            const int now = ++*self->second.first;
            // This load and store are not atomic as a pair, but they run only while the section is
            // held, so no other thread changes worst between them.
            if (now > self->second.second->load())
                self->second.second->store(now);
            --*self->second.first;
        }
        return 0;
    };
    std::pair<TovCriticalSection*, std::pair<std::atomic<int>*, std::atomic<int>*>> shared{&section, {&inside, &worst}};
    WorkerThread a;
    WorkerThread b;
    a.Set(&shared, body);
    b.Set(&shared, body);
    ASSERT_TRUE(a.Start());
    ASSERT_TRUE(b.Start());
    a.Wait();
    b.Wait();
    // Exactly 1 means every thread found itself alone; 0 would mean the body never ran.
    EXPECT_EQ(worst.load(), 1);
}

TEST(WorkerThread, StartRunsTheCallbackWithItsUserDataAndWaitGivesItsResult) {
    WorkerThread worker;
    // Start fails when no callback has been set, and Close fails when there is no thread.
    EXPECT_FALSE(worker.Start()) << "no callback";
    EXPECT_FALSE(worker.Close()) << "no thread";
    platform::os::AutoResetEvent go;
    // The callback blocks on the event until the test sets it, which keeps the thread alive
    // through the checks below. It returns 17 when the wait succeeds.
    worker.Set(&go, [](void* data) -> int {
        return static_cast<platform::os::AutoResetEvent*>(data)->Wait(platform::os::kWaitForever) ? 17 : 0;
    });
    ASSERT_TRUE(worker.Start());
    EXPECT_NE(worker.GetThreadId(), 0u);
    // While the first thread exists, Start refuses to launch another.
    EXPECT_FALSE(worker.Start()) << "the old thread is closed first";
    go.Set();
    // Wait blocks until the callback returns and hands back its return value.
    EXPECT_EQ(worker.Wait(), 17);
    EXPECT_FALSE(worker.IsRunning());
    // Close succeeds once for an existing thread and resets the id to 0. A second Close then
    // fails.
    EXPECT_TRUE(worker.Close());
    EXPECT_EQ(worker.GetThreadId(), 0u);
    EXPECT_FALSE(worker.Close());
    // After Close the holder can Start again. This time Close is called without Wait, and the exit
    // code is still read afterwards through GetExitCode.
    ASSERT_TRUE(worker.Start()) << "a closed holder starts again";
    go.Set();
    EXPECT_TRUE(worker.Close()) << "close waits for a thread not yet waited for";
    EXPECT_EQ(worker.GetExitCode(), 17);
}

// Each row is path, folder, name, extension. The folder keeps its trailing separator, and both '/'
// and '\\' count as separators. Only the last dot of the final part splits off the extension, so
// "dir.d" stays whole. A path ending in a separator has an empty name and extension.
TEST(SplitPath, SplitsLikeTheRuntimesSplitter) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* extension;
    };
    const Case cases[] = {
        {"/opt/dw/duskwillows.bin", "/opt/dw/", "duskwillows", "bin"},
        {"C:\\Games\\dw\\game.exe", "C:\\Games\\dw\\", "game", "exe"},
        {"data/flag01.dat", "data/", "flag01", "dat"},
        {"archive.tar.gz", "", "archive.tar", "gz"},
        {"/usr/bin/xdg-open", "/usr/bin/", "xdg-open", ""},
        {"dir.d/noext", "dir.d/", "noext", ""},
        {"/trailing/", "/trailing/", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const TovPathParts parts = SplitPath(c.path);
        EXPECT_EQ(parts.folder, c.folder) << c.path;
        EXPECT_EQ(parts.name, c.name) << c.path;
        EXPECT_EQ(parts.extension, c.extension) << c.path;
    }
}

// The folder must end in '/' and contain the test binary. After MakeCurrentDirectory the working
// directory is compared through parent_path, because parent_path of a path ending in '/' drops
// only that separator.
TEST(TovProgramFolder, IsTheTestProgramsFolder) {
    const std::string folder = TovProgramFolder::GetFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(fs::exists(fs::path(folder) / "test_engine_os"));
    const fs::path before = fs::current_path();
    EXPECT_TRUE(TovProgramFolder::MakeCurrentDirectory());
    EXPECT_EQ(fs::current_path(), fs::path(folder).parent_path());
    // Restores the earlier working directory so later tests resolve relative paths as before.
    fs::current_path(before);
}
