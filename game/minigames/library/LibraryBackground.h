#pragma once
// The library room: its picture, with the figures on the floor drawn over it in depth order (y, then x).
// The figures are not owned. A picture that fails to load leaves the room black and the game runs on.
// Main thread only.

#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovSpriteSurface.h"
#include "engine/task/TovGameObject.h"

#include <vector>

class LibraryActor;

class LibraryBackground : public TovGameObject {
public:
    static constexpr const char* kPicture = "lib001.dgf";

    LibraryBackground() = default;
    ~LibraryBackground() override;

    void Load();
    void AddChild(LibraryActor* child) { mChildren.push_back(child); }
    void Move() override;
    void Draw() override;

    // The children in the order Draw draws them.
    std::vector<LibraryActor*> DrawOrder() const;

private:
    TovTextuerImage mImage;
    TovSpriteSurface mQuad;
    std::vector<LibraryActor*> mChildren;
};
