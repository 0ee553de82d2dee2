/*
 * Builds and draws a quad in the drawing plane. Set fills four vertices around the origin from a
 * picture rectangle, and once the surface is set SetOrigin, SetColors and SetSourceRect rewrite
 * positions, diffuse colours and texture coordinates in place. FillWorld queues up to three world
 * matrices for the next draw; Render and RenderAlpha pass vertices to Submit, which loads those
 * matrices on the device and empties the queue whether or not it draws.
 */
#include "engine/sprite/TovSpriteSurface.h"

#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/graphics/TovTextuer.h"
#include "platform/gfx/GfxMath.h"

#include <cmath>

namespace gfx = platform::gfx;

namespace {

struct PlainVertex {
    float x, y, z;
    std::uint32_t diffuse;
};

// Vertex alpha scaled for the alpha variants: opaque above 0.99, else the product, truncated.
std::uint32_t ScaledAlphaColor(std::uint32_t color, float alpha) {
    if (alpha > 0.99f)
        return color | 0xFF000000u;
    if (!(alpha > 0.0f))
        return color & 0x00FFFFFFu;
    // Scales only the stored alpha byte: 0x80 at alpha 0.5 gives 0x40, so the result never exceeds
    // the vertex's own alpha.
    const auto a = std::uint32_t(float(color >> 24) * alpha);
    return (color & 0x00FFFFFFu) | (a << 24);
}

} // namespace

// Copies vertices, picture and set flag; the matrix queue starts empty in the copy, so matrices
// queued on the source are not carried over.
TovSpriteSurface::TovSpriteSurface(const TovSpriteSurface& other)
    : TovSpriteSurfaceBase(other), mVertices{other.mVertices[0], other.mVertices[1], other.mVertices[2],
                                             other.mVertices[3]},
      mTexture(other.mTexture), mIsSet(other.mIsSet) {}

TovSpriteSurface::~TovSpriteSurface() {
    Clear();
}

void TovSpriteSurface::Clear() {
    for (Vertex& v : mVertices)
        v = Vertex{};
    mOriginX = mOriginY = mOriginZ = 0;
    for (std::uint32_t& c : mColors)
        c = 0xFFFFFFFFu;
    mSourceLeft = mSourceTop = mSourceWidth = mSourceHeight = 0;
    mTexture = nullptr;
    mQueued = 0;
    mCellYaw = mCellPitch = mCellRoll = 0;
    mHasCellRotation = false;
    mIsSet = false;
}

int TovSpriteSurface::Set(const TovTextuer* texture, const TovRect& sourceRect, float originX, float originY, float z,
                          std::uint32_t color0, std::uint32_t color1, std::uint32_t color2, std::uint32_t color3) {
    Clear();
    int w = 0;
    int h = 0;
    if (!SourceSize(texture, sourceRect, w, h))
        return kBadSourceRect;
    mTexture = texture;
    // mIsSet must be true before the override SetSourceRect below, which returns early on an unset
    // surface; the base setters are called directly so positions are written once, by
    // WritePositions, after origin and size are stored.
    mIsSet = true;
    TovSpriteSurfaceBase::SetOrigin(originX, originY, z);
    TovSpriteSurfaceBase::SetSourceRect(sourceRect.left, sourceRect.top, w, h);
    static constexpr float kU[4] = {0, 1, 0, 1};
    static constexpr float kV[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        mVertices[i].u = kU[i];
        mVertices[i].v = kV[i];
    }
    WritePositions();
    SetColors(color0, color1, color2, color3);
    if (texture)
        SetSourceRect(sourceRect.left, sourceRect.top, w, h);
    return 0;
}

void TovSpriteSurface::WritePositions() {
    const float w = float(mSourceWidth), h = float(mSourceHeight);
    // Example: a 32 by 16 rectangle with origin (8, 4) spans x -8..24 and y 4..-12; vertices go
    // top-left, top-right, bottom-left, bottom-right, the triangle-strip order Submit draws.
    const float x0 = -mOriginX, x1 = w - mOriginX;
    const float y0 = mOriginY, y1 = mOriginY - h; // y grows upward in the drawing plane
    const float xs[4] = {x0, x1, x0, x1};
    const float ys[4] = {y0, y0, y1, y1};
    for (int i = 0; i < 4; ++i) {
        mVertices[i].x = xs[i];
        mVertices[i].y = ys[i];
        mVertices[i].z = mOriginZ;
    }
}

void TovSpriteSurface::SetOrigin(float x, float y, float z) {
    TovSpriteSurfaceBase::SetOrigin(x, y, z);
    if (mIsSet)
        WritePositions();
}

