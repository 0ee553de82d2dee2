// dgfconv IN OUT: PNG to DGF or DGF to PNG, chosen by the names' endings. An RGBA PNG becomes a
// 32-bit DGF and an RGB one a 24-bit DGF (grey and palette PNGs are expanded first); every DGF
// depth becomes an 8-bit RGBA PNG with the same pixels. A bad input fails with a message and a
// non-zero exit.

#include "engine/graphics/TovDGFReader.h"
#include "tools/lib/DgfWriter.h"
#include "tools/lib/HostFile.h"

#include <png.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool EndsWith(const std::string& s, const char* suffix) {
    const std::size_t n = std::strlen(suffix);
    if (s.size() < n)
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i])
            return false;
    return true;
}

int PngToDgf(const std::string& in, const std::string& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, in.c_str())) {
        std::fprintf(stderr, "dgfconv: %s: not a readable PNG (%s)\n", in.c_str(), image.message);
        return 1;
    }
    if (image.width == 0 || image.height == 0 || image.width > TovDGFReader::kMaxSide ||
        image.height > TovDGFReader::kMaxSide) {
        std::fprintf(stderr, "dgfconv: %s: %ux%u is too large for a DGF picture\n", in.c_str(), image.width,
                     image.height);
        png_image_free(&image);
        return 1;
    }
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = alpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
    DgfImage dgf;
    dgf.width = image.width;
    dgf.height = image.height;
    dgf.bitsPerPixel = alpha ? 32 : 24;
    dgf.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, dgf.pixels.data(), 0, nullptr)) {
        std::fprintf(stderr, "dgfconv: %s: damaged PNG (%s)\n", in.c_str(), image.message);
        png_image_free(&image);
        return 1;
    }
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
    if (const int r = reader.Decode(bytes.data(), bytes.size()); r != TovDGFReader::kOk) {
        std::fprintf(stderr, "dgfconv: %s: not a valid DGF picture (%s)\n", in.c_str(),
                     r == TovDGFReader::kBadSignature ? "no DGF signature"
                     : r == TovDGFReader::kBadHeader  ? "bad size or depth in the header"
                                                      : "damaged or short picture data");
        return 1;
    }
    const std::size_t count = std::size_t(reader.Width()) * reader.Height();
    std::vector<unsigned char> bgra(count * 4);
    const unsigned char* p = reader.Pixels();
    for (std::size_t i = 0; i < count; ++i) {
        unsigned char* o = bgra.data() + i * 4;
        switch (reader.BitsPerPixel()) {
        case 8:
            std::memcpy(o, reader.Palette() + p[i] * 4, 4);
            break;
        case 24:
            std::memcpy(o, p + i * 3, 3);
            o[3] = 255;
            break;
        default:
            std::memcpy(o, p + i * 4, 4);
            break;
        }
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = reader.Width();
    image.height = reader.Height();
    image.format = PNG_FORMAT_BGRA;
    if (!png_image_write_to_file(&image, out.c_str(), 0, bgra.data(), 0, nullptr)) {
        std::fprintf(stderr, "dgfconv: %s: cannot write (%s)\n", out.c_str(), image.message);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dgfconv IN OUT   (IN.png -> OUT.dgf, or IN.dgf -> OUT.png)\n");
        return 2;
    }
    const std::string in = argv[1], out = argv[2];
    if (EndsWith(in, ".png") && EndsWith(out, ".dgf"))
        return PngToDgf(in, out);
    if (EndsWith(in, ".dgf") && EndsWith(out, ".png"))
        return DgfToPng(in, out);
    std::fprintf(stderr, "dgfconv: convert .png to .dgf or .dgf to .png\n");
    return 2;
}
