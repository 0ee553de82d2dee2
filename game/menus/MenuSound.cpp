/*
 * Sends menu effects to an optional MenuSounds sink. PlayForEvent picks the hover effect when the
 * pointer enters and the caller's effect on a click.
 */
#include "game/menus/MenuSound.h"

#include "engine/gui/TovGUIEvent.h"

namespace menu_sound {

void Play(MenuSounds* sounds, int effect) {
    // A null sink and a negative effect, such as kSilent, both play nothing.
    if (sounds != nullptr && effect >= 0)
        sounds->PlayEffect(effect);
}

void PlayForEvent(MenuSounds* sounds, int event, int clickEffect) {
    if (event == kGUIEventEnter)
        Play(sounds, kHover);
    else if (event == kGUIEventClick)
        Play(sounds, clickEffect);
}

} // namespace menu_sound
