/*
 * Serialises sprite sheets and FAF frame lists into binary images made of fixed-size tagged
 * sections. It checks them against the bounds the game's readers need, and converts both to and
 * from a line-based text form. The binary builders write their input unchecked. ParseSprText and
 * ParseFafText read keyword lines through ForEachKeywordLine and then run CheckSpr or CheckFaf, so
 * a parse succeeds only on data those checks accept. FormatSprText and FormatFafText write the
 * same keyword form, with FloatText picking for each float a text that restores its exact bits.
 */
#include "tools/lib/SprWriter.h"

#include "tools/lib/HostFile.h"
#include "tools/lib/LittleEndian.h"

#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

// The IEEE bits are stored unchanged, so NaN payloads and -0 keep their exact value.
void PutFloat(std::vector<std::uint8_t>& out, float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    AppendU32Le(out, bits);
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(tag[i]));
}
// The header's room, reserved before the first byte: GCC 12 at -O3 takes the first bytes pushed onto an empty
// vector for a read past its new block (a false -Wstringop-overread).
constexpr std::size_t kHeaderBytes = 256;
void PutZeros(std::vector<std::uint8_t>& out, std::size_t n) {
    out.resize(out.size() + n, 0);
}
// 16 bytes: the name, NUL-padded; 16 bytes or more are cut and lose the terminator.
void PutName(std::vector<std::uint8_t>& out, const std::string& name) {
    // The field starts zeroed, so "bg" is written as 'b', 'g' and 14 NUL bytes.
    std::uint8_t field[16] = {};
    std::memcpy(field, name.data(), name.size() < 16 ? name.size() : 16);
    for (std::uint8_t b : field)
        out.push_back(b);
}

// Compares bits, not values, so -0.0 does not count as zero.
bool AllZero(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits == 0;
}

// Strips only spaces, tabs and CR; an all-blank string gives "".
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Base 10 only, the whole word must be consumed, and the value must fit an int: "12x", "" and
// "3000000000" all fail.
bool ParseInt(const std::string& word, int& out) {
    if (word.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(word.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX)
        return false;
    out = int(v);
    return true;
}

// A float written as its bit pattern: "bits:" and eight hex digits (what FloatText prints for
// values a decimal does not carry back exactly: subnormals, NaNs with a payload).
constexpr const char* kBitsPrefix = "bits:";

// "bits:3f800000" gives exactly 1.0. Otherwise strtof must consume the whole word, and any range
// error it reports refuses the word.
bool ParseFloat(const std::string& word, float& out) {
    if (word.empty())
        return false;
    if (word.rfind(kBitsPrefix, 0) == 0) {
        const std::string hex = word.substr(std::strlen(kBitsPrefix));
        if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return false;
        // The eight hex digits are already checked, so strtoul reads exactly one 32-bit pattern.
        const auto bits = static_cast<std::uint32_t>(std::strtoul(hex.c_str(), nullptr, 16));
        std::memcpy(&out, &bits, sizeof out);
        return true;
    }
    errno = 0;
    char* end = nullptr;
    out = std::strtof(word.c_str(), &end);
    return errno == 0 && *end == '\0';
}

std::string Fail(int line, const std::string& why) {
    return "line " + std::to_string(line) + ": " + why;
}

// Splits a line into its keyword and the rest.
void SplitKeyword(const std::string& line, std::string& keyword, std::string& rest) {
    // "cell 0 1" gives keyword "cell" and rest "0 1"; a lone keyword gives an empty rest.
    const std::string t = Trim(line);
    const auto space = t.find_first_of(" \t");
    keyword = t.substr(0, space);
    rest = space == std::string::npos ? "" : Trim(t.substr(space));
}

// Hands `handle(number, keyword, rest)` every line of `text` that is neither blank nor a comment,
// numbered from 1; stops with false at the first line it refuses.
template <typename Handle> bool ForEachKeywordLine(const std::string& text, Handle&& handle) {
    // Lines split on '\n' only; a trailing CR is removed by Trim, so CRLF text reads the same.
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string keyword, rest;
        SplitKeyword(line, keyword, rest);
        // A line is skipped as a comment only when its first word starts with '#'; a '#' later in
        // a line is part of the data.
        if (keyword.empty() || keyword[0] == '#')
            continue;
        if (!handle(number, keyword, rest))
            return false;
    }
    return true;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The shortest sure text that reads back to the same bits: a decimal when ParseFloat returns
// exactly f from it, else the bit pattern.
std::string FloatText(float f) {
    char buffer[32];
    // Nine significant digits carry any finite float back. The read-back comparison catches texts
    // such as "nan", which lose sign and payload, and values strtof refuses by range; those fall
    // back to the bit pattern.
    std::snprintf(buffer, sizeof buffer, "%.9g", double(f));
    float back = 0;
    if (ParseFloat(buffer, back) && std::memcmp(&back, &f, sizeof f) == 0)
        return buffer;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    // Lowercase hex, eight digits, as ParseFloat expects after the prefix.
    std::snprintf(buffer, sizeof buffer, "%s%08x", kBitsPrefix, static_cast<unsigned>(bits));
    return buffer;
}

} // namespace

