#pragma once
// Text of the choice and item windows: rendered white in the 12 x 24 default face and shown whole on a
// surface whose origin is its centre.

#include "engine/log/TovLog.h"
#include "engine/sprite/TovRect.h"
#include "engine/text/TovFontDrawer.h"
#include "engine/text/TovTextuerText.h"

#include <cstdint>
#include <string>

// Renders `text` into `texture` and shows the whole of it on `surface` about its centre; an empty text
// (or one that cannot be rendered, logged) leaves the surface showing nothing. Any surface with Clear and
// Set (the 3D and the 2D one).
template <class Surface> void ShowCentredText(TovTextuerText& texture, Surface& surface, const std::string& text) {
    constexpr int kFontWidth = 12;
    constexpr int kFontHeight = 24;
    constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
    surface.Clear();
    if (texture.SetText(kFontWidth, kFontHeight, TovFontDrawer::kDefaultFaceName, text, kWhite, true) != 0)
        TovLog::Printf("ADV: text could not be rendered\n");
    if (!texture.HasText())
        return;
    const int w = texture.GetMaxWidth();
    const int h = texture.GetTextHeight();
    (void)surface.Set(&texture, TovRect{0, 0, w, h}, static_cast<float>(w / 2), static_cast<float>(h / 2), 0.0f, kWhite,
                      kWhite, kWhite, kWhite);
}
