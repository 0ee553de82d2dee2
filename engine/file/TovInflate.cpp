/*
 * Inflates whole zlib streams into buffers of a stated size. The stated size is first checked
 * against deflate's ratio bound, so no buffer is allocated for an impossible size. A single
 * Z_FINISH call must then end the stream. The vector overload sizes its buffer only after that
 * check and clears it again on any failure.
 */
#include "engine/file/TovInflate.h"

#include <cstdint>
#include <zlib.h>

namespace {

// With these limits 100 packed bytes allow at most 100 * 1032 + 64 = 103264 output bytes.
constexpr std::size_t kMaxRatio = 1032;
constexpr std::size_t kRatioSlack = 64; // headers and the end of a stream
constexpr std::size_t kMaxSize = 0xFFFFFFFFu;

} // namespace

bool TovInflateSizePlausible(std::size_t packedSize, std::size_t inflatedSize) {
    if (packedSize > kMaxSize || inflatedSize > kMaxSize)
        return false;
    // Both sizes are at most 32 bits here, so the product computed in 64 bits cannot wrap.
    return static_cast<std::uint64_t>(inflatedSize) <= static_cast<std::uint64_t>(packedSize) * kMaxRatio + kRatioSlack;
}

TovInflateResult TovInflate(const unsigned char* packed, std::size_t packedSize, unsigned char* out,
                            std::size_t inflatedSize) {
    if (!TovInflateSizePlausible(packedSize, inflatedSize))
        return kInflateTooLarge;
    if (packedSize == 0 || packed == nullptr || (out == nullptr && inflatedSize > 0))
        return kInflateCorrupt;
    unsigned char spare = 0; // zlib wants a valid output pointer even for an empty body
    z_stream stream{};
    stream.next_in = const_cast<Bytef*>(packed);
    // The plausibility check has already kept both sizes within 32 bits before these casts to
    // uInt.
    stream.avail_in = static_cast<uInt>(packedSize);
    stream.next_out = inflatedSize > 0 ? out : &spare;
    stream.avail_out = static_cast<uInt>(inflatedSize);
    if (inflateInit(&stream) != Z_OK)
        return kInflateCorrupt;
    const int rc = inflate(&stream, Z_FINISH);
    const uLong produced = stream.total_out;
    // The stream is ended before the result is checked, so zlib's state is released on every path.
    inflateEnd(&stream);
    if (rc != Z_STREAM_END) {
        // Z_BUF_ERROR with a full output buffer means the stream holds more than stated.
        return kInflateCorrupt;
    }
    // A stream that ends early leaves total_out below the stated size and reports a size mismatch.
    return produced == inflatedSize ? kInflateOk : kInflateSizeMismatch;
}

TovInflateResult TovInflate(const unsigned char* packed, std::size_t packedSize, std::size_t inflatedSize,
                            std::vector<unsigned char>& out) {
    out.clear();
    if (!TovInflateSizePlausible(packedSize, inflatedSize))
        return kInflateTooLarge;
    out.resize(inflatedSize);
    const TovInflateResult rc = TovInflate(packed, packedSize, out.data(), inflatedSize);
    if (rc != kInflateOk)
        out.clear();
    return rc;
}
