#pragma once
// The typed keys of the title and the recollection, shared by the scenes that write them and the
// scene-result step that reads them.

#include "game/world/SceneParameterStore.h"

#include <cstdint>
#include <string>

namespace SceneResultKeys {

inline constexpr ParamKey<std::int64_t> kTitleNextScene{"TitleScene::NextScene"};
inline constexpr ParamKey<std::int64_t> kTitleGameLevel{"TitleScene::GameLevel"};
// The upper name box (family name) and the lower one (given name).
inline constexpr ParamKey<std::string> kTitleFirstName{"TitleScene::FirstName"};
inline constexpr ParamKey<std::string> kTitleLastName{"TitleScene::LastName"};
inline constexpr ParamKey<std::int64_t> kTitleLoadFileNo{"TitleScene::LoadFileNo"};
inline constexpr ParamKey<std::int64_t> kKaisouStartPage{"KaisouScene::StartPage"};
inline constexpr ParamKey<std::int64_t> kKaisouReturnScene{"KaisouScene::ReturnScene"};
inline constexpr ParamKey<std::int64_t> kKaisouExecAdvNo{"KaisouScene::ExecADVNo"};

// The title's NextScene values.
inline constexpr int kTitleNewGame = 0;
inline constexpr int kTitleLoad = 1;
inline constexpr int kTitleRecollection = 3;
inline constexpr int kTitleMusicMode = 4;
inline constexpr int kTitleAlbum = 5;
inline constexpr int kTitleExtraAdv1 = 6;
inline constexpr int kTitleExtraAdv2 = 7;

} // namespace SceneResultKeys
