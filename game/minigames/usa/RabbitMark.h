#pragma once
// The little mark in the bottom right corner that flashes for 20 frames when a cover is taken off.
// Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

class RabbitMark : public TovGameObject {
public:
    RabbitMark() = default;
    ~RabbitMark() override;

    int Init() override;
    void Move() override;
    void Draw() override;
    void Flash() {
        mMode = 1;
        mCounter = 0;
    }
    int GetMode() const { return mMode; }

private:
    TovSprite mSprite;
    int mMode = 0;
    int mCounter = 0;
};
