#include "game/world/CharacterNames.h"

#include <algorithm>

namespace {

// Ordered by id. The animals carry a nickname as their family part, as the school calls them.
// clang-format off
constexpr CharacterName kNames[] = {
    {0, "\x8e\x52\x93\x63", "\x91\xbe\x98\x59"}, // 山田 太郎
    {1, "\x90\xc2\x96\xd8", "\x8c\x92\x91\xbe"}, // 青木 健太
    {2, "\x90\xce\x90\xec", "\x94\xfc\x8d\xe7"}, // 石川 美咲
    {3, "\x8f\xe3\x93\x63", "\xe3\xc4"}, // 上田 翔
    {4, "\x8d\x5d\x8c\xfb", "\x91\xe5\x95\xe3"}, // 江口 大輔
    {5, "\x91\xe5\x96\xec", "\x97\x52\x94\xfc"}, // 大野 由美
    {6, "\x89\xc1\x93\xa1", "\x91\xf1\x96\xe7"}, // 加藤 拓也
    {7, "\x96\xd8\x91\xba", "\x92\xbc\x8e\xf7"}, // 木村 直樹
    {8, "\x8b\x76\x95\xdb", "\x82\xb3\x82\xad\x82\xe7"}, // 久保 さくら
    {9, "\x8f\xac\x97\xd1", "\x8d\xca"}, // 小林 彩
    {10, "\x8d\xd6\x93\xa1", "\x90\x5e\x97\x52"}, // 斎藤 真由
    {11, "\x8d\xb2\x96\xec", "\x96\x83\x88\xdf"}, // 佐野 麻衣
    {12, "\x93\x87\x93\x63", "\x88\xa8"}, // 島田 葵
    {20, "\x90\x99\x96\x7b", "\x90\xe7\x90\x71"}, // 杉本 千尋
    {21, "\x8d\x82\x8b\xb4", "\x97\x79"}, // 高橋 遥
    {22, "\x93\x63\x92\x86", "\x82\xe8\x82\xc8"}, // 田中 りな
    {23, "\x90\xe7\x97\x74", "\x8c\x62"}, // 千葉 恵
    {24, "\x92\xd2", "\x8d\x81\x90\x44"}, // 辻 香織
    {25, "\x8e\x9b\x93\x63", "\x97\xba"}, // 寺田 亮
    {26, "\x92\x86\x90\xec", "\x8d\xb9\x90\x44"}, // 中川 沙織
    {27, "\x90\xbc\x91\xba", "\x88\xbb"}, // 西村 綾
    {28, "\x96\xec\x8c\xfb", "\x90\xbd"}, // 野口 誠
    {29, "\x8b\xb4\x96\x7b", "\x95\x91"}, // 橋本 舞
    {30, "\x95\x6c\x93\x63", "\x97\x44\x8e\x71"}, // 浜田 優子
    {31, "\x95\xbd\x96\xec", "\x8d\xd8\x8c\x8e"}, // 平野 菜月
    {32, "\x95\x9f\x93\x63", "\x8f\x74\x8d\x81"}, // 福田 春香
    {33, "\x93\xa1\x88\xe4", "\x93\xb5"}, // 藤井 瞳
    {34, "\x90\xaf\x96\xec", "\x8c\x8b\x88\xdf"}, // 星野 結衣
    {35, "\x91\x4f\x93\x63", "\x97\x49\x93\x6c"}, // 前田 悠斗
    {36, "\x8f\xbc\x96\x7b", "\x88\xa4"}, // 松本 愛
    {37, "\x8b\x7b\x96\x7b", "\x97\x9d\x8d\xb9"}, // 宮本 理沙
    {38, "\x90\x58", "\x92\x71\x96\xe7"}, // 森 智也
    {182, "\x8e\x52\x8c\xfb", "\x91\x8f"}, // 山口 聡
    {280, "\x8b\x67\x93\x63", "\x98\x61\x8e\x71"}, // 吉田 和子
    {320, "\x93\x6e\x95\xd3", "\x97\x6d\x8e\x71"}, // 渡辺 洋子
    {326, "\x96\xec\x97\xc7", "\x83\x53\x83\x93"}, // 野良 ゴン
    {340, "\x89\xaa\x93\x63", "\x8a\x77"}, // 岡田 学
    {341, "\x90\xd4\x8e\xf1", "\x83\x7e\x83\x50"}, // 赤首 ミケ
    {343, "\x8d\xa1\x88\xe4", "\x93\xde\x81\x58"}, // 今井 奈々
    {344, "\x93\xe0\x93\x63", "\x97\x83"}, // 内田 翼
    {345, "\x8f\xac\x90\xec", "\x8f\x43"}, // 小川 修
    {346, "\x92\x4b\x8e\x52", "\x83\x7c\x83\x93\x91\xbe"}, // 狸山 ポン太
    {423, "\x96\x6b\x91\xba", "\x8d\x84"}, // 北村 剛
    {424, "\x8d\xf7\x88\xe4", "\x97\x7a\x89\xee"}, // 桜井 陽介
};
// clang-format on

} // namespace

std::span<const CharacterName> CharacterNames::Table() {
    return kNames;
}

const CharacterName* CharacterNames::Find(int id) {
    const auto* it = std::lower_bound(std::begin(kNames), std::end(kNames), id,
                                      [](const CharacterName& name, int value) { return name.id < value; });
    return it != std::end(kNames) && it->id == id ? it : nullptr;
}

std::string CharacterNames::Full(int id) {
    const CharacterName* name = Find(id);
    return name != nullptr ? std::string(name->family) + name->given : std::string();
}

std::string CharacterNames::Family(int id) {
    const CharacterName* name = Find(id);
    return name != nullptr ? std::string(name->family) : std::string();
}

std::string CharacterNames::Given(int id) {
    const CharacterName* name = Find(id);
    return name != nullptr ? std::string(name->given) : std::string();
}
