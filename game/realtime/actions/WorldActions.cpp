/*
 * One-shot actions, each applying one change to the game: run the target's interaction event when
 * its number is non-negative, post mail, set a parameter, or clear the partner.
 */
#include "game/realtime/actions/WorldActions.h"

#include "game/realtime/RTChara.h"
#include "game/shell/GameState.h"

void TalkEventAction::Apply() {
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
