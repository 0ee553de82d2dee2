#include "platform/text/Font.h"

#include "platform/os/PlatformLog.h"
#include "platform/text/GlyphCache.h"
#include "platform/text/ShiftJis.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// How FreeType stands in for the GDI font the text layout was written against:
//
// - Cell size. A GDI font made with height H and width W (fixed pitch, Shift-JIS) has tmHeight = H,
//   single-byte characters W wide and double-byte ones 2W. The IPA Gothic em square is exactly its
//   ascender plus descender, and its half-width glyphs are half an em wide, so a pixel size of H
//   vertically and 2W horizontally (FT_Set_Pixel_Sizes(2W, H)) gives lines H high, half-width
//   glyphs W wide and full-width ones 2W, with no internal leading.
// - Ascent. tmAscent is the em's ascender scaled to H and rounded (28 of 32, 21 of 24, 14 of 16,
//   11 of 12); the descent is the rest of the cell.
// - Glyph origin. GetGlyphOutline's gmptGlyphOrigin is the black box's top-left corner relative to the
//   pen on the baseline, y upwards: FreeType's bitmap_left and bitmap_top are the same two numbers.
// - Coverage. GGO_GRAY8_BITMAP gives 65 levels (0-64); FreeType's 256-level coverage is scaled to them
//   with rounding, so full ink stays 64 and no ink stays 0.
// - Advance. The layout uses A + B + C of GetCharABCWidths, which for a fixed-pitch font is the cell
//   advance; it is taken from the cell size rather than the outline so that layout never depends on
//   hinting.

namespace platform::text {
namespace {

constexpr const char* kInstalledPaths[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/truetype/ipafont-gothic/ipag.ttf",
};

} // namespace

// The font file's bytes, mapped read-only: FreeType reads only the tables and outlines it needs, so
// only those pages become resident, where a copy in memory would hold all of the file (6 MB for the
// Gothic font). Packages replace font files by renaming, which leaves a mapping intact. Where the file
// cannot be mapped it is read into memory. Outside the anonymous namespace: Font::Impl holds one.
class FontData {
public:
    FontData() = default;
    ~FontData() {
        if (mMapped != nullptr)
            munmap(mMapped, mSize);
    }
    FontData(const FontData&) = delete;
    FontData& operator=(const FontData&) = delete;

    // False when the file cannot be read or is empty.
    bool Open(const std::string& path) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat info {};
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
            void* p = mmap(nullptr, std::size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                mMapped = p;
                mSize = std::size_t(info.st_size);
            }
        }
        close(fd);
        if (mMapped == nullptr) {
            std::ifstream in(path, std::ios::binary);
            mCopy.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            mSize = mCopy.size();
        }
        return mSize > 0;
    }
    const unsigned char* data() const {
        return mMapped != nullptr ? static_cast<const unsigned char*>(mMapped) : mCopy.data();
    }
    std::size_t size() const { return mSize; }

private:
    void* mMapped = nullptr;
    std::size_t mSize = 0;
    std::vector<unsigned char> mCopy;
};

