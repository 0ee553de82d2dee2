/*
 * Formats printf-style text into a caller's buffer without ever writing past it. TovFormatV walks
 * the format, copying plain characters into a Sink and handing each '%' to ParseSpec, which fills
 * a Spec. The '*' width and precision arguments are then read, and the conversion's argument is
 * fetched by its size and rendered by PutInteger, PutPointer or PutPadded, all of which write only
 * through the same Sink. Formatting ends at the format's end, when the Sink is full, or at a
 * conversion ParseSpec refuses; Sink::Finish then terminates the text and gives the returned
 * length.
 */
#include "engine/log/TovFormat.h"

#include <cstdint>
#include <cstring>

namespace {

// Bounded writer: counts nothing past the capacity, never writes past it.
class Sink {
public:
    // One byte of capacity is kept for the terminator, so the limit is capacity - 1. A null buffer
    // or zero capacity gives limit 0, so nothing is ever written and Finish returns 0.
    Sink(char* out, std::size_t capacity)
        : mOut(out), mHasRoom(out != nullptr && capacity > 0), mLimit(mHasRoom ? capacity - 1 : 0) {}

    void Put(char c) {
        // Characters past the limit are dropped silently, so callers can keep putting and the
        // output is simply cut.
        if (mLength < mLimit)
            mOut[mLength++] = c;
    }
    void Put(const char* text, std::size_t length) {
        for (std::size_t i = 0; i < length; ++i)
            Put(text[i]);
    }
    void Repeat(char c, std::size_t count) {
        // Stops early at the limit, so a width of 4096 costs no more than the room that is left.
        for (std::size_t i = 0; i < count && mLength < mLimit; ++i)
            Put(c);
    }
    // With capacity 0 or 1 this is true from the start, so TovFormatV parses nothing.
    bool Full() const { return mLength >= mLimit; }
    std::size_t Finish() {
        // The length never exceeds the limit, so the terminator always lands inside the buffer.
        if (mHasRoom)
            mOut[mLength] = '\0';
        return mLength;
    }

private:
    char* mOut;
    bool mHasRoom;
    std::size_t mLimit;
    std::size_t mLength = 0;
};

struct Spec {
    bool leftAlign = false;
    bool plus = false;
    bool space = false;
    bool alternate = false;
    bool zeroPad = false;
    bool widthFromArgs = false;
    bool precisionFromArgs = false;
    int width = 0;
    int precision = -1;
    enum class Length { None, Char, Short, Long, LongLong, Size } length = Length::None;
    char conversion = '\0';
};

// Widths beyond this only fill the buffer with padding; the output is capped long before.
constexpr int kMaxField = 4096;

// Saturates at kMaxField but still consumes every digit: for "99999" the value reaches 9999, the
// last digit is skipped and 4096 is returned. The value is below 4096 before each step, so it
// cannot overflow an int; no digits at all give 0.
int ParseNumber(const char*& p) {
    int value = 0;
    while (*p >= '0' && *p <= '9') {
        if (value < kMaxField)
            value = value * 10 + (*p - '0');
        ++p;
    }
    return value < kMaxField ? value : kMaxField;
}

// Parses one conversion after '%'. Returns false when the conversion is not one of ours; p is left
// after the last character examined either way.
bool ParseSpec(const char*& p, Spec& spec) {
    // The flag loop also takes every leading '0', so in "%05d" the 0 is the zero-pad flag and 5 is
    // the width.
    for (;; ++p) {
        if (*p == '-')
            spec.leftAlign = true;
        else if (*p == '+')
            spec.plus = true;
        else if (*p == ' ')
            spec.space = true;
        else if (*p == '#')
            spec.alternate = true;
        else if (*p == '0')
            spec.zeroPad = true;
        else
            break;
    }
    if (*p == '*') {
        spec.widthFromArgs = true;
        ++p;
    } else {
        spec.width = ParseNumber(p);
    }
    if (*p == '.') {
        ++p;
        if (*p == '*') {
            spec.precisionFromArgs = true;
            ++p;
        } else {
            // A '.' with no digits reads as precision 0, as "%.d" does in printf.
            spec.precision = ParseNumber(p);
        }
    }
    if (*p == 'h') {
        ++p;
        spec.length = Spec::Length::Short;
        if (*p == 'h') {
            ++p;
            spec.length = Spec::Length::Char;
        }
    } else if (*p == 'l') {
        ++p;
        spec.length = Spec::Length::Long;
        if (*p == 'l') {
            ++p;
            spec.length = Spec::Length::LongLong;
        }
    } else if (*p == 'z') {
        ++p;
        spec.length = Spec::Length::Size;
    }
    spec.conversion = *p;
    // At the terminator p is not advanced, so TovFormatV copies the unfinished conversion and its
    // loop then ends on the NUL.
    if (*p == '\0')
        return false;
    ++p;
    switch (spec.conversion) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
        return true;
    case 'c':
    case 's':
        // Wide characters and strings are not ours.
        return spec.length == Spec::Length::None;
    case '%':
        return true;
    case 'p':
        return spec.length == Spec::Length::None;
    default:
        return false;
    }
}

