/*
 * Tests the startup dialog against a scripted graphics runtime and a settings folder on disk. Each
 * test installs the fixture's TovDirect3D, points it at a Null adapter with chosen display modes
 * and texture limit, and captures every message box into a list instead of showing it. Settings
 * may be stored first, then read by a SystemData, and the dialog edits them through OnInit,
 * clicks, hovers and commands. UseModes and Store must run before OnInit, because the adapter and
 * the stored mode are read there. The checks cover which radios are enabled and checked, the flags
 * that start writes, the help line, the two warning boxes and a rendered picture of the dialog.
 */
#include "engine/graphics/TovDirect3D.h"
#include "game/shell/StartupDialog.h"
#include "platform/gfx/Adapter.h"
#include "platform/os/MessageBox.h"
#include "tools/lib/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace gfx = platform::gfx;
namespace dlg = platform::dialog;

namespace {

// The given texture limit fills two fields of the caps; the other values are the same in every
// test.
gfx::Caps HalCaps(std::uint32_t width) { return gfx::Caps{gfx::DeviceType::Hal, 0x7FF, 0x7FF, 0x2FF, width, width, 1}; }

// SetUp and TearDown pair up: the runtime and the message box handler are swapped in before each
// test and put back after it.
class StartupDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A random folder name keeps repeated or parallel runs from sharing one settings file.
        std::random_device random;
        // Relative: the settings writer refuses absolute names.
        mFolder = "dw-dialog-" + std::to_string(random());
        std::filesystem::create_directories(mFolder);
        // Install returns the runtime in place before, which TearDown installs again.
        mPrevious = TovDirect3D::Install(&mD3D);
        // Each box is recorded as "caption: text" and answered Ok, so no box blocks the test and
        // the tests can compare the exact strings.
        platform::os::SetMessageBoxHandler([this](const platform::os::MessageBoxRequest& request) {
            boxes.push_back(request.captionSjis + ": " + request.textSjis);
            return platform::os::MessageBoxAnswer::Ok;
        });
        // The default is one 16-bit and one 32-bit mode with 2048 textures; a test that calls
        // UseModes again replaces the factory before OnInit.
        UseModes({gfx::Format::R5G6B5, gfx::Format::X8R8G8B8}, 2048);
    }
    void TearDown() override {
        // The handler captures this fixture, so it is cleared before the fixture goes away.
        platform::os::SetMessageBoxHandler({});
        TovDirect3D::Install(mPrevious);
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(mFolder, ec);
    }

    // Every format becomes a 640 by 480, 60 Hz mode.
    void UseModes(std::vector<gfx::Format> formats, std::uint32_t maxTexture) {
        gfx::AdapterOptions options;
        std::vector<gfx::DisplayMode> modes;
        for (const gfx::Format format : formats)
            modes.push_back({640, 480, 60, format});
        options.modes = modes;
        options.halCaps = HalCaps(maxTexture);
        // The options are copied into the lambda, so each adapter the factory makes gets the same
        // modes after UseModes returns.
        mD3D.SetAdapterFactory([options] { return gfx::CreateAdapter(gfx::Backend::Null, options); });
    }

    // The settings as stored before the dialog opens.
    void Store(int screenMode) {
        // The settings are saved with defaults plus the chosen mode; the test stops here if the
        // save fails.
        SystemData stored(mFolder.string());
        stored.SetDefaults();
        stored.SetScreenMode(screenMode);
        ASSERT_EQ(stored.Save(), SystemData::SaveResult::Ok);
    }

    // Looks a control up by id in the fixture's model.
    dlg::Control& Control(int id) { return *model.Find(id); }

    std::filesystem::path mFolder;
    TovDirect3D mD3D;
    TovDirect3D* mPrevious = nullptr;
    std::vector<std::string> boxes;
    // The model is built when the fixture is constructed; a test that opens a second dialog builds
    // a fresh one.
    dlg::DialogModel model = StartupDialog::BuildModel();
};

// With only a 16-bit mode, the 32-bit radio is disabled and a stored mode 1 falls back to mode 0
// with no box; start then writes 0.
TEST_F(StartupDialogTest, WithoutA32BitModeAStoredMode1StartsInMode0) {
    UseModes({gfx::Format::R5G6B5}, 2048);
    Store(1);
    SystemData settings(mFolder.string());
    StartupDialog dialog(settings);
    dialog.OnInit(model);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(Control(StartupDialog::kRadioFull32).enabled);
    EXPECT_TRUE(Control(StartupDialog::kRadioFull16).checked);
    EXPECT_FALSE(Control(StartupDialog::kRadioFull32).checked);
    EXPECT_EQ(model.focusId, StartupDialog::kStartButton);
    EXPECT_EQ(dialog.OnCommand(model, StartupDialog::kStartButton), StartupDialog::kEndStart);
    EXPECT_EQ(settings.GetScreenMode(), 0);
}

