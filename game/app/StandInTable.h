#pragma once
// The stand-in of every scene id: what it shows and which keys its choices write, as each real scene
// reads and writes them. Main thread only.

#include "game/shell/StandInScene.h"

#include <vector>

class SceneFactoryTable;

// One row per scene id 0..23 except 3, in id order.
const std::vector<StandInSpec>& StandInSpecs();
// Fills every scene id of the table with its stand-in.
void RegisterStandIns(SceneFactoryTable& table);
