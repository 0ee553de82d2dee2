// sprtool: builds ".spr" sprite sheets and "FAF " frame lists from text descriptions and prints
// either kind back in the same text form, so that dump and build round-trip.
//   sprtool build-spr DESC.txt OUT.spr
//   sprtool build-faf DESC.txt OUT
//   sprtool dump FILE
// Errors go to standard error with exit code 1 (2 for a wrong command line); nothing is written
// when the input is refused.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/log/TovLog.h"
#include "engine/sprite/TovFrameListFile.h"
#include "engine/sprite/TovSpriteFile.h"
#include "tools/lib/HostFile.h"
#include "tools/lib/SprWriter.h"

namespace {

// Shared by --help, which prints to standard output, and Usage, which prints to standard error.
void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: sprtool build-spr DESC.txt OUT.spr\n"
                         "       sprtool build-faf DESC.txt OUT\n"
                         "       sprtool dump FILE\n"
                         "exit codes: 0 done, 1 the input is refused or cannot be read or written, 2 wrong command line\n");
}

// Every command line that matches no form in main ends here, so code 2 tells a wrong command line
// apart from a refused input (code 1).
int Usage() {
    PrintUsage(stderr);
    return 2;
}

// The last step of both builds: the bytes are already complete when it is called, so a read or
// parse error never reaches the disk.
int Write(const std::string& out, const std::vector<std::uint8_t>& bytes) {
    if (!SprWriter::SaveFile(out, bytes)) {
        std::fprintf(stderr, "sprtool: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

// Reads the whole text, parses it into a SprSheet, and only then encodes and writes it. A read or
// parse failure returns 1 before the output path is touched, and a parse error is reported as "IN:
// message".
int BuildSpr(const std::string& in, const std::string& out) {
    std::string text, error;
    if (!ReadHostFile(in, text)) {
        std::fprintf(stderr, "sprtool: cannot read %s\n", in.c_str());
        return 1;
    }
    SprSheet sheet;
    if (!SprWriter::ParseSprText(text, sheet, error)) {
        std::fprintf(stderr, "sprtool: %s: %s\n", in.c_str(), error.c_str());
        return 1;
    }
    return Write(out, SprWriter::BuildSpr(sheet));
}

// Follows the same read, parse and write order as BuildSpr, but the text becomes a list of
// FafRecord entries.
int BuildFaf(const std::string& in, const std::string& out) {
    std::string text, error;
    if (!ReadHostFile(in, text)) {
        std::fprintf(stderr, "sprtool: cannot read %s\n", in.c_str());
        return 1;
    }
    std::vector<FafRecord> records;
    if (!SprWriter::ParseFafText(text, records, error)) {
        std::fprintf(stderr, "sprtool: %s: %s\n", in.c_str(), error.c_str());
        return 1;
    }
    return Write(out, SprWriter::BuildFaf(records));
}

// Maps a TovSpriteFile load code to a message. Every code other than the four named ones, whatever
// its value, falls to the default text.
const char* SprWhy(int rc) {
    switch (rc) {
    case TovSpriteFile::kNoSpr:
        return "no \"SPR \" signature";
    case TovSpriteFile::kNoFile:
        return "no \"FILE\" block";
    case TovSpriteFile::kNoSpri:
        return "no \"SPRI\" block where the picture count puts it";
    case TovSpriteFile::kNoAnim:
        return "no \"ANIM\" block where the cell count puts it";
    default:
        return "a count, name or index does not fit the data";
    }
}

// Only the missing "FLAM" block has its own message; all other failure codes share the default.
const char* FafWhy(int rc) {
    switch (rc) {
    case TovFrameListFile::kNoFlam:
        return "no \"FLAM\" block";
    default:
        return "the count or a name does not fit the data";
    }
}

// Chooses the reader by the first four bytes: "FAF " goes to the frame-list path, "SPR " to the
// sprite path, and anything else, including a file under four bytes, is refused. Each path copies
// the loaded records into the same structs the build commands parse into and prints them with the
// matching Format function, which lets dump output be fed back to build.
int Dump(const std::string& path) {
    std::string bytes;
    if (!ReadHostFile(path, bytes)) {
        std::fprintf(stderr, "sprtool: cannot read %s\n", path.c_str());
        return 1;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The size test comes first, so memcmp never reads past a file shorter than the signature.
    if (bytes.size() >= 4 && std::memcmp(data, "FAF ", 4) == 0) {
        TovFrameListFile list;
        if (const int rc = list.LoadFromMemory(data, bytes.size(), path.c_str()); rc != TovFrameListFile::kOk) {
            std::fprintf(stderr, "sprtool: %s: %s\n", path.c_str(), FafWhy(rc));
            return 1;
        }
        std::vector<FafRecord> records;
        // The braces initialise FafRecord by position, so this order must follow its member order.
        for (const TovFrameListRecord& r : list.GetRecords())
            records.push_back({r.name, r.value, r.x, r.y});
        std::fputs(SprWriter::FormatFafText(records).c_str(), stdout);
        return 0;
    }
    if (bytes.size() < 4 || std::memcmp(data, "SPR ", 4) != 0) {
        std::fprintf(stderr, "sprtool: %s: neither a sprite sheet nor a frame list\n", path.c_str());
        return 1;
    }
    TovSpriteFile file;
    if (const int rc = file.LoadFromMemory(data, bytes.size(), path.c_str()); rc != TovSpriteFile::kOk) {
        std::fprintf(stderr, "sprtool: %s: %s\n", path.c_str(), SprWhy(rc));
        return 1;
    }
    SprSheet sheet;
    sheet.pictures = file.GetPictures();
    // Initialised by position, like the frame-list records: the fields must stay in the sheet
    // cell's member order for each cell to come out in the same text form.
    for (const TovSpriteCellRecord& c : file.GetCells())
        sheet.cells.push_back({c.picture, c.originX, c.originY, c.left, c.top, c.right, c.bottom, c.scaleX, c.scaleY,
                               c.yaw, c.pitch, c.roll});
    // One inner vector is appended per animation even when it has no frames, so the animation
    // count and indexes survive the round trip.
    for (const auto& animation : file.GetAnimations()) {
        sheet.animations.emplace_back();
        for (const TovSpriteFrame& f : animation)
            sheet.animations.back().push_back({f.cell, f.duration});
    }
    std::fputs(SprWriter::FormatSprText(sheet).c_str(), stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Checked before the argument vector is built, so --help alone exits 0 with the text on
    // standard output.
    if (argc == 2 && std::string(argv[1]) == "--help") {
        PrintUsage(stdout);
        return 0;
    }
    // Drops argv[0]. Each command then requires an exact argument count, so extra or missing words
    // fall through to Usage.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "build-spr")
        return BuildSpr(args[1], args[2]);
    if (args.size() == 3 && args[0] == "build-faf")
        return BuildFaf(args[1], args[2]);
    if (args.size() == 2 && args[0] == "dump")
        return Dump(args[1]);
    return Usage();
}