// Pads with spaces only, whatever zeroPad says; text longer than the width is not cut.
void PutPadded(Sink& sink, const Spec& spec, const char* text, std::size_t length) {
    const std::size_t width = spec.width > 0 ? static_cast<std::size_t>(spec.width) : 0;
    const std::size_t pad = width > length ? width - length : 0;
    if (!spec.leftAlign)
        sink.Repeat(' ', pad);
    sink.Put(text, length);
    if (spec.leftAlign)
        sink.Repeat(' ', pad);
}

void PutInteger(Sink& sink, const Spec& spec, std::uint64_t magnitude, bool negative) {
    const bool isSigned = spec.conversion == 'd' || spec.conversion == 'i';
    const bool hex = spec.conversion == 'x' || spec.conversion == 'X';
    const char* digitSet = spec.conversion == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    // 20 decimal or 16 hex digits cover any 64-bit magnitude. Digits are collected least
    // significant first and are put in reverse order below.
    char digits[24];
    std::size_t count = 0;
    const unsigned radix = hex ? 16 : 10;
    while (magnitude != 0) {
        digits[count++] = digitSet[magnitude % radix];
        magnitude /= radix;
    }
    const bool zero = count == 0;
    // The default precision of 1 makes a zero print as "0" (count 0, one zero); an explicit
    // precision 0 with a zero value prints no digits.
    const std::size_t precision = spec.precision < 0 ? 1 : static_cast<std::size_t>(spec.precision);
    const std::size_t zeros = precision > count ? precision - count : 0;

    char prefix[2];
    std::size_t prefixLength = 0;
    if (isSigned) {
        if (negative)
            prefix[prefixLength++] = '-';
        else if (spec.plus)
            prefix[prefixLength++] = '+';
        else if (spec.space)
            prefix[prefixLength++] = ' ';
    } else if (hex && spec.alternate && !zero) {
        prefix[prefixLength++] = '0';
        prefix[prefixLength++] = spec.conversion;
    }

    const std::size_t body = prefixLength + zeros + count;
    const std::size_t width = spec.width > 0 ? static_cast<std::size_t>(spec.width) : 0;
    const std::size_t pad = width > body ? width - body : 0;
    // A precision turns zero padding off, as in printf: "%08.3d" of 5 gives five spaces, then 005.
    // By contrast, "%#06x" of 255 gives prefix 0x, body 4 and pad 2, with the zeros placed after
    // the prefix: "0x00ff".
    const bool padWithZeros = spec.zeroPad && !spec.leftAlign && spec.precision < 0;
    if (!spec.leftAlign && !padWithZeros)
        sink.Repeat(' ', pad);
    sink.Put(prefix, prefixLength);
    if (padWithZeros)
        sink.Repeat('0', pad);
    sink.Repeat('0', zeros);
    while (count > 0)
        sink.Put(digits[--count]);
    if (spec.leftAlign)
        sink.Repeat(' ', pad);
}

// Pointers read as 0x followed by lower-case hex digits, padded as a whole.
void PutPointer(Sink& sink, const Spec& spec, std::uint64_t address) {
    char text[2 + 16];
    std::size_t length = 0;
    text[length++] = '0';
    text[length++] = 'x';
    char digits[16];
    std::size_t count = 0;
    // A do-while, so that a null pointer still prints one digit, "0x0". The 18 characters of text
    // fit 0x plus 16 hex digits.
    do {
        digits[count++] = "0123456789abcdef"[address % 16];
        address /= 16;
    } while (address != 0);
    while (count > 0)
        text[length++] = digits[--count];
    PutPadded(sink, spec, text, length);
}

