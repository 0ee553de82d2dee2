// An SPR sprite sheet read from memory and its pictures, cells and animation frames read back.

#include "engine/sprite/TovSpriteFile.h"
#include "fuzz/FuzzHarnesses.h"
#include "fuzz/harnesses/FuzzSink.h"

// Refused only when LoadFromMemory does not return kOk; otherwise every picture name, cell field
// and animation frame is passed to the sink, so each value the loader produced is read at least
// once.
FuzzVerdict FuzzSpriteSheet(const std::uint8_t* data, std::size_t size) {
    TovSpriteFile sheet;
    if (sheet.LoadFromMemory(data, size, "fuzz.spr") != TovSpriteFile::kOk)
        return FuzzVerdict::kRefused;
    for (const std::string& picture : sheet.GetPictures())
        fuzz::Consume(picture.size());
    for (const TovSpriteCellRecord& cell : sheet.GetCells())
        fuzz::Consume(TovSpriteFile::PictureOf(cell), cell.originX, cell.originY, cell.left, cell.top, cell.right,
                      cell.bottom);
    // Animations are lists of frames, and each one is walked whole.
    for (const auto& animation : sheet.GetAnimations()) {
        for (const TovSpriteFrame& frame : animation)
            fuzz::Consume(frame.cell, frame.duration);
    }
    return FuzzVerdict::kAccepted;
}
