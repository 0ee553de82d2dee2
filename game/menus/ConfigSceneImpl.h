#pragma once
// ConfigSceneImpl: the settings overlay: a dark layer over the frozen scene and the settings panel.
// OK stores the panel into the record; both OK and Cancel then re-apply the record and end the
// overlay. Main thread only.

#include "game/menus/ConfigPanel.h"
#include "game/menus/DimLayer.h"

class MenuHost;

class ConfigSceneImpl {
public:
    static constexpr std::uint32_t kDimColor = 0xb2000000;

    // finished: the owning scene's flag, set when the overlay is done.
    ConfigSceneImpl(bool* finished, MenuHost* root);
    virtual ~ConfigSceneImpl() = default;

    int Init();
    void Execute();

    ConfigPanel& GetPanel() { return mPanel; }
    DimLayer& GetDim() { return mDim; }

private:
    bool* mFinished;
    MenuHost* mRoot;
    DimLayer mDim{kDimColor};
    ConfigPanel mPanel;
};
