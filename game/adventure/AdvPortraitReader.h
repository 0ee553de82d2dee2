#pragma once
// Reader of portrait definition files: "#type" first, "#file" (the face picture) second, then any
// number of "#eye" and "#voice" records of (x, y, sprite file) triples, each replacing the whole
// list of its kind. Reading stops at the first error and keeps what was read before it; the
// result numbers are the portrait loader's. Plain data, no loading.

#include <string>
#include <vector>

class TovDataFileParser;

struct AdvPortraitSprite {
    int x = 0;
    int y = 0;
    std::string file;
};

struct AdvPortraitDefinition {
    std::string face; // empty until "#file" has been read
    std::vector<AdvPortraitSprite> eyes;
    std::vector<AdvPortraitSprite> lips;
};

class AdvPortraitReader {
public:
    enum Result : int {
        kOk = 0,
        kUnreadable = 1,
        kNoFirstRecord = 10,
        kFirstNotType = 11,
        kNoSecondRecord = 20, // also a "#voice" x that is not an integer
        kSecondNotFile = 21,  // also a "#voice" y that is not an integer
        kFileNotText = 22,    // also a "#voice" sprite file that is not a string
        kFaceNotLoaded = 23,
        kEyeX = 30,
        kEyeY = 31,
        kEyeFile = 32,
    };

    // Reads the records of a parsed file into `out` (cleared first).
    [[nodiscard]] static int Read(TovDataFileParser& parser, AdvPortraitDefinition& out);
    // Loads `file` (loose file first, then the packs) and reads it.
    [[nodiscard]] static int ReadFile(const std::string& file, AdvPortraitDefinition& out);
};
