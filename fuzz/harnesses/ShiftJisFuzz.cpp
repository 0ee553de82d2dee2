// The Shift-JIS codec both ways: the input as Shift-JIS to UTF-8 and back, and the input as UTF-8.

#include <string>
#include <string_view>

#include "fuzz/FuzzHarnesses.h"
#include "fuzz/harnesses/FuzzSink.h"
#include "platform/text/ShiftJis.h"

FuzzVerdict FuzzShiftJis(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string utf8 = platform::text::SjisToUtf8(bytes);
    fuzz::Consume(platform::text::Utf8ToSjis(utf8).size());
    fuzz::Consume(platform::text::Utf8ToSjis(bytes).size());
    return FuzzVerdict::kAccepted;
}
