/*
 * Parses a sprite sheet image in little-endian order: "SPR " at 0, "FILE" at 48, the picture count
 * at 52 and 16-byte names from 80; then an "SPRI" block with its count 4 bytes in and 48-byte
 * cells from byte 32; then an "ANIM" block laid out the same way, each animation a 4-byte frame
 * count followed by 8-byte (cell, duration) frames. Each count is bounded by the bytes left before
 * any vector is sized by it, and results build up in locals that are moved into the members only
 * at the end, so any failure leaves the object empty.
 */
#include "engine/sprite/TovSpriteFile.h"

#include "engine/file/TovFileRead.h"
#include "engine/log/TovLog.h"

#include <cstring>

namespace {

// Assembles the bytes low first, so the result does not depend on host byte order.
std::uint32_t U32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
int I32(const unsigned char* p) {
    return int(U32(p));
}
// Copies the bit pattern into a float through memcpy rather than a pointer cast.
float F32(const unsigned char* p) {
    const std::uint32_t bits = U32(p);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Checks offset against size before subtracting, so an offset past the end cannot wrap size -
// offset around.
bool HasTag(const unsigned char* data, std::size_t size, std::size_t offset, const char* tag) {
    return offset <= size && size - offset >= 4 && std::memcmp(data + offset, tag, 4) == 0;
}

// A 16-byte name field must hold its terminator; false for a name that runs on.
bool ReadName(const unsigned char* field, std::string& out) {
    const void* end = std::memchr(field, 0, TovSpriteFile::kNameField);
    if (end == nullptr)
        return false;
    out.assign(reinterpret_cast<const char*>(field), static_cast<const unsigned char*>(end) - field);
    return true;
}

int Refuse(const char* name, const char* why) {
    TovLog::Printf("TovSpriteFile: %s refused: %s", name, why);
    return TovSpriteFile::kBadData;
}

} // namespace

void TovSpriteFile::Clear() {
    mPictures.clear();
    mCells.clear();
    mAnimations.clear();
}

int TovSpriteFile::Load(const char* name) {
    Clear();
    const char* shown = name ? name : "";
    TovFileRead file;
    if (file.Load(shown) != TovFileRead::kOk)
        return kReadFailed;
    return LoadFromMemory(file.GetData(), file.GetSize(), shown);
}

int TovSpriteFile::LoadFromMemory(const unsigned char* data, std::size_t size, const char* name) {
    Clear();
    const char* shown = name ? name : "";
    // Null data is read as zero bytes, which fails the first tag test with kNoSpr.
    if (data == nullptr)
        size = 0;
    if (!HasTag(data, size, 0, "SPR "))
        return kNoSpr;
    if (!HasTag(data, size, 48, "FILE"))
        return kNoFile;
    if (size < 80)
        return Refuse(shown, "header cut short");

    // Counts are checked against the bytes left before anything is sized by them.
    const std::uint32_t pictureCount = U32(data + 52);
    // Dividing the bytes left instead of multiplying the count cannot overflow: a 112-byte file
    // leaves 32 bytes, room for 2 names.
    if (pictureCount > (size - 80) / kNameField)
        return Refuse(shown, "picture count larger than the file");
    std::vector<std::string> pictures(pictureCount);
    for (std::uint32_t i = 0; i < pictureCount; ++i)
        if (!ReadName(data + 80 + std::size_t(i) * kNameField, pictures[i]))
            return Refuse(shown, "picture name without its terminator");

    const std::size_t spri = 80 + std::size_t(pictureCount) * kNameField;
    if (!HasTag(data, size, spri, "SPRI"))
        return kNoSpri;
    // HasTag already proved spri + 4 <= size, so this subtraction cannot wrap.
    if (size - spri < 32)
        return Refuse(shown, "cell header cut short");
    const std::uint32_t cellCount = U32(data + spri + 4);
    if (cellCount > (size - spri - 32) / kCellSize)
        return Refuse(shown, "cell count larger than the file");
    std::vector<TovSpriteCellRecord> cells(cellCount);
    for (std::uint32_t i = 0; i < cellCount; ++i) {
        const unsigned char* p = data + spri + 32 + std::size_t(i) * kCellSize;
        TovSpriteCellRecord& c = cells[i];
        c.picture = I32(p);
        c.originX = I32(p + 4);
        c.originY = I32(p + 8);
        c.left = I32(p + 12);
        c.top = I32(p + 16);
        c.right = I32(p + 20);
        c.bottom = I32(p + 24);
        c.scaleX = F32(p + 28);
        c.scaleY = F32(p + 32);
        c.yaw = F32(p + 36);
        c.pitch = F32(p + 40);
        c.roll = F32(p + 44);
        // Screen-surface cells (picture 10000 and up) are checked against the same picture list
        // once PictureOf strips the offset.
        const int picture = PictureOf(c);
        if (picture < 0 || std::uint32_t(picture) >= pictureCount)
            return Refuse(shown, "cell on a picture the sheet does not have");
    }

    const std::size_t anim = spri + 32 + std::size_t(cellCount) * kCellSize;
    if (!HasTag(data, size, anim, "ANIM"))
        return kNoAnim;
    if (size - anim < 32)
        return Refuse(shown, "animation header cut short");
    const std::uint32_t animationCount = U32(data + anim + 4);
    // Every animation takes at least its 4-byte frame count.
    if (animationCount > (size - anim - 32) / 4)
        return Refuse(shown, "animation count larger than the file");
    std::vector<std::vector<TovSpriteFrame>> animations(animationCount);
    std::size_t at = anim + 32;
    for (std::uint32_t i = 0; i < animationCount; ++i) {
        // at never passes size: the header check and each frame count check keep it within the
        // data.
        if (size - at < 4)
            return Refuse(shown, "animation cut short");
        const std::uint32_t frameCount = U32(data + at);
        at += 4;
        if (frameCount > (size - at) / 8)
            return Refuse(shown, "frame count larger than the file");
        animations[i].resize(frameCount);
        for (std::uint32_t f = 0; f < frameCount; ++f, at += 8) {
            TovSpriteFrame& frame = animations[i][f];
            frame.cell = I32(data + at);
            frame.duration = I32(data + at + 4);
            // Jump frames skip the cell check; their target frame number is kept as read.
            if (frame.cell != kJump && (frame.cell < 0 || std::uint32_t(frame.cell) >= cellCount))
                return Refuse(shown, "frame on a cell the sheet does not have");
        }
    }

    // Only here do the members change; every earlier return leaves them as Clear left them.
    mPictures = std::move(pictures);
    mCells = std::move(cells);
    mAnimations = std::move(animations);
    return kOk;
}
