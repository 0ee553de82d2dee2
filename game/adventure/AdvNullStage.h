#pragma once
// The stage used while the picture, sprite, effect and window objects are not built: every call
// leaves the screen as it is; a choice takes the first bar and an item selection the cancel entry
// (item 1), each logged, so scripts play through.

#include "game/adventure/AdvStage.h"

class AdvNullStage : public AdvStage {
public:
    static constexpr int kCancelItem = 1;

    void LoadPortrait(int, const std::string&) override {}
    void LoadPicture(int, const std::string&) override {}
    void StartTransition(int, int, int) override {}
    void SetColor(int, int, int, std::uint32_t) override {}
    void Snapshot(int) override {}
    void SetEyeAnimation(int, int, int) override {}
    void StartAfterimage(int, int, int) override {}
    void StopAfterimage(int) override {}
    void SetPivot(int, int, int) override {}
    std::string ResolvePictureName(int) override { return {}; }
    void LinkLips(int, int) override {}
    void UnlinkLips(int) override {}
    void TweenPosition(int, int, int, int, int) override {}
    void TweenScale(int, int, int, int, int) override {}
    void TweenAlpha(int, int, float, int) override {}
    void TweenRotation(int, int, int, int, int, int) override {}
    void AnimStart(int, int, int, const std::string&, bool) override {}
    void AnimPause(int) override {}
    void AnimStop(int) override {}
    void AnimResume(int) override {}
    void SpriteLoad(int, const std::string&) override {}
    void SpritePlay(int, bool) override {}
    void SpritePause(int, bool) override {}
    void SpriteSetAnimation(int, int, bool) override {}
    void SpriteUnload(int) override {}
    void Camera(int, int, const std::vector<std::int32_t>&) override {}
    void EffectStart(int, int, const std::vector<std::int32_t>&, const std::vector<std::string>&) override {}
    void EffectCommand(int, const std::vector<std::int32_t>&) override {}

    void ChoiceClear() override { mChoices.clear(); }
    void ChoiceAdd(const std::string& text, const std::string&) override { mChoices.push_back(text); }
    void ChoiceOpen(int count) override;
    int ChoicePoll(std::string& text) override;
    void ItemOpen(const std::vector<int>&) override {}
    int ItemPoll() override;

private:
    std::vector<std::string> mChoices;
};
