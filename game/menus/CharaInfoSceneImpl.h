#pragma once
// CharaInfoSceneImpl: the character information overlay: a dim layer over the frozen scene and the
// information panel; ends when the panel closes. Main thread only.

#include "game/menus/CharaInfoPanel.h"
#include "game/menus/DimLayer.h"

class MenuHost;

class CharaInfoSceneImpl {
public:
    static constexpr std::uint32_t kDimColor = 0xb2000000;

    // finished: the owning scene's flag.
    CharaInfoSceneImpl(bool* finished, MenuHost* root);
    virtual ~CharaInfoSceneImpl() = default;

    int Init();
    void Execute();

    CharaInfoPanel& GetPanel() { return mPanel; }
    DimLayer& GetDim() { return mDim; }

private:
    bool* mFinished;
    MenuHost* mRoot;
    DimLayer mDim{kDimColor};
    CharaInfoPanel mPanel;
};
