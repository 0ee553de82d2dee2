/*
 * MapImage converts between an in-memory map and two forms. The binary form is a header of
 * kHeaderSize bytes, then width times height cells encoded by TovMapFile, then exit points of two
 * little-endian u32 each. The text form is line-based and editable. Header bytes that no typed
 * field covers travel in rawHeader, which keeps them across a binary to text to binary round trip.
 * FromBytes and FromText build a separate map and assign *this only on success, so a failed parse
 * leaves the object unchanged. The four file helpers wrap these conversions with HostFile I/O and
 * prefix errors with the path.
 */
#include "tools/lib/MapWriter.h"

#include "tools/lib/HostFile.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

// A sprite name fills at most this many header bytes; a name of exactly this length has no
// terminator.
constexpr std::size_t kNameField = TovMapFile::kNameLength;

// Little-endian assembly, so bytes 10 00 00 00 read as 16.
std::uint32_t ReadU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void WriteU32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<unsigned char>(v >> (8 * i));
    }
}

// Header bytes that the typed fields fully decide; the rest is kept raw.
std::array<bool, TovMapFile::kHeaderSize> TypedBytes(const MapImage& map) {
    // A name marks its length plus one for the NUL that PutName writes, capped at the field width.
    // "grass" therefore marks 6 bytes, while a 16-byte name marks 16. Bytes past the terminator
    // stay raw, and mark clips any run to the array.
    std::array<bool, TovMapFile::kHeaderSize> typed{};
    const auto mark = [&typed](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < from + count && i < typed.size(); ++i) {
            typed[i] = true;
        }
    };
    mark(TovMapFile::kTileSpriteOffset, std::min(map.tileSprite.size() + 1, kNameField));
    mark(TovMapFile::kObjectSpriteOffset, std::min(map.objectSprite.size() + 1, kNameField));
    mark(TovMapFile::kWidthOffset, 16); // width, height, start x, start y
    mark(TovMapFile::kExitCountOffset, 4);
    return typed;
}

// Names longer than the field are cut to kNameField bytes. A NUL is written only when there is
// room, and the bytes after it keep whatever rawHeader held.
void PutName(unsigned char* field, const std::string& name) {
    const std::size_t n = std::min(name.size(), kNameField);
    std::memcpy(field, name.data(), n);
    if (n < kNameField) {
        field[n] = 0;
    }
}

// A name passing this test is printed verbatim after its key. Any other non-empty name, such as
// one with a tab, newline or edge space, goes out as hex, because a text line could not carry it
// back reliably.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ') {
        return false;
    }
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

// Two lowercase digits per byte, so {0x0a, 0xff} gives "0aff". The 3-byte buffer holds the two
// digits and snprintf's NUL.
std::string ToHex(const std::uint8_t* bytes, std::size_t n) {
    std::string out;
    char buf[3];
    for (std::size_t i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", bytes[i]);
        out += buf;
    }
    return out;
}

// Either letter case is accepted. An odd length or any non-hex character returns false, possibly
// after some bytes were already pushed. An empty string succeeds with an empty result.
bool FromHex(const std::string& hex, std::vector<std::uint8_t>& out) {
    if (hex.size() % 2 != 0) {
        return false;
    }
    out.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        for (std::size_t j = i; j < i + 2; ++j) {
            const char c = hex[j];
            value <<= 4;
            if (c >= '0' && c <= '9') {
                value |= static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                value |= static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                value |= static_cast<unsigned>(c - 'A' + 10);
            } else {
                return false;
            }
        }
        out.push_back(static_cast<std::uint8_t>(value));
    }
    return true;
}

template <std::size_t N> bool AllZero(const std::array<std::uint8_t, N>& a) {
    for (std::uint8_t b : a) {
        if (b != 0) {
            return false;
        }
    }
    return true;
}

// Base 0 lets words be decimal, hex or octal: "0x1f" is 31 and "010" is 8. The whole word must be
// consumed, so "12abc" is rejected.
bool ParseInt(const std::string& word, long long& value) {
    if (word.empty()) {
        return false;
    }
    char* end = nullptr;
    value = std::strtoll(word.c_str(), &end, 0);
    return end != nullptr && *end == '\0';
}

