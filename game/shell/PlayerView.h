#pragma once
// PlayerView: what a player sees of a scene when deciding where to click: the click targets the scene
// offers right now (a button, a person, an exit, "anywhere" to go on), the windows that are open and, in
// the minigames, the moving pictures as drawn.
// Scenes fill it on request for test players; it never changes the scene. Main thread only.

#include <string>
#include <vector>

class TovGUIManagerBase;

struct PlayerTarget {
    enum class Kind {
        kButton,   // a GUI button; id is what the screen's button means (a result or the GUI id)
        kAnywhere, // a click anywhere goes on (a page of text, the logo)
        kPerson,   // someone on the map to talk to (id: the map object)
        kProp,     // something on the map to touch (id: the map object)
        kExit,     // a map tile that leaves the place
        kChoice,   // a bar of an adventure's choice window (id: its index)
        kItem,     // an icon of the item window (id: the item)
        kMenu,     // the right button opens the in-game menu
        kBack,     // the right button leaves the screen
        kScroll,   // resting the pointer here scrolls the view (id: 0 left, 1 right, 2 up, 3 down)
        kHold,     // a button that works while it is held down (the map's fast-forward)
    };
    int x = 0;
    int y = 0;
    Kind kind = Kind::kButton;
    int id = 0;
    // The screen or panel the target belongs to ("title-main", "save", ...).
    std::string label;
    // 0 left, 1 right.
    int button = 0;
    // The words written on it (a choice bar's text, UTF-8); empty where it shows none.
    std::string text;
};

// A moving picture of a game as it was drawn last: what it shows, where its centre is, and a number that
// tells like pictures apart (a bug's kind, a book's cover). Only what a player can make out is listed: a
// picture hidden behind another, or not drawn this frame, is left out.
struct PlayerSprite {
    std::string name;
    int x = 0;
    int y = 0;
    int id = 0;
};

struct PlayerView {
    std::vector<PlayerTarget> targets;
    std::vector<PlayerSprite> sprites;
    // Names of what is open ("message", "choice", "item", "question", ...), and "night" where the school after dark
    // is shown (the night maps and place select).
    std::vector<std::string> windows;
    // How far the map's day-time gauge has moved along its scale, 0 at the day's start to kGaugeScale at its
    // end; -1 where no gauge is shown.
    static constexpr int kGaugeScale = 256;
    int dayGauge = -1;
    // The words the screen shows to be read now (a message window's text, UTF-8); empty when none.
    std::string text;

    void Add(int x, int y, PlayerTarget::Kind kind, int id, std::string label, int button = 0) {
        targets.push_back(PlayerTarget{x, y, kind, id, std::move(label), button, {}});
    }
    void AddSprite(std::string name, int x, int y, int id = 0) {
        sprites.push_back(PlayerSprite{std::move(name), x, y, id});
    }
    bool HasWindow(const std::string& name) const;
};

// Adds every enabled, visible button of gui at a point its face takes as a hit, with its GUI id; a manager
// that does not update takes no clicks and adds nothing.
void AddGuiButtons(const TovGUIManagerBase& gui, const std::string& label, PlayerView& view,
                   PlayerTarget::Kind kind = PlayerTarget::Kind::kButton);
