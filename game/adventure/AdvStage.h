#pragma once
// The visible adventure objects the interpreter drives: ten picture layers with their portraits,
// the tweens, ten frame-list animations, ten sprite objects, the camera, ten effect slots, and the
// choice and item windows. Durations arrive already worked out (0 immediate). Main thread only.

#include <cstdint>
#include <string>
#include <vector>

class AdvStage {
public:
    virtual ~AdvStage() = default;

    // Picture layers 0-9.
    virtual void LoadPortrait(int layer, const std::string& file) = 0;
    virtual void LoadPicture(int layer, const std::string& file) = 0;
    virtual void StartTransition(int layer, int kind, int frames) = 0;
    virtual void SetColor(int layer, int width, int height, std::uint32_t rgb) = 0;
    virtual void Snapshot(int layer) = 0;
    virtual void SetEyeAnimation(int layer, int eyeSprite, int animation) = 0;
    virtual void StartAfterimage(int layer, int interval, int length) = 0;
    virtual void StopAfterimage(int layer) = 0;
    virtual void SetPivot(int layer, int x, int y) = 0;
    // The picture file of a state-dependent picture case; empty when the case names none.
    virtual std::string ResolvePictureName(int pictureCase) = 0;
    // The lips of the portrait on `layer` follow voice channel 0 while linked.
    virtual void LinkLips(int layer, int lipMask) = 0;
    virtual void UnlinkLips(int layer) = 0;

    // Tweens of kind 0 layer, 1 animation, 2 sprite object.
    virtual void TweenPosition(int kind, int index, int x, int y, int frames) = 0;
    virtual void TweenScale(int kind, int index, int xPerMille, int yPerMille, int frames) = 0;
    virtual void TweenAlpha(int kind, int index, float alpha, int frames) = 0;
    virtual void TweenRotation(int kind, int index, int yaw, int pitch, int roll, int frames) = 0;

    virtual void AnimStart(int animation, int x, int y, const std::string& file, bool hideAtEnd) = 0;
    virtual void AnimPause(int animation) = 0;
    virtual void AnimStop(int animation) = 0;
    virtual void AnimResume(int animation) = 0;

    virtual void SpriteLoad(int sprite, const std::string& file) = 0;
    virtual void SpritePlay(int sprite, bool hideAtEnd) = 0;
    virtual void SpritePause(int sprite, bool hide) = 0;
    virtual void SpriteSetAnimation(int sprite, int animation, bool hideAtEnd) = 0;
    virtual void SpriteUnload(int sprite) = 0;

    // Camera kinds 0 shake, 1 view, 2 rotation; they read their arguments from the int variables.
    virtual void Camera(int kind, int frames, const std::vector<std::int32_t>& vars) = 0;
    virtual void EffectStart(int slot, int kind, const std::vector<std::int32_t>& vars,
                             const std::vector<std::string>& strings) = 0;
    virtual void EffectCommand(int slot, const std::vector<std::int32_t>& vars) = 0;

    // Choice window: bars with their hints (texts already expanded), then `count` bars are shown; gives the
    // number of bars shown (fewer when fewer were added).
    virtual void ChoiceClear() = 0;
    virtual void ChoiceAdd(const std::string& text, const std::string& hint) = 0;
    virtual int ChoiceOpen(int count) = 0;
    // The index of the picked bar once the reader has chosen (its text in `text`), else -1.
    virtual int ChoicePoll(std::string& text) = 0;
    // Item window: the held items plus the cancel entry (item 1).
    virtual void ItemOpen(const std::vector<int>& heldItems) = 0;
    // The picked item id once the reader has chosen, else -1.
    virtual int ItemPoll() = 0;
};
