#pragma once
// Whole-buffer zlib inflate shared by every reader of compressed game data (compiled
// scripts, DGF pictures): the stream must end exactly when the stated size is filled.
// Threading: no shared state; safe from any thread.

#include <cstddef>
#include <vector>

enum TovInflateResult : int {
    kInflateOk = 0,
    kInflateTooLarge = 1,    // a size past 32 bits, or more output than zlib can make of the input
    kInflateCorrupt = 2,     // not a zlib stream, a damaged one, or more data than the stated size
    kInflateSizeMismatch = 3 // the stream ended before the stated size was filled
};

// Largest output zlib can produce from `packedSize` input bytes (deflate's limit is about
// 1032:1). A larger stated size is refused before anything is allocated for it.
bool TovInflateSizePlausible(std::size_t packedSize, std::size_t inflatedSize);

// Inflates `packedSize` bytes at `packed` into exactly `inflatedSize` bytes at `out`, in one
// zlib call that must end the stream. Bytes after the end of the stream are ignored.
[[nodiscard]] TovInflateResult TovInflate(const unsigned char* packed, std::size_t packedSize, unsigned char* out,
                                          std::size_t inflatedSize);

// As above into `out`, which is resized to `inflatedSize` (left empty on failure).
[[nodiscard]] TovInflateResult TovInflate(const unsigned char* packed, std::size_t packedSize, std::size_t inflatedSize,
                                          std::vector<unsigned char>& out);
