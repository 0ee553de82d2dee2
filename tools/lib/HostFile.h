#pragma once
// Whole files on the host file system, read or written in one call. Each caller says in its own
// words what went wrong; these only tell whether it worked.

#include <cstddef>
#include <string>
#include <vector>

// The whole file at `path`; false when it cannot be opened or a read fails (a folder, say).
bool ReadHostFile(const std::string& path, std::vector<unsigned char>& out);
bool ReadHostFile(const std::string& path, std::string& out);

// Creates or empties `path` and writes `size` bytes; false when it cannot be opened, written or closed.
bool WriteHostFile(const std::string& path, const void* data, std::size_t size);
inline bool WriteHostFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    return WriteHostFile(path, bytes.data(), bytes.size());
}
inline bool WriteHostFile(const std::string& path, const std::string& text) {
    return WriteHostFile(path, text.data(), text.size());
}
