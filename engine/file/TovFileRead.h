#pragma once
// Reading of one game file: the loose file of that name when one exists (a loose file always
// wins), otherwise the entry of that name in the registered pack archives. A pack entry reads
// and seeks only within its own bytes.
// Threading: one reader per thread; readers are independent of each other.

#include <cstdint>

#include "engine/core/auto_array.h"
#include "platform/fs/File.h"

class TovFileRead {
public:
    enum Result : int {
        kOk = 0,
        kNotFound = 1,   // no loose file and no pack entry, or a refused name
        kUnreadable = 2, // no pack entry, and a loose entry of that name is there but cannot be opened (no
                         // permission, a folder in its place, too large); logged with the reason
        kShortRead = 3,  // fewer bytes than the file's size could be read
    };

    TovFileRead() = default;
    virtual ~TovFileRead();
    TovFileRead(const TovFileRead&) = delete;
    TovFileRead& operator=(const TovFileRead&) = delete;

    // Opens `name` for reading. Names that are absolute or climb with ".." are refused. A loose file that
    // cannot be opened gives way to a pack entry of its name (logged), as an absent one does.
    [[nodiscard]] virtual int Open(const char* name);
    // Reads the whole file into a buffer of its size plus one 0 byte (GetData); Open's result, or
    // kShortRead. The reader stays "open" afterwards, without a handle, so GetSize reports the
    // loaded size.
    [[nodiscard]] virtual int Load(const char* name);
    // Reads up to n bytes, never past the end of the file or entry; returns the count read.
    virtual int Read(void* buffer, std::uint32_t n);
    // Moves the read position: method 0 from the start, 1 from the current position, 2 from
    // the end. Within a pack entry a target outside 0..size moves nothing. Result 0.
    virtual int Seek(int distance, int method);
    virtual void Close();
    virtual void Rewind();
    virtual std::uint32_t Tell() const { return mPosition; }

    std::uint32_t GetSize() const { return mOpen ? mSize : 0; }
    bool IsOpen() const { return mOpen; }
    bool IsInPack() const { return mInPack; }
    // The bytes of the last Load (null before one); GetSize bytes and a 0 byte after them.
    unsigned char* GetData() const { return mData.Get(); }
    auto_array<unsigned char>& GetBuffer() { return mData; }

private:
    platform::fs::File mHandle;
    bool mOpen = false;
    std::uint32_t mSize = 0;
    auto_array<unsigned char> mData;
    bool mInPack = false;
    std::uint32_t mPosition = 0;
};
