/*
 * Checks that each refused GUI call writes a line naming the method and the bad value to the
 * engine log. Each case gets its own LogCapture, which points the log at a fresh file and restores
 * the previous file name when it goes out of scope. Each case is therefore matched only against
 * what its own action wrote. The two closing checks confirm that the refused calls left the radio
 * control and the manager unchanged.
 */
#include "GuiTestSupport.h"

#include "engine/gui/TovGUIManagerBase.h"
#include "engine/gui/TovGUIRadioControl.h"
#include "engine/gui/TovGUISlider.h"
#include "engine/log/TovLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

// Points the engine log at a file of its own for one test and reads it back.
class LogCapture {
public:
    LogCapture() : mPrevious(TovLog::GetFileName()) { TovLog::SetFileName("gui_bad_input_log.txt", true); }
    ~LogCapture() { TovLog::SetFileName(mPrevious.c_str(), false); }
    std::string Text() const {
        // Reads the file back whole in binary mode, so the search runs over exactly the bytes the
        // log wrote.
        std::ifstream in("gui_bad_input_log.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::string mPrevious;
};

class FakePart : public TovGUIParts {
public:
    void Update() override {}
    void Draw() override {}
};

TEST(GuiBadInput, IsRefusedWithALogLine) {
    struct Case {
        const char* logged;
        std::function<void()> act;
    };
    TovGUIManagerBase manager;
    FakePart first;
    FakePart second;
    // Id 3 is taken before the cases run, so the first case meets a used id.
    manager.AddParts(3, &first);
    TovGUISlider slider;
    TovGUIRadioControl radio;
    const Case cases[] = {
        {"TovGUIManagerBase::AddParts: id 3 is already in use", [&] { manager.AddParts(3, &second); }},
        {"TovGUIManagerBase::AddParts: no part given for id 4", [&] { manager.AddParts(4, nullptr); }},
        {"TovGUISlider::SetRange: maximum 2 below minimum 10", [&] { slider.SetRange(10, 2); }},
        {"TovGUISlider::SetLength: negative length -5", [&] { slider.SetLength(-5); }},
        {"TovGUIRadioControl::Select: no button at index 4", [&] { radio.Select(4); }},
        {"TovGUIRadioControl::SetButton: negative index -1",
         [&] { radio.SetButton(-1, 0, 0, smart_ptr<TovGUICheckButton::Listener>()); }},
    };
    for (const Case& c : cases) {
        LogCapture log;
        c.act();
        EXPECT_NE(log.Text().find(c.logged), std::string::npos) << c.logged;
    }
    // The refused SetButton(-1) added no button, and the refused null part left id 4 empty.
    EXPECT_EQ(radio.GetButtonCount(), 0);
    EXPECT_EQ(manager.GetParts(4), nullptr);
}

} // namespace
