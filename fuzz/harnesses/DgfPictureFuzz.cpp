// A DGF picture decoded from memory and, when it decodes, loaded as a texture on the null device the way
// the game loads every picture.

#include "engine/graphics/TovDGFReader.h"
#include "engine/graphics/TovTextuerImage.h"
#include "fuzz/FuzzHarnesses.h"
#include "fuzz/FuzzScratch.h"
#include "fuzz/harnesses/FuzzSink.h"

FuzzVerdict FuzzDgfPicture(const std::uint8_t* data, std::size_t size) {
    TovDGFReader reader;
    if (reader.Decode(data, size) != TovDGFReader::kOk)
        return FuzzVerdict::kRefused;
    const std::uint64_t bytes = static_cast<std::uint64_t>(reader.Width()) * reader.Height() * (reader.BitsPerPixel() / 8);
    if (bytes > 0)
        fuzz::Consume(reader.Pixels()[bytes - 1]);
    if (reader.Palette() != nullptr)
        fuzz::Consume(reader.Palette()[255 * 4 + 3]);
    fuzz::UseNullGraphics();
    if (!fuzz::WriteScratchFile("fuzz.dgf", data, size))
        return FuzzVerdict::kRefused;
    TovTextuerImage image;
    if (image.Load("fuzz.dgf") == TovTextuerImage::kOk)
        image.Release();
    return FuzzVerdict::kAccepted;
}
