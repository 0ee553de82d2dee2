/*
 * Builds and draws a quad in screen pixels. Set stores the texture, then the source rectangle as
 * texture coordinates, then the origin as four corner offsets, then the colours. FillWorld queues
 * up to three matrices, and Submit multiplies them on the CPU, transforms each corner itself and
 * sends pre-transformed vertices, emptying the queue on every call.
 */
#include "engine/sprite/TovSpriteSurface2D.h"

#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/graphics/TovTextuer.h"
#include "platform/gfx/GfxMath.h"

namespace gfx = platform::gfx;

namespace {

struct ScreenPlainVertex {
    float x, y, z, rhw;
    std::uint32_t diffuse;
};

// Alpha of the screen variants: opaque above 0.999, else the top byte of alpha times the whole colour.
std::uint32_t ScreenAlphaColor(std::uint32_t color, float alpha) {
    if (alpha > 0.999f)
        return color | 0xFF000000u;
    if (!(alpha > 0.0f))
        return color & 0x00FFFFFFu;
    // Multiplies the whole 32-bit colour and keeps the top byte: 0xFFFFFFFF at alpha 0.5 truncates
    // to 0x7FFFFFFF, alpha 0x7F; the colour bytes can raise the alpha by at most one.
    const auto product = std::uint32_t(double(alpha) * double(color));
    return (color & 0x00FFFFFFu) | (product & 0xFF000000u);
}

} // namespace

TovSpriteSurface2D::~TovSpriteSurface2D() {
    Clear();
}

void TovSpriteSurface2D::Clear() {
    for (std::uint32_t& c : mColors)
        c = 0xFFFFFFFFu;
    mOriginX = mOriginY = mOriginZ = 0;
    mSourceLeft = mSourceTop = mSourceWidth = mSourceHeight = 0;
    for (auto& corner : mCorners)
        corner[0] = corner[1] = 0;
    mUMin = mVMin = mUMax = mVMax = 0;
    mTexture = nullptr;
    mQueued = 0;
    mCellYaw = mCellPitch = mCellRoll = 0;
    mHasCellRotation = false;
}

int TovSpriteSurface2D::Set(const TovTextuer* texture, const TovRect& sourceRect, float originX, float originY, float z,
                            std::uint32_t color0, std::uint32_t color1, std::uint32_t color2, std::uint32_t color3) {
    Clear();
    // Set also resets the cell scale to 1 with its flag off, beyond what Clear resets.
    mCellScaleX = mCellScaleY = 1.0f;
    mHasCellScale = false;
    int w = 0;
    int h = 0;
    if (!SourceSize(texture, sourceRect, w, h))
        return kBadSourceRect;
    mTexture = texture;
    // Order matters: SetSourceRect needs mTexture for its coordinates, and SetOrigin reads the
    // source width and height it stored to place the corners.
    SetSourceRect(sourceRect.left, sourceRect.top, w, h);
    SetOrigin(originX, originY, z);
    SetColors(color0, color1, color2, color3);
    return 0;
}

void TovSpriteSurface2D::SetOrigin(float x, float y, float z) {
    TovSpriteSurfaceBase::SetOrigin(x, y, z);
    const float w = float(mSourceWidth), h = float(mSourceHeight);
    // Example: a 32 by 16 rectangle with origin (8, 4) gives corners x -8..24, y -4..12, in strip
    // order top-left, top-right, bottom-left, bottom-right.
    const float xs[4] = {-x, w - x, -x, w - x};
    const float ys[4] = {-y, -y, h - y, h - y}; // screen y grows downward
    for (int i = 0; i < 4; ++i) {
        mCorners[i][0] = xs[i];
        mCorners[i][1] = ys[i];
    }
}

