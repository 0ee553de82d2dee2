#pragma once
// The engine's printf-style formatter: %s %d %i %u %x %X %c %p %% with flags, width, precision and the
// h/hh/l/ll/z length modifiers (%p prints 0x and lower-case hex). It has no floating point: %f and any
// other conversion it does not know (%e, %g, %ls, %n, ...) is copied as written, followed by
// kTovFormatStopMarker, and formatting stops there: reading no argument for it would misalign every
// later one. A format ending inside a conversion is copied as written. Safe from any thread.

#include <cstdarg>
#include <cstddef>

inline constexpr const char* kTovFormatStopMarker = "<?>";

// Formats into out (capacity bytes, always NUL-terminated when capacity > 0); output that does not fit
// is cut. Returns the number of characters stored, without the NUL.
std::size_t TovFormatV(char* out, std::size_t capacity, const char* format, va_list args);
std::size_t TovFormat(char* out, std::size_t capacity, const char* format, ...);
