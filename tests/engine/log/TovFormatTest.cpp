/*
 * Checks TovFormat and TovFormatV, a printf-style formatter that writes into a caller's buffer.
 * The tests cover integer flags, widths and precisions, length modifiers, strings, pointers, the
 * marker written where the formatter meets a conversion it does not handle, and cutting the output
 * to capacity. Most tests go through the local Format helper, which turns its arguments into a
 * va_list. Only the capacity test calls TovFormat itself, with small buffers.
 */
#include "engine/log/TovFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

// The returned string reads the buffer up to its terminator, so every case also relies on
// TovFormatV ending the text with a NUL.
std::string Format(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    TovFormatV(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

struct IntCase {
    const char* format;
    int value;
    const char* expected;
};

TEST(TovFormat, IntegerConversionsWithFlagsWidthAndPrecision) {
    // The cases follow C printf. With %05d, -42 keeps its sign before the zeros; %.0d of 0 prints
    // nothing; %#x of 0 gets no prefix; and -1 read by %u is 4294967295 with a 32-bit int. The
    // length modifiers wrap: 70000 - 65536 = 4464 for %hd, and 257 mod 256 = 1 for %hhu.
    const IntCase cases[] = {
        {"%d", 0, "0"},           {"%d", -42, "-42"},
        {"%i", 17, "17"},         {"%5d", 42, "   42"},
        {"%-5d|", 42, "42   |"},  {"%05d", -42, "-0042"},
        {"%+d", 7, "+7"},         {"% d", 7, " 7"},
        {"%.3d", 5, "005"},       {"%6.3d", -5, "  -005"},
        {"%.0d", 0, ""},          {"%x", 255, "ff"},
        {"%X", 255, "FF"},        {"%#x", 255, "0xff"},
        {"%#x", 0, "0"},          {"%08X", 0xbeef, "0000BEEF"},
        {"%u", -1, "4294967295"}, {"%d", INT_MIN, "-2147483648"},
        {"%hd", 70000, "4464"},   {"%hhu", 257, "1"},
        {"%c", 'A', "A"},         {"%3c", 'B', "  B"},
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(Format(c.format, c.value), c.expected) << c.format;
}

TEST(TovFormat, LongAndStringConversions) {
    EXPECT_EQ(Format("%ld", -123456789L), "-123456789");
    EXPECT_EQ(Format("%lld", -9000000000LL), "-9000000000");
    EXPECT_EQ(Format("%llx", 0x123456789abULL), "123456789ab");
    EXPECT_EQ(Format("%zu", static_cast<std::size_t>(99)), "99");
    EXPECT_EQ(Format("[%s]", "abc"), "[abc]");
    EXPECT_EQ(Format("[%6s]", "abc"), "[   abc]");
    EXPECT_EQ(Format("[%-6s]", "abc"), "[abc   ]");
    EXPECT_EQ(Format("[%.2s]", "abc"), "[ab]");
    EXPECT_EQ(Format("[%s]", static_cast<const char*>(nullptr)), "[(null)]");
    // The star takes the width 4 from the argument list, before the value 9.
    EXPECT_EQ(Format("[%*d]", 4, 9), "[   9]");
    EXPECT_EQ(Format("100%%"), "100%");
}

// Bytes above 0x7f are copied as they are, and none of them starts a conversion.
TEST(TovFormat, ShiftJisBytesPassThrough) {
    // " %s ファイルの読み込み失敗" in Shift-JIS, as the engine's load-failure message.
    const char* format = " %s \x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x93\xc7\x82\xdd\x8d\x9e\x82\xdd\x8e\xb8\x94\x73";
    EXPECT_EQ(Format(format, "a.dgf"),
              " a.dgf \x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x93\xc7\x82\xdd\x8d\x9e\x82\xdd\x8e\xb8\x94\x73");
}

// A conversion the formatter does not know ends the line with a marker instead of letting the next
// conversion read its argument as the wrong type (a %s after %e would read the double as a pointer).
TEST(TovFormat, UnknownConversionsStopFormattingWithMarker) {
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"FPS %f %s", "FPS %f<?>"},     {"%5.2f|%s", "%5.2f<?>"}, {"a %e %s", "a %e<?>"},
        {"a %g %s", "a %g<?>"},         {"%ls %s", "%ls<?>"},     {"%lc%s", "%lc<?>"},
        {"n%n %s", "n%n<?>"},           {"%q%s", "%q<?>"},        {"%hs%s", "%hs<?>"},
        {"%lp%s", "%lp<?>"},
    };
    // Every format gets 1.5 and "x". The output ends right after the unhandled conversion and <?>,
    // so the string argument is never read.
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.format, 1.5, "x"), c.expected) << c.format;
    // A lone % at the end, or one followed only by a flag, is copied as plain text.
    EXPECT_EQ(Format("end %"), "end %");
    EXPECT_EQ(Format("end %-"), "end %-");
}

TEST(TovFormat, PointerPrintsInHexAndConsumesItsArgument) {
    EXPECT_EQ(Format("%p %s", reinterpret_cast<const void*>(0x1234abcd), "x"), "0x1234abcd x");
    // The width pads the whole text, prefix included: 0xff is four characters, so four spaces go
    // before it.
    EXPECT_EQ(Format("[%8p]", reinterpret_cast<const void*>(0xff)), "[    0xff]");
    // A null pointer prints 0x0, and the following %d reading 3 shows that %p took exactly one
    // argument.
    EXPECT_EQ(Format("[%-6p]%d", static_cast<const void*>(nullptr), 3), "[0x0   ]3");
}

TEST(TovFormat, OutputIsCutToCapacityAndTerminated) {
    char buffer[8];
    std::memset(buffer, 'z', sizeof buffer);
    // The text abcdef-12345 is 12 characters long. Eight bytes hold seven of them plus the
    // terminator, and the result is the count actually stored, 7, not the full length.
    EXPECT_EQ(TovFormat(buffer, sizeof buffer, "%s-%d", "abcdef", 12345), 7u);
    EXPECT_EQ(std::string(buffer), "abcdef-");
    char tiny[1] = {'z'};
    // A one-byte buffer receives only the terminator.
    EXPECT_EQ(TovFormat(tiny, 1, "abc"), 0u);
    EXPECT_EQ(tiny[0], '\0');
    EXPECT_EQ(TovFormat(nullptr, 0, "abc"), 0u);
    char big[16];
    EXPECT_EQ(TovFormat(big, sizeof big, "%100000d", 1), 15u); // a huge width is cut like any output
}

} // namespace
