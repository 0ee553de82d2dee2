#pragma once

// Records the (id, event) pairs a GUI manager delivers to its callback.

#include "engine/core/smart_ptr.h"
#include "engine/gui/TovGUICallBack.h"
#include "engine/gui/TovGUIManagerBase.h"

#include <utility>
#include <vector>

namespace guitest {

using Pair = std::pair<int, int>;
using Pairs = std::vector<Pair>;

// Owns a manager's callback target and records what it delivers.
class Recorder {
public:
    void OnEvent(int id, int event) { pairs.emplace_back(id, event); }
    void Attach(TovGUIManagerBase& manager) {
        manager.SetCallBack(smart_ptr<TovGUICallBackBase>(new TovGUICallBack<Recorder>(this, &Recorder::OnEvent)));
    }
    // The pairs delivered since the last call.
    Pairs Take() { return std::exchange(pairs, {}); }

    Pairs pairs;
};

} // namespace guitest
