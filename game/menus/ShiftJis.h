#pragma once
// Walking Shift-JIS text character by character. A lead byte (0x81-0x9F, 0xE0-0xFC) starts a
// two-byte character, except as the text's last byte, which is then a character of its own.

#include <cstddef>
#include <string_view>

namespace sjis {

inline bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Bytes of the character starting at pos (0 at or past the end).
inline std::size_t CharLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size())
        return 0;
    return IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

// Characters that start before byte offset end.
inline int CountBefore(std::string_view text, std::size_t end) {
    int count = 0;
    for (std::size_t pos = 0; pos < end && pos < text.size(); pos += CharLength(text, pos))
        ++count;
    return count;
}

// Byte offset after n characters from the start, stopping at the end.
inline std::size_t Advance(std::string_view text, int n) {
    std::size_t pos = 0;
    for (int i = 0; i < n && pos < text.size(); ++i)
        pos += CharLength(text, pos);
    return pos;
}

} // namespace sjis
