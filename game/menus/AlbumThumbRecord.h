#pragma once
// AlbumThumbRecord: what one thumbnail of an album page owns: its button, its cut of the page sheet and
// the sheet itself (shared with the page's other thumbnails through the texture cache). A page's GUI
// manager keeps the button by address, so a record never moves once registered.

#include "engine/graphics/TovTextuerImage.h"
#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSpriteSurface.h"

struct AlbumThumbRecord {
    TovGUIButton button;
    TovSpriteSurface surface;
    TovTextuerImage image;
};
