#include "game/minigames/fly/FlyBackground.h"

FlyBackground::~FlyBackground() = default;

int FlyBackground::Init() {
    if (mImage.Load(mFileName.c_str()) != TovTextuerImage::kOk)
        return 0; // logged by the reader; the game runs on a bare screen
    const TovRect screen{0, 0, 640, 480};
    static_cast<void>(
        mQuad.Set(&mImage, screen, 320.0f, 240.0f, 0.0f, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu));
    return 0;
}

void FlyBackground::Draw() {
    if (mQuad.IsSet())
        mQuad.Draw(320.0f, 240.0f, 0.0f);
}
