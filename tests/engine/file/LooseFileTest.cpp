// Loose files: "\" as a folder separator, case-insensitive lookup (exact name first, else the
// first case variant in sorted order), writes reusing a case variant, refused names, and the
// reader's and writer's results.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/file/TovFileName.h"
#include "engine/file/TovFileRead.h"
#include "engine/file/TovFileWrite.h"
#include "tests/support/FileTestFolder.h"
#include "tests/support/LogCapture.h"
#include "tools/lib/PackWriter.h"

#include <unistd.h>

namespace fs = std::filesystem;

using LooseFile = FileTestFolder;

namespace {

// Loads a file whole through TovFileRead and returns its bytes as text, or the marker "<not
// found>" for any result other than kOk, so the case tables can compare every outcome as one
// string.
std::string Loaded(const char* name) {
    TovFileRead reader;
    if (reader.Load(name) != TovFileRead::kOk)
        return "<not found>";
    return std::string(reinterpret_cast<const char*>(reader.GetData()), reader.GetSize());
}

} // namespace

TEST_F(LooseFile, LookupRules) {
    fs::create_directories("Data/Sub");
    WriteText("Data/Sub/Flag01.DAT", "flag");
    WriteText("exact.txt", "exact");
    // Side by side with "exact.txt", this is a second, separate file that differs only in case.
    WriteText("EXACT.TXT", "upper");
    WriteText("Mixed.Txt", "M first");
    WriteText("mIXED.txt", "m second");
    // Only a folder bears this name, so its lookup must end in "<not found>" rather than in the
    // folder.
    fs::create_directories("folder.txt"); // a folder is never read as a file

    // Each name is spelled as the game passes it. For "Exact.txt" there is no exact match, and of
    // the two variants "EXACT.TXT" sorts first because 'E' is 0x45 and 'e' is 0x65; likewise 'M'
    // (0x4D) puts "Mixed.Txt" before "mIXED.txt" (0x6D).
    struct Case {
        const char* name;
        const char* content;
    } cases[] = {
        {"data\\sub\\flag01.dat", "flag"}, // "\" separates folders, every part folds case
        {"DATA/SUB/FLAG01.DAT", "flag"},
        {"data\\\\sub\\.\\flag01.dat", "flag"}, // empty and "." parts are skipped
        {"exact.txt", "exact"},                 // the exact name wins
        {"EXACT.TXT", "upper"},
        {"Exact.txt", "upper"},   // else the first variant, bytewise: "EXACT.TXT" < "exact.txt"
        {"mixed.txt", "M first"}, // "Mixed.Txt" < "mIXED.txt"
        {"folder.txt", "<not found>"},
        {"data", "<not found>"},
        {"data\\sub\\missing.dat", "<not found>"},
    };
    // The streamed name labels whichever case fails.
    for (const Case& c : cases)
        EXPECT_EQ(Loaded(c.name), c.content) << c.name;
}

TEST_F(LooseFile, ClimbingAndAbsoluteNamesAreRefused) {
    fs::create_directories("inner");
    WriteText("secret.txt", "outside");
    // The absolute name points at a file that really exists, so a refusal can't be put down to a
    // missing file.
    const std::string absolute = (mFolder / "secret.txt").string();
    const char* refused[] = {"..\\secret.txt", "inner/../secret.txt", "inner\\..\\..\\x", "..", "/etc/passwd",
                             "\\etc\\passwd",  "C:\\game\\x.txt",     "c:x.txt",          "",   absolute.c_str()};
    // Working inside "inner", the climbing names would really reach "secret.txt" if they were
    // followed, so each refusal below means something.
    std::filesystem::current_path("inner");
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        std::string host;
        // Each name must be refused by both resolvers, and the reader and writer must then give
        // the same results they give for an absent file.
        EXPECT_EQ(TovFileName::ResolveForRead(name, host), TovFileName::kRefused);
        EXPECT_EQ(TovFileName::ResolveForWrite(name, host), TovFileName::kRefused);
        TovFileRead reader;
        EXPECT_EQ(reader.Open(name), TovFileRead::kNotFound);
        TovFileWrite writer;
        EXPECT_EQ(writer.Open(name, TovCreationDisposition::CreateAlways), TovFileWrite::kFailed);
    }
    // The old working folder is restored, and the secret file must be unchanged after every
    // CreateAlways attempt above.
    std::filesystem::current_path(mFolder);
    EXPECT_EQ(ReadText("secret.txt"), "outside");
}

