/*
 * Open reports whether TovFileRead can open the file, closing it at once; Read answers every
 * request with zero bytes, capped at INT_MAX so the count fits an int.
 */
#include "engine/sound/TovNULLDecoder.h"

#include "engine/file/TovFileRead.h"

#include <climits>
#include <cstring>

int TovNULLDecoder::Open(const char* fileName) {
    TovFileRead file;
    const int result = file.Open(fileName) == TovFileRead::kOk ? 0 : 1;
    file.Close();
    return result;
}

int TovNULLDecoder::Read(void* buffer, unsigned n) {
    if (buffer == nullptr)
        return 0;
    if (n > static_cast<unsigned>(INT_MAX))
        n = static_cast<unsigned>(INT_MAX);
    std::memset(buffer, 0, n);
    return static_cast<int>(n);
}
