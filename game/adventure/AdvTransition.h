#pragma once
// A change of a layer's picture drawn over several frames: the from picture underneath, the to
// picture over it, either possibly missing. Transitions draw with the layer's position only; the
// layer's scale, rotation and alpha return once the transition is done. Main thread only.

#include <memory>

#include "game/adventure/AdvPicture.h"

class AdvTransition {
public:
    AdvTransition(std::shared_ptr<AdvPicture> from, std::shared_ptr<AdvPicture> to)
        : mFrom(std::move(from)), mTo(std::move(to)) {}
    virtual ~AdvTransition() = default;
    AdvTransition(const AdvTransition&) = delete;
    AdvTransition& operator=(const AdvTransition&) = delete;

    // One frame.
    virtual void Update() = 0;
    // The layer's scale and rotation are handed over but not applied.
    virtual void Draw(float x, float y, float scaleX, float scaleY, float yaw, float pitch, float roll) = 0;
    virtual bool IsDone() const = 0;

    const std::shared_ptr<AdvPicture>& GetFrom() const { return mFrom; }
    const std::shared_ptr<AdvPicture>& GetTo() const { return mTo; }

protected:
    std::shared_ptr<AdvPicture> mFrom;
    std::shared_ptr<AdvPicture> mTo;
};
