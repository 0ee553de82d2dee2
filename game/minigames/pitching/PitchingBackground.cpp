/*
 * Loads the field picture once and draws it about the centre; if loading fails, the surface is
 * never set and Draw draws nothing.
 */
#include "game/minigames/pitching/PitchingBackground.h"

int PitchingBackground::Init() {
    if (picture.Load("pitch01.dgf") != TovTextuerImage::kOk)
        return 0; // logged by the reader; the field stays empty
    static_cast<void>(surface.Set(&picture, TovRect{0, 0, 640, 480}, 320.0f, 240.0f, 0.0f, 0xFFFFFFFFu, 0xFFFFFFFFu,
                                  0xFFFFFFFFu, 0xFFFFFFFFu));
    return 0;
}

void PitchingBackground::Draw() {
    if (surface.IsSet())
        surface.Draw(320.0f, 240.0f, 0.0f);
}