void FetchSigned(const Spec& spec, va_list& args, std::uint64_t& magnitude, bool& negative) {
    long long value = 0;
    switch (spec.length) {
    case Spec::Length::Char:
        // Char and short arguments arrive promoted to int and are narrowed back here: %hhd of 200
        // prints -56.
        value = static_cast<signed char>(va_arg(args, int));
        break;
    case Spec::Length::Short:
        value = static_cast<short>(va_arg(args, int));
        break;
    case Spec::Length::Long:
        value = va_arg(args, long);
        break;
    case Spec::Length::LongLong:
        value = va_arg(args, long long);
        break;
    case Spec::Length::Size:
        value = static_cast<long long>(va_arg(args, std::ptrdiff_t));
        break;
    case Spec::Length::None:
        value = va_arg(args, int);
        break;
    }
    negative = value < 0;
    // Negating through unsigned keeps the most negative value defined.
    magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

std::uint64_t FetchUnsigned(const Spec& spec, va_list& args) {
    switch (spec.length) {
    case Spec::Length::Char:
        // The promoted value is narrowed back: %hhu of 300 prints 44.
        return static_cast<unsigned char>(va_arg(args, unsigned int));
    case Spec::Length::Short:
        return static_cast<unsigned short>(va_arg(args, unsigned int));
    case Spec::Length::Long:
        return va_arg(args, unsigned long);
    case Spec::Length::LongLong:
        return va_arg(args, unsigned long long);
    case Spec::Length::Size:
        return va_arg(args, std::size_t);
    case Spec::Length::None:
        break;
    }
    return va_arg(args, unsigned int);
}

} // namespace

std::size_t TovFormatV(char* out, std::size_t capacity, const char* format, va_list args) {
    Sink sink(out, capacity);
    if (format == nullptr)
        return sink.Finish();
    va_list ap;
    // Arguments are read from this copy, which is ended before returning.
    va_copy(ap, args);
    const char* p = format;
    // Stopping once the sink is full means a long format costs no work past the buffer's end.
    while (*p != '\0' && !sink.Full()) {
        if (*p != '%') {
            sink.Put(*p++);
            continue;
        }
        const char* start = p++;
        Spec spec;
        if (!ParseSpec(p, spec)) {
            // The refused conversion is copied from its '%' on, so "%f" appears as "%f" followed
            // by the stop marker.
            sink.Put(start, static_cast<std::size_t>(p - start));
            if (spec.conversion == '\0')
                continue; // the format ends inside the conversion: nothing left to misread
            // Which argument comes next is unknown now: reading on could take an integer for a string.
            sink.Put(kTovFormatStopMarker, std::strlen(kTovFormatStopMarker));
            break;
        }
        if (spec.widthFromArgs) {
            const int width = va_arg(ap, int);
            // A negative '*' width means left alignment with its magnitude, as in printf: -7 gives
            // a left-aligned width of 7. Comparing with -kMaxField before negating means -INT_MIN
            // is never computed.
            if (width < 0) {
                spec.leftAlign = true;
                spec.width = width < -kMaxField ? kMaxField : -width;
            } else {
                spec.width = width > kMaxField ? kMaxField : width;
            }
        }
        if (spec.precisionFromArgs) {
            const int precision = va_arg(ap, int);
            // A negative '*' precision counts as no precision given.
            spec.precision = precision < 0 ? -1 : (precision > kMaxField ? kMaxField : precision);
        }
        switch (spec.conversion) {
        case '%':
            // '%%' reads no argument of its own and ignores any width.
            sink.Put('%');
            break;
        case 'c': {
            const char c = static_cast<char>(va_arg(ap, int));
            PutPadded(sink, spec, &c, 1);
            break;
        }
        case 's': {
            const char* text = va_arg(ap, const char*);
            // A null string prints as "(null)" instead of being read.
            if (text == nullptr)
                text = "(null)";
            std::size_t length = 0;
            // With a precision, the length stops at that many characters or at the first NUL,
            // whichever comes first.
            while (text[length] != '\0' && (spec.precision < 0 || length < static_cast<std::size_t>(spec.precision)))
                ++length;
            PutPadded(sink, spec, text, length);
            break;
        }
        case 'p': {
            const std::uint64_t address = reinterpret_cast<std::uintptr_t>(va_arg(ap, const void*));
            spec.conversion = 'x';
            spec.alternate = false;
            PutPointer(sink, spec, address);
            break;
        }
        case 'd':
        case 'i': {
            std::uint64_t magnitude = 0;
            bool negative = false;
            FetchSigned(spec, ap, magnitude, negative);
            PutInteger(sink, spec, magnitude, negative);
            break;
        }
        default:
            PutInteger(sink, spec, FetchUnsigned(spec, ap), false);
            break;
        }
    }
    va_end(ap);
    return sink.Finish();
}

// A variadic front end; the length stored, without the NUL, comes from TovFormatV.
std::size_t TovFormat(char* out, std::size_t capacity, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::size_t length = TovFormatV(out, capacity, format, args);
    va_end(args);
    return length;
}
