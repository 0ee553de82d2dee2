#pragma once
// The adventure's visible objects behind the interpreter: the ten picture layers and the camera.
// Sprite objects, animations, effects and the choice and item windows are still the empty stage's.
// Main thread only.

#include <array>
#include <memory>

#include "game/adventure/AdvCamera.h"
#include "game/adventure/AdvNullStage.h"
#include "game/adventure/AdvPictureLayer.h"

class AdvHost;

class AdvSceneStage : public AdvNullStage {
public:
    static constexpr int kLayers = 10;
    // Sub-priorities above the scene's move and draw priorities (+0x10000 already added).
    static constexpr std::uint32_t LayerMove(int i) { return 1 + static_cast<std::uint32_t>(i); }
    static constexpr std::uint32_t LayerDraw(int i) { return 41 - 4 * static_cast<std::uint32_t>(i); }
    static constexpr std::uint32_t kCameraMove = 41;
    static constexpr std::uint32_t kCameraBegin = 1;
    static constexpr std::uint32_t kCameraEnd = 43;

    explicit AdvSceneStage(AdvHost& host) : mHost(host) {}

    // Registers every object's tasks at its sub-priority above `move` and `draw`.
    void Start(std::uint32_t move, std::uint32_t draw);

    void LoadPortrait(int layer, const std::string& file) override;
    void LoadPicture(int layer, const std::string& file) override;
    void StartTransition(int layer, int kind, int frames) override;
    void SetColor(int layer, int width, int height, std::uint32_t rgb) override;
    void Snapshot(int layer) override;
    void SetEyeAnimation(int layer, int eyeSprite, int animation) override;
    void StartAfterimage(int layer, int interval, int length) override;
    void StopAfterimage(int layer) override;
    void SetPivot(int layer, int x, int y) override;
    std::string ResolvePictureName(int pictureCase) override;
    void LinkLips(int layer, int lipMask) override;
    void UnlinkLips(int layer) override;
    void TweenPosition(int kind, int index, int x, int y, int frames) override;
    void TweenScale(int kind, int index, int xPerMille, int yPerMille, int frames) override;
    void TweenAlpha(int kind, int index, float alpha, int frames) override;
    void TweenRotation(int kind, int index, int yaw, int pitch, int roll, int frames) override;
    void Camera(int kind, int frames, const std::vector<std::int32_t>& vars) override;

    // The tween of kind 0 layer, 1 animation, 2 sprite object; null for none.
    virtual AdvTween* GetTween(int kind, int index);
    // Draws layers 9 to 0 through the camera into a new texture of the back buffer's size; null
    // when no render texture can be made.
    std::unique_ptr<TovTextuer> RenderLayers();

    AdvPictureLayer& Layer(int i) { return mLayers[static_cast<std::size_t>(i)]; }
    AdvCamera& GetCamera() { return mCamera; }

protected:
    AdvPictureLayer* Find(int layer);

    AdvHost& mHost;

private:
    std::array<AdvPictureLayer, kLayers> mLayers;
    AdvCamera mCamera;
};