// Stored mode 0 has no 16-bit mode to show, so the 32-bit radio, the first one that can be shown,
// is checked.
TEST_F(StartupDialogTest, ADisabledStoredModeChecksTheFirstModeThatCanBeShown) {
    UseModes({gfx::Format::X8R8G8B8}, 2048); // no 16-bit mode
    Store(0);
    SystemData settings(mFolder.string());
    StartupDialog dialog(settings);
    dialog.OnInit(model);
    EXPECT_FALSE(Control(StartupDialog::kRadioFull16).enabled);
    EXPECT_FALSE(Control(StartupDialog::kRadioFull16).checked);
    EXPECT_TRUE(Control(StartupDialog::kRadioFull32).checked);
}

// Stored mode 2 checks the window radio.
TEST_F(StartupDialogTest, ChecksFollowTheStoredFlagsAndStartStoresThem) {
    Store(2);
    SystemData settings(mFolder.string());
    StartupDialog dialog(settings);
    dialog.OnInit(model);
    EXPECT_TRUE(Control(StartupDialog::kRadioWindow).checked);
    // Invert every box; the flags read inverted boxes the other way round.
    for (const int id : {StartupDialog::kCheckHardwareTnL, StartupDialog::kCheckMultiBuffer, StartupDialog::kCheckVSync,
                         StartupDialog::kCheckNoFrameSkip, StartupDialog::kCheckHighSpec,
                         StartupDialog::kCheckSpriteOffset})
        ASSERT_TRUE(dlg::ClickAutoControl(model, id));
    // Clicking changes only the model, so these reads are still the stored flags; after start,
    // each flag must be the opposite of them.
    const bool tnl = settings.GetUseHardwareTnL(), multi = settings.GetUseMultiBuffering(),
               vsync = settings.GetUseVSyncWait(), skip = settings.GetUseFrameSkip(),
               tex16 = settings.GetUse16BitTextuer(), offset = settings.GetUseSpriteOffset();
    // Radios act as a group: checking the 32-bit one unchecks the window one.
    ASSERT_TRUE(dlg::ClickAutoControl(model, StartupDialog::kRadioFull32));
    EXPECT_FALSE(Control(StartupDialog::kRadioWindow).checked);
    // kIdOk ends the dialog like the start button and writes mode 1.
    EXPECT_EQ(dialog.OnCommand(model, dlg::kIdOk), StartupDialog::kEndStart);
    EXPECT_EQ(settings.GetScreenMode(), 1);
    EXPECT_EQ(settings.GetUseHardwareTnL(), !tnl);
    EXPECT_EQ(settings.GetUseMultiBuffering(), !multi);
    EXPECT_EQ(settings.GetUseVSyncWait(), !vsync);
    EXPECT_EQ(settings.GetUseFrameSkip(), !skip);
    EXPECT_EQ(settings.GetUse16BitTextuer(), !tex16);
    EXPECT_EQ(settings.GetUseSpriteOffset(), !offset);
}

// With no 32-bit mode, that radio is disabled and gets no help text, so the table holds one row
// fewer than HelpRows.
TEST_F(StartupDialogTest, HelpFollowsThePointerOverEnabledControlsOnly) {
    UseModes({gfx::Format::R5G6B5}, 2048);
    SystemData settings(mFolder.string());
    StartupDialog dialog(settings);
    dialog.OnInit(model);
    EXPECT_EQ(dialog.GetHelpTexts().count(StartupDialog::kRadioFull32), 0u);
    EXPECT_EQ(dialog.GetHelpTexts().size(), StartupDialog::HelpRows().size() - 1);
    // A reference to the caption, so each later check sees what OnHover wrote.
    const std::string& help = Control(StartupDialog::kHelpLine).captionSjis;
    dialog.OnHover(model, StartupDialog::kQuitButton);
    EXPECT_EQ(help, "\x8f\x49\x97\xb9\x82\xb5\x82\xdc\x82\xb7"); // 終了します
    EXPECT_EQ(dialog.GetLastHelpControl(), StartupDialog::kQuitButton);
    dialog.OnHover(model, StartupDialog::kRadioFull32); // disabled: no help
    EXPECT_EQ(help, "");
    dialog.OnHover(model, StartupDialog::kRadioFull16);
    EXPECT_FALSE(help.empty());
    dialog.OnHover(model, 0); // the background
    EXPECT_EQ(help, "");
    // Hovering the background also resets the last help control to 0.
    EXPECT_EQ(dialog.GetLastHelpControl(), 0);
}

