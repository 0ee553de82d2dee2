/*
 * Apply bodies of the world actions, each forwarding to GameState or to its state block.
 */
#include "game/world/actions/WorldActions.h"

#include "game/world/RTChara.h"
#include "game/world/GameState.h"

void TalkEventAction::Apply() {
    // A negative event number means the target has no talk event, so no ADV is requested.
    const int adv = mGame.GetInteractionEvent(mTarget.GetId());
    if (adv >= 0) {
        mGame.RequestAdv(adv);
    }
}

void PostMailAction::Apply() {
    mGame.PostMail(mText);
}

void SetParamAction::Apply() {
    (void)mGame.GetStateBlock().SetParam(mIndex, mValue);
}

void ClearPartnerAction::Apply() {
    mGame.GetStateBlock().ClearPartner();
}