// The range INT32_MIN..UINT32_MAX is accepted, and values above INT32_MAX wrap through uint32. For
// example, "0xffffffff" stores -1.
bool ParseInt32(const std::string& word, std::int32_t& value) {
    long long v = 0;
    if (!ParseInt(word, v) || v < INT32_MIN || v > static_cast<long long>(UINT32_MAX)) {
        return false;
    }
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    return true;
}

// Splits on any whitespace; a blank line yields no words, which FromText treats like a comment.
std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) {
        words.push_back(w);
    }
    return words;
}

} // namespace

// The product is taken in size_t, so width times height is not formed in int.
MapImage MapImage::Open(int width, int height) {
    MapImage map;
    map.width = width;
    map.height = height;
    map.cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Cell{});
    return map;
}

// Width comes from the first row. Shorter rows leave their remaining cells default, and extra
// characters in longer rows are ignored. '#' and 'E' set flags to 1, 'e' and 'E' set exit to 1,
// and the last 'S' seen sets the start. Any other glyph leaves a free cell.
MapImage MapImage::FromRows(const std::vector<std::string>& rows) {
    const int h = static_cast<int>(rows.size());
    const int w = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    MapImage map = Open(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w && x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x) {
            const char g = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            Cell& cell = map.At(x, y);
            cell.flags = (g == '#' || g == 'E') ? 1u : 0u;
            cell.exit = (g == 'e' || g == 'E') ? 1 : 0;
            if (g == 'S') {
                map.startX = x;
                map.startY = y;
            }
        }
    }
    return map;
}

// The size comes from width and height, not cells.size(), and any missing cells are encoded as a
// default Cell. rawHeader is copied first and the typed fields are written over it, so the typed
// values always win.
std::vector<unsigned char> MapImage::ToBytes() const {
    const std::size_t cellCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<unsigned char> out(TovMapFile::kHeaderSize + cellCount * TovMapFile::kCellSize +
                                   exits.size() * TovMapFile::kExitSize);
    std::memcpy(out.data(), rawHeader.data(), rawHeader.size());
    PutName(out.data() + TovMapFile::kTileSpriteOffset, tileSprite);
    PutName(out.data() + TovMapFile::kObjectSpriteOffset, objectSprite);
    WriteU32(out.data() + TovMapFile::kWidthOffset, static_cast<std::uint32_t>(width));
    WriteU32(out.data() + TovMapFile::kHeightOffset, static_cast<std::uint32_t>(height));
    WriteU32(out.data() + TovMapFile::kStartXOffset, static_cast<std::uint32_t>(startX));
    WriteU32(out.data() + TovMapFile::kStartYOffset, static_cast<std::uint32_t>(startY));
    WriteU32(out.data() + TovMapFile::kExitCountOffset, static_cast<std::uint32_t>(exits.size()));
    unsigned char* at = out.data() + TovMapFile::kHeaderSize;
    for (std::size_t i = 0; i < cellCount; ++i) {
        TovMapFile::EncodeCell(i < cells.size() ? cells[i] : Cell{}, at);
        at += TovMapFile::kCellSize;
    }
    for (const ExitPoint& exit : exits) {
        WriteU32(at, static_cast<std::uint32_t>(exit.x));
        WriteU32(at + 4, static_cast<std::uint32_t>(exit.y));
        at += TovMapFile::kExitSize;
    }
    return out;
}

