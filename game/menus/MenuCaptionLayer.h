#pragma once
// MenuCaptionLayer: a half-dark full-screen layer with one line of caption text near its foot (the
// interrupt menu). Main thread only.

#include "engine/sprite/TovSpriteSurface.h"
#include "engine/task/TovGameObject.h"
#include "engine/text/TovFontDrawer.h"

#include <cstdint>
#include <string_view>

class MenuCaptionLayer : public TovGameObject {
public:
    static constexpr std::uint32_t kColor = 0x80000000;

    int Init() override;
    void Move() override {}
    void Draw() override;

    // Shift-JIS text, 8x16 Gothic, white.
    void SetCaption(std::string_view text);
    const TovFontDrawer& GetDrawer() const { return mDrawer; }

private:
    TovSpriteSurface mSurface;
    TovFontDrawer mDrawer;
};
