/*
 * Implements the shared parts of a sprite surface. Each draw variant merges the caller's position,
 * scale and rotation with the cell defaults and hands them to the derived FillWorld, which queues
 * world transforms. It then calls Render or RenderAlpha to draw and empty that queue. The setters
 * only store state that the derived Set and render code read, and the colour helpers rewrite one
 * byte lane of the four corner colours and pass the result through the virtual SetColors.
 * SourceSize checks a rectangle before a derived Set accepts it.
 */
#include "engine/sprite/TovSpriteSurfaceBase.h"

#include "engine/graphics/TovTextuer.h"
#include "engine/log/TovLog.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// Places the clamped alpha in the top byte of a 32-bit colour, where SetRGB and SetAlphas keep it;
// e.g. 300 clamps to 255 and gives 0xFF000000, while -5 gives 0.
std::uint32_t AlphaByte(int alpha) {
    return std::uint32_t(std::clamp(alpha, 0, 255)) << 24;
}

} // namespace

void TovSpriteSurfaceBase::Draw(float x, float y, float z) {
    // The cell defaults pass through unchanged, so a cell with neither rotation nor scale set
    // queues only the translation.
    FillWorld(x, y, z, mHasCellRotation, mCellYaw, mCellPitch, mCellRoll, mHasCellScale, mCellScaleX, mCellScaleY);
    Render();
}

void TovSpriteSurfaceBase::DrawScaled(float x, float y, float z, float scaleX, float scaleY) {
    // Scale is forced on and multiplied with the cell's: a cell scale of 2 drawn at 0.5 queues 1;
    // with no cell scale set the cell factors stay 1 and the caller's values pass unchanged.
    FillWorld(x, y, z, mHasCellRotation, mCellYaw, mCellPitch, mCellRoll, true, scaleX * mCellScaleX,
              scaleY * mCellScaleY);
    Render();
}

void TovSpriteSurfaceBase::DrawRotated(float x, float y, float z, float yaw, float pitch, float roll) {
    // Rotation is forced on and each angle is summed with the cell's angle on the same axis.
    FillWorld(x, y, z, true, yaw + mCellYaw, pitch + mCellPitch, roll + mCellRoll, mHasCellScale, mCellScaleX,
              mCellScaleY);
    Render();
}

void TovSpriteSurfaceBase::DrawScaledRotated(float x, float y, float z, float scaleX, float scaleY, float yaw,
                                             float pitch, float roll) {
    FillWorld(x, y, z, true, yaw + mCellYaw, pitch + mCellPitch, roll + mCellRoll, true, scaleX * mCellScaleX,
              scaleY * mCellScaleY);
    Render();
}

void TovSpriteSurfaceBase::DrawAlpha(float x, float y, float z, float alpha) {
    FillWorld(x, y, z, mHasCellRotation, mCellYaw, mCellPitch, mCellRoll, mHasCellScale, mCellScaleX, mCellScaleY);
    // The transforms are queued exactly as in Draw; only the render step takes the alpha.
    RenderAlpha(alpha);
}

void TovSpriteSurfaceBase::DrawScaledRotatedAlpha(float x, float y, float z, float scaleX, float scaleY, float yaw,
                                                  float pitch, float roll, float alpha) {
    FillWorld(x, y, z, true, yaw + mCellYaw, pitch + mCellPitch, roll + mCellRoll, true, scaleX * mCellScaleX,
              scaleY * mCellScaleY);
    RenderAlpha(alpha);
}

void TovSpriteSurfaceBase::SetOrigin(float x, float y, float z) {
    mOriginX = x;
    mOriginY = y;
    mOriginZ = z;
}

void TovSpriteSurfaceBase::SetColors(std::uint32_t color0, std::uint32_t color1, std::uint32_t color2,
                                     std::uint32_t color3) {
    mColors[0] = color0;
    mColors[1] = color1;
    mColors[2] = color2;
    mColors[3] = color3;
}

void TovSpriteSurfaceBase::SetSourceRect(int left, int top, int width, int height) {
    mSourceLeft = left;
    mSourceTop = top;
    mSourceWidth = width;
    mSourceHeight = height;
}

void TovSpriteSurfaceBase::SetRGB(std::uint32_t rgb) {
    std::uint32_t c[4];
    for (int i = 0; i < 4; ++i)
        c[i] = (mColors[i] & 0xFF000000u) | (rgb & 0x00FFFFFFu);
    SetColors(c[0], c[1], c[2], c[3]);
}

void TovSpriteSurfaceBase::SetAlpha(int alpha) {
    SetAlphas(alpha, alpha, alpha, alpha);
}

void TovSpriteSurfaceBase::SetAlphas(int alpha0, int alpha1, int alpha2, int alpha3) {
    const int a[4] = {alpha0, alpha1, alpha2, alpha3};
    std::uint32_t c[4];
    for (int i = 0; i < 4; ++i)
        c[i] = (mColors[i] & 0x00FFFFFFu) | AlphaByte(a[i]);
    SetColors(c[0], c[1], c[2], c[3]);
}

void TovSpriteSurfaceBase::SetCellScale(float scaleX, float scaleY) {
    mCellScaleX = scaleX;
    mCellScaleY = scaleY;
    mHasCellScale = true;
}

void TovSpriteSurfaceBase::SetCellRotation(float yaw, float pitch, float roll) {
    mCellYaw = yaw;
    mCellPitch = pitch;
    mCellRoll = roll;
    mHasCellRotation = true;
}

bool TovSpriteSurfaceBase::SourceSize(const TovTextuer* texture, const TovRect& r, int& width, int& height) {
    // Edges come from sprite files: the difference is taken wide so that far-apart edges cannot wrap.
    const std::int64_t w = std::int64_t{r.right} - r.left;
    const std::int64_t h = std::int64_t{r.bottom} - r.top;
    // A texture that reports a width or height of 0 or less limits that side only by int, as if
    // there were no texture.
    const std::int64_t maxW = texture != nullptr && texture->GetWidth() > 0 ? texture->GetWidth() : INT_MAX;
    const std::int64_t maxH = texture != nullptr && texture->GetHeight() > 0 ? texture->GetHeight() : INT_MAX;
    // Example: (10, 0)-(74, 32) on a 64x64 texture gives 64x32. Left 80 with right 10 gives -70
    // and is refused, as is left INT_MIN with right INT_MAX, whose 4294967295 exceeds any limit.
    // On refusal width and height are left untouched.
    if (w < 0 || h < 0 || w > maxW || h > maxH) {
        TovLog::Printf("sprite cell (%d, %d)-(%d, %d) refused: edges out of order or larger than its %dx%d picture",
                       r.left, r.top, r.right, r.bottom, static_cast<int>(maxW), static_cast<int>(maxH));
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
