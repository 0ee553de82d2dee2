#pragma once
// One rectangle cut from a texture (or a plain coloured one) with an origin, four corner colours and
// default cell scale and rotation, drawn at a position with optional scale, rotation and alpha.
// Main thread only (it draws through the graphics device).

#include "engine/sprite/TovRect.h"

#include <cstdint>

class TovTextuer;

class TovSpriteSurfaceBase {
public:
    TovSpriteSurfaceBase() = default;
    virtual ~TovSpriteSurfaceBase() = default;
    TovSpriteSurfaceBase& operator=(const TovSpriteSurfaceBase&) = delete;

    // texture may be null for an untextured quad; it is not owned and must outlive the surface.
    // Colours: top-left, top-right, bottom-left, bottom-right. 0 ok; kBadSourceRect (logged, the
    // surface left cleared and unset) for a rectangle whose edges are out of order or whose size
    // exceeds the texture (or an int, without a texture).
    static constexpr int kBadSourceRect = 1;
    virtual int Set(const TovTextuer* texture, const TovRect& sourceRect, float originX, float originY, float z,
                    std::uint32_t color0, std::uint32_t color1, std::uint32_t color2, std::uint32_t color3) = 0;
    // The draw operations combine their own scale and rotation with the cell's, queue the world
    // transforms and render; each surface kind supplies how it fills and renders.
    virtual void Draw(float x, float y, float z);
    virtual void DrawScaled(float x, float y, float z, float scaleX, float scaleY);
    virtual void DrawRotated(float x, float y, float z, float yaw, float pitch, float roll);
    virtual void DrawScaledRotated(float x, float y, float z, float scaleX, float scaleY, float yaw, float pitch,
                                   float roll);
    virtual void DrawAlpha(float x, float y, float z, float alpha);
    virtual void DrawScaledRotatedAlpha(float x, float y, float z, float scaleX, float scaleY, float yaw, float pitch,
                                        float roll, float alpha);
    // Draws with the queued world transforms (nothing when not set) and empties the queue.
    virtual void Render() = 0;
    virtual void RenderAlpha(float alpha) = 0;
    virtual void SetOrigin(float x, float y, float z);
    virtual void SetColors(std::uint32_t color0, std::uint32_t color1, std::uint32_t color2, std::uint32_t color3);
    virtual void SetSourceRect(int left, int top, int width, int height);

    // Keeps each corner's alpha and sets its colour.
    void SetRGB(std::uint32_t rgb);
    // Alpha byte of all four corners; values outside 0-255 are clamped.
    void SetAlpha(int alpha);
    void SetAlphas(int alpha0, int alpha1, int alpha2, int alpha3);

    // Defaults a sprite sheet gives its cell; the draw operations combine them with their own values.
    void SetCellScale(float scaleX, float scaleY);
    void SetCellRotation(float yaw, float pitch, float roll);
    void SetExactTexels(bool exact) { mExactTexels = exact; }

    std::uint32_t GetColor(int corner) const { return mColors[corner & 3]; }
    float GetOriginX() const { return mOriginX; }
    float GetOriginY() const { return mOriginY; }
    float GetOriginZ() const { return mOriginZ; }
    int GetSourceLeft() const { return mSourceLeft; }
    int GetSourceTop() const { return mSourceTop; }
    int GetSourceWidth() const { return mSourceWidth; }
    int GetSourceHeight() const { return mSourceHeight; }
    bool GetExactTexels() const { return mExactTexels; }
    float GetCellScaleX() const { return mCellScaleX; }
    float GetCellScaleY() const { return mCellScaleY; }
    bool HasCellScale() const { return mHasCellScale; }
    float GetCellYaw() const { return mCellYaw; }
    float GetCellPitch() const { return mCellPitch; }
    float GetCellRoll() const { return mCellRoll; }
    bool HasCellRotation() const { return mHasCellRotation; }

protected:
    // Width and height of sourceRect when it is usable on texture (see Set); false, logged, when not.
    static bool SourceSize(const TovTextuer* texture, const TovRect& sourceRect, int& width, int& height);
    // Queues translation, then rotation when rotate, then scaling when scale.
    virtual void FillWorld(float x, float y, float z, bool rotate, float yaw, float pitch, float roll, bool scale,
                           float scaleX, float scaleY) = 0;

    // Copies every member of the base (a derived copy builds its own vertices).
    TovSpriteSurfaceBase(const TovSpriteSurfaceBase&) = default;

    std::uint32_t mColors[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    float mOriginX = 0, mOriginY = 0, mOriginZ = 0;
    int mSourceLeft = 0, mSourceTop = 0, mSourceWidth = 0, mSourceHeight = 0;
    bool mExactTexels = true;
    float mCellScaleX = 1.0f, mCellScaleY = 1.0f;
    bool mHasCellScale = false;
    float mCellYaw = 0, mCellPitch = 0, mCellRoll = 0;
    bool mHasCellRotation = false;
};
