#pragma once
// SceneFactoryTable: how the router makes a scene from its id. One creator per id 0..23 (none for 3);
// the program's scene table fills it, stand-ins first, then each scene room replaces the ids it builds.
// Scene rooms never see one another: they only meet here and in the parameter store. Main thread only.

#include "engine/core/smart_ptr.h"
#include "game/shell/SceneBase.h"

#include <array>
#include <functional>
#include <memory>

class SceneFactoryTable {
public:
    using Creator = std::function<std::unique_ptr<SceneBase>()>;

    static constexpr int kSceneCount = 24;
    // The id the table never fills (no scene was ever numbered 3).
    static constexpr int kUnusedId = 3;

    static bool IsSceneId(int id) { return id >= 0 && id < kSceneCount && id != kUnusedId; }

    // Replaces the creator of id; refused (false, logged) for an id without a scene or an empty creator.
    bool Set(int id, Creator creator);
    // The usual form: a scene class with a constructor that takes no arguments.
    template <class Scene> bool Register(int id) {
        return Set(id, [] { return std::unique_ptr<SceneBase>(std::make_unique<Scene>()); });
    }

    bool Has(int id) const { return IsSceneId(id) && static_cast<bool>(mCreators[static_cast<std::size_t>(id)]); }
    // A new scene owned by the returned pointer, not started; empty for an id without a creator.
    smart_ptr<SceneBase> Create(int id) const;

private:
    std::array<Creator, kSceneCount> mCreators;
};
