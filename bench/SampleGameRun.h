#pragma once
// For benchmarks that run the real game headless on the built sample data: a scratch working folder with
// the packs and "game_config.txt" linked in (saves and the log stay out of the dist folder, loose files
// written there win over the packs), and the null backend's draw recording switched off once a runner
// has created its device.

#include "engine/graphics/TovGraphicsDevice.h"
#include "platform/gfx/DeviceBase.h"
#include "platform/gfx/NullDevice.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class SampleRunFolder {
public:
    explicit SampleRunFolder(const std::string& tag) {
        const std::filesystem::path dist = std::filesystem::path(DW_BINARY_DIR) / "dist";
        mFolder = std::filesystem::temp_directory_path() / ("dw-bench-" + tag + "-" + std::to_string(::getpid()));
        std::error_code error;
        std::filesystem::create_directories(mFolder / "data", error);
        mOk = !error && std::filesystem::exists(dist / "std.dat");
        for (const char* name : {"event.dat", "std.dat", "etc.dat", "game_config.txt"}) {
            std::error_code ignored;
            std::filesystem::create_symlink(dist / name, mFolder / name, ignored);
        }
    }
    ~SampleRunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(mFolder, ignored);
    }
    SampleRunFolder(const SampleRunFolder&) = delete;
    SampleRunFolder& operator=(const SampleRunFolder&) = delete;

    // False when the sample data has not been built (the sample-data target).
    bool Ok() const { return mOk; }
    std::string Path() const { return mFolder.string(); }
    void Write(const std::string& name, const std::vector<unsigned char>& bytes) {
        std::ofstream out(mFolder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        mOk = mOk && static_cast<bool>(out);
    }

private:
    std::filesystem::path mFolder;
    bool mOk = false;
};

// Recording every draw costs an allocation each; the figure is the game's own cost.
inline void StopDrawRecording() {
    if (auto* null = dynamic_cast<platform::gfx::NullDevice*>(TovGraphicsDevice::Get().GetDevice()))
        null->SetRecording(false);
}

// Batches the device has submitted so far (both backends batch alike; the GL one draws each).
inline std::uint32_t BatchesSoFar() {
    auto* device = dynamic_cast<platform::gfx::DeviceBase*>(TovGraphicsDevice::Get().GetDevice());
    return device != nullptr ? device->BatchCount() : 0;
}