namespace {

struct Library {
    FT_Library handle = nullptr;
    bool failed = false;
    std::string overridePath;
    std::string loadedPath;
    std::shared_ptr<const FontData> data;
    // Counts font files read, so that glyphs of a file read later never pass for an earlier one's.
    std::uint64_t dataGeneration = 0;
};

// FreeType is set up once and kept for the program: faces may outlive any owner we could give it.
Library& TheLibrary() {
    static Library library;
    if (library.handle == nullptr && !library.failed) {
        if (FT_Init_FreeType(&library.handle) != 0) {
            library.handle = nullptr;
            library.failed = true;
            os::LogError("Font: FreeType could not be started");
        }
    }
    return library;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The bytes of the font file, read once per path and shared by every face made from it.
std::shared_ptr<const FontData> LoadFontData(Library& library) {
    const std::string path = GothicFontPath();
    if (path.empty()) {
        os::LogError("Font: no Gothic font file found (install fonts-ipafont-gothic)");
        return nullptr;
    }
    if (library.data && library.loadedPath == path)
        return library.data;
    auto data = std::make_shared<FontData>();
    if (!data->Open(path)) {
        os::LogError("Font: %s cannot be read or is empty", path.c_str());
        return nullptr;
    }
    library.data = std::move(data);
    library.loadedPath = path;
    ++library.dataGeneration;
    return library.data;
}

// Decodes one UTF-8 sequence that holds exactly one code point; 0 otherwise.
char32_t DecodeSingleUtf8(const std::string& utf8) {
    if (utf8.empty())
        return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char first = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    if (first < 0x80) {
        length = 1;
        value = first;
    } else if ((first & 0xE0) == 0xC0) {
        length = 2;
        value = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3;
        value = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4;
        value = first & 0x07;
    } else {
        return 0;
    }
    if (utf8.size() != length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    return value;
}

} // namespace

struct Font::Impl {
    std::shared_ptr<const FontData> data;
    std::uint64_t dataGeneration = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    FT_Face face = nullptr;

    ~Impl() {
        if (face != nullptr)
            FT_Done_Face(face);
    }
};

namespace {

// Opening a face parses the font file's tables (tens of microseconds for the Gothic font), and every
// new message makes new fonts: the faces of the last few cell sizes are kept and shared. Sharing is
// safe because a face is used on the main thread only and each glyph is copied out right away.
constexpr std::size_t kKeptFaces = 8;

std::vector<std::shared_ptr<Font::Impl>>& KeptFaces() {
    static std::vector<std::shared_ptr<Font::Impl>> faces; // most recently used first
    return faces;
}

std::shared_ptr<Font::Impl> FindFace(std::uint64_t dataGeneration, int cellWidth, int cellHeight) {
    auto& faces = KeptFaces();
    for (auto it = faces.begin(); it != faces.end(); ++it) {
        if ((*it)->dataGeneration == dataGeneration && (*it)->cellWidth == cellWidth &&
            (*it)->cellHeight == cellHeight) {
            std::rotate(faces.begin(), it, it + 1);
            return faces.front();
        }
    }
    return nullptr;
}

void KeepFace(const std::shared_ptr<Font::Impl>& impl) {
    auto& faces = KeptFaces();
    faces.insert(faces.begin(), impl);
    if (faces.size() > kKeptFaces)
        faces.pop_back();
}

std::shared_ptr<Font::Impl> OpenFace(const Library& library, std::shared_ptr<const FontData> data, int cellWidth,
                                     int cellHeight) {
    auto impl = std::make_shared<Font::Impl>();
    impl->data = std::move(data);
    impl->dataGeneration = library.dataGeneration;
    impl->cellWidth = cellWidth;
    impl->cellHeight = cellHeight;
    if (FT_New_Memory_Face(library.handle, impl->data->data(), static_cast<FT_Long>(impl->data->size()), 0,
                           &impl->face) != 0) {
        impl->face = nullptr;
        os::LogError("Font: %s is not a font FreeType can read", library.loadedPath.c_str());
        return nullptr;
    }
    if (FT_Set_Pixel_Sizes(impl->face, static_cast<FT_UInt>(cellWidth * 2), static_cast<FT_UInt>(cellHeight)) != 0) {
        os::LogError("Font: size %dx%d cannot be set", cellWidth, cellHeight);
        return nullptr;
    }
    return impl;
}

} // namespace

Font::Font(std::shared_ptr<Impl> impl) : mImpl(std::move(impl)) {}

Font::~Font() = default;

std::unique_ptr<Font> Font::Create(int cellWidth, int cellHeight, const std::string& faceName) {
    if (cellHeight < 1 || cellHeight > kMaxCellSize) {
        os::LogError("Font: cell height %d is outside 1-%d", cellHeight, kMaxCellSize);
        return nullptr;
    }
    if (cellWidth <= 0)
        cellWidth = (cellHeight + 1) / 2;
    if (cellWidth > kMaxCellSize) {
        os::LogError("Font: cell width %d is outside 1-%d", cellWidth, kMaxCellSize);
        return nullptr;
    }
    Library& library = TheLibrary();
    if (library.handle == nullptr)
        return nullptr;
    std::shared_ptr<const FontData> data = LoadFontData(library);
    if (!data)
        return nullptr;
    std::shared_ptr<Impl> impl = FindFace(library.dataGeneration, cellWidth, cellHeight);
    if (!impl) {
        impl = OpenFace(library, std::move(data), cellWidth, cellHeight);
        if (!impl)
            return nullptr;
        KeepFace(impl);
    }
    FT_Face face = impl->face;

    std::unique_ptr<Font> font(new Font(std::move(impl)));
    font->mCellWidth = cellWidth;
    font->mCellHeight = cellHeight;
    font->mFaceName = faceName;
    const double ascender = face->ascender;
    const double depth = static_cast<double>(face->ascender) - face->descender;
    int ascent = depth > 0 ? static_cast<int>(std::lround(cellHeight * ascender / depth)) : cellHeight;
    ascent = std::clamp(ascent, 0, cellHeight);
    font->mMetrics = TextMetrics{cellHeight, ascent, cellHeight - ascent, cellWidth, cellWidth * 2};
    return font;
}

int Font::Advance(unsigned code) const {
    return code < 0x100 ? mCellWidth : mCellWidth * 2;
}

bool Font::RenderGlyph(unsigned code, GlyphBitmap& out) const {
    out = GlyphBitmap{};
    const char32_t codePoint = SjisCodeToUnicode(code);
    if (codePoint == 0)
        return true;
    FT_Face face = mImpl->face;
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (index == 0)
        return true;
    // Outlines only: embedded bitmaps would be one-bit and lose the coverage levels.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        os::LogError("Font: glyph 0x%X cannot be rendered", code);
        return false;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.num_grays < 2) {
        os::LogError("Font: glyph 0x%X came in an unexpected pixel mode", code);
        return false;
    }
    const int width = static_cast<int>(bitmap.width);
    const int rows = static_cast<int>(bitmap.rows);
    out.width = width;
    out.height = rows;
    out.originX = slot->bitmap_left;
    out.originY = slot->bitmap_top;
    out.levels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
    const int top = bitmap.num_grays - 1;
    for (int y = 0; y < rows; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < width; ++x)
            out.levels[static_cast<std::size_t>(y) * width + x] =
                static_cast<std::uint8_t>((row[x] * 64 + top / 2) / top);
    }
    return true;
}

