#pragma once
// The one ladder of task priorities every part of the game places its work on. A pass runs them in
// ascending order, so a frame always samples input, then sound, transition, routing and scenes, checks
// whether it must catch up, and then draws its layers in a fixed order. Everything below
// kFrameSkipCheck is the update phase, everything from kFilterBegin on the draw phase.
// Code names these constants; a literal priority anywhere else is a fault.

#include <cstdint>

namespace priority {

// clang-format off
inline constexpr std::uint32_t kGameRoot         = 0x40000000; // does nothing
inline constexpr std::uint32_t kFrameUpdateStart = 0x40100002; // target of the catch-up jump
inline constexpr std::uint32_t kKeyboard         = 0x40200000;
inline constexpr std::uint32_t kMouseMove        = 0x40200001; // cursor position and buttons
inline constexpr std::uint32_t kSound            = 0x40300000; // voice, music and sound-effect players
inline constexpr std::uint32_t kTransitionMove   = 0x40400000;
inline constexpr std::uint32_t kGameRoutine      = 0x80800000; // scene routing
inline constexpr std::uint32_t kOverlayMove      = 0x80800001; // overlay scene; its objects move above it
inline constexpr std::uint32_t kRoutineGuard     = 0x81800001; // with an overlay the pass jumps to kFrameSkipCheck
inline constexpr std::uint32_t kMainMove         = 0x82800001; // main scene; its objects move above it
inline constexpr std::uint32_t kFrameSkipCheck   = 0x90000200;
inline constexpr std::uint32_t kFilterBegin      = 0x91000000; // begin scene, clear; main scene objects draw above
inline constexpr std::uint32_t kOverlayDraw      = 0x9a000000; // overlay scene objects draw above it
inline constexpr std::uint32_t kTransitionDraw   = 0x9d000000;
inline constexpr std::uint32_t kMouseDraw        = 0x9e000000;
inline constexpr std::uint32_t kFilterEnd        = 0x9f000000; // end scene
inline constexpr std::uint32_t kPresent          = 0xa0000000; // present and wait for the next frame
// clang-format on

// Offsets of a scene's own objects above the scene's priorities: map scenes use +1..+6, the
// place-select and time-progress scenes kSceneObjectBase + 1, + 2, ...
inline constexpr std::uint32_t kSceneObjectBase = 0x10000;

// The move and draw priorities a scene is started with.
struct ScenePriorities {
    std::uint32_t move;
    std::uint32_t draw;
};

inline constexpr ScenePriorities kMainScene{kMainMove, kFilterBegin};
inline constexpr ScenePriorities kOverlayScene{kOverlayMove, kOverlayDraw};

} // namespace priority
