/*
 * Carries each interpreter call by index to one of the fixed arrays of picture layers, animations,
 * sprite objects and effect slots, or to the camera and the choice and item windows. Each index is
 * checked first; one out of range is logged and the call does nothing. Start must run before
 * anything moves or draws, since it registers every object's tasks at priorities offset from the
 * scene's. Snapshot renders the current layers into a new texture and hands it to a layer. Camera
 * reads its arguments from fixed int-variable slots rather than from parameters.
 */
#include "game/adventure/AdvSceneStage.h"

#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/graphics/TovTextuerRender.h"
#include "engine/log/TovLog.h"
#include "game/adventure/AdvHost.h"
#include "game/adventure/AdvSystem.h"

namespace gfx = platform::gfx;

// Both windows take the host's mouse here, so the host must be fully built before this stage is
// constructed.
AdvSceneStage::AdvSceneStage(AdvHost& host) : mHost(host) {
    mChoices.SetMouse(host.Mouse());
    mItems.SetMouse(host.Mouse());
}

void AdvSceneStage::Start(std::uint32_t move, std::uint32_t draw) {
    // The camera begins at draw+1 and ends at draw+43. Every layer, animation, sprite and effect
    // draws between them (2 to 41), so all of them pass through its transform. The results of the
    // Start calls are dropped.
    static_cast<void>(mCamera.StartCamera(move + kCameraMove, draw + kCameraBegin, draw + kCameraEnd));
    for (int i = 0; i < kLayers; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // For index i the four kinds draw at 41, 40, 39 and 38 minus 4i, so each index's group
        // stays together. For i=1 that gives 37, 36, 35 and 34.
        static_cast<void>(mLayers[n].Start(move + LayerMove(i), draw + LayerDraw(i), true));
        static_cast<void>(mAnimations[n].Start(move + AnimationMove(i), draw + AnimationDraw(i), true));
        static_cast<void>(mSprites[n].Start(move + SpriteMove(i), draw + SpriteDraw(i), true));
        static_cast<void>(mEffects[n].Start(move + EffectMove(i), draw + EffectDraw(i), true));
    }
    static_cast<void>(mChoices.Start(move + kChoiceMove, draw + kChoiceDraw, true));
    static_cast<void>(mItems.Start(move + kItemMove, draw + kItemDraw, true));
}

// The shared bounds check for the animation, sprite and effect arrays; `what` only names the kind
// in the log line.
template <class T> T* AdvSceneStage::Pick(std::array<T, kLayers>& objects, int i, const char* what) {
    if (i < 0 || i >= kLayers) {
        TovLog::Printf("ADV: %s %d does not exist\n", what, i);
        return nullptr;
    }
    return &objects[static_cast<std::size_t>(i)];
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

// Returns null when there is no device or the render texture cannot be made.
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
    // Clearing to 0x00000000 leaves any area no layer covers fully transparent in the snapshot.
    static_cast<void>(device->Clear(gfx::clearflag::Target, 0x00000000u, 1.0f, 0));
    // The camera wraps the layer draws as it does on screen, so the snapshot matches what is
    // shown. Only picture layers are drawn; animations, sprites and effects are left out.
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
    // The layer index is checked before rendering, so a bad index costs no render pass.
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
    // Whatever the layer, the lips always follow voice channel 0.
    if (AdvPictureLayer* l = Find(layer))
        l->LinkLips(lipMask, mHost.VoiceLevel(0));
}

void AdvSceneStage::UnlinkLips(int layer) {
    if (AdvPictureLayer* l = Find(layer))
        l->UnlinkLips();
}

// Kinds other than 0-2 return null without a log line; only a bad index within a valid kind is
// logged.
AdvTween* AdvSceneStage::GetTween(int kind, int index) {
    if (kind == 0) {
        AdvPictureLayer* l = Find(index);
        return l != nullptr ? &l->GetTween() : nullptr;
    }
    if (kind == 1) {
        AdvAnimation* a = Pick(mAnimations, index, "animation");
        return a != nullptr ? &a->GetTween() : nullptr;
    }
    if (kind == 2) {
        AdvSpriteObject* o = Pick(mSprites, index, "sprite object");
        return o != nullptr ? &o->GetTween() : nullptr;
    }
    return nullptr;
}

void AdvSceneStage::AnimStart(int animation, int x, int y, const std::string& file, bool hideAtEnd) {
    AdvAnimation* a = Pick(mAnimations, animation, "animation");
    if (a == nullptr)
        return;
    // One frame, so that the first frame drawn is already in place.
    a->GetTween().SetPosition(x, y, 1);
    static_cast<void>(a->Start(file, hideAtEnd));
    a->SetPlaying(true);
}

