// "game_config.txt" read into the game's configuration, every key applied.

#include "fuzz/FuzzHarnesses.h"
#include "fuzz/FuzzScratch.h"
#include "game/world/GameConfig.h"

FuzzVerdict FuzzGameConfig(const std::uint8_t* data, std::size_t size) {
    if (!fuzz::WriteScratchFile("game_config.txt", data, size))
        return FuzzVerdict::kRefused;
    GameConfig config;
    return config.LoadGameConfig("game_config.txt") == GameConfig::kOk ? FuzzVerdict::kAccepted : FuzzVerdict::kRefused;
}