namespace SprWriter {

std::vector<std::uint8_t> BuildSpr(const SprSheet& sheet) {
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes);
    PutTag(out, "SPR ");
    // The tag and 44 zeros make a 48-byte file header. Each section after it opens with a tag, a
    // 32-bit count and 24 zeros, 32 bytes in all.
    PutZeros(out, 44);
    PutTag(out, "FILE");
    AppendU32Le(out, std::uint32_t(sheet.pictures.size()));
    PutZeros(out, 24);
    // Sixteen bytes per picture name.
    for (const std::string& name : sheet.pictures)
        PutName(out, name);
    PutTag(out, "SPRI");
    AppendU32Le(out, std::uint32_t(sheet.cells.size()));
    PutZeros(out, 24);
    for (const SprCell& c : sheet.cells) {
        // 48 bytes per cell: seven ints as 32-bit two's complement, then five floats.
        for (int v : {c.picture, c.originX, c.originY, c.left, c.top, c.right, c.bottom})
            AppendU32Le(out, std::uint32_t(v));
        for (float f : {c.scaleX, c.scaleY, c.yaw, c.pitch, c.roll})
            PutFloat(out, f);
    }
    PutTag(out, "ANIM");
    AppendU32Le(out, std::uint32_t(sheet.animations.size()));
    PutZeros(out, 24);
    for (const auto& animation : sheet.animations) {
        // Each animation gives its frame count, then 8 bytes per frame; a jump's cell of -1 is
        // written as FFFFFFFF.
        AppendU32Le(out, std::uint32_t(animation.size()));
        for (const SprFrame& f : animation) {
            AppendU32Le(out, std::uint32_t(f.cell));
            AppendU32Le(out, std::uint32_t(f.duration));
        }
    }
    return out;
}

std::vector<std::uint8_t> BuildFaf(const std::vector<FafRecord>& records) {
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes);
    PutTag(out, "FAF ");
    PutZeros(out, 44);
    PutTag(out, "FLAM");
    AppendU32Le(out, std::uint32_t(records.size()));
    PutZeros(out, 24);
    // 48 bytes per record: a 16-byte name, three 32-bit values and 20 zeros.
    for (const FafRecord& r : records) {
        PutName(out, r.name);
        AppendU32Le(out, std::uint32_t(r.value));
        AppendU32Le(out, std::uint32_t(r.x));
        AppendU32Le(out, std::uint32_t(r.y));
        PutZeros(out, 20);
    }
    return out;
}

