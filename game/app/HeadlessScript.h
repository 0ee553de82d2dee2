#pragma once
// The input script of a headless run: one event per line at a frame number that never goes back, plus
// the condition that ends the run. Lines ("#" starts a comment):
//   F move X Y | F click X Y | F rclick X Y     (a click's button goes up in frame F+1)
//   F key VK down|up|press                        (VK: a number, or RETURN, ESCAPE, SPACE, CONTROL, ...)
//   F text UTF8 | F close | F answer yes|no       (answer: the next message box)
//   F set KEY VALUE                               (written into the parameter store before F's pass)
//   F shot FILE.png                               (after F's pass; needs a drawing backend)
//   until scene N | until key KEY VALUE
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

struct HeadlessEvent {
    enum class Kind { kMove, kClick, kRightClick, kKey, kText, kClose, kAnswer, kSet, kShot };
    enum class KeyAction { kDown, kUp, kPress };

    int frame = 0;
    Kind kind = Kind::kMove;
    int x = 0;
    int y = 0;
    int virtualKey = 0;
    KeyAction keyAction = KeyAction::kDown;
    bool yes = false;
    std::string text;  // text, key of set, file of shot
    std::string value; // value of set
    int line = 0;
};

struct HeadlessUntil {
    // kMainFinished: the main scene has raised its finished flag (a single-scene run).
    enum class Kind { kNone, kScene, kKey, kMainFinished };
    Kind kind = Kind::kNone;
    int scene = 0;
    std::string key;
    std::string value;
};

struct HeadlessScript {
    std::vector<HeadlessEvent> events; // in frame order
    HeadlessUntil until;
};

// Parses the whole text; false with one "input:LINE: reason" per bad line in errors.
[[nodiscard]] bool ParseHeadlessScript(const std::string& text, HeadlessScript& out, std::vector<std::string>& errors);

// A virtual-key name or number; -1 when it names no key 0..255.
int ParseVirtualKey(const std::string& word);
