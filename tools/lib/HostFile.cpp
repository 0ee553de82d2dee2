/*
 * Both ReadHostFile overloads share one template that reads the file in 64 KiB chunks into a fresh
 * container. It moves the result into `out` only when no read error occurred, so `out` keeps its
 * old contents on failure. WriteHostFile truncates or creates the file, then reports failure of
 * either the write or the close.
 */
#include "tools/lib/HostFile.h"

#include <cstdio>
#include <utility>

namespace {

template <typename Bytes> bool ReadInto(const std::string& path, Bytes& out) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    Bytes bytes;
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    // fread returns 0 both at end of file and on error, so ferror is what tells a finished read
    // from a failed one, such as reading a folder.
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    if (ok)
        out = std::move(bytes);
    return ok;
}

} // namespace

bool ReadHostFile(const std::string& path, std::vector<unsigned char>& out) {
    return ReadInto(path, out);
}

bool ReadHostFile(const std::string& path, std::string& out) {
    return ReadInto(path, out);
}

bool WriteHostFile(const std::string& path, const void* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    // A zero size skips fwrite, so an empty vector's data pointer is never passed on, yet the file
    // is still created or emptied.
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}