// The file must be exactly header plus cells plus exits; both short and overlong files are
// rejected.
bool MapImage::FromBytes(const std::vector<unsigned char>& bytes, std::string& error) {
    if (bytes.size() < TovMapFile::kHeaderSize) {
        error = "shorter than the 256-byte header";
        return false;
    }
    const std::uint32_t w = ReadU32(bytes.data() + TovMapFile::kWidthOffset);
    const std::uint32_t h = ReadU32(bytes.data() + TovMapFile::kHeightOffset);
    const std::uint32_t e = ReadU32(bytes.data() + TovMapFile::kExitCountOffset);
    // The sides are bounded before the size sum, and that sum is done in 64 bits. For w = 2, h = 3
    // and e = 1, needed is kHeaderSize + 6 * kCellSize + kExitSize.
    if (w > TovMapFile::kMaxSide || h > TovMapFile::kMaxSide) {
        error = "map size too large";
        return false;
    }
    const std::uint64_t needed = TovMapFile::kHeaderSize + std::uint64_t{w} * h * TovMapFile::kCellSize +
                                 std::uint64_t{e} * TovMapFile::kExitSize;
    if (needed > bytes.size()) {
        error = "cells and exits reach past the end of the file";
        return false;
    }
    if (needed < bytes.size()) {
        error = "bytes after the exit points";
        return false;
    }
    MapImage map;
    // The whole header is kept, including bytes that belong to typed fields; ToBytes overwrites
    // those again from the typed members.
    std::memcpy(map.rawHeader.data(), bytes.data(), TovMapFile::kHeaderSize);
    const auto name = [&bytes](std::size_t offset) {
        const char* p = reinterpret_cast<const char*>(bytes.data() + offset);
        // A name ends at the first NUL or after kNameField bytes, whichever comes first.
        return std::string(p, strnlen(p, kNameField));
    };
    map.tileSprite = name(TovMapFile::kTileSpriteOffset);
    map.objectSprite = name(TovMapFile::kObjectSpriteOffset);
    map.width = static_cast<int>(w);
    map.height = static_cast<int>(h);
    // Start and exit coordinates are reinterpreted as signed. Unlike FromText, this path does not
    // check them against the grid.
    map.startX = static_cast<std::int32_t>(ReadU32(bytes.data() + TovMapFile::kStartXOffset));
    map.startY = static_cast<std::int32_t>(ReadU32(bytes.data() + TovMapFile::kStartYOffset));
    const unsigned char* at = bytes.data() + TovMapFile::kHeaderSize;
    map.cells.resize(std::size_t{w} * h);
    for (Cell& cell : map.cells) {
        cell = TovMapFile::DecodeCell(at);
        at += TovMapFile::kCellSize;
    }
    map.exits.resize(e);
    for (ExitPoint& exit : map.exits) {
        exit.x = static_cast<std::int32_t>(ReadU32(at));
        exit.y = static_cast<std::int32_t>(ReadU32(at + 4));
        at += TovMapFile::kExitSize;
    }
    *this = std::move(map);
    return true;
}

// The output order is size, start, names, exits, grid, the tile/object/area matrices, cell lines
// and header lines, all of which FromText reads back. Empty names are omitted.
std::string MapImage::ToText() const {
    std::ostringstream out;
    out << "# Duskwillows map, text form of maptool\n";
    out << "size " << width << ' ' << height << '\n';
    out << "start " << startX << ' ' << startY << '\n';
    const auto nameLine = [&out](const char* key, const std::string& name) {
        if (name.empty()) {
            return;
        }
        if (IsPlainName(name)) {
            out << key << ' ' << name << '\n';
        } else {
            out << key << "-hex " << ToHex(reinterpret_cast<const std::uint8_t*>(name.data()), name.size()) << '\n';
        }
    };
    nameLine("tiles", tileSprite);
    nameLine("objects", objectSprite);
    for (const ExitPoint& exit : exits) {
        out << "exit " << exit.x << ' ' << exit.y << '\n';
    }
    out << "# grid: . free  # blocked  e exit cell  E blocked exit cell  S start\n";
    out << "grid\n";
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Cell& cell = At(x, y);
            char g = '.';
            // Exit and blocked glyphs take precedence over 'S', so a start on a blocked or exit
            // cell does not appear in the grid. The start line still carries it.
            if (cell.exit != 0) {
                g = cell.IsBlocked() ? 'E' : 'e';
            } else if (cell.IsBlocked()) {
                g = '#';
            } else if (x == startX && y == startY) {
                g = 'S';
            }
            out << g;
        }
        out << '\n';
    }
    // Each matrix has height rows of width space-separated numbers, matching the rows FromText
    // expects after its key line.
    const auto numbers = [this, &out](const char* key, auto field) {
        out << key << '\n';
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                out << (x == 0 ? "" : " ") << field(At(x, y));
            }
            out << '\n';
        }
    };
    numbers("tile", [](const Cell& c) { return c.tile; });
    numbers("object", [](const Cell& c) { return c.object; });
    numbers("area", [](const Cell& c) { return c.area; });
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Cell& c = At(x, y);
            // A cell line is needed only for what the grid cannot express: flags above 1, exit
            // above 1, or any nonzero byte in the unused arrays. Flags and exit of 0 or 1 come
            // back from the grid glyph.
            if (c.flags <= 1 && c.exit <= 1 && AllZero(c.unused9) && AllZero(c.unused16) && AllZero(c.unused24)) {
                continue;
            }
            out << "cell " << x << ' ' << y << " flags=" << c.flags << " exit=" << unsigned{c.exit}
                << " raw9=" << ToHex(c.unused9.data(), c.unused9.size())
                << " raw16=" << ToHex(c.unused16.data(), c.unused16.size())
                << " raw24=" << ToHex(c.unused24.data(), c.unused24.size()) << '\n';
        }
    }
    // Each maximal run of untyped, nonzero header bytes becomes one line. Bytes 07 00 09 at
    // untyped offsets k..k+2 print as "header k 07" and "header k+2 09". Zero bytes and typed
    // bytes print nothing.
    const auto typed = TypedBytes(*this);
    for (std::size_t i = 0; i < rawHeader.size();) {
        if (typed[i] || rawHeader[i] == 0) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < rawHeader.size() && !typed[end] && rawHeader[end] != 0) {
            ++end;
        }
        out << "header " << i << ' ' << ToHex(rawHeader.data() + i, end - i) << '\n';
        i = end;
    }
    return out.str();
}

