/*
 * Shows the room picture as one quad at the origin with its figures drawn over it. Move passes to
 * the children in the order they were added; Draw sorts a copy of them by sort position.
 */
#include "game/minigames/library/LibraryBackground.h"

#include "game/minigames/library/LibraryActor.h"

#include <algorithm>

LibraryBackground::~LibraryBackground() = default;

void LibraryBackground::Load() {
    // On a failed load the quad is never set, so Draw skips the picture but still draws the
    // figures.
    if (mImage.Load(kPicture) != TovTextuerImage::kOk)
        return; // logged by the reader
    const TovRect whole{0, 0, mImage.GetWidth(), mImage.GetHeight()};
    static_cast<void>(mQuad.Set(&mImage, whole, 0.0f, 0.0f, 0.0f, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu));
}

void LibraryBackground::Move() {
    for (LibraryActor* child : mChildren)
        child->Move();
}

std::vector<LibraryActor*> LibraryBackground::DrawOrder() const {
    std::vector<LibraryActor*> order = mChildren;
    // Figures are ordered by y, then x: (100, 200) comes before (50, 300), and at equal y, x 50
    // comes before x 100. The stable sort keeps equal positions in the order they were added.
    std::stable_sort(order.begin(), order.end(), [](const LibraryActor* a, const LibraryActor* b) {
        int ax = 0, ay = 0, bx = 0, by = 0;
        a->GetSortPosition(ax, ay);
        b->GetSortPosition(bx, by);
        return ay != by ? ay < by : ax < bx;
    });
    return order;
}

void LibraryBackground::Draw() {
    if (mQuad.IsSet())
        mQuad.Draw(0.0f, 0.0f, 0.0f);
    for (LibraryActor* child : DrawOrder())
        child->Draw();
}
