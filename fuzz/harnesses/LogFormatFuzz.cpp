// The log formatter with a format string from the input. The first byte chooses the output capacity.
// Every argument passed is a valid string pointer: a pointer-sized argument is what every conversion of
// the formatter may read, so any conversion the input asks for reads something real. Each conversion and
// each '*' takes at most one argument, so a format with more '%' and '*' than arguments is skipped: the
// caller, not the formatter, owns that mismatch. Such a format, and an input with no capacity byte, count as
// refused; the formatter itself takes every format.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/TovFormat.h"
#include "fuzz/FuzzHarnesses.h"
#include "fuzz/harnesses/FuzzSink.h"

FuzzVerdict FuzzLogFormat(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return FuzzVerdict::kRefused;
    const std::size_t capacity = data[0];
    const std::string format(reinterpret_cast<const char*>(data + 1), size - 1);
    constexpr long kArguments = 16;
    if (std::count(format.begin(), format.end(), '%') + std::count(format.begin(), format.end(), '*') > kArguments)
        return FuzzVerdict::kRefused;
    std::vector<char> out(capacity + 1, '\x7f');
    static const char* const kText = "\x93\xfa\x96\x7b text";
    const std::size_t length = TovFormat(out.data(), capacity, format.c_str(), kText, kText, kText, kText, kText,
                                         kText, kText, kText, kText, kText, kText, kText, kText, kText, kText, kText);
    fuzz::Consume(length);
    return FuzzVerdict::kAccepted;
}