TEST_F(LooseFile, ShiftJisTrailBackslashIsNotASeparator) {
    // 0x95 0x5C is one character whose trail byte equals "\".
    const std::string name = "\x95\x5C.txt";
    // The file is created with these exact bytes as its host name. Had 0x5C been taken as a
    // separator, the name would split into a folder "\x95" and a file ".txt", and the load would
    // fail.
    WriteText(name, "table");
    EXPECT_EQ(Loaded(name.c_str()), "table");
    std::string host;
    ASSERT_EQ(TovFileName::ResolveForRead(name, host), TovFileName::kOk);
    // The resolved host name must match the given bytes exactly: the trail byte is neither turned
    // into "/" nor folded in case.
    EXPECT_EQ(host, name);
}

TEST_F(LooseFile, WriteReusesAnExistingCaseVariant) {
    fs::create_directories("Data");
    WriteText("Data/System.DAT", "old");
    TovFileWrite writer;
    // The lower-case name, with "\" as separator, resolves to the existing "Data/System.DAT", so
    // CreateAlways truncates that file instead of making a second one.
    ASSERT_EQ(writer.Open("data\\system.dat", TovCreationDisposition::CreateAlways), TovFileWrite::kOk);
    ASSERT_EQ(writer.Write("new", 3), TovFileWrite::kOk);
    EXPECT_TRUE(writer.Close());
    EXPECT_EQ(ReadText("Data/System.DAT"), "new");
    // The spelling that was asked for must not appear beside the reused file.
    EXPECT_FALSE(fs::exists("Data/system.dat"));

    // A new file keeps the spelling it was given; a missing folder is not created.
    ASSERT_EQ(writer.Open("data/Fresh.dat", TovCreationDisposition::CreateAlways), TovFileWrite::kOk);
    EXPECT_TRUE(writer.Close());
    EXPECT_TRUE(fs::exists("Data/Fresh.dat"));
    // The writer does not create the missing folder "nofolder", so the open fails.
    EXPECT_EQ(writer.Open("nofolder/x.dat", TovCreationDisposition::CreateAlways), TovFileWrite::kFailed);
}

// The dispositions differ on two points. CreateNew fails on an existing file, and OpenExisting and
// TruncateExisting fail on a missing one. OpenExisting and OpenAlways keep the old bytes and write
// over their start, so three bytes "NEW" over "old text" give "NEW text", while the other
// dispositions leave only "NEW".
TEST_F(LooseFile, CreationDispositions) {
    struct Case {
        TovCreationDisposition disposition;
        bool exists;
        int expected;
        const char* after; // content after writing "NEW"
    } cases[] = {
        {TovCreationDisposition::CreateNew, false, TovFileWrite::kOk, "NEW"},
        {TovCreationDisposition::CreateNew, true, TovFileWrite::kFailed, "old text"},
        {TovCreationDisposition::CreateAlways, false, TovFileWrite::kOk, "NEW"},
        {TovCreationDisposition::CreateAlways, true, TovFileWrite::kOk, "NEW"},
        {TovCreationDisposition::OpenExisting, false, TovFileWrite::kFailed, nullptr},
        {TovCreationDisposition::OpenExisting, true, TovFileWrite::kOk, "NEW text"},
        {TovCreationDisposition::OpenAlways, false, TovFileWrite::kOk, "NEW"},
        {TovCreationDisposition::OpenAlways, true, TovFileWrite::kOk, "NEW text"},
        {TovCreationDisposition::TruncateExisting, false, TovFileWrite::kFailed, nullptr},
        {TovCreationDisposition::TruncateExisting, true, TovFileWrite::kOk, "NEW"},
    };
    int i = 0;
    for (const Case& c : cases) {
        // Each case gets its own file, f0.dat to f9.dat, so no file left by one case changes the
        // next.
        const std::string name = "f" + std::to_string(i++) + ".dat";
        SCOPED_TRACE(name);
        if (c.exists)
            WriteText(name, "old text");
        TovFileWrite writer;
        ASSERT_EQ(writer.Open(name.c_str(), c.disposition), c.expected);
        if (c.expected == TovFileWrite::kOk) {
            EXPECT_EQ(writer.Write("NEW", 3), TovFileWrite::kOk);
            EXPECT_TRUE(writer.Close());
        }
        // A null expected content means the failed open must not have created the file.
        if (c.after != nullptr)
            EXPECT_EQ(ReadText(name), c.after);
        else
            EXPECT_FALSE(fs::exists(name));
    }
}

