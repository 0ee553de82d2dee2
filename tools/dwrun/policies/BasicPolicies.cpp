// The policies every game can use: doing nothing, and holding the left button.
#include "tools/dwrun/policies/BasicPolicies.h"

PolicyMouse IdlePolicy::Play(int, SceneBase*) {
    return {};
}

PolicyMouse HoldLeftPolicy::Play(int, SceneBase*) {
    PolicyMouse mouse;
    mouse.left = true;
    return mouse;
}
