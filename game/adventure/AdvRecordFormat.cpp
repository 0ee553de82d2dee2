/*
 * Holds the static table of record layouts, one row per opcode in ascending opcode order, each
 * giving the name, fixed length, field count and up to six fields built by the small helpers
 * below. Arguments start at byte offset 8, and fixedLength is the end of the last fixed field; for
 * AnimStart, ints at 8, 12 and 16, text 20..35 and a byte at 36 give 37. Lookups scan the table
 * linearly, by opcode number or by name ignoring ASCII case, and the begin/end pair exposes the
 * whole table for iteration.
 */
#include "game/adventure/AdvRecordFormat.h"

#include <algorithm>

namespace {

// A four-byte integer argument; only arguments given an area are indices bounded by one of the
// AdvLimits areas.
constexpr AdvField I(std::uint16_t offset, AdvArea area = AdvArea::None) {
    return {AdvFieldKind::Int, offset, 4, area};
}
// A one-byte flag argument, so a record ending with one has an odd length such as SpritePlay's 13.
constexpr AdvField B(std::uint16_t offset) {
    return {AdvFieldKind::Byte, offset, 1, AdvArea::None};
}
// A fixed-width text slot; T(20, 16) covers bytes 20..35, so the next field must start at offset +
// size.
constexpr AdvField T(std::uint16_t offset, std::uint16_t size) {
    return {AdvFieldKind::Text, offset, size, AdvArea::None};
}
// Size 0 because the text runs to the record's end; it must be the last field, since HasTail
// checks only the final one, and the row's fixedLength equals its offset, as with Message's
// Tail(52) and length 52.
constexpr AdvField Tail(std::uint16_t offset) {
    return {AdvFieldKind::Tail, offset, 0, AdvArea::None};
}

// Short aliases so each table row stays on one line.
constexpr AdvArea kObj = AdvArea::Object;
constexpr AdvArea kSnd = AdvArea::Sound;

using O = AdvOpcode;

// clang-format off
constexpr AdvRecordLayout kLayouts[] = {
    {O::LoadPortrait,        "LoadPortrait",        12,   2, {I(8, kObj), Tail(12)}},
    {O::LoadPicture,         "LoadPicture",         12,   2, {I(8, kObj), Tail(12)}},
    {O::Transition,          "Transition",          20,   3, {I(8, kObj), I(12), I(16)}},
    {O::LoadColor,           "LoadColor",           24,   4, {I(8, kObj), I(12), I(16), I(20)}},
    {O::Snapshot,            "Snapshot",            12,   1, {I(8, kObj)}},
    {O::EyeAnimation,        "EyeAnimation",        20,   3, {I(8, kObj), I(12), I(16)}},
    {O::Afterimage,          "Afterimage",          20,   3, {I(8, kObj), I(12), I(16)}},
    {O::LoadStatePicture,    "LoadStatePicture",    16,   2, {I(8, kObj), I(12)}},
    {O::Move,                "Move",                28,   5, {I(8, kObj), I(12), I(16), I(20), I(24)}},
    {O::Scale,               "Scale",               28,   5, {I(8, kObj), I(12), I(16), I(20), I(24)}},
    {O::Fade,                "Fade",                24,   4, {I(8, kObj), I(12), I(16), I(20)}},
    {O::Rotate,              "Rotate",              32,   6, {I(8, kObj), I(12), I(16), I(20), I(24), I(28)}},
    {O::SetPivot,            "SetPivot",            24,   4, {I(8, kObj), I(12), I(16), I(20)}},
    {O::AnimStart,           "AnimStart",           37,   5, {I(8, kObj), I(12), I(16), T(20, 16), B(36)}},
    {O::AnimPause,           "AnimPause",           12,   1, {I(8, kObj)}},
    {O::AnimStop,            "AnimStop",            12,   1, {I(8, kObj)}},
    {O::AnimResume,          "AnimResume",          12,   1, {I(8, kObj)}},
    {O::SpriteLoad,          "SpriteLoad",          12,   2, {I(8, kObj), Tail(12)}},
    {O::SpritePlay,          "SpritePlay",          13,   2, {I(8, kObj), B(12)}},
    {O::SpritePause,         "SpritePause",         13,   2, {I(8, kObj), B(12)}},
    {O::SpriteSetAnimation,  "SpriteSetAnimation",  17,   3, {I(8, kObj), I(12), B(16)}},
    {O::SpriteUnload,        "SpriteUnload",        12,   1, {I(8, kObj)}},
    {O::Camera,              "Camera",              16,   2, {I(8), I(12)}},
    {O::EffectStart,         "EffectStart",         16,   2, {I(8, kObj), I(12)}},
    {O::EffectCommand,       "EffectCommand",       12,   1, {I(8, kObj)}},
    {O::Message,             "Message",             52,   6, {I(8), I(12, kObj), I(16), T(20, 16), T(36, 16), Tail(52)}},
    {O::MessageFrame,        "MessageFrame",         9,   1, {B(8)}},
    {O::BgmPlay,             "BgmPlay",              8,   1, {Tail(8)}},
    {O::BgmStop,             "BgmStop",              8,   0, {}},
    {O::BgmResume,           "BgmResume",            8,   0, {}},
    {O::BgmCrossFade,        "BgmCrossFade",        12,   2, {I(8), Tail(12)}},
    {O::SeLoad,              "SeLoad",              29,   3, {I(8, kSnd), T(12, 16), B(28)}},
    {O::SePlay,              "SePlay",              13,   2, {I(8, kSnd), B(12)}},
    {O::SeStop,              "SeStop",              12,   1, {I(8, kSnd)}},
    {O::Calc,                "Calc",                28,   6, {I(8, AdvArea::IntVar), I(12), I(16), B(20), B(21), I(24)}},
    {O::Set,                 "Set",                 17,   3, {I(8, AdvArea::IntVar), I(12), B(16)}},
    {O::If,                  "If",                  24,   5, {I(8), I(12), B(16), B(17), I(20)}},
    {O::IfString,            "IfString",           272,   3, {I(8, AdvArea::StringVar), T(12, 256), I(268)}},
    {O::EndIf,               "EndIf",                8,   0, {}},
    {O::ChoiceClear,         "ChoiceClear",          8,   0, {}},
    {O::ChoiceAdd,           "ChoiceAdd",         1292,   3, {T(8, 256), T(264, 1024), I(1288)}},
    {O::ChoiceWait,          "ChoiceWait",          12,   1, {I(8)}},
    {O::ItemSelect,          "ItemSelect",           8,   0, {}},
    {O::Wait,                "Wait",                12,   1, {I(8)}},
    {O::Goto,                "Goto",                 8,   1, {Tail(8)}},
    {O::Label,               "Label",                8,   1, {Tail(8)}},
    {O::Chain,               "Chain",                8,   1, {Tail(8)}},
    {O::End,                 "End",                  8,   0, {}},
    {O::WaitClick,           "WaitClick",            8,   0, {}},
    {O::MessageFramePicture, "MessageFramePicture",  8,   1, {Tail(8)}},
    {O::SetString,           "SetString",           12,   2, {I(8, AdvArea::StringVar), Tail(12)}},
};
// clang-format on

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The four-iterator form of std::equal returns false when the lengths differ, so a prefix such
    // as "Move" never matches "MoveX".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Folds only A–Z; every other byte, including multi-byte text, must match exactly.
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

} // namespace

// Opcodes in the gaps of the numbering, such as 5 or 304, find no row and give null.
const AdvRecordLayout* FindAdvRecordLayout(std::int32_t opcode) {
    for (const AdvRecordLayout& layout : kLayouts)
        if (static_cast<std::int32_t>(layout.opcode) == opcode)
            return &layout;
    return nullptr;
}

// Returns the first row whose name matches, so "move" and "MOVE" both find the Move layout.
const AdvRecordLayout* FindAdvRecordLayout(std::string_view name) {
    for (const AdvRecordLayout& layout : kLayouts)
        if (SameIgnoringCase(layout.name, name))
            return &layout;
    return nullptr;
}

// Pointers into the static table, valid for the whole run; the end pointer is one past the last
// row and must not be dereferenced.
const AdvRecordLayout* AdvRecordLayoutsBegin() {
    return std::begin(kLayouts);
}
const AdvRecordLayout* AdvRecordLayoutsEnd() {
    return std::end(kLayouts);
}
