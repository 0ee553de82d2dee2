/*
 * Sends decorative sprites across the sky at random: each frame the spawner drops sprites that are
 * past x 640 and then, with one chance in kChance, starts a new one. Each sprite moves linearly
 * from x -30 to 670 over 480 frames at a random height.
 */
#include "game/minigames/batting/DriftSpawner.h"

#include "engine/util/TovRandom.h"
#include "game/minigames/common/CellDraw.h"

#include <algorithm>

int DriftSprite::Init() {
    static_cast<void>(sprite.Load("batting.spr"));
    sprite.SetAnimation(kAnimation);
    fromX = -30;
    toX = 670;
    frames = 480;
    counter = 0;
    // The height lies in 20 to 99 if NextBelow(n) returns 0..n-1.
    y = 20 + static_cast<int>(TovRandom::NextBelow(80));
    return 0;
}

void DriftSprite::Move() {
    sprite.Update();
    ++counter;
}

void DriftSprite::Draw() {
    CellDraw::DrawCurrent(sprite, static_cast<float>(GetX()), static_cast<float>(y));
}

int DriftSprite::GetX() const {
    if (counter <= 0)
        return fromX;
    if (counter >= frames)
        return toX;
    // Integer interpolation: at counter 240 this gives -30 + 700 * 240 / 480 = 320.
    return fromX + (toX - fromX) * counter / frames;
}

void DriftSpawner::Execute() {
    // A sprite first passes x 640 at counter 461 (-30 + 700 * 461 / 480 = 642), and it is released
    // then.
    sprites.erase(
        std::remove_if(sprites.begin(), sprites.end(), [](const smart_ptr<DriftSprite>& s) { return s->GetX() > 640; }),
        sprites.end());
    if (TovRandom::NextBelow(kChance) != 0)
        return;
    smart_ptr<DriftSprite> sprite(new DriftSprite);
    // The sprite is started at the priorities given to SetSpritePriorities, so those must be set
    // before the first Execute.
    static_cast<void>(sprite->Start(spriteMove, spriteDraw, true));
    sprites.push_back(sprite);
}