std::shared_ptr<const GlyphBitmap> Font::Glyph(unsigned code) const {
    GlyphCache& cache = GlyphCache::Shared();
    const GlyphKey key{mImpl->dataGeneration, mFaceName, mCellWidth, mCellHeight, code};
    if (auto kept = cache.Find(key))
        return kept;
    auto glyph = std::make_shared<GlyphBitmap>();
    if (!RenderGlyph(code, *glyph))
        return nullptr; // not kept: a failure is logged again on the next try
    cache.Insert(key, glyph);
    return glyph;
}

std::string GothicFontPath() {
    Library& library = TheLibrary();
    if (!library.overridePath.empty())
        return library.overridePath;
    for (const char* path : kInstalledPaths) {
        if (FileExists(path))
            return path;
    }
    return {};
}

void SetGothicFontPath(const std::string& path) {
    TheLibrary().overridePath = path;
}

char32_t SjisCodeToUnicode(unsigned code) {
    if (code < 0x100) {
        if (code >= 0x20 && code < 0x7F)
            return code;
        if (code >= 0xA1 && code <= 0xDF) // half-width katakana
            return 0xFF61 + (code - 0xA1);
        return 0;
    }
    const unsigned lead = code >> 8;
    const unsigned trail = code & 0xFF;
    if (code > 0xFFFF || !IsSjisLeadByte(static_cast<unsigned char>(lead)) || trail < 0x40 || trail == 0x7F ||
        trail > 0xFC)
        return 0;
    const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    const char32_t value = DecodeSingleUtf8(SjisToUtf8(std::string_view(bytes, 2)));
    return value == 0xFFFD ? 0 : value;
}

} // namespace platform::text
