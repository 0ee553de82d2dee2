#pragma once
// The fixed values the scene-result step uses: default hero names, the quiz page, the recollection table
// and the map music. Constants only.

#include <array>

namespace SceneResults {

// Shift-JIS: the pair written into the title's name keys when the title leaves them empty.
// "TitleScene::FirstName" is the upper name box, the family name; "TitleScene::LastName" the given name.
inline constexpr const char* kDefaultFirstName = "\x8e\x52\x93\x63"; // 山田
inline constexpr const char* kDefaultLastName = "\x91\xbe\x98\x59";  // 太郎

// Opened after the second extra script when value 1003 is 1.
inline constexpr const char* kQuizPageUrl = "https://duskwillows.example/dw/quiz/index.html";

// The two extra scripts offered by the title.
inline constexpr int kExtraAdv1 = 5000;
inline constexpr int kExtraAdv2 = 5001;

// Recollection entry 0..27 to the ADV it replays.
// clang-format off
inline constexpr std::array<int, 28> kRecollectionAdv = {
    981, 985, 865, 913, 816, 817, 228, 1065, 1050, 732, 736, 1052, 512, 660,
    664, 1062, 1071, 1058, 1073, 1060, 1051, 737, 629, 1053, 1054, 1077, 1076, 654,
};
// clang-format on

inline constexpr const char* kNightMusic = "music25.ogg";
inline constexpr const char* kSpecialMode6Music = "music39.ogg";

} // namespace SceneResults
