// dgfconv IN OUT: PNG to DGF or DGF to PNG, chosen by the names' endings. An RGBA PNG becomes a
// 32-bit DGF and an RGB one a 24-bit DGF (grey and palette PNGs are expanded first); every DGF
// depth becomes an 8-bit RGBA PNG with the same pixels. A bad input fails with a message and a
// non-zero exit.

#include "engine/graphics/TovDGFReader.h"
#include "tools/lib/DgfWriter.h"
#include "tools/lib/HostFile.h"
#include "tools/lib/PngFile.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Compares the tail of s letter by letter after lowercasing only s, so the suffix must be given in
// lower case: "PIC.PNG" matches ".png".
bool EndsWith(const std::string& s, const char* suffix) {
    const std::size_t n = std::strlen(suffix);
    // A name shorter than the suffix cannot end with it, and this check keeps s.size() - n below
    // from wrapping round.
    if (s.size() < n)
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i])
            return false;
    return true;
}

int PngToDgf(const std::string& in, const std::string& out) {
    PngPicture png;
    std::string error;
    if (!ReadPng(in, png, error)) {
        std::fprintf(stderr, "dgfconv: %s: %s\n", in.c_str(), error.c_str());
        return 1;
    }
    // A zero width or height, or a side over kMaxSide, is refused before anything is written, so
    // no output file is created.
    if (png.width == 0 || png.height == 0 || png.width > TovDGFReader::kMaxSide ||
        png.height > TovDGFReader::kMaxSide) {
        std::fprintf(stderr, "dgfconv: %s: %ux%u is too large for a DGF picture\n", in.c_str(), png.width,
                     png.height);
        return 1;
    }
    DgfImage dgf;
    dgf.width = png.width;
    dgf.height = png.height;
    // The depth follows only the PNG's alpha flag. The pixels are moved, not copied, so png.pixels
    // must not be used after this line.
    dgf.bitsPerPixel = png.alpha ? 32 : 24;
    dgf.pixels = std::move(png.pixels);
    if (!SaveDgf(out, dgf)) {
        std::fprintf(stderr, "dgfconv: %s: cannot write\n", out.c_str());
        return 1;
    }
    return 0;
}

int DgfToPng(const std::string& in, const std::string& out) {
    std::vector<unsigned char> bytes;
    if (!ReadHostFile(in, bytes)) {
        std::fprintf(stderr, "dgfconv: %s: cannot read\n", in.c_str());
        return 1;
    }
    TovDGFReader reader;
    // Every code other than kBadSignature and kBadHeader is reported as damaged or short data.
    if (const int r = reader.Decode(bytes.data(), bytes.size()); r != TovDGFReader::kOk) {
        std::fprintf(stderr, "dgfconv: %s: not a valid DGF picture (%s)\n", in.c_str(),
                     r == TovDGFReader::kBadSignature ? "no DGF signature"
                     : r == TovDGFReader::kBadHeader  ? "bad size or depth in the header"
                                                      : "damaged or short picture data");
        return 1;
    }
    // Width is widened to size_t before the multiply so the pixel count is computed at size_t
    // width.
    const std::size_t count = std::size_t(reader.Width()) * reader.Height();
    std::vector<unsigned char> bgra(count * 4);
    const unsigned char* p = reader.Pixels();
    for (std::size_t i = 0; i < count; ++i) {
        unsigned char* o = bgra.data() + i * 4;
        switch (reader.BitsPerPixel()) {
        case 8:
            // At 8 bits each byte indexes a palette of 4-byte entries: byte value 3 copies palette
            // bytes 12 to 15.
            std::memcpy(o, reader.Palette() + p[i] * 4, 4);
            break;
        case 24:
            // At 24 bits the three stored bytes are copied in their order and alpha is set to 255,
            // fully opaque.
            std::memcpy(o, p + i * 3, 3);
            o[3] = 255;
            break;
        // 32 bits and any other depth Decode accepted copy four bytes per pixel unchanged.
        default:
            std::memcpy(o, p + i * 4, 4);
            break;
        }
    }
    std::string error;
    if (!WritePngBgra(out, reader.Width(), reader.Height(), bgra.data(), error)) {
        std::fprintf(stderr, "dgfconv: %s: %s\n", out.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: dgfconv IN OUT   (IN.png -> OUT.dgf, or IN.dgf -> OUT.png)\n"
                      "exit codes: 0 done, 1 the input is refused or cannot be read or written, 2 wrong command line\n");
}

} // namespace

int main(int argc, char** argv) {
    // Only a lone --help prints usage to stdout with exit 0; any other wrong argument count gets
    // usage on stderr and exit 2.
    if (argc == 2 && std::string(argv[1]) == "--help") {
        PrintUsage(stdout);
        return 0;
    }
    if (argc != 3) {
        PrintUsage(stderr);
        return 2;
    }
    const std::string in = argv[1], out = argv[2];
    // Both names' endings must agree on a direction; pairs such as png to png fall through to the
    // exit-2 message.
    if (EndsWith(in, ".png") && EndsWith(out, ".dgf"))
        return PngToDgf(in, out);
    if (EndsWith(in, ".dgf") && EndsWith(out, ".png"))
        return DgfToPng(in, out);
    std::fprintf(stderr, "dgfconv: convert .png to .dgf or .dgf to .png\n");
    return 2;
}
