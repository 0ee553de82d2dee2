/*
 * Declares the concrete stage and the sub-priority table that orders its tasks under a scene. Move
 * priorities come in blocks of ten per kind: layers 1-10, animations 11-20, sprites 21-30 and
 * effects 31-40, then camera 41, choices 43 and items 44. Draw priorities fall by four per index
 * and interleave the four kinds index by index, with the camera bracketing them at 1 and 43 and
 * the windows at 44 and 45. The accessors give unchecked access for callers that already hold a
 * valid index.
 */
#pragma once
// The adventure's visible objects behind the interpreter: ten picture layers, ten frame-list
// animations, ten sprite objects, ten effect slots, the camera, and the choice and item windows.
// Main thread only.

#include <array>
#include <memory>

#include "game/adventure/AdvAnimation.h"
#include "game/adventure/AdvCamera.h"
#include "game/adventure/AdvChoiceWindow.h"
#include "game/adventure/AdvEffectSlot.h"
#include "game/adventure/AdvItemWindow.h"
#include "game/adventure/AdvPictureLayer.h"
#include "game/adventure/AdvSpriteObject.h"
#include "game/adventure/AdvStage.h"

class AdvHost;

class AdvSceneStage : public AdvStage {
public:
    // Sizes every object array and bounds Pick and Find. The draw formulas depend on it: at 10 the
    // lowest draw priority is EffectDraw(9) = 2, just above kCameraBegin 1.
    static constexpr int kLayers = 10;
    // Sub-priorities above the scene's move and draw priorities (+0x10000 already added).
    static constexpr std::uint32_t LayerMove(int i) { return 1 + static_cast<std::uint32_t>(i); }
    // Layer 0 draws at 41 and layer 9 at 5.
    static constexpr std::uint32_t LayerDraw(int i) { return 41 - 4 * static_cast<std::uint32_t>(i); }
    static constexpr std::uint32_t AnimationMove(int i) { return 11 + static_cast<std::uint32_t>(i); }
    static constexpr std::uint32_t AnimationDraw(int i) { return 40 - 4 * static_cast<std::uint32_t>(i); }
    static constexpr std::uint32_t SpriteMove(int i) { return 21 + static_cast<std::uint32_t>(i); }
    static constexpr std::uint32_t SpriteDraw(int i) { return 39 - 4 * static_cast<std::uint32_t>(i); }
    static constexpr std::uint32_t EffectMove(int i) { return 31 + static_cast<std::uint32_t>(i); }
    // Effect slot 9 draws at 2, the lowest of the object draw priorities.
    static constexpr std::uint32_t EffectDraw(int i) { return 38 - 4 * static_cast<std::uint32_t>(i); }
    // Choice draw 44 and item draw 45 fall after kCameraEnd 43, so the windows draw outside the
    // camera transform. 42 is left free in both lists; AdvSceneParts uses it for the message
    // window.
    static constexpr std::uint32_t kChoiceMove = 43;
    static constexpr std::uint32_t kChoiceDraw = 44;
    static constexpr std::uint32_t kItemMove = 44;
    static constexpr std::uint32_t kItemDraw = 45;
    static constexpr std::uint32_t kCameraMove = 41;
    static constexpr std::uint32_t kCameraBegin = 1;
    static constexpr std::uint32_t kCameraEnd = 43;

    // The host must outlive the stage, since only a reference to it is kept.
    explicit AdvSceneStage(AdvHost& host);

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
    void AnimStart(int animation, int x, int y, const std::string& file, bool hideAtEnd) override;
    void AnimPause(int animation) override;
    void AnimStop(int animation) override;
    void AnimResume(int animation) override;
    void SpriteLoad(int sprite, const std::string& file) override;
    void SpritePlay(int sprite, bool hideAtEnd) override;
    void SpritePause(int sprite, bool hide) override;
    void SpriteSetAnimation(int sprite, int animation, bool hideAtEnd) override;
    void SpriteUnload(int sprite) override;
    void Camera(int kind, int frames, const std::vector<std::int32_t>& vars) override;
    void EffectStart(int slot, int kind, const std::vector<std::int32_t>& vars,
                     const std::vector<std::string>& strings) override;
    void EffectCommand(int slot, const std::vector<std::int32_t>& vars) override;
    void ChoiceClear() override;
    void ChoiceAdd(const std::string& text, const std::string& hint) override;
    int ChoiceOpen(int count) override;
    int ChoicePoll(std::string& text) override;
    void ItemOpen(const std::vector<int>& heldItems) override;
    int ItemPoll() override;

    // The tween of kind 0 layer, 1 animation, 2 sprite object; null for none.
    virtual AdvTween* GetTween(int kind, int index);
    // Draws layers 9 to 0 through the camera into a new texture of the back buffer's size; null
    // when no render texture can be made.
    std::unique_ptr<TovTextuer> RenderLayers();

    // These accessors do not check the index: i must be 0-9.
    AdvPictureLayer& Layer(int i) { return mLayers[static_cast<std::size_t>(i)]; }
    AdvAnimation& Animation(int i) { return mAnimations[static_cast<std::size_t>(i)]; }
    AdvSpriteObject& Sprite(int i) { return mSprites[static_cast<std::size_t>(i)]; }
    AdvEffectSlot& Effect(int i) { return mEffects[static_cast<std::size_t>(i)]; }
    AdvCamera& GetCamera() { return mCamera; }
    AdvChoiceWindow& GetChoices() { return mChoices; }
    AdvItemWindow& GetItems() { return mItems; }

protected:
    // Find is the layer-only form of Pick, with its own log message.
    AdvPictureLayer* Find(int layer);
    // Null (logged) for an index outside 0-9.
    template <class T> T* Pick(std::array<T, kLayers>& objects, int i, const char* what);

    // Protected so derived stages can reach the host.
    AdvHost& mHost;

private:
    std::array<AdvPictureLayer, kLayers> mLayers;
    std::array<AdvAnimation, kLayers> mAnimations;
    std::array<AdvSpriteObject, kLayers> mSprites;
    std::array<AdvEffectSlot, kLayers> mEffects;
    AdvCamera mCamera;
    AdvChoiceWindow mChoices;
    AdvItemWindow mItems;
    // Never filled; EffectCommand passes it as the string list.
    std::vector<std::string> mNoStrings;
};