TEST_F(StartupDialogTest, TheTwoWarningBoxes) {
    // No graphics runtime: the box, and the controls stay as the resource made them.
    mD3D.SetAdapterFactory([] { return std::unique_ptr<gfx::Adapter>(); });
    SystemData settings(mFolder.string());
    {
        StartupDialog dialog(settings);
        dialog.OnInit(model);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "\x8f\x89\x8a\xfa\x89\xbb\x83\x47\x83\x89\x81\x5b: DirectX8.1\x82\xaa\x83\x43\x83\x93\x83"
                            "\x58\x83\x67\x81\x5b\x83\x8b\x82\xb3\x82\xea\x82\xc4\x82\xa2\x82\xc8\x82\xa2\x89\xc2\x94"
                            "\x5c\x90\xab\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb7");
        // When the runtime cannot be made, no help texts are built.
        EXPECT_TRUE(dialog.GetHelpTexts().empty());
        for (const dlg::Control& control : model.controls)
            EXPECT_FALSE(control.checked) << control.id;
    }
    // Small textures only: a warning, and the dialog goes on.
    boxes.clear();
    // The failed runtime is unloaded before the second factory is set.
    mD3D.Unload();
    UseModes({gfx::Format::R5G6B5, gfx::Format::X8R8G8B8}, 512);
    // A fresh model and dialog, so the second scenario does not see the first one's controls.
    model = StartupDialog::BuildModel();
    StartupDialog dialog(settings);
    dialog.OnInit(model);
    ASSERT_EQ(boxes.size(), 1u);
    // The six bytes are four caption bytes plus the ": " that the handler inserts.
    EXPECT_EQ(boxes[0].substr(0, 6), "\x92\x8d\x88\xd3: "); // 注意
    // The warning text runs over more than one line.
    EXPECT_NE(boxes[0].find("\n"), std::string::npos);
    EXPECT_FALSE(dialog.GetHelpTexts().empty());
}

// Quit, cancel and close each end with kEndQuit, and because nothing was stored in this test, no
// settings file appears.
TEST_F(StartupDialogTest, QuitEndsWithoutTouchingTheSettingsFile) {
    SystemData settings(mFolder.string());
    StartupDialog dialog(settings);
    dialog.OnInit(model);
    EXPECT_EQ(dialog.OnCommand(model, StartupDialog::kQuitButton), StartupDialog::kEndQuit);
    EXPECT_EQ(dialog.OnCommand(model, dlg::kIdCancel), StartupDialog::kEndQuit);
    EXPECT_EQ(dialog.OnClose(model), StartupDialog::kEndQuit);
    EXPECT_FALSE(std::filesystem::exists(mFolder / "system.dat"));
}

TEST_F(StartupDialogTest, TheDrawnDialogShowsTheCheckedRadio) {
    Store(0);
    SystemData settings(mFolder.string());
    StartupDialog dialog(settings);
    dialog.OnInit(model);
    dialog.OnHover(model, StartupDialog::kRadioFull16);
    int width = 0, height = 0;
    const std::vector<std::uint32_t> pixels = dlg::RenderDialog(model, width, height);
    // The rendered size of the dialog in pixels.
    ASSERT_EQ(width, 335);
    ASSERT_EQ(height, 248);
    std::vector<unsigned char> bgra;
    // Each ARGB pixel is split low byte first, which gives B, G, R, A in that order for
    // WritePngBgra.
    for (const std::uint32_t argb : pixels)
        for (int b = 0; b < 4; ++b)
            bgra.push_back(static_cast<unsigned char>(argb >> (8 * b)));
    // The picture is written under the build folder so that it can be looked at; a failed write
    // only fails this expectation.
    const std::string path = std::string(DW_BINARY_DIR) + "/screenshots/startup-dialog.png";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string error;
    EXPECT_TRUE(WritePngBgra(path, unsigned(width), unsigned(height), bgra.data(), error)) << error;
    // Radio centres: x = 9 units + 6 px, y = the control's middle.
    const auto at = [&](int x, int y) { return pixels[std::size_t(y) * width + x] & 0xFFFFFFu; };
    // The three radios are 18 px apart; stored mode 0 means only the first one shows its dot.
    EXPECT_EQ(at(20, 35), 0x000000u); // mode 0: the dot
    EXPECT_EQ(at(20, 53), 0xFFFFFFu); // mode 1: empty
    EXPECT_EQ(at(20, 71), 0xFFFFFFu); // window: empty
}

} // namespace