bool CheckSpr(const SprSheet& sheet, std::string& error) {
    for (std::size_t i = 0; i < sheet.pictures.size(); ++i)
        if (sheet.pictures[i].size() > std::size_t(kMaxName)) {
            error = "picture " + std::to_string(i) + " \"" + sheet.pictures[i] + "\" is longer than 15 bytes";
            return false;
        }
    const int pictures = int(sheet.pictures.size());
    for (std::size_t i = 0; i < sheet.cells.size(); ++i) {
        // Values of 10000 and up name picture n - 10000, so 10002 needs at least three pictures;
        // the message reports the reduced number.
        const int p = sheet.cells[i].picture >= 10000 ? sheet.cells[i].picture - 10000 : sheet.cells[i].picture;
        if (p < 0 || p >= pictures) {
            error = "cell " + std::to_string(i) + " is on picture " + std::to_string(p) + ", which the sheet lacks";
            return false;
        }
    }
    const int cells = int(sheet.cells.size());
    for (std::size_t a = 0; a < sheet.animations.size(); ++a)
        for (std::size_t f = 0; f < sheet.animations[a].size(); ++f) {
            const SprFrame& frame = sheet.animations[a][f];
            // -1 marks a jump and is accepted without checking the frame it jumps to.
            if (frame.cell != -1 && (frame.cell < 0 || frame.cell >= cells)) {
                error = "animation " + std::to_string(a) + " frame " + std::to_string(f) + " shows cell " +
                        std::to_string(frame.cell) + ", which the sheet lacks";
                return false;
            }
        }
    return true;
}

bool CheckFaf(const std::vector<FafRecord>& records, std::string& error) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].name.size() > std::size_t(kMaxName)) {
            error = "record " + std::to_string(i) + " \"" + records[i].name + "\" is longer than 15 bytes";
            return false;
        }
    return true;
}

bool ParseSprText(const std::string& text, SprSheet& out, std::string& error) {
    // The output is reset first, so parsed records never mix with earlier contents; on failure it
    // holds what was read so far.
    out = SprSheet{};
    const bool read = ForEachKeywordLine(text, [&](int number, const std::string& keyword, const std::string& rest) {
        if (keyword == "picture") {
            // The whole trimmed rest of the line is the name, inner spaces included.
            if (rest.size() > std::size_t(kMaxName)) {
                error = Fail(number, "picture name \"" + rest + "\" is longer than 15 bytes");
                return false;
            }
            out.pictures.push_back(rest);
        } else if (keyword == "cell") {
            const auto w = Words(rest);
            SprCell c;
            int* ints[7] = {&c.picture, &c.originX, &c.originY, &c.left, &c.top, &c.right, &c.bottom};
            float* floats[5] = {&c.scaleX, &c.scaleY, &c.yaw, &c.pitch, &c.roll};
            // Seven fields leave scale and rotation at zero, which the header reads as scale 1, 1;
            // twelve fill all five floats. Any other count is refused.
            if (w.size() != 7 && w.size() != 12) {
                error = Fail(number, "cell takes PICTURE OX OY LEFT TOP RIGHT BOTTOM [SX SY YAW PITCH ROLL]");
                return false;
            }
            for (int i = 0; i < 7; ++i)
                if (!ParseInt(w[std::size_t(i)], *ints[i])) {
                    error = Fail(number, "\"" + w[std::size_t(i)] + "\" is not a whole number");
                    return false;
                }
            for (std::size_t i = 7; i < w.size(); ++i)
                if (!ParseFloat(w[i], *floats[i - 7])) {
                    error = Fail(number, "\"" + w[i] + "\" is not a number");
                    return false;
                }
            out.cells.push_back(c);
        } else if (keyword == "anim") {
            if (!rest.empty()) {
                error = Fail(number, "anim takes nothing after it");
                return false;
            }
            // Each anim line starts an empty animation; frame and jump lines append to the latest
            // one.
            out.animations.emplace_back();
        } else if (keyword == "frame" || keyword == "jump") {
            if (out.animations.empty()) {
                error = Fail(number, keyword + " before the first anim");
                return false;
            }
            const auto w = Words(rest);
            SprFrame f;
            if (keyword == "frame") {
                if (w.size() != 2 || !ParseInt(w[0], f.cell) || !ParseInt(w[1], f.duration)) {
                    error = Fail(number, "frame takes CELL DURATION");
                    return false;
                }
            } else {
                // A jump is stored as cell -1 with its target frame in `duration`, the form
                // BuildSpr writes and CheckSpr lets through.
                f.cell = -1;
                if (w.size() != 1 || !ParseInt(w[0], f.duration)) {
                    error = Fail(number, "jump takes FRAME");
                    return false;
                }
            }
            out.animations.back().push_back(f);
        } else {
            error = Fail(number, "unknown keyword \"" + keyword + "\"");
            return false;
        }
        return true;
    });
    // The cross-references are checked only after every line is read, so a cell may name a picture
    // declared further down the file.
    return read && CheckSpr(out, error);
}