void TovSpriteSurface2D::SetSourceRect(int left, int top, int width, int height) {
    TovSpriteSurfaceBase::SetSourceRect(left, top, width, height);
    // An untextured surface only stores the rectangle; its coordinates stay as Clear left them.
    if (!mTexture)
        return;
    const float tw = float(mTexture->GetDesc().width), th = float(mTexture->GetDesc().height);
    if (tw <= 0 || th <= 0) { // a picture that failed to load has no size; it draws nothing anyway
        mUMin = mVMin = mUMax = mVMax = 0;
        return;
    }
    // Edge to edge with no half-texel inset: left 32, width 32 on a 256-wide picture gives u
    // 0.125..0.25.
    mUMin = float(left) / tw;
    mVMin = float(top) / th;
    mUMax = float(left + width) / tw;
    mVMax = float(top + height) / th;
}

void TovSpriteSurface2D::Queue(const gfx::Matrix& m) {
    if (mQueued < kMaxQueued)
        mWorld[mQueued++] = m;
}

// No half-pixel shift or y flip here, unlike the drawing-plane surface: Submit subtracts the half
// pixel from the final positions.
void TovSpriteSurface2D::FillWorld(float x, float y, float z, bool rotate, float yaw, float pitch, float roll,
                                   bool scale, float scaleX, float scaleY) {
    // A rotation by no angle is the identity: most sprites ask for one every frame.
    if (rotate && (yaw != 0.0f || pitch != 0.0f || roll != 0.0f))
        Queue(gfx::MatrixRotationYawPitchRoll(yaw, pitch, roll));
    if (scale)
        Queue(gfx::MatrixScaling(scaleX, scaleY, 1.0f));
    Queue(gfx::MatrixTranslation(x, y, z));
}

void TovSpriteSurface2D::Render() {
    Submit(mColors);
}

void TovSpriteSurface2D::RenderAlpha(float alpha) {
    std::uint32_t colors[4];
    for (int i = 0; i < 4; ++i)
        colors[i] = ScreenAlphaColor(mColors[i], alpha);
    Submit(colors);
}

void TovSpriteSurface2D::Submit(const std::uint32_t* colors) {
    gfx::Matrix m = gfx::MatrixIdentity();
    for (int i = 0; i < mQueued; ++i)
        m = gfx::MatrixMultiply(m, mWorld[i]); // rotated, then scaled, then moved
    // Cleared before the early returns, so skipped draws do not carry matrices into the next
    // frame.
    mQueued = 0;
    // A picture that failed to load (or was released) would draw as a white quad: draw nothing.
    if (mTexture && !mTexture->GetTexture())
        return;
    TovGraphicsDevice& graphics = TovGraphicsDevice::Get();
    gfx::Device* device = graphics.GetDevice();
    if (!device)
        return;
    const float us[4] = {mUMin, mUMax, mUMin, mUMax};
    const float vs[4] = {mVMin, mVMin, mVMax, mVMax};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        // Uses only the x and y rows and the translation row: with no rotation, scale 2 and a move
        // to (100, 50), corner (-8, -4) lands at (83.5, 41.5).
        const float cx = mCorners[i][0], cy = mCorners[i][1];
        // The translation's z is dropped: screen vertices all lie at depth 0.
        v[i] = {m.m[0][0] * cx + m.m[1][0] * cy + m.m[3][0] - 0.5f,
                m.m[0][1] * cx + m.m[1][1] * cy + m.m[3][1] - 0.5f,
                0.0f,
                1.0f,
                colors[i],
                us[i],
                vs[i]};
    }
    device->SetVertexShader(GetFvf());
    graphics.SetTexture(mTexture, 0);
    if (mTexture) {
        (void)device->DrawPrimitiveUP(gfx::PrimitiveType::TriangleStrip, 2, v, sizeof(Vertex));
    } else {
        // Untextured draws repack to 20-byte vertices without u and v, matching XyzRhwDiffuse.
        ScreenPlainVertex plain[4];
        for (int i = 0; i < 4; ++i)
            plain[i] = {v[i].x, v[i].y, v[i].z, v[i].rhw, v[i].diffuse};
        (void)device->DrawPrimitiveUP(gfx::PrimitiveType::TriangleStrip, 2, plain, sizeof(ScreenPlainVertex));
    }
}
