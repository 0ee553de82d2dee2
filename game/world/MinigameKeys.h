#pragma once
// The input and result keys of the nine minigames, spelt once: the story rules write the inputs, the games
// read them and write their results, and the scene-result step reads those back. Two games borrow another's
// keys: the daruma game uses the maze's priorities and result, the rabbit game writes the fly game's result,
// and the pitching game reads its priorities under the name of its task.

#include "game/world/SceneParameterStore.h"

#include <cstdint>
#include <string>

namespace MinigameKeys {

using IntKey = ParamKey<std::int64_t>;

// clang-format off
inline constexpr IntKey kFlyHitMovePriority{"SceneFlyHit::MovePriority"};
inline constexpr IntKey kFlyHitDrawPriority{"SceneFlyHit::DrawPriority"};
inline constexpr IntKey kFlyHitLevel{"SceneFlyHit::GameLevel"};
inline constexpr IntKey kFlyHitResult{"SceneFlyHit::Result"};

inline constexpr IntKey kPitchingMovePriority{"PitchingTask::MovePriority"};
inline constexpr IntKey kPitchingDrawPriority{"PitchingTask::DrawPriority"};
inline constexpr IntKey kPitchingLevel{"PitchingScene::GameLevel"};
inline constexpr IntKey kPitchingResult{"PitchingScene::Result"};

inline constexpr IntKey kUsaMovePriority{"UsaScene::MovePriority"};
inline constexpr IntKey kUsaDrawPriority{"UsaScene::DrawPriority"};
inline constexpr IntKey kUsaLevel{"UsaScene::GameLevel"};
// The rabbit game reports under the fly game's key.
inline constexpr IntKey kUsaResult = kFlyHitResult;

inline constexpr IntKey kLibMovePriority{"LibScene::MovePriority"};
inline constexpr IntKey kLibDrawPriority{"LibScene::DrawPriority"};
inline constexpr IntKey kLibLevel{"LibScene::GameLevel"};
inline constexpr IntKey kLibResult{"LibScene::Result"};

inline constexpr IntKey kBattingMovePriority{"BattingScene::MovePriority"};
inline constexpr IntKey kBattingDrawPriority{"BattingScene::DrawPriority"};
inline constexpr IntKey kBattingLevel{"BattingScene::GameLevel"};
inline constexpr IntKey kBattingResult{"BattingScene::Result"};

inline constexpr IntKey kClimbMovePriority{"ClimbScene::MovePriority"};
inline constexpr IntKey kClimbDrawPriority{"ClimbScene::DrawPriority"};
inline constexpr IntKey kClimbLevel{"ClimbScene::GameLevel"};
inline constexpr IntKey kClimbResult{"ClimbScene::Result"};

inline constexpr IntKey kMazeMovePriority{"MazeScene::MovePriority"};
inline constexpr IntKey kMazeDrawPriority{"MazeScene::DrawPriority"};
inline constexpr ParamKey<std::string> kMazeMapFileName{"MazeScene::MapFileName"};
inline constexpr IntKey kMazeGameTime{"MazeScene::GameTime"};
inline constexpr IntKey kMazeResult{"MazeScene::Result"};

inline constexpr IntKey kMusiMovePriority{"MusiScene::MovePriority"};
inline constexpr IntKey kMusiDrawPriority{"MusiScene::DrawPriority"};
inline constexpr IntKey kMusiLevel{"MusiScene::GameLevel"};
inline constexpr IntKey kMusiResult{"MusiScene::Result"};

// The daruma game runs on the maze's keys.
inline constexpr IntKey kDarumaMovePriority = kMazeMovePriority;
inline constexpr IntKey kDarumaDrawPriority = kMazeDrawPriority;
inline constexpr IntKey kDarumaResult = kMazeResult;
// clang-format on

// The results every game writes; the daruma game also writes kCaught.
inline constexpr int kFailure = 0;
inline constexpr int kSuccess = 1;
inline constexpr int kCaught = 2;

} // namespace MinigameKeys
