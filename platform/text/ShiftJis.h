#pragma once
// Shift-JIS (code page 932) to and from UTF-8. Safe from any thread.

#include <string>
#include <string_view>

namespace platform::text {

// True for the first byte of a two-byte Shift-JIS character (0x81-0x9F, 0xE0-0xFC).
constexpr bool IsSjisLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Converts Shift-JIS text to UTF-8. A byte that starts no valid character (a lone lead byte at the end,
// a bad trail byte, an unmapped code) becomes U+FFFD and the conversion goes on after it; nothing is read
// past the end of the input. NUL bytes are kept.
std::string SjisToUtf8(std::string_view sjis);

// Converts UTF-8 text to Shift-JIS. Characters with no code page 932 form and bytes that are not valid
// UTF-8 are dropped.
std::string Utf8ToSjis(std::string_view utf8);

} // namespace platform::text
