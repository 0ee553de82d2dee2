#pragma once
// The one rendering device: creation with the fallbacks the settings allow, the two texture formats
// every texture is made in, the fixed render states, the 2D screen matrices and the movable camera,
// the screen-mode change that rebuilds the device and every texture, and the graphics report.
// Main thread only. One global instance; tests install their own.

#include "platform/gfx/Adapter.h"
#include "platform/gfx/GfxTypes.h"

#include <memory>
#include <string>

class TovTextuer;

class TovGraphicsDevice {
public:
    using Format = platform::gfx::Format;
    using Matrix = platform::gfx::Matrix;

    TovGraphicsDevice() = default;
    ~TovGraphicsDevice();
    TovGraphicsDevice(const TovGraphicsDevice&) = delete;
    TovGraphicsDevice& operator=(const TovGraphicsDevice&) = delete;

    static TovGraphicsDevice& Get();
    // Installs device as the current one; nullptr goes back to the program's own. Returns the previous.
    static TovGraphicsDevice* Install(TovGraphicsDevice* device);

    // window: the native window handle (TovWindow's), or null for a hidden one of the backend's own.
    // 0 ok; 1 no device could be created; 2 the fallback device for small textures cannot be created.
    [[nodiscard]] int Create(void* window, unsigned width, unsigned height, unsigned refresh, bool hardwareTnL,
                             bool multiBuffer, bool vsync, int screenMode, bool use32BitTextures);
    void Release();
    // Re-creates the device and every texture in the new mode (when force or the mode differs).
    // When the device cannot be made again it falls back to windowed mode; 1 when even that fails
    // (the caller ends the program with its message box), else 0.
    [[nodiscard]] int ChangeScreenMode(int mode, bool force);
    [[nodiscard]] int ChangeToWindowed(bool force);

    void SetTexture(const TovTextuer* texture, unsigned stage);
    void SetDefaultRenderStates();
    // Source-alpha blending onto the target: kNormal mixes (1 - alpha) of what is there, kAdditive adds.
    enum class BlendMode { kNormal, kAdditive };
    // Nothing without a device.
    void SetBlendMode(BlendMode mode);
    void SetupMatrices();
    void UpdateCameraMatrices();
    void ApplyScreenTransforms();
    void ApplyCameraTransforms();
    void SetCamera(int centreX, int centreY, int width, int height);
    void SetCameraRotation(float yaw, float pitch, float roll);
    void AppendCapsInfo(std::string& out) const;
    // Shows the back buffer again (window repaint); nothing without a device.
    void Present();

    platform::gfx::Device* GetDevice() const { return mDevice.get(); }
    unsigned Width() const { return mWidth; }
    unsigned Height() const { return mHeight; }
    int ScreenMode() const { return mScreenMode; }
    Format BackBufferFormat() const { return mBackBufferFormat; }
    Format AlphaTextureFormat() const { return mAlphaTextureFormat; }
    Format OpaqueTextureFormat() const { return mOpaqueTextureFormat; }
    const platform::gfx::Caps& Caps() const { return mCaps; }
    const platform::gfx::PresentParameters& PresentParameters() const { return mPresentParameters; }
    const Matrix& ScreenView() const { return mScreenView; }
    const Matrix& ScreenProjection() const { return mScreenProjection; }
    const Matrix& CameraView() const { return mCameraView; }
    const Matrix& CameraProjection() const { return mCameraProjection; }

private:
    [[nodiscard]] int CreateDevice();
    void ChooseTextureFormats(platform::gfx::Adapter& adapter);

    std::unique_ptr<platform::gfx::Device> mDevice;
    void* mWindow = nullptr;
    unsigned mWidth = 0, mHeight = 0, mRefreshRate = 0;
    bool mHardwareTnL = false, mMultiBuffer = false, mVsync = false, mUse32BitTextures = true;
    Format mBackBufferFormat = Format::Unknown;
    Format mAlphaTextureFormat = Format::Unknown;
    Format mOpaqueTextureFormat = Format::Unknown;
    platform::gfx::Caps mCaps{};
    bool mCapsRead = false;
    platform::gfx::PresentParameters mPresentParameters{};
    int mScreenMode = 0;
    int mCameraCentreX = 0, mCameraCentreY = 0, mCameraWidth = 0, mCameraHeight = 0;
    Matrix mScreenView = Matrix::Identity(), mScreenProjection = Matrix::Identity();
    Matrix mCameraView = Matrix::Identity(), mCameraProjection = Matrix::Identity();
    Matrix mCameraRotation = Matrix::Identity();
};
