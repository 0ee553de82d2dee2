#pragma once
// One shown message: the speaker name and the text, each with its top-left corner on screen.

#include "engine/text/TovFontDrawer.h"

struct AdvMessageLine {
    int nameX = 0;
    int nameY = 0;
    int textX = 0;
    int textY = 0;
    TovFontDrawer name;
    TovFontDrawer text;
};
