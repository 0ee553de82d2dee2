#pragma once
// The engine's printf-style formatter: %s %d %i %u %x %X %c %% with flags, width, precision and the
// h/hh/l/ll/z length modifiers. It has no floating point: %f and any other unknown conversion is copied
// to the output as written and reads nothing from the arguments. Safe from any thread.

#include <cstdarg>
#include <cstddef>

// Formats into out (capacity bytes, always NUL-terminated when capacity > 0); output that does not fit
// is cut. Returns the number of characters stored, without the NUL.
std::size_t TovFormatV(char* out, std::size_t capacity, const char* format, va_list args);
std::size_t TovFormat(char* out, std::size_t capacity, const char* format, ...);
