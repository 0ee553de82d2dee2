// An SPR sprite sheet read from memory and its pictures, cells and animation frames read back.

#include "engine/sprite/TovSpriteFile.h"
#include "fuzz/FuzzHarnesses.h"
#include "fuzz/harnesses/FuzzSink.h"

int FuzzSpriteSheet(const std::uint8_t* data, std::size_t size) {
    TovSpriteFile sheet;
    if (sheet.LoadFromMemory(data, size, "fuzz.spr") != TovSpriteFile::kOk)
        return 0;
    for (const std::string& picture : sheet.GetPictures())
        fuzz::Consume(picture.size());
    for (const TovSpriteCellRecord& cell : sheet.GetCells())
        fuzz::Consume(TovSpriteFile::PictureOf(cell), cell.originX, cell.originY, cell.left, cell.top, cell.right,
                      cell.bottom);
    for (const auto& animation : sheet.GetAnimations()) {
        for (const TovSpriteFrame& frame : animation)
            fuzz::Consume(frame.cell, frame.duration);
    }
    return 0;
}
