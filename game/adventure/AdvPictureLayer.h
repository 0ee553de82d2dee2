#pragma once
// One of the ten adventure picture layers. It shows one picture at a time (a DGF picture, a colour
// rectangle, a snapshot of the layers, or a portrait whose eyes blink at random and whose lips move
// while a linked voice is loud). A load prepares the next picture and blanks the layer; the
// transition record swaps it in, at once or through a transition. The layer carries a tween, a
// pivot and an optional afterimage trail. Main thread only.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/task/TovGameObject.h"
#include "game/adventure/AdvPicture.h"
#include "game/adventure/AdvTransition.h"
#include "game/adventure/AdvTween.h"
#include "game/adventure/TweenTrack.h"

class AdvLevelSource;

class AdvPictureLayer : public TovGameObject {
public:
    enum State : int { kNothing = 0, kShown = 1, kTransition = 2 };
    static constexpr int kPictureNotLoaded = 23;
    static constexpr float kLipLevel = 70.0f;
    static constexpr int kBlinkPause = 240;
    static constexpr int kBlinkSpread = 120;

    struct TrailEntry {
        int x = 0;
        int y = 0;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        float yaw = 0.0f;
        float pitch = 0.0f;
        float roll = 0.0f;
        TweenTrack alpha;
    };

    // Portrait definition file as the next picture: 0 or the reader's result number. A failure keeps
    // what was read before it as the next picture and leaves the state alone.
    [[nodiscard]] int LoadPortrait(const std::string& file);
    // DGF picture as the next picture: 0, or kPictureNotLoaded with an empty next picture and the
    // state and blink wait unchanged.
    [[nodiscard]] int LoadPicture(const std::string& file);
    // An untextured width x height rectangle of colour 0xRRGGBB with origin (0, 0).
    void SetColor(int width, int height, std::uint32_t rgb);
    // A snapshot texture as the next picture, origin at the pivot (0.2 less on both axes with the
    // sprite offset setting on). A null texture gives an empty picture.
    void SetSnapshot(std::unique_ptr<TovTextuer> texture, bool useSpriteOffset);
    // Swaps the next picture in at once (0 frames, or a kind that has no transition for the
    // pictures at hand) or starts the transition of `kind`.
    void StartTransition(int kind, int frames);
    void SetEyeAnimation(int eye, int animation);
    void SetPivot(int x, int y);
    void LinkLips(int mask, AdvLevelSource* stream);
    void UnlinkLips();
    void StartAfterimage(int interval, int length);
    void StopAfterimage();

    void Move() override;
    void Draw() override;

    AdvTween& GetTween() { return mTween; }
    int GetState() const { return mState; }
    int GetPivotX() const { return mPivotX; }
    int GetPivotY() const { return mPivotY; }
    const std::shared_ptr<AdvPicture>& GetCurrent() const { return mCurrent; }
    const std::shared_ptr<AdvPicture>& GetNext() const { return mNext; }
    const AdvTransition* GetTransition() const { return mTransition.get(); }
    int GetBlinkWait() const { return mBlinkWait; }
    const std::deque<TrailEntry>& GetTrail() const { return mTrail; }
    bool IsAfterimageOn() const { return mAfterimageOn; }
    const std::vector<AdvLevelSource*>& GetLipLinks() const { return mLipLinks; }

private:
    // Makes `picture` the next picture and blanks the layer until the next swap.
    void Prepare(std::shared_ptr<AdvPicture> picture);
    void SwapIn();
    std::unique_ptr<AdvTransition> MakeTransition(int kind, int frames) const;
    void MoveTrail();
    void MoveSprites();
    void DrawPicture(AdvPicture& picture, int x, int y, float sx, float sy, float yaw, float pitch, float roll,
                     float alpha);
    void DrawSprites(std::vector<AdvSpriteEntry>& list, int x, int y, float sx, float sy, float yaw, float pitch,
                     float roll);

    int mState = kNothing;
    AdvTween mTween;
    int mPivotX = 0;
    int mPivotY = 0;
    std::shared_ptr<AdvPicture> mCurrent;
    std::shared_ptr<AdvPicture> mNext;
    std::unique_ptr<AdvTransition> mTransition;
    std::vector<AdvLevelSource*> mLipLinks;
    std::deque<TrailEntry> mTrail;
    int mTrailCount = 0;
    int mTrailLength = 0;
    int mTrailInterval = 0;
    int mTrailCounter = 0;
    bool mAfterimageOn = false;
    int mBlinkWait = 0;
};
