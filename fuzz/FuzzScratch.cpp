#include "fuzz/FuzzScratch.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/file/TovPackFileLoader.h"
#include "engine/graphics/TovDirect3D.h"
#include "engine/graphics/TovGraphicsDevice.h"
#include "platform/gfx/Adapter.h"

namespace fuzz {
namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        mFolder = BaseFolder() / ("dw-fuzz-" + std::to_string(::getpid()));
        std::error_code ec;
        std::filesystem::create_directories(mFolder, ec);
        std::filesystem::current_path(mFolder, ec);
        // The harnesses' files must never be found in some archive another test registered.
        TovPackFileLoader::SetInstance(&mLoader);
    }
    ~ScratchFolder() {
        TovPackFileLoader::SetInstance(nullptr);
        std::error_code ec;
        std::filesystem::current_path(mFolder.parent_path(), ec);
        std::filesystem::remove_all(mFolder, ec);
    }

private:
    // Memory-backed where the system has it: every execution writes and reads its input file, and a disk
    // busy with other work would make that the slowest part of a run.
    static std::filesystem::path BaseFolder() {
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
            return "/dev/shm";
        return std::filesystem::temp_directory_path();
    }

    std::filesystem::path mFolder;
    TovPackFileLoader mLoader;
};

ScratchFolder& EnterScratch() {
    static ScratchFolder folder;
    return folder;
}

} // namespace

bool WriteScratchFile(const char* name, const std::uint8_t* data, std::size_t size) {
    EnterScratch();
    std::FILE* file = std::fopen(name, "wb");
    if (file == nullptr)
        return false;
    const bool whole = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && whole;
}

void UseNullGraphics() {
    static TovDirect3D d3d;
    static TovGraphicsDevice device;
    static const bool created = [] {
        TovDirect3D::Install(&d3d);
        TovGraphicsDevice::Install(&device);
        d3d.SetAdapterFactory([] { return platform::gfx::CreateAdapter(platform::gfx::Backend::Null); });
        return device.Create(nullptr, 640, 480, 60, false, false, false, 2, true) == 0;
    }();
    (void)created;
}

} // namespace fuzz
