/*
 * Loads the field picture and draws it at the origin. If loading fails the surface is never set,
 * so Draw skips it and Init still reports success.
 */
#include "game/minigames/batting/BattingBackground.h"

int BattingBackground::Init() {
    if (picture.Load("batting01.dgf") != TovTextuerImage::kOk)
        return 0; // logged by the reader; the field stays empty
    const TovRect whole{0, 0, picture.GetWidth(), picture.GetHeight()};
    static_cast<void>(
        surface.Set(&picture, whole, 0.0f, 0.0f, 0.0f, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu));
    return 0;
}

void BattingBackground::Draw() {
    if (surface.IsSet())
        surface.Draw(0.0f, 0.0f, 0.0f);
}
