// The whole-buffer inflate: the stream must fill exactly the stated size.

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <zlib.h>

#include "engine/file/TovInflate.h"

namespace {

// Compresses text into one zlib stream: compressBound gives the worst-case size for the buffer,
// and the vector is then shrunk to the byte count compress wrote back through size. A result other
// than Z_OK fails the calling test but still returns the bytes.
std::vector<unsigned char> Deflate(const std::string& text) {
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::vector<unsigned char> out(size);
    const int rc =
        compress(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()));
    EXPECT_EQ(rc, Z_OK);
    out.resize(size);
    return out;
}

} // namespace

TEST(Inflate, StatedSizeMustMatchTheStream) {
    const std::string text(1000, 'q');
    const std::vector<unsigned char> packed = Deflate(text);
    std::vector<unsigned char> out;

    ASSERT_EQ(TovInflate(packed.data(), packed.size(), text.size(), out), kInflateOk);
    EXPECT_EQ(std::string(out.begin(), out.end()), text);

    // A stated size of 1001 for a 1000-byte stream is a size mismatch and must leave out empty; a
    // stated size of 999 is expected as corrupt rather than as a mismatch.
    EXPECT_EQ(TovInflate(packed.data(), packed.size(), text.size() + 1, out), kInflateSizeMismatch);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(TovInflate(packed.data(), packed.size(), text.size() - 1, out), kInflateCorrupt);
    // A zlib stream ends in a four-byte Adler-32 checksum, so dropping three bytes cuts into it
    // and the stream never finishes.
    EXPECT_EQ(TovInflate(packed.data(), packed.size() - 3, text.size(), out), kInflateCorrupt); // cut short

    std::vector<unsigned char> damaged = packed;
    // Flipping every bit of the first byte breaks the zlib header, so inflating fails before any
    // data is read.
    damaged[0] ^= 0xFF; // no zlib header
    EXPECT_EQ(TovInflate(damaged.data(), damaged.size(), text.size(), out), kInflateCorrupt);
    const unsigned char junk[] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(TovInflate(junk, sizeof(junk), 8, out), kInflateCorrupt);
    // A null source of length zero is corrupt, not an empty success.
    EXPECT_EQ(TovInflate(nullptr, 0, 0, out), kInflateCorrupt);
}

TEST(Inflate, EmptyBodyAndImplausibleSizes) {
    const std::vector<unsigned char> packed = Deflate("");
    std::vector<unsigned char> out;
    // Compressing "" still gives a non-empty zlib stream, which inflates to zero bytes when the
    // stated size is 0.
    EXPECT_EQ(TovInflate(packed.data(), packed.size(), 0, out), kInflateOk);
    EXPECT_TRUE(out.empty());

    // A 10-byte stream cannot hold 4 GiB; refused before any memory is taken for it.
    EXPECT_FALSE(TovInflateSizePlausible(10, 0xFFFFFFFFu));
    EXPECT_TRUE(TovInflateSizePlausible(1000, 1000 * 1000));
    // The whole call gives kInflateTooLarge for the same implausible size, not a mismatch or
    // corrupt result.
    EXPECT_EQ(TovInflate(packed.data(), packed.size(), 0xFFFFFFFFu, out), kInflateTooLarge);

    unsigned char buffer[4] = {};
    // A caller's buffer given with a size of 0 also accepts the empty stream.
    EXPECT_EQ(TovInflate(packed.data(), packed.size(), buffer, 0), kInflateOk);
}
