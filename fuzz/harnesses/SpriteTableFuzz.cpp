// A sprite table (a text data file naming a sheet, a sprite count and rows of sprite numbers) loaded as
// the map and menus load theirs, then every row shown and stepped once.

#include "engine/sprite/TovSpriteTable.h"
#include "fuzz/FuzzHarnesses.h"
#include "fuzz/FuzzScratch.h"
#include "fuzz/harnesses/FuzzSink.h"

FuzzVerdict FuzzSpriteTable(const std::uint8_t* data, std::size_t size) {
    fuzz::UseNullGraphics();
    if (!fuzz::WriteScratchFile("fuzz.txt", data, size))
        return FuzzVerdict::kRefused;
    TovSpriteTable table;
    if (table.Load("fuzz.txt") != TovSpriteTable::kOk)
        return FuzzVerdict::kRefused;
    for (int row = -1; row <= table.GetRowCount(); ++row) {
        table.SetRow(row);
        table.Update();
        table.Draw(0.0f, 0.0f);
        fuzz::Consume(table.GetCurrentRow());
    }
    return FuzzVerdict::kAccepted;
}
