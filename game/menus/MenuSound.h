#pragma once
// The three shared menu effects, where menu panels send them, and how every panel sounds its GUI events.

namespace menu_sound {

inline constexpr int kHover = 0;
inline constexpr int kConfirm = 1;
inline constexpr int kBack = 2;
// A click that makes no sound of its own.
inline constexpr int kSilent = -1;

} // namespace menu_sound

// Plays the game's numbered sound effects for a menu (the game root's effect table).
class MenuSounds {
public:
    virtual ~MenuSounds() = default;
    virtual void PlayEffect(int effect) = 0;
};

namespace menu_sound {

// Plays effect; nothing without sounds or for kSilent.
void Play(MenuSounds* sounds, int effect);
// Event 2 (pointer entered) plays kHover, event 5 (click) plays clickEffect; other events are silent.
void PlayForEvent(MenuSounds* sounds, int event, int clickEffect);

} // namespace menu_sound
