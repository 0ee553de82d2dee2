#pragma once
// RecordSync: one pass over a saved record's fields that either writes them into a little-endian byte image or
// reads them back from one. A record describes its layout once (a Sync(RecordSync&) method) for both directions.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class RecordSync {
public:
    enum class Direction { Save, Load };

    // Appends every synced field to `out`.
    static RecordSync ForSave(std::vector<std::uint8_t>& out);
    // Reads fields from `in`; a field that runs past its end is left as it was and marks the pass failed.
    static RecordSync ForLoad(std::span<const std::uint8_t> in);

    bool IsSaving() const { return mDirection == Direction::Save; }
    bool IsLoading() const { return mDirection == Direction::Load; }
    // False once a load ran out of bytes.
    bool Ok() const { return mOk; }
    // Bytes written or consumed so far; records check their field offsets against it.
    std::size_t Offset() const { return mOffset; }

    void Sync(std::uint8_t& value);
    void Sync(std::uint16_t& value);
    void Sync(std::int32_t& value);
    void Sync(std::uint32_t& value);
    void Sync(std::span<std::uint8_t> bytes);
    template <std::size_t N> void Sync(std::array<std::uint8_t, N>& bytes) { Sync(std::span<std::uint8_t>(bytes)); }
    template <std::size_t N> void Sync(std::array<std::int32_t, N>& values) {
        for (auto& v : values) {
            Sync(v);
        }
    }

private:
    RecordSync(Direction direction, std::vector<std::uint8_t>* out, std::span<const std::uint8_t> in);
    void Move(std::uint8_t* bytes, std::size_t n);

    Direction mDirection;
    std::vector<std::uint8_t>* mOut;
    std::span<const std::uint8_t> mIn;
    std::size_t mOffset = 0;
    bool mOk = true;
};
