/*
 * Hosts the end-of-day report as a scene. Init wraps the scene's root in a GameRootMenuHost and
 * gives ResultSceneImpl that host and the address of the scene's finished flag. Execute forwards
 * each frame to the impl. DescribeForPlayer reports the buttons of whichever panel the impl's
 * state names.
 */
#include "game/menus/ResultScene.h"

#include "game/menus/CharaInfoPanel.h"
#include "game/menus/GameRootMenuHost.h"
#include "game/menus/MailHistoryPanel.h"
#include "game/menus/ResultCardPanel.h"
#include "game/menus/ResultSceneImpl.h"
#include "game/menus/SavePanel.h"

ResultScene::ResultScene() = default;

// The impl is released before the host because it was built with the host's raw pointer.
ResultScene::~ResultScene() {
    mImpl = nullptr;
    mHost = nullptr;
}

int ResultScene::Init() {
    mHost = smart_ptr<GameRootMenuHost>(new GameRootMenuHost(*root));
    // The impl ends the scene by setting this finished flag.
    mImpl = smart_ptr<ResultSceneImpl>(new ResultSceneImpl(&finished, mHost.Get()));
    return mImpl->Init();
}

void ResultScene::Execute() {
    if (mImpl)
        mImpl->Execute();
}

void ResultScene::DescribeForPlayer(PlayerView& view) {
    // Nothing is described once the scene has finished, or while a closed sub-panel is still
    // sliding out.
    if (!mImpl || finished || mImpl->GetClosing() != nullptr)
        return;
    switch (mImpl->GetState()) {
    case ResultSceneImpl::kCards:
        // A new companion's card waits for its button before the next card or the count.
        if (ResultCardPanel* card = mImpl->GetCurrentCard())
            card->DescribeButtons(view, "result-card");
        break;
    case ResultSceneImpl::kMenu:
        mImpl->GetMenu().DescribeButtons(view, "result-menu");
        break;
    case ResultSceneImpl::kEndConfirm:
        // The question window is listed before the buttons that belong to it.
        if (EndDayConfirmPanel* confirm = mImpl->GetEndConfirm()) {
            view.windows.emplace_back("question");
            confirm->DescribeButtons(view, "end-confirm");
        }
        break;
    case ResultSceneImpl::kSave:
        if (SavePanel* save = mImpl->GetSavePanel()) {
            if (save->IsQuestionShown()) {
                view.windows.emplace_back("question");
                // The save question's buttons are listed only after the save panel's slide has
                // ended.
                if (save->IsSlideDone())
                    AddGuiButtons(save->GetQuestionGui(), "save-question", view);
            } else {
                save->DescribeButtons(view, "save");
            }
        }
        break;
    case ResultSceneImpl::kMail:
        if (MailHistoryPanel* mails = mImpl->GetMailHistory())
            mails->DescribeButtons(view, "mails");
        break;
    case ResultSceneImpl::kCharaInfo:
        if (CharaInfoPanel* characters = mImpl->GetCharaInfo())
            characters->DescribeButtons(view, "characters");
        break;
    default:
        break;
    }
}
