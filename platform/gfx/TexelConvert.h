#pragma once
// Conversions between the stored texture formats and A8R8G8B8 words. Formats without alpha expand
// with alpha 255; narrow channels expand by repeating their high bits. Pure functions.

#include "platform/gfx/GfxTypes.h"

#include <cstdint>

namespace platform::gfx {

// Expands one row of width texels of format f into A8R8G8B8 words. False for a format not stored.
bool ExpandRow(Format f, const std::uint8_t* src, std::uint32_t width, std::uint32_t* dst);
// Packs one row of A8R8G8B8 words into format f (channels truncated). False for a format not stored.
bool PackRow(Format f, const std::uint32_t* src, std::uint32_t width, std::uint8_t* dst);
// True for the formats that carry no alpha (sampled with alpha 1).
bool IsOpaqueFormat(Format f);

} // namespace platform::gfx
