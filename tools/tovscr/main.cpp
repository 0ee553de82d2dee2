// tovscr: wraps raw record streams in the "SCR " container and shows what a container holds.
//   tovscr pack IN.bin OUT.scr   IN.bin holds the records back to back
//   tovscr dump FILE.scr         header fields, then offset, opcode and length per record
// Errors go to standard error with exit code 1 (2 for a wrong command line).

#include <cstdio>
#include <string>
#include <vector>

#include "engine/log/TovLog.h"
#include "engine/script/TovScriptFile.h"
#include "tools/lib/HostFile.h"
#include "tools/lib/ScrWriter.h"

namespace {

// The same text serves --help on standard output and a wrong command line on standard error.
void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: tovscr pack IN.bin OUT.scr\n"
                         "       tovscr dump FILE.scr\n"
                         "exit codes: 0 done, 1 the input is refused or cannot be read or written, 2 wrong command line\n");
}

int Usage() {
    PrintUsage(stderr);
    return 2;
}

// The stream is read whole and passed to ScrWriter::Build. OUT is written only after Build
// succeeds, so a refused stream leaves it untouched.
int Pack(const std::string& in, const std::string& out) {
    std::vector<unsigned char> stream;
    if (!ReadHostFile(in, stream)) {
        std::fprintf(stderr, "tovscr: cannot read %s\n", in.c_str());
        return 1;
    }
    std::vector<unsigned char> container;
    std::string error;
    if (!ScrWriter::Build(stream, container, error)) {
        std::fprintf(stderr, "tovscr: %s: %s\n", in.c_str(), error.c_str());
        return 1;
    }
    if (!WriteHostFile(out, container)) {
        std::fprintf(stderr, "tovscr: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

// Any load code not named here gives the default message.
const char* Why(int rc) {
    switch (rc) {
    case TovScriptFile::kNotScript:
        return "not a compiled script";
    case TovScriptFile::kBadHeader:
        return "header or body size out of range";
    case TovScriptFile::kBadBody:
        return "body does not inflate to its stated size";
    case TovScriptFile::kBadRecords:
        return "record lengths do not fit the body";
    default:
        return "cannot be read";
    }
}

// The header words are read straight from the file bytes at offsets 4, 8 and 12, and only after
// LoadFromMemory has accepted the file. The records come from the inflated body that script holds.
int Dump(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!ReadHostFile(path, bytes)) {
        std::fprintf(stderr, "tovscr: cannot read %s\n", path.c_str());
        return 1;
    }
    TovScriptFile script;
    if (const int rc = script.LoadFromMemory(bytes.data(), bytes.size(), path.c_str()); rc != TovScriptFile::kOk) {
        std::fprintf(stderr, "tovscr: %s: %s\n", path.c_str(), Why(rc));
        return 1;
    }
    // Printed as a fixed string, since only a file that LoadFromMemory accepted gets this far.
    std::printf("magic\tSCR \n");
    std::printf("records\t%u\n", static_cast<unsigned>(TovScriptFile::ReadWord(bytes.data(), 4)));
    std::printf("packed\t%u\n", static_cast<unsigned>(TovScriptFile::ReadWord(bytes.data(), 8)));
    std::printf("inflated\t%u\n", static_cast<unsigned>(TovScriptFile::ReadWord(bytes.data(), 12)));
    const unsigned char* body = script.GetBody().data();
    // NextRecord hands out each record in turn and returns null after the last one, which ends the
    // loop.
    while (const int* record = script.NextRecord()) {
        // The offset is counted in bytes from the start of the inflated body, not from the start
        // of the file.
        const auto offset = reinterpret_cast<const unsigned char*>(record) - body;
        // Each record starts with two words, the opcode at byte 0 and the length at byte 4,
        // matching the dump columns in the header.
        std::printf("%ld\t%d\t%d\n", static_cast<long>(offset), TovScriptFile::ReadWord(record, 0),
                    TovScriptFile::ReadWord(record, 4));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") {
        PrintUsage(stdout);
        return 0;
    }
    // Both commands need at least a command word and one path; the exact counts are checked per
    // command below.
    if (argc < 3)
        return Usage();
    const std::string command = argv[1];
    if (command == "pack" && argc == 4)
        return Pack(argv[2], argv[3]);
    if (command == "dump" && argc == 3)
        return Dump(argv[2]);
    return Usage();
}
