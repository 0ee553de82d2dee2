/*
 * Sets the opening every policy shares and drives a policy's mouse into the runner. Next holds the
 * left button on pass 1, releases it on pass 2, and passes only later passes to the policy's Play.
 * PolicyDriver numbers passes from the frame it was made for and sends only what changed since its
 * last frame.
 */
#include "tools/dwrun/policies/MinigamePolicy.h"

#include "game/app/HeadlessRunner.h"
#include "game/shell/GameRoot.h"
#include "game/shell/SceneBase.h"
#include "platform/os/EventSource.h"

PlayerView MinigamePolicy::See(SceneBase* scene) {
    PlayerView view;
    if (scene != nullptr)
        scene->DescribeForPlayer(view);
    return view;
}

std::vector<PlayerSprite> MinigamePolicy::SpritesNamed(const PlayerView& view, const std::string& name) {
    std::vector<PlayerSprite> out;
    for (const PlayerSprite& s : view.sprites)
        if (s.name == name)
            out.push_back(s);
    return out;
}

PolicyMouse MinigamePolicy::Next(int pass, SceneBase* scene) {
    PolicyMouse mouse;
    if (pass == 1) {
        mouse.left = true;
        return mouse;
    }
    if (pass == 2)
        return mouse;
    return Play(pass, scene);
}

PolicyDriver::PolicyDriver(HeadlessRunner& runner, std::unique_ptr<MinigamePolicy> policy, int firstFrame)
    : mRunner(runner), mPolicy(std::move(policy)), mFirstFrame(firstFrame) {}

void PolicyDriver::operator()(int frame) {
    using platform::os::InputEvent;
    SceneBase* scene = mRunner.GetRoot().GetRoutine().GetMainScene();
    // With frame equal to mFirstFrame this is pass 1, so the opening click lands on that very
    // frame.
    const PolicyMouse next = mPolicy->Next(frame - mFirstFrame + 1, scene);
    // mLast starts at the default 320,240 like a fresh PolicyMouse, so without mMoved the first
    // move would be skipped.
    if (!mMoved || next.x != mLast.x || next.y != mLast.y)
        mRunner.Move(next.x, next.y);
    // Buttons go out only on a change (0 left, 1 right), so a button held over several passes is
    // pressed once.
    if (next.left != mLast.left)
        mRunner.Queue(InputEvent::Button(next.left, 0, next.x, next.y));
    if (next.right != mLast.right)
        mRunner.Queue(InputEvent::Button(next.right, 1, next.x, next.y));
    mLast = next;
    mMoved = true;
}
