/*
 * Turns the text of a headless input script into a HeadlessScript. ParseHeadlessScript splits the
 * text into lines and passes each one to a LineParser. The parser drops any comment, splits the
 * line into words, and then either sets the end condition or appends one event. It remembers the
 * last accepted frame so that frames never go back, and it records one error per bad line and
 * keeps going, so a single pass reports every bad line. ParseVirtualKey resolves key words from a
 * number, the name table, a single letter or digit, or F1 to F12.
 */
#include "game/app/HeadlessScript.h"

#include "platform/input/VirtualKeys.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace {

// Maps an upper-case name to a virtual key; several names share one key, such as ENTER and RETURN,
// or ESC and ESCAPE.
struct KeyName {
    const char* name;
    int vk;
};

namespace vk = platform::input::Vk;

// clang-format off
constexpr KeyName kKeyNames[] = {
    {"LBUTTON", vk::LButton}, {"RBUTTON", vk::RButton}, {"BACK", vk::Back}, {"TAB", vk::Tab},
    {"RETURN", vk::Return},   {"ENTER", vk::Return},    {"SHIFT", vk::Shift}, {"CONTROL", vk::Control},
    {"CTRL", vk::Control},    {"MENU", vk::Menu},       {"ALT", vk::Menu},    {"ESCAPE", vk::Escape},
    {"ESC", vk::Escape},      {"SPACE", vk::Space},     {"LEFT", vk::Left},   {"UP", vk::Up},
    {"RIGHT", vk::Right},     {"DOWN", vk::Down},       {"HOME", vk::Home},   {"END", vk::End},
    {"DELETE", vk::Delete},   {"INSERT", vk::Insert},
};
// clang-format on

bool ParseInt(const std::string& word, long long& out) {
    if (word.empty())
        return false;
    char* end = nullptr;
    // Base 0 accepts decimal, "0x" hex and leading-zero octal, so "010" reads as 8 and "0x0D" as
    // 13.
    out = std::strtoll(word.c_str(), &end, 0);
    // The whole word must be consumed: "12a" fails, while "12" succeeds.
    return end != nullptr && *end == '\0';
}

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The rest of the line after the first n words, leading blanks removed.
std::string RestAfter(const std::string& line, int words) {
    // Inner spacing and any '#' survive: for "5 text  a  # b " with words 2, the result is "a  #
    // b".
    std::size_t pos = 0;
    for (int i = 0; i < words; ++i) {
        while (pos < line.size() && std::isspace(static_cast<unsigned char>(line[pos])))
            ++pos;
        while (pos < line.size() && !std::isspace(static_cast<unsigned char>(line[pos])))
            ++pos;
    }
    while (pos < line.size() && std::isspace(static_cast<unsigned char>(line[pos])))
        ++pos;
    std::string rest = line.substr(pos);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())))
        rest.pop_back();
    return rest;
}

class LineParser {
public:
    LineParser(HeadlessScript& out, std::vector<std::string>& errors) : mOut(out), mErrors(errors) {}

    void Parse(const std::string& raw, int lineNo) {
        std::string line = raw;
        // The '#' is kept for a text command, so "3 text #1 pick" types "#1 pick", but "3 move 1 2
        // # go" loses " # go".
        if (const auto hash = line.find('#'); hash != std::string::npos && !StartsTextCommand(line))
            line.erase(hash);
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;)
            words.push_back(word);
        // A blank or comment-only line adds nothing and leaves mLine unchanged.
        if (words.empty())
            return;
        mLine = lineNo;
        if (words[0] == "until")
            ParseUntil(words);
        else
            ParseEvent(words, line);
    }

