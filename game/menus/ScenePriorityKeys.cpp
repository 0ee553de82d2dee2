/*
 * Builds both key names from the scene name and reads each as an int, passing the default through
 * int and casting the result back to unsigned.
 */
#include "game/menus/ScenePriorityKeys.h"

#include "game/world/SceneParameterStore.h"

MenuPriorities MenuPriorities::Read(const SceneParameterStore& store, const std::string& scene,
                                    std::uint32_t moveDefault, std::uint32_t drawDefault) {
    return MenuPriorities{
        static_cast<std::uint32_t>(store.GetIntOrDefault(scene + "::MovePriority", static_cast<int>(moveDefault))),
        static_cast<std::uint32_t>(store.GetIntOrDefault(scene + "::DrawPriority", static_cast<int>(drawDefault)))};
}
