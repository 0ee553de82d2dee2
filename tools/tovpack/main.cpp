// tovpack: builds, lists and unpacks PACK archives.
//   tovpack create ARCHIVE FILE...   entries named by the files' base names, lowered
//   tovpack list ARCHIVE             name, size, offset and bucket per entry, tab-separated
//   tovpack extract ARCHIVE NAME OUT writes one entry's bytes
// Errors go to standard error with exit code 1 (2 for a wrong command line).

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/file/TovPackFileLoader.h"
#include "engine/log/TovLog.h"
#include "tools/lib/HostFile.h"
#include "tools/lib/PackWriter.h"

namespace {

// The same text serves --help on standard output and a wrong command line on standard error.
void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: tovpack create ARCHIVE FILE...\n"
                         "       tovpack list ARCHIVE\n"
                         "       tovpack extract ARCHIVE NAME OUT\n"
                         "exit codes: 0 done, 1 the input is refused or cannot be read or written, 2 wrong command line\n");
}

int Usage() {
    PrintUsage(stderr);
    return 2;
}

// count is the number of file arguments and files points at the first. Every file is read and
// added in memory before WriteFile runs, so an unreadable file or a refused entry returns 1 with
// no archive written.
int Create(const std::string& archive, int count, char** files) {
    PackWriter writer;
    for (int i = 0; i < count; ++i) {
        std::vector<unsigned char> data;
        // is_regular_file is tested first, so a folder or other non-plain path is reported as
        // unreadable instead of being read.
        if (!std::filesystem::is_regular_file(files[i]) || !ReadHostFile(files[i], data)) {
            std::fprintf(stderr, "tovpack: cannot read %s\n", files[i]);
            return 1;
        }
        // Only the base name is passed to Add and folder parts are dropped, so a/x.bin and b/x.bin
        // reach Add under the same name.
        const std::string name = std::filesystem::path(files[i]).filename().string();
        if (writer.Add(name, std::move(data)) != PackWriter::kOk) {
            std::fprintf(stderr, "tovpack: %s\n", writer.LastError().c_str());
            return 1;
        }
    }
    if (writer.WriteFile(archive) != PackWriter::kOk) {
        std::fprintf(stderr, "tovpack: %s\n", writer.LastError().c_str());
        return 1;
    }
    return 0;
}

// Registers one archive with the loader and turns its add code into a message. Any code other than
// kAddOk, kAddCannotOpen and kAddNotPack is reported as a damaged archive.
bool Register(TovPackFileLoader& loader, const std::string& archive) {
    const int rc = loader.AddPackFile(archive.c_str());
    if (rc == TovPackFileLoader::kAddOk)
        return true;
    const char* why = rc == TovPackFileLoader::kAddCannotOpen ? "cannot open"
                      : rc == TovPackFileLoader::kAddNotPack  ? "not a PACK archive"
                                                              : "damaged archive";
    std::fprintf(stderr, "tovpack: %s: %s\n", archive.c_str(), why);
    return false;
}

int List(const std::string& archive) {
    TovPackFileLoader loader;
    if (!Register(loader, archive))
        return 1;
    // count starts at 0, so if GetDirectory leaves it unchanged the loop prints nothing.
    int count = 0;
    const PACKFILEINFO* records = loader.GetDirectory(archive.c_str(), count);
    for (int i = 0; i < count; ++i) {
        const PACKFILEINFO& r = records[i];
        std::printf("%s\t%u\t%u\t%u\n", r.name, r.size, r.offset, r.bucket);
    }
    return 0;
}

// Copies the entry in full: the read must return exactly size bytes, and a short read returns 1
// before OUT is created.
int Extract(const std::string& archive, const std::string& name, const std::string& out) {
    TovPackFileLoader loader;
    if (!Register(loader, archive))
        return 1;
    platform::fs::File handle;
    std::uint32_t size = 0;
    if (loader.FindFile(name.c_str(), handle, size) != TovPackFileLoader::kFound) {
        std::fprintf(stderr, "tovpack: %s: no entry %s\n", archive.c_str(), name.c_str());
        return 1;
    }
    std::vector<unsigned char> data(size);
    // Read returns a signed 64-bit count, so size is widened for the comparison.
    if (handle.Read(data.data(), size) != static_cast<std::int64_t>(size)) {
        std::fprintf(stderr, "tovpack: %s: entry %s cannot be read\n", archive.c_str(), name.c_str());
        return 1;
    }
    if (!WriteHostFile(out, data)) {
        std::fprintf(stderr, "tovpack: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") {
        PrintUsage(stdout);
        return 0;
    }
    // Every command needs at least a command word and an archive path.
    if (argc < 3)
        return Usage();
    const std::string command = argv[1];
    // create needs at least one file; the argc - 3 file paths start at argv + 3.
    if (command == "create" && argc >= 4)
        return Create(argv[2], argc - 3, argv + 3);
    if (command == "list" && argc == 3)
        return List(argv[2]);
    if (command == "extract" && argc == 5)
        return Extract(argv[2], argv[3], argv[4]);
    return Usage();
}
