#pragma once
// The layout of every compiled adventure-script record: opcode, name, byte offset and kind of each
// argument, and the area an index argument must lie in. The interpreter reads records through it
// and the script compiler writes them from it, so both agree on every offset and bound.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/shell/sound/SoundEffectTable.h"

enum class AdvOpcode : std::int32_t {
    LoadPortrait = 0,
    LoadPicture = 1,
    Transition = 2,
    LoadColor = 3,
    Snapshot = 4,
    EyeAnimation = 6,
    Afterimage = 7,
    LoadStatePicture = 8,
    Move = 100,
    Scale = 101,
    Fade = 102,
    Rotate = 103,
    SetPivot = 104,
    AnimStart = 105,
    AnimPause = 106,
    AnimStop = 107,
    AnimResume = 108,
    SpriteLoad = 200,
    SpritePlay = 201,
    SpritePause = 202,
    SpriteSetAnimation = 203,
    SpriteUnload = 204,
    Camera = 300,
    EffectStart = 301,
    EffectCommand = 302,
    Message = 303,
    MessageFrame = 305,
    BgmPlay = 400,
    BgmStop = 401,
    BgmResume = 402,
    BgmCrossFade = 403,
    SeLoad = 500,
    SePlay = 502,
    SeStop = 503,
    Calc = 600,
    Set = 601,
    If = 602,
    IfString = 603,
    EndIf = 604,
    ChoiceClear = 700,
    ChoiceAdd = 701,
    ChoiceWait = 702,
    ItemSelect = 703,
    Wait = 800,
    Goto = 801,
    Label = 802,
    Chain = 803,
    End = 805,
    WaitClick = 806,
    MessageFramePicture = 901,
    SetString = 903,
};

// Bounds of the areas scripts index into.
namespace AdvLimits {
inline constexpr int kObjects = 10; // layers, animations, sprite objects, effect slots
inline constexpr int kIntVars = 10000;
inline constexpr int kStringVars = 1000;
inline constexpr int kSoundBase = 15; // script sound n is sound-effect id n + 15
// Highest script sound number: its id must stay below what the sound-effect table accepts.
inline constexpr int kSoundNumbers = static_cast<int>(SoundEffectTable::kIdLimit) - kSoundBase;
} // namespace AdvLimits

enum class AdvFieldKind : std::uint8_t {
    Int,  // int32 little-endian
    Byte, // one byte, 0 false
    Text, // NUL-terminated Shift-JIS in a field of `size` bytes
    Tail, // NUL-terminated Shift-JIS running to the end of the record
};

enum class AdvArea : std::uint8_t { None, Object, IntVar, StringVar, Sound };

struct AdvField {
    AdvFieldKind kind = AdvFieldKind::Int;
    std::uint16_t offset = 0;
    std::uint16_t size = 0; // Text only
    AdvArea area = AdvArea::None;
};

struct AdvRecordLayout {
    AdvOpcode opcode;
    std::string_view name;
    std::uint16_t fixedLength; // 8 + the bytes before a tail text (the whole record without one)
    std::uint8_t fieldCount;
    std::array<AdvField, 6> fields;

    bool HasTail() const { return fieldCount > 0 && fields[fieldCount - 1].kind == AdvFieldKind::Tail; }
};

// The layout of `opcode`, null for numbers that have no action.
const AdvRecordLayout* FindAdvRecordLayout(std::int32_t opcode);
// The layout whose name equals `name` ignoring ASCII case, null when none.
const AdvRecordLayout* FindAdvRecordLayout(std::string_view name);
// Every known layout in opcode order.
const AdvRecordLayout* AdvRecordLayoutsBegin();
const AdvRecordLayout* AdvRecordLayoutsEnd();