void TovSpriteSurface::SetColors(std::uint32_t color0, std::uint32_t color1, std::uint32_t color2,
                                 std::uint32_t color3) {
    TovSpriteSurfaceBase::SetColors(color0, color1, color2, color3);
    for (int i = 0; i < 4; ++i)
        mVertices[i].diffuse = mColors[i];
}

void TovSpriteSurface::SetSourceRect(int left, int top, int width, int height) {
    TovSpriteSurfaceBase::SetSourceRect(left, top, width, height);
    if (!mIsSet || !mTexture)
        return;
    const float tw = float(mTexture->GetDesc().width), th = float(mTexture->GetDesc().height);
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    if (tw > 0 && th > 0) { // a picture that failed to load has no size; it draws nothing anyway
        // mExactTexels maps the rectangle edge to edge: left 0, width 32 on a 256-wide picture
        // gives u 0..0.125.
        if (mExactTexels) {
            u0 = float(left) / tw;
            v0 = float(top) / th;
            u1 = u0 + float(width) / tw;
            v1 = v0 + float(height) / th;
        } else {
            // Otherwise it starts half a texel in and pulls the far edge in by 0.008: the same
            // rectangle gives u about 0.00195..0.119.
            u0 = (float(left) + 0.5f) / tw;
            v0 = (float(top) + 0.5f) / th;
            u1 = u0 + float(width) / tw - 0.008f;
            v1 = v0 + float(height) / th - 0.008f;
        }
    }
    const float us[4] = {u0, u1, u0, u1};
    const float vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        mVertices[i].u = us[i];
        mVertices[i].v = vs[i];
    }
}

void TovSpriteSurface::Queue(const gfx::Matrix& m) {
    if (mQueued < kMaxQueued)
        mWorld[mQueued++] = m;
}

// Queues the translation, then any rotation, then any scale; Submit loads the first and multiplies
// the rest onto it. y is negated because the plane's y grows upward: pixel (100, 50) becomes
// (99.5, -49.5).
void TovSpriteSurface::FillWorld(float x, float y, float z, bool rotate, float yaw, float pitch, float roll, bool scale,
                                 float scaleX, float scaleY) {
    // The half-pixel shift makes texels meet pixels.
    Queue(gfx::MatrixTranslation(x - 0.5f, 0.5f - y, z));
    // A rotation by no angle is the identity: most sprites ask for one every frame.
    if (rotate && (yaw != 0.0f || pitch != 0.0f || roll != 0.0f))
        Queue(gfx::MatrixRotationYawPitchRoll(yaw, pitch, roll));
    if (scale)
        Queue(gfx::MatrixScaling(scaleX, scaleY, 1.0f));
}

void TovSpriteSurface::Render() {
    Submit(mVertices);
}

void TovSpriteSurface::RenderAlpha(float alpha) {
    // Draws from a copy so the stored diffuse colours keep full strength for later frames.
    Vertex copy[4] = {mVertices[0], mVertices[1], mVertices[2], mVertices[3]};
    for (Vertex& v : copy)
        v.diffuse = ScaledAlphaColor(v.diffuse, alpha);
    Submit(copy);
}

void TovSpriteSurface::Submit(const Vertex* vertices) {
    const int queued = mQueued;
    // The queue is emptied before any early return, so a skipped draw does not leave matrices for
    // the next one.
    mQueued = 0;
    if (!mIsSet)
        return;
    // A picture that failed to load (or was released) would draw as a white quad: draw nothing.
    if (mTexture && !mTexture->GetTexture())
        return;
    TovGraphicsDevice& graphics = TovGraphicsDevice::Get();
    gfx::Device* device = graphics.GetDevice();
    if (!device)
        return;
    device->SetVertexShader(GetFvf());
    graphics.SetTexture(mTexture, 0);
    // With nothing queued the world transform is reset to identity rather than left from the
    // previous draw.
    device->SetTransform(gfx::TransformState::World, queued > 0 ? mWorld[0] : gfx::MatrixIdentity());
    for (int i = 1; i < queued; ++i)
        device->MultiplyTransform(gfx::TransformState::World, mWorld[i]);
    if (mTexture) {
        (void)device->DrawPrimitiveUP(gfx::PrimitiveType::TriangleStrip, 2, vertices, sizeof(Vertex));
    } else {
        // Untextured draws repack to 16-byte vertices without u and v, matching the XyzDiffuse
        // format GetFvf chose.
        PlainVertex plain[4];
        for (int i = 0; i < 4; ++i)
            plain[i] = {vertices[i].x, vertices[i].y, vertices[i].z, vertices[i].diffuse};
        (void)device->DrawPrimitiveUP(gfx::PrimitiveType::TriangleStrip, 2, plain, sizeof(PlainVertex));
    }
}