// Write, Seek and Close on a writer that was never opened fail instead of acting on some file.
TEST_F(LooseFile, WriterResultsWhenNotOpen) {
    TovFileWrite writer;
    EXPECT_EQ(writer.Write("x", 1), TovFileWrite::kFailed);
    EXPECT_EQ(writer.Seek(0, 0), TovFileWrite::kFailed);
    EXPECT_FALSE(writer.Close());
    ASSERT_EQ(writer.Open("seek.dat", TovCreationDisposition::CreateAlways), 0);
    ASSERT_EQ(writer.Write("abcdef", 6), 0);
    // Seeking to offset 2 from the start and writing two bytes overwrites "cd" in place without
    // truncating the rest, giving "abXYef".
    EXPECT_EQ(writer.Seek(2, 0), 0);
    ASSERT_EQ(writer.Write("XY", 2), 0);
    EXPECT_TRUE(writer.Close());
    EXPECT_EQ(ReadText("seek.dat"), "abXYef");
}

TEST_F(LooseFile, ReaderLoadSeekAndRead) {
    WriteText("empty.txt", "");
    TovFileRead reader;
    // An empty file loads as kOk with size 0, yet GetData points at a zero byte and the buffer
    // holds one byte: the loaded data is always followed by a terminating zero.
    ASSERT_EQ(reader.Load("empty.txt"), TovFileRead::kOk);
    EXPECT_EQ(reader.GetSize(), 0u);
    ASSERT_NE(reader.GetData(), nullptr);
    EXPECT_EQ(reader.GetData()[0], 0);
    EXPECT_EQ(reader.GetBuffer().Size(), 1u);

    // A failed load clears the size left by the previous load.
    EXPECT_EQ(reader.Load("missing.txt"), TovFileRead::kNotFound);
    EXPECT_EQ(reader.GetSize(), 0u);

    WriteText("digits.txt", "0123456789");
    ASSERT_EQ(reader.Open("digits.txt"), 0);
    EXPECT_EQ(reader.GetSize(), 10u);
    // Origin 2 counts from the end: 10 - 3 gives position 7, so a 16-byte read returns only the 3
    // bytes left.
    reader.Seek(-3, 2);
    EXPECT_EQ(reader.Tell(), 7u);
    char buffer[16] = {};
    EXPECT_EQ(reader.Read(buffer, 16), 3);
    EXPECT_STREQ(buffer, "789");
    reader.Seek(25, 0); // a loose file may be sought past its end; nothing is read there
    EXPECT_EQ(reader.Tell(), 25u);
    EXPECT_EQ(reader.Read(buffer, 4), 0);
    reader.Rewind();
    EXPECT_EQ(reader.Tell(), 0u);
    EXPECT_EQ(reader.Read(buffer, 2), 2);
    // After Close the size reads as 0 and reads return nothing.
    reader.Close();
    EXPECT_EQ(reader.GetSize(), 0u);
    EXPECT_EQ(reader.Read(buffer, 2), 0);
}

