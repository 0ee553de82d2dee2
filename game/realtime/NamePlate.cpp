/*
 * Fills and draws the name plate. Init loads the plate picture and gives three font drawers an
 * empty text with the 8 by 16 font and black-alpha colour. Set writes the full name, role text and
 * club text into their drawers, but only the non-empty ones, and lists them in that order. Draw
 * paints the plate and then each listed line, centred with LineX and LineY. Role and club numbers
 * index fixed text tables whose entry 0 is empty.
 */
#include "game/realtime/NamePlate.h"

#include "engine/sprite/TovSpriteSurfaceBase.h"
#include "game/world/CharacterNames.h"

#include <iterator>
#include <string>

namespace {

constexpr int kFontWidth = 8;
constexpr int kFontHeight = 16;
constexpr std::uint32_t kNameColour = 0xFF000000u;

// clang-format off
constexpr const char* const kRoles[] = {
    "",
    "\x8E\xE5\x96\xF0", // 1 主役
    "\x96\xF0\x8E\xD2", // 2 役者
    "\x91\xE5\x93\xB9\x8B\xEF", // 3 大道具
    "\x8F\xAC\x93\xB9\x8B\xEF", // 4 小道具
    "\x96\xB3\x8F\x8A\x91\xAE", // 5 無所属
    "\x82\xA8\x8E\xE8\x93\x60\x82\xA2", // 6 お手伝い
};

constexpr const char* const kClubs[] = {
    "",
    "\x96\xEC\x8B\x85\x95\x94", // 1 野球部
    "\x83\x5C\x83\x74\x83\x67\x95\x94", // 2 ソフト部
    "\x83\x54\x83\x62\x83\x4A\x81\x5B\x95\x94", // 3 サッカー部
    "\x97\xA4\x8F\xE3\x95\x94", // 4 陸上部
    "\x90\x85\x89\x6A\x95\x94", // 5 水泳部
    "\x83\x6F\x83\x58\x83\x50\x95\x94", // 6 バスケ部
    "\x8D\x87\x8B\x43\x93\xB9\x95\x94", // 7 合気道部
    "\x83\x41\x83\x6A\x83\x81\x96\x9F\x89\xE6\x95\x94", // 8 アニメ漫画部
    "\x90\x56\x95\xB7\x95\x94", // 9 新聞部
    "\x93\x56\x95\xB6\x95\x94", // 10 天文部
    "\x89\x89\x8C\x80\x95\x94", // 11 演劇部
    "\x89\xC8\x8A\x77\x95\x94", // 12 科学部
    "\x94\xFC\x8F\x70\x95\x94", // 13 美術部
    "\x90\x7D\x8F\x91\x88\xCF\x88\xF5", // 14 図書委員
    "\x8E\x94\x88\xE7\x88\xCF\x88\xF5", // 15 飼育委員
    "\x90\xE6\x90\xB6", // 16 先生
    "\x8F\x8A\x91\xAE\x82\xC8\x82\xB5", // 17 所属なし
    "\x8C\x79\x89\xB9\x8C\xA4\x8B\x86\x89\xEF", // 18 軽音研究会
    "\x8C\x7C\x94\x5C\x90\x6C", // 19 芸能人
    "\x8E\xE8\x8C\x7C\x95\x94", // 20 手芸部
    "\x8A\x77\x90\xB6\x89\xEF\x8F\x91\x8B\x4C", // 21 学生会書記
    "\x82\x63\x82\x76\x8E\x8F\x95\xD2\x8F\x57\x95\x94", // 22 ＤＷ誌編集部
    "\x82\x51\x82\x61\x92\x53\x94\x43", // 23 ２Ｂ担任
    "\x97\x7B\x8C\xEC\x8B\xB3\x97\x40", // 24 養護教諭
    "\x89\x89\x8C\x80\x95\x94\x95\x94\x92\xB7", // 25 演劇部部長
    "\x89\x89\x8C\x80\x95\x94\x95\x9B\x95\x94\x92\xB7", // 26 演劇部副部長
    "\x89\x89\x8C\x80\x95\x94\x8C\xDA\x96\xE2", // 27 演劇部顧問
    "\x90\xD4\x82\xA2\x8E\xF1\x97\xD6\x95\x74", // 28 赤い首輪付
    "\x8E\x71\x83\x5F\x83\x6B\x83\x4C", // 29 子ダヌキ
    "\x8A\x77\x90\xB6\x89\xEF\x89\xEF\x92\xB7", // 30 学生会会長
    "\x96\xEC\x8B\x85\x95\x94\x8E\xE5\x8F\xAB", // 31 野球部主将
    "\x83\x5C\x83\x74\x83\x67\x95\x94\x95\x94\x92\xB7", // 32 ソフト部部長
    "\x83\x6D\x83\x89\x8C\xA2", // 33 ノラ犬
    "\x90\x56\x95\xB7\x95\x94\x95\x94\x92\xB7", // 34 新聞部部長
};
// clang-format on

// The tables hold no entry past their end: a number outside gives no line.
std::string_view TableText(const char* const* table, int count, int n) {
    // The test n > 0 rules out entry 0 and negatives, and n < count rules out anything past the
    // end. For example, the role table has 7 entries, so role 6 is its last text and role 7 gives
    // none.
    return n > 0 && n < count ? std::string_view(table[n]) : std::string_view();
}

// The drawer's result is ignored. A failed text change just leaves the line as the drawer has it.
void SetLine(TovFontDrawer& drawer, std::string_view text) {
    (void)drawer.SetText(text);
}

} // namespace

std::string_view NamePlate::RoleText(int role) {
    return TableText(kRoles, static_cast<int>(std::size(kRoles)), role);
}

std::string_view NamePlate::ClubText(int club) {
    return TableText(kClubs, static_cast<int>(std::size(kClubs)), club);
}

int NamePlate::Init() {
    (void)mPlate.Load("rtsys01.spr", true, true, false);
    for (TovFontDrawer* d : {&mName, &mRole, &mClub}) {
        (void)d->SetTextAndFont("", kFontWidth, kFontHeight, TovFontDrawer::kDefaultFaceName, kNameColour);
    }
    return 0;
}

void NamePlate::Set(int id, int role, int club) {
    // The list is rebuilt on every call, so lines from an earlier object never linger when the new
    // one has fewer.
    mLines.clear();
    const std::string name = CharacterNames::Full(id);
    if (!name.empty()) {
        // An empty name leaves mName out of the list. Its old text stays in the drawer but is not
        // drawn.
        SetLine(mName, name);
        mLines.push_back(&mName);
    }
    const std::string_view roleText = RoleText(role);
    if (!roleText.empty()) {
        SetLine(mRole, roleText);
        mLines.push_back(&mRole);
    }
    const std::string_view clubText = ClubText(club);
    if (!clubText.empty()) {
        SetLine(mClub, clubText);
        mLines.push_back(&mClub);
    }
    // The plate shows even when no line was added, as the bare plate picture.
    mVisible = true;
}

void NamePlate::Draw() {
    if (!mVisible) {
        return;
    }
    // The plate is cell 0 of its sprite, drawn at (64, 436).
    if (TovSpriteSurfaceBase* s = mPlate.GetSurface(0)) {
        s->Draw(kPlateX, kPlateY, 0);
    }
    const int n = static_cast<int>(mLines.size());
    for (int i = 0; i < n; ++i) {
        const int w = mLines[static_cast<std::size_t>(i)]->GetTextuer().GetMaxWidth();
        mLines[static_cast<std::size_t>(i)]->Draw(static_cast<float>(LineX(w)), static_cast<float>(LineY(n, i)), 0);
    }
}
