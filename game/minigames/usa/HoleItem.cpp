/*
 * Loads an item's sheet and draws it at its hole's cover place. Setup must come before Draw, and
 * SetHole moves an item only by changing the hole that Draw looks up.
 */
#include "game/minigames/usa/HoleItem.h"

#include "game/minigames/common/CellDraw.h"
#include "game/minigames/usa/RabbitHoles.h"

HoleItem::~HoleItem() = default;

void HoleItem::Setup(int kind, int revealAnimation, int hole) {
    static_cast<void>(mSprite.Load("usa002.spr"));
    mKind = kind;
    mRevealAnimation = revealAnimation;
    mHole = hole;
    PlayKindAnimation();
}

void HoleItem::Draw() {
    const RabbitPoint p = RabbitHoles::Cover(mHole);
    CellDraw::DrawCurrent(mSprite, static_cast<float>(p.x), static_cast<float>(p.y));
}