private:
    // A text command keeps a '#' inside its text.
    static bool StartsTextCommand(const std::string& line) {
        std::istringstream in(line);
        std::string frame, command;
        in >> frame >> command;
        // When the frame word itself holds a '#', as in "#5 text hi", the line is treated as a
        // comment.
        return command == "text" && frame.find('#') == std::string::npos;
    }

    void Error(const std::string& reason) { mErrors.push_back("input:" + std::to_string(mLine) + ": " + reason); }

    void ParseUntil(const std::vector<std::string>& words) {
        long long n = 0;
        // A later valid "until" line replaces the earlier one; a malformed one leaves the earlier
        // one in place.
        if (words.size() == 3 && words[1] == "scene" && ParseInt(words[2], n)) {
            mOut.until = {HeadlessUntil::Kind::kScene, static_cast<int>(n), {}, {}};
        } else if (words.size() == 4 && words[1] == "key") {
            mOut.until = {HeadlessUntil::Kind::kKey, 0, words[2], words[3]};
        } else {
            Error("expected \"until scene N\" or \"until key KEY VALUE\"");
        }
    }

    bool Coordinates(const std::vector<std::string>& words, HeadlessEvent& event) {
        long long x = 0, y = 0;
        if (words.size() != 4 || !ParseInt(words[2], x) || !ParseInt(words[3], y)) {
            Error("\"" + words[1] + "\" needs X and Y");
            return false;
        }
        event.x = static_cast<int>(x);
        event.y = static_cast<int>(y);
        return true;
    }

    void ParseEvent(const std::vector<std::string>& words, const std::string& line) {
        long long frame = 0;
        // The upper bound keeps the frame within int before the cast below.
        if (!ParseInt(words[0], frame) || frame < 0 || frame > 100000000) {
            Error("a line starts with a frame number or \"until\"");
            return;
        }
        // Equal frames pass this check, so several events can share a frame and keep their file
        // order.
        if (frame < mLastFrame) {
            Error("frame " + std::to_string(frame) + " goes back before frame " + std::to_string(mLastFrame));
            return;
        }
        if (words.size() < 2) {
            Error("a frame needs a command");
            return;
        }
        HeadlessEvent event;
        event.frame = static_cast<int>(frame);
        event.line = mLine;
        const std::string& command = words[1];
        using Kind = HeadlessEvent::Kind;
        if (command == "move" || command == "click" || command == "rclick") {
            // One branch serves all three pointer commands because they share the X Y form.
            event.kind = command == "move" ? Kind::kMove : (command == "click" ? Kind::kClick : Kind::kRightClick);
            if (!Coordinates(words, event))
                return;
        } else if (command == "key") {
            event.kind = Kind::kKey;
            if (words.size() != 4) {
                Error("\"key\" needs VK and down, up or press");
                return;
            }
            event.virtualKey = ParseVirtualKey(words[2]);
            if (event.virtualKey < 0) {
                Error("unknown key \"" + words[2] + "\"");
                return;
            }
            if (words[3] == "down")
                event.keyAction = HeadlessEvent::KeyAction::kDown;
            else if (words[3] == "up")
                event.keyAction = HeadlessEvent::KeyAction::kUp;
            else if (words[3] == "press")
                event.keyAction = HeadlessEvent::KeyAction::kPress;
            else {
                Error("a key goes down, up or press, not \"" + words[3] + "\"");
                return;
            }
        } else if (command == "text") {
            event.kind = Kind::kText;
            event.text = RestAfter(line, 2);
            if (event.text.empty()) {
                Error("\"text\" needs some text");
                return;
            }
        } else if (command == "close" && words.size() == 2) {
            event.kind = Kind::kClose;
        } else if (command == "answer") {
            event.kind = Kind::kAnswer;
            if (words.size() != 3 || (words[2] != "yes" && words[2] != "no")) {
                Error("\"answer\" is yes or no");
                return;
            }
            event.yes = words[2] == "yes";
        } else if (command == "set") {
            event.kind = Kind::kSet;
            // At least four words guarantees a non-empty value. The key is one word, and the value
            // is the rest of the line with its inner spaces.
            if (words.size() < 4) {
                Error("\"set\" needs KEY VALUE");
                return;
            }
            event.text = words[2];
            event.value = RestAfter(line, 3);
        } else if (command == "shot") {
            event.kind = Kind::kShot;
            if (words.size() != 3) {
                Error("\"shot\" needs one file name");
                return;
            }
            event.text = words[2];
        } else {
            Error("unknown command \"" + command + "\"");
            return;
        }
        // Only an accepted event moves mLastFrame, so a rejected line does not constrain the
        // frames of the lines after it.
        mLastFrame = event.frame;
        mOut.events.push_back(std::move(event));
    }

    HeadlessScript& mOut;
    std::vector<std::string>& mErrors;
    int mLine = 0;
    int mLastFrame = 0;
};

} // namespace

int ParseVirtualKey(const std::string& word) {
    long long n = 0;
    if (ParseInt(word, n))
        return n >= 0 && n < vk::Count ? static_cast<int>(n) : -1;
    const std::string name = Upper(word);
    // The name table is checked before the single-character rule.
    for (const KeyName& key : kKeyNames) {
        if (name == key.name)
            return key.vk;
    }
    if (name.size() == 1 && (std::isdigit(static_cast<unsigned char>(name[0])) || std::isupper(static_cast<unsigned char>(name[0]))))
        return name[0];
    if (name.size() >= 2 && name[0] == 'F' && ParseInt(name.substr(1), n) && n >= 1 && n <= 12)
        return vk::F1 + static_cast<int>(n) - 1;
    return -1;
}

bool ParseHeadlessScript(const std::string& text, HeadlessScript& out, std::vector<std::string>& errors) {
    // The script is reset but errors only grows, so success is judged by whether this call added
    // any error, not by whether the vector is empty.
    out = {};
    const std::size_t before = errors.size();
    LineParser parser(out, errors);
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        parser.Parse(line, ++lineNo);
    }
    return errors.size() == before;
}
