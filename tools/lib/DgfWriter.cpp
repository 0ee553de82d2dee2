/*
 * BuildDgf concatenates the palette and pixels, deflates them in one zlib stream at best
 * compression and puts that stream after a 128-byte header. SaveDgf writes the result in one go.
 * An empty vector from BuildDgf marks a compression failure, and SaveDgf turns it into false.
 */
#include "tools/lib/DgfWriter.h"
#include "tools/lib/LittleEndian.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>

std::vector<std::uint8_t> BuildDgf(const DgfImage& image) {
    std::vector<std::uint8_t> raw(image.palette);
    raw.insert(raw.end(), image.pixels.begin(), image.pixels.end());
    uLongf packedSize = compressBound(uLong(raw.size()));
    // The buffer is sized to the header plus compressBound, so compress2 always has room; it is
    // trimmed to the real packed size afterwards. Header bytes that are not written stay zero.
    std::vector<std::uint8_t> out(128 + packedSize, 0);
    // Eight bytes are copied: the seven visible characters plus the terminating NUL.
    std::memcpy(out.data(), "DGFFile", 8);
    WriteU32LeAt(out, 8, image.width);
    WriteU32LeAt(out, 12, image.height);
    WriteU32LeAt(out, 16, image.bitsPerPixel);
    WriteU32LeAt(out, 24, std::uint32_t(raw.size()));
    // packedSize goes in as the buffer capacity and comes back as the actual compressed length.
    if (compress2(out.data() + 128, &packedSize, raw.data(), uLong(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    out.resize(128 + packedSize);
    return out;
}

bool SaveDgf(const std::string& path, const DgfImage& image) {
    const std::vector<std::uint8_t> bytes = BuildDgf(image);
    if (bytes.empty())
        return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}
