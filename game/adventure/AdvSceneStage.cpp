#include "game/adventure/AdvSceneStage.h"

#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/graphics/TovTextuerRender.h"
#include "engine/log/TovLog.h"
#include "game/adventure/AdvHost.h"
#include "game/adventure/AdvSystem.h"

namespace gfx = platform::gfx;

void AdvSceneStage::Start(std::uint32_t move, std::uint32_t draw) {
    static_cast<void>(mCamera.StartCamera(move + kCameraMove, draw + kCameraBegin, draw + kCameraEnd));
    for (int i = 0; i < kLayers; ++i)
        static_cast<void>(mLayers[static_cast<std::size_t>(i)].Start(move + LayerMove(i), draw + LayerDraw(i), true));
}

AdvPictureLayer* AdvSceneStage::Find(int layer) {
    // The interpreter checks record indexes; a call from elsewhere with a bad one does nothing.
    if (layer < 0 || layer >= kLayers) {
        TovLog::Printf("ADV: layer %d does not exist\n", layer);
        return nullptr;
    }
    return &mLayers[static_cast<std::size_t>(layer)];
}

void AdvSceneStage::LoadPortrait(int layer, const std::string& file) {
    if (AdvPictureLayer* l = Find(layer))
        static_cast<void>(l->LoadPortrait(file));
}

void AdvSceneStage::LoadPicture(int layer, const std::string& file) {
    if (AdvPictureLayer* l = Find(layer))
        static_cast<void>(l->LoadPicture(file));
}

void AdvSceneStage::StartTransition(int layer, int kind, int frames) {
    if (AdvPictureLayer* l = Find(layer))
        l->StartTransition(kind, frames);
}

void AdvSceneStage::SetColor(int layer, int width, int height, std::uint32_t rgb) {
    if (AdvPictureLayer* l = Find(layer))
        l->SetColor(width, height, rgb);
}

std::unique_ptr<TovTextuer> AdvSceneStage::RenderLayers() {
    gfx::Device* device = TovGraphicsDevice::Get().GetDevice();
    if (device == nullptr)
        return nullptr;
    auto texture = std::make_unique<TovTextuerRender>();
    if (texture->Create(true) != 0 || !texture->GetTexture()) {
        TovLog::Printf("ADV: no texture for the snapshot\n");
        return nullptr;
    }
    // Drawn straight into the texture, so the frame being drawn on the back buffer is not touched.
    const gfx::SurfacePtr previous = device->GetRenderTarget();
    static_cast<void>(device->BeginScene());
    texture->SetAsRenderTarget();
    static_cast<void>(device->Clear(gfx::clearflag::Target, 0x00000000u, 1.0f, 0));
    mCamera.Draw();
    for (int i = kLayers - 1; i >= 0; --i)
        mLayers[static_cast<std::size_t>(i)].Draw();
    mCamera.End();
    static_cast<void>(device->SetRenderTarget(previous, nullptr));
    static_cast<void>(device->EndScene());
    return texture;
}

void AdvSceneStage::Snapshot(int layer) {
    AdvPictureLayer* l = Find(layer);
    if (l == nullptr)
        return;
    std::unique_ptr<TovTextuer> texture = RenderLayers();
    l->SetSnapshot(std::move(texture), mHost.Settings().useSpriteOffset);
}

void AdvSceneStage::SetEyeAnimation(int layer, int eyeSprite, int animation) {
    if (AdvPictureLayer* l = Find(layer))
        l->SetEyeAnimation(eyeSprite, animation);
}

void AdvSceneStage::StartAfterimage(int layer, int interval, int length) {
    if (AdvPictureLayer* l = Find(layer))
        l->StartAfterimage(interval, length);
}

void AdvSceneStage::StopAfterimage(int layer) {
    if (AdvPictureLayer* l = Find(layer))
        l->StopAfterimage();
}

void AdvSceneStage::SetPivot(int layer, int x, int y) {
    if (AdvPictureLayer* l = Find(layer))
        l->SetPivot(x, y);
}

std::string AdvSceneStage::ResolvePictureName(int pictureCase) {
    return AdvSystem::ResolvePictureName(pictureCase, mHost.World());
}

void AdvSceneStage::LinkLips(int layer, int lipMask) {
    if (AdvPictureLayer* l = Find(layer))
        l->LinkLips(lipMask, mHost.VoiceLevel(0));
}

void AdvSceneStage::UnlinkLips(int layer) {
    if (AdvPictureLayer* l = Find(layer))
        l->UnlinkLips();
}

AdvTween* AdvSceneStage::GetTween(int kind, int index) {
    if (kind != 0)
        return nullptr; // animations and sprite objects come with their own stage
    AdvPictureLayer* l = Find(index);
    return l != nullptr ? &l->GetTween() : nullptr;
}

void AdvSceneStage::TweenPosition(int kind, int index, int x, int y, int frames) {
    if (AdvTween* tween = GetTween(kind, index))
        tween->SetPosition(x, y, frames);
}

void AdvSceneStage::TweenScale(int kind, int index, int xPerMille, int yPerMille, int frames) {
    if (AdvTween* tween = GetTween(kind, index))
        tween->SetScale(xPerMille, yPerMille, frames);
}

void AdvSceneStage::TweenAlpha(int kind, int index, float alpha, int frames) {
    if (AdvTween* tween = GetTween(kind, index))
        tween->SetAlpha(alpha, frames);
}

void AdvSceneStage::TweenRotation(int kind, int index, int yaw, int pitch, int roll, int frames) {
    if (AdvTween* tween = GetTween(kind, index))
        tween->SetRotation(yaw, pitch, roll, frames);
}

void AdvSceneStage::Camera(int kind, int frames, const std::vector<std::int32_t>& vars) {
    if (vars.size() < 8112)
        return;
    if (kind == 0) {
        mCamera.SetShake(vars[8100], vars[8101], vars[8102], vars[8103], frames);
    } else if (kind == 1) {
        mCamera.SetView(vars[8105], vars[8106], vars[8107], vars[8108], frames);
    } else if (kind == 2) {
        const float k = AdvTween::kRadiansPerDegree;
        mCamera.SetRotation(static_cast<float>(vars[8109]) * k, static_cast<float>(vars[8110]) * k,
                            static_cast<float>(vars[8111]) * k, frames);
    }
}
