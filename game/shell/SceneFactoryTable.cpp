/*
 * Registers scene creators by id and builds new scenes from them, handing each one over as a
 * smart_ptr.
 */
#include "game/shell/SceneFactoryTable.h"

#include "engine/log/TovLog.h"

bool SceneFactoryTable::Set(int id, Creator creator) {
    if (!IsSceneId(id) || !creator) {
        TovLog::Printf("SceneFactoryTable: no scene can be registered under id %d", id);
        return false;
    }
    mCreators[static_cast<std::size_t>(id)] = std::move(creator);
    return true;
}

smart_ptr<SceneBase> SceneFactoryTable::Create(int id) const {
    if (!Has(id))
        return {};
    std::unique_ptr<SceneBase> scene = mCreators[static_cast<std::size_t>(id)]();
    // Ownership moves from the unique_ptr into the smart_ptr through release.
    return smart_ptr<SceneBase>(scene.release());
}