void AdvSceneStage::AnimPause(int animation) {
    if (AdvAnimation* a = Pick(mAnimations, animation, "animation"))
        a->SetPlaying(false);
}

void AdvSceneStage::AnimStop(int animation) {
    if (AdvAnimation* a = Pick(mAnimations, animation, "animation"))
        a->Stop();
}

void AdvSceneStage::AnimResume(int animation) {
    if (AdvAnimation* a = Pick(mAnimations, animation, "animation"))
        a->SetPlaying(true);
}

void AdvSceneStage::SpriteLoad(int sprite, const std::string& file) {
    if (AdvSpriteObject* o = Pick(mSprites, sprite, "sprite object"))
        o->Load(file);
}

void AdvSceneStage::SpritePlay(int sprite, bool hideAtEnd) {
    if (AdvSpriteObject* o = Pick(mSprites, sprite, "sprite object"))
        o->Play(hideAtEnd);
}

void AdvSceneStage::SpritePause(int sprite, bool hide) {
    if (AdvSpriteObject* o = Pick(mSprites, sprite, "sprite object"))
        o->Pause(hide);
}

void AdvSceneStage::SpriteSetAnimation(int sprite, int animation, bool hideAtEnd) {
    if (AdvSpriteObject* o = Pick(mSprites, sprite, "sprite object"))
        o->SetAnimation(animation, hideAtEnd);
}

void AdvSceneStage::SpriteUnload(int sprite) {
    if (AdvSpriteObject* o = Pick(mSprites, sprite, "sprite object"))
        o->Unload();
}

void AdvSceneStage::EffectStart(int slot, int kind, const std::vector<std::int32_t>& vars,
                                const std::vector<std::string>& strings) {
    if (AdvEffectSlot* e = Pick(mEffects, slot, "effect slot"))
        e->Create(kind, vars, strings);
}

void AdvSceneStage::EffectCommand(int slot, const std::vector<std::int32_t>& vars) {
    // The interface gives commands no strings, so the always-empty mNoStrings stands in for them.
    if (AdvEffectSlot* e = Pick(mEffects, slot, "effect slot"))
        e->Command(vars, mNoStrings);
}

void AdvSceneStage::ChoiceClear() {
    mChoices.Clear();
}

void AdvSceneStage::ChoiceAdd(const std::string& text, const std::string& hint) {
    mChoices.Add(text, hint, 0);
}

// The count returned can be lower than `count` when fewer bars were added.
int AdvSceneStage::ChoiceOpen(int count) {
    mChoices.Show(count);
    return mChoices.GetShownCount();
}

// After a pick the cursor shape is reset and the bars are cleared, so the next question must add
// its bars again.
int AdvSceneStage::ChoicePoll(std::string& text) {
    const int index = mChoices.GetSelection(text);
    if (index < 0)
        return -1;
    mHost.SetCursorShape(-1);
    mChoices.Clear();
    return index;
}

void AdvSceneStage::ItemOpen(const std::vector<int>& heldItems) {
    mItems.Open(heldItems);
}

int AdvSceneStage::ItemPoll() {
    const int item = mItems.GetSelection();
    // The window reports 0 for no selection yet; this maps it to the interface's -1, so item id 0
    // is never returned.
    if (item == 0)
        return -1;
    mHost.SetCursorShape(-1);
    mItems.Close();
    return item;
}

// All four tween setters go through GetTween, so any kind or index it rejects makes the call do
// nothing.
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
    // Slots up to 8111 must exist, so a shorter vector drops every kind. Kind 0 reads 8100-8103,
    // kind 1 reads 8105-8108 (8104 is never read), and kind 2 reads 8109-8111.
    if (vars.size() < 8112)
        return;
    if (kind == 0) {
        mCamera.SetShake(vars[8100], vars[8101], vars[8102], vars[8103], frames);
    } else if (kind == 1) {
        mCamera.SetView(vars[8105], vars[8106], vars[8107], vars[8108], frames);
    } else if (kind == 2) {
        // Rotation variables are degrees; 90 becomes about 1.571 radians.
        const float k = AdvTween::kRadiansPerDegree;
        mCamera.SetRotation(static_cast<float>(vars[8109]) * k, static_cast<float>(vars[8110]) * k,
                            static_cast<float>(vars[8111]) * k, frames);
    }
}
