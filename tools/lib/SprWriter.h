#pragma once
// Builds ".spr" sprite sheets and "FAF " frame lists for fixtures, tools and tests, and reads and
// writes their text descriptions (the form sprtool builds from and dumps to). The builders write
// exactly what they are given (a name of 16 bytes or more is cut without its terminator, so tests
// can make damaged files); Check refuses what the game's readers would refuse.

#include <cstdint>
#include <string>
#include <vector>

struct SprCell {
    int picture = 0; // 10000 + n: a screen surface on picture n
    int originX = 0, originY = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    float scaleX = 0, scaleY = 0; // both 0 mean 1, 1
    float yaw = 0, pitch = 0, roll = 0;
    bool operator==(const SprCell&) const = default;
};

struct SprFrame {
    int cell = 0; // -1: jump to frame `duration`
    int duration = 0;
    bool operator==(const SprFrame&) const = default;
};

struct SprSheet {
    std::vector<std::string> pictures;
    std::vector<SprCell> cells;
    std::vector<std::vector<SprFrame>> animations;
    bool operator==(const SprSheet&) const = default;
};

struct FafRecord {
    std::string name; // a DGF picture, or "goto"
    int value = 0;    // show time, or for "goto" the record to continue with
    int x = 0, y = 0;
    bool operator==(const FafRecord&) const = default;
};

namespace SprWriter {

constexpr int kMaxName = 15; // a 16-byte field with its terminator

std::vector<std::uint8_t> BuildSpr(const SprSheet& sheet);
std::vector<std::uint8_t> BuildFaf(const std::vector<FafRecord>& records);

// False with a reason when the game would refuse the data: names over 15 bytes, cells on pictures
// the sheet does not have, frames on cells it does not have.
bool CheckSpr(const SprSheet& sheet, std::string& error);
bool CheckFaf(const std::vector<FafRecord>& records, std::string& error);

// Text forms. Parse gives false with "line N: reason" in error.
bool ParseSprText(const std::string& text, SprSheet& out, std::string& error);
std::string FormatSprText(const SprSheet& sheet);
bool ParseFafText(const std::string& text, std::vector<FafRecord>& out, std::string& error);
std::string FormatFafText(const std::vector<FafRecord>& records);

// The bytes written in one go; false when the file cannot be written.
bool SaveFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace SprWriter