// Keys may appear in any order, but matrix blocks and cell lines need a size line before them.
// Header patches and the start and exit grid checks wait until every line is read, so they use the
// final size.
bool MapImage::FromText(const std::string& text, std::string& error) {
    std::vector<std::string> lines;
    {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            // A trailing carriage return is dropped, so CRLF files parse like LF files.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            lines.push_back(line);
        }
    }
    MapImage map;
    bool haveSize = false;
    std::vector<std::string> grid;
    struct Patch {
        std::size_t offset;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Patch> patches;
    // These record source lines so the final grid checks can name them; exitLines[n] belongs to
    // map.exits[n].
    std::size_t startLine = std::string::npos;
    std::vector<std::size_t> exitLines;
    const auto fail = [&error](std::size_t lineIndex, const std::string& why) {
        error = "line " + std::to_string(lineIndex + 1) + ": " + why;
        return false;
    };

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::vector<std::string> words = SplitWords(line);
        // A first word beginning with '#' marks a comment. Grid rows that start with '#' never
        // reach this check, because their block consumes them by index.
        if (words.empty() || words[0][0] == '#') {
            continue;
        }
        const std::string& key = words[0];
        if (key == "tiles" || key == "objects") {
            std::string& name = key == "tiles" ? map.tileSprite : map.objectSprite;
            // The name is the rest of the raw line after the key and one separator, so inner
            // spaces survive: "tiles grass set" gives "grass set". A bare key gives an empty name.
            const std::size_t at = line.find(key) + key.size() + 1;
            name = at < line.size() ? line.substr(at) : std::string();
            if (name.size() > kNameField) {
                return fail(i, "sprite name longer than 16 bytes");
            }
            continue;
        }
        if (key == "tiles-hex" || key == "objects-hex") {
            std::vector<std::uint8_t> bytes;
            // The hex form must be a single word decoding to at most kNameField bytes.
            if (words.size() != 2 || !FromHex(words[1], bytes) || bytes.size() > kNameField) {
                return fail(i, "bad hex name");
            }
            (key == "tiles-hex" ? map.tileSprite : map.objectSprite).assign(bytes.begin(), bytes.end());
            continue;
        }
        if (key == "size" || key == "start" || key == "exit") {
            std::int32_t a = 0;
            std::int32_t b = 0;
            if (words.size() != 3 || !ParseInt32(words[1], a) || !ParseInt32(words[2], b)) {
                return fail(i, "expected: " + key + " X Y");
            }
            if (key == "size") {
                // Each side must be within 0..kMaxSide.
                if (a < 0 || b < 0 || a > static_cast<int>(TovMapFile::kMaxSide) ||
                    b > static_cast<int>(TovMapFile::kMaxSide)) {
                    return fail(i, "size out of range");
                }
                // A size line rebuilds the map. Names, start and exits carry over, but cells set
                // by earlier blocks or cell lines are discarded.
                map = [&map, a, b] {
                    MapImage sized = Open(a, b);
                    sized.tileSprite = map.tileSprite;
                    sized.objectSprite = map.objectSprite;
                    sized.startX = map.startX;
                    sized.startY = map.startY;
                    sized.exits = map.exits;
                    return sized;
                }();
                haveSize = true;
            } else if (key == "start") {
                map.startX = a;
                map.startY = b;
                startLine = i;
            } else {
                map.exits.push_back(ExitPoint{a, b});
                exitLines.push_back(i);
            }
            continue;
        }
        if (key == "grid" || key == "tile" || key == "object" || key == "area") {
            if (!haveSize) {
                return fail(i, "'" + key + "' before 'size'");
            }
            // The block needs height lines after its key. For a key at index 10 with height 3,
            // rows 11..13 must exist, so at least 14 lines are needed.
            if (i + static_cast<std::size_t>(map.height) >= lines.size()) {
                return fail(i, "fewer rows than the map height");
            }
            // Rows are taken verbatim, so blank lines and lines starting with '#' count as rows
            // here.
            for (int y = 0; y < map.height; ++y) {
                const std::size_t rowIndex = i + 1 + static_cast<std::size_t>(y);
                const std::string& row = lines[rowIndex];
                if (key == "grid") {
                    // The row length must equal width exactly, so trailing spaces fail.
                    if (static_cast<int>(row.size()) != map.width) {
                        return fail(rowIndex, "grid row is not " + std::to_string(map.width) + " cells wide");
                    }
                    for (int x = 0; x < map.width; ++x) {
                        const char g = row[static_cast<std::size_t>(x)];
                        // 'S' is accepted but only marks a free cell; the start comes solely from
                        // the start line.
                        if (g != '.' && g != '#' && g != 'e' && g != 'E' && g != 'S') {
                            return fail(rowIndex, std::string("unknown grid glyph '") + g + "'");
                        }
                        Cell& cell = map.At(x, y);
                        // A grid block resets flags and exit to 0 or 1, overwriting any earlier
                        // cell line for that cell. Cell lines must therefore follow the grid to
                        // keep their values, as ToText writes them.
                        cell.flags = (g == '#' || g == 'E') ? 1u : 0u;
                        cell.exit = (g == 'e' || g == 'E') ? 1 : 0;
                    }
                    continue;
                }
                const std::vector<std::string> values = SplitWords(row);
                if (static_cast<int>(values.size()) != map.width) {
                    return fail(rowIndex, "row of " + key + " values is not " + std::to_string(map.width) + " long");
                }
                for (int x = 0; x < map.width; ++x) {
                    std::int32_t v = 0;
                    if (!ParseInt32(values[static_cast<std::size_t>(x)], v)) {
                        return fail(rowIndex, "bad number '" + values[static_cast<std::size_t>(x)] + "'");
                    }
                    Cell& cell = map.At(x, y);
                    (key == "tile" ? cell.tile : key == "object" ? cell.object : cell.area) = v;
                }
            }
            // Skips the rows just consumed, so the loop resumes at the line after the block.
            i += static_cast<std::size_t>(map.height);
            continue;
        }
        if (key == "cell") {
            std::int32_t x = 0;
            std::int32_t y = 0;
            if (!haveSize || words.size() < 3 || !ParseInt32(words[1], x) || !ParseInt32(words[2], y) || x < 0 ||
                y < 0 || x >= map.width || y >= map.height) {
                return fail(i, "expected: cell X Y key=value... inside the map");
            }
            Cell& cell = map.At(x, y);
            for (std::size_t w = 3; w < words.size(); ++w) {
                const std::size_t eq = words[w].find('=');
                if (eq == std::string::npos) {
                    return fail(i, "expected key=value");
                }
                const std::string name = words[w].substr(0, eq);
                const std::string value = words[w].substr(eq + 1);
                std::int32_t n = 0;
                std::vector<std::uint8_t> bytes;
                // Each word must name a known field with a valid value. Flags take any ParseInt32
                // value, exit must be 0..255, and each raw field must decode to exactly that
                // array's length.
                if (name == "flags" && ParseInt32(value, n)) {
                    cell.flags = static_cast<std::uint32_t>(n);
                } else if (name == "exit" && ParseInt32(value, n) && n >= 0 && n <= 255) {
                    cell.exit = static_cast<std::uint8_t>(n);
                } else if (name == "raw9" && FromHex(value, bytes) && bytes.size() == cell.unused9.size()) {
                    std::copy(bytes.begin(), bytes.end(), cell.unused9.begin());
                } else if (name == "raw16" && FromHex(value, bytes) && bytes.size() == cell.unused16.size()) {
                    std::copy(bytes.begin(), bytes.end(), cell.unused16.begin());
                } else if (name == "raw24" && FromHex(value, bytes) && bytes.size() == cell.unused24.size()) {
                    std::copy(bytes.begin(), bytes.end(), cell.unused24.begin());
                } else {
                    return fail(i, "bad cell value '" + words[w] + "'");
                }
            }
            continue;
        }
        if (key == "header") {
            long long offset = 0;
            std::vector<std::uint8_t> bytes;
            // The patch must lie wholly inside the header. For example, offset 250 with 8 bytes is
            // refused when the header is 256 bytes.
            if (words.size() != 3 || !ParseInt(words[1], offset) || !FromHex(words[2], bytes) || offset < 0 ||
                static_cast<std::size_t>(offset) + bytes.size() > TovMapFile::kHeaderSize) {
                return fail(i, "expected: header OFFSET HEXBYTES within the 256 header bytes");
            }
            patches.push_back(Patch{static_cast<std::size_t>(offset), std::move(bytes)});
            continue;
        }
        return fail(i, "unknown key '" + key + "'");
    }
    if (!haveSize) {
        error = "no 'size' line";
        return false;
    }
    for (const Patch& patch : patches) {
        // Patches apply in file order, so a later overlapping patch wins. A patch over typed bytes
        // is kept in rawHeader, but ToBytes writes the typed fields over it.
        std::copy(patch.bytes.begin(), patch.bytes.end(), map.rawHeader.begin() + static_cast<long>(patch.offset));
    }
    // The game refuses a map whose start or exits lie off the grid; do not write one.
    const auto onGrid = [&map](int x, int y) { return x >= 0 && y >= 0 && x < map.width && y < map.height; };
    // The check also covers a default start when no start line was given; that error has no line
    // number to cite.
    if (!onGrid(map.startX, map.startY)) {
        const std::string why = "start cell (" + std::to_string(map.startX) + ", " + std::to_string(map.startY) +
                                ") lies outside the grid";
        if (startLine == std::string::npos) {
            error = why;
            return false;
        }
        return fail(startLine, why);
    }
    for (std::size_t n = 0; n < map.exits.size(); ++n) {
        if (!onGrid(map.exits[n].x, map.exits[n].y)) {
            return fail(exitLines[n], "exit point lies outside the grid");
        }
    }
    *this = std::move(map);
    return true;
}

// Any read failure is reported as "cannot open". Parse errors are prefixed with the path so
// callers can print them as they are.
bool MapImage::ReadBinaryFile(const std::string& path, std::string& error) {
    std::vector<unsigned char> bytes;
    if (!ReadHostFile(path, bytes)) {
        error = "cannot open " + path;
        return false;
    }
    if (!FromBytes(bytes, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// The bytes are fully built before the file is opened. WriteHostFile reports a failed open, write
// or close alike.
bool MapImage::WriteBinaryFile(const std::string& path, std::string& error) const {
    if (!WriteHostFile(path, ToBytes())) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool MapImage::ReadTextFile(const std::string& path, std::string& error) {
    std::string text;
    if (!ReadHostFile(path, text)) {
        error = "cannot open " + path;
        return false;
    }
    if (!FromText(text, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool MapImage::WriteTextFile(const std::string& path, std::string& error) const {
    if (!WriteHostFile(path, ToText())) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