// A save or settings file that is there but cannot be opened is told from an absent one (which the game
// would write anew), with a log line naming it and why; a pack entry of the name is still read.
TEST_F(LooseFile, AnEntryThatIsThereButCannotBeOpenedIsNotTakenForAnAbsentOne) {
    // A folder stands where the file "data/flag02.dat" would be, so the entry is there but cannot
    // be read as a file.
    fs::create_directories("data/flag02.dat");
    WriteText("data/flag03.dat", "locked");
    fs::permissions("data/flag03.dat", fs::perms::none);
    // Root reads a file without read permission: the case then shows nothing, and is left out.
    const bool permissionsHold = ::geteuid() != 0;
    if (!permissionsHold)
        std::printf("running as root: the no-permission case is skipped, the folder cases still run\n");
    // The loose "pack.txt" is unreadable while the pack holds an entry of the same name.
    // "packfolder.txt" is a loose folder with a pack entry of the same name.
    WriteText("pack.txt", "loose");
    fs::permissions("pack.txt", fs::perms::none);
    fs::create_directories("packfolder.txt");
    PackWriter pack;
    ASSERT_EQ(pack.Add("pack.txt", {'p'}), PackWriter::kOk);
    ASSERT_EQ(pack.Add("packfolder.txt", {'q'}), PackWriter::kOk);
    ASSERT_EQ(pack.WriteFile("std.dat"), PackWriter::kOk);
    // mLoader is the fixture's loader, and the readers below also find this archive's entries.
    ASSERT_EQ(mLoader.AddPackFile("std.dat"), TovPackFileLoader::kAddOk);

    // Each case gives the name as the game spells it, the result that both Open and Load must
    // give, the reason every log line must carry, and whether the case relies on file permissions.
    struct Case {
        const char* name;
        int result;
        const char* why; // in the log line; null: nothing logged
        bool needsPermissions;
    } cases[] = {
        {"data\\flag01.dat", TovFileRead::kNotFound, nullptr, false},
        {"nofolder\\flag01.dat", TovFileRead::kNotFound, nullptr, false},
        {"data\\flag02.dat", TovFileRead::kUnreadable, "data/flag02.dat: a folder, not a file", false},
        {"DATA\\FLAG02.DAT", TovFileRead::kUnreadable, "data/flag02.dat: a folder, not a file", false},
        {"data\\flag03.dat", TovFileRead::kUnreadable, "data/flag03.dat: Permission denied", true},
        {"packfolder.txt", TovFileRead::kOk, nullptr, false}, // the pack serves it, as before
        {"pack.txt", TovFileRead::kOk, "pack.txt: Permission denied", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Under root a file without permissions can still be read, so the permission cases would
        // show nothing there.
        if (c.needsPermissions && !permissionsHold)
            continue;
        // A fresh capture for each case holds only that case's log lines.
        LogCapture log;
        TovFileRead reader;
        EXPECT_EQ(reader.Open(c.name), c.result);
        EXPECT_EQ(reader.Load(c.name), c.result);
        // kUnreadable leaves the reader closed, just as kNotFound does.
        EXPECT_EQ(reader.IsOpen(), c.result == TovFileRead::kOk);
        if (c.why != nullptr) {
            // Every logged line must carry both the host name as found, with "/" and the folder's
            // own case, and the name as the game spelled it.
            log.ExpectEveryLineNames(c.why);
            log.ExpectEveryLineNames(c.name);
        } else {
            EXPECT_EQ(log.Text(), "");
        }
    }
    // With permissions in force the unreadable loose file gives way to the pack entry "p"; under
    // root the loose file is readable and wins.
    EXPECT_EQ(Loaded("pack.txt"), permissionsHold ? "p" : "loose");
}
