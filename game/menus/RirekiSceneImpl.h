#pragma once
// RirekiSceneImpl: the mail history overlay: a dim layer over the frozen scene and the mail panel; ends
// when the panel closes. Main thread only.

#include "game/menus/DimLayer.h"
#include "game/menus/MailHistoryPanel.h"

class MenuHost;

class RirekiSceneImpl {
public:
    static constexpr std::uint32_t kDimColor = 0x7f000000;

    // finished: the owning scene's flag.
    RirekiSceneImpl(bool* finished, MenuHost* root);
    virtual ~RirekiSceneImpl() = default;

    int Init();
    void Execute();

    MailHistoryPanel& GetPanel() { return mPanel; }
    DimLayer& GetDim() { return mDim; }

private:
    bool* mFinished;
    MenuHost* mRoot;
    DimLayer mDim{kDimColor};
    MailHistoryPanel mPanel;
};