std::string FormatSprText(const SprSheet& sheet) {
    std::string s;
    for (const std::string& p : sheet.pictures)
        s += "picture " + p + "\n";
    for (const SprCell& c : sheet.cells) {
        s += "cell";
        for (int v : {c.picture, c.originX, c.originY, c.left, c.top, c.right, c.bottom})
            s += ' ' + std::to_string(v);
        // The float fields are written only when some field has nonzero bits, matching the
        // parser's seven-field form; a -0 scale forces all five out.
        if (!(AllZero(c.scaleX) && AllZero(c.scaleY) && AllZero(c.yaw) && AllZero(c.pitch) && AllZero(c.roll)))
            for (float f : {c.scaleX, c.scaleY, c.yaw, c.pitch, c.roll})
                s += ' ' + FloatText(f);
        s += "\n";
    }
    for (const auto& animation : sheet.animations) {
        s += "anim\n";
        for (const SprFrame& f : animation) {
            // Only cell -1 becomes a jump line; every other cell, negative ones included, is
            // written as frame.
            if (f.cell == -1)
                s += "jump " + std::to_string(f.duration) + "\n";
            else
                s += "frame " + std::to_string(f.cell) + " " + std::to_string(f.duration) + "\n";
        }
    }
    return s;
}

bool ParseFafText(const std::string& text, std::vector<FafRecord>& out, std::string& error) {
    out.clear();
    const bool read = ForEachKeywordLine(text, [&](int number, const std::string& keyword, const std::string& rest) {
        // The fields are read before the keyword check; a missing one leaves an empty string,
        // which ParseInt refuses.
        FafRecord r;
        std::istringstream fields(rest);
        std::string value, x, y;
        fields >> value >> x >> y;
        if (keyword != "frame" && keyword != "goto") {
            error = Fail(number, "unknown keyword \"" + keyword + "\"");
            return false;
        }
        if (!ParseInt(value, r.value) || !ParseInt(x, r.x) || !ParseInt(y, r.y)) {
            error = Fail(number, keyword == "frame" ? "frame takes TIME X Y NAME" : "goto takes INDEX X Y");
            return false;
        }
        std::string name;
        // The name is everything after Y, trimmed, inner spaces kept; a frame with no name is
        // accepted with an empty name.
        std::getline(fields, name);
        name = Trim(name);
        if (keyword == "goto") {
            if (!name.empty()) {
                error = Fail(number, "goto takes INDEX X Y");
                return false;
            }
            // Goto records are told apart only by this name, so FormatFafText writes any record
            // named "goto" back as a goto line.
            name = "goto";
        }
        if (name.size() > std::size_t(kMaxName)) {
            error = Fail(number, "name \"" + name + "\" is longer than 15 bytes");
            return false;
        }
        r.name = name;
        out.push_back(r);
        return true;
    });
    return read && CheckFaf(out, error);
}

std::string FormatFafText(const std::vector<FafRecord>& records) {
    std::string s;
    for (const FafRecord& r : records) {
        const std::string numbers = std::to_string(r.value) + " " + std::to_string(r.x) + " " + std::to_string(r.y);
        if (r.name == "goto")
            s += "goto " + numbers + "\n";
        else
            s += "frame " + numbers + " " + r.name + "\n";
    }
    return s;
}

bool SaveFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return WriteHostFile(path, bytes);
}

} // namespace SprWriter
