#pragma once
// The settings record of a player who has been here before: the title menu open, some recollection entries
// unlocked and some pictures seen (the extras have pages to show).

#include "game/world/SystemData.h"

#include <cstdint>
#include <vector>

inline std::vector<std::uint8_t> UnlockedRecord() {
    SystemData record("data");
    record.SetDefaults();
    for (int n : {0, 7, 8, 12, 15, 27})
        record.UnlockRecollection(n, "a", "b");
    for (int n : {0, 1, 2, 17, 18, 20})
        record.SetCgSeen(n);
    return record.WriteFileImage();
}
