#pragma once
// A fresh graphics runtime and device for each test (installed over the program's own), with DGF
// fixture files written under the working folder.

#include "engine/graphics/TovDirect3D.h"
#include "engine/graphics/TovGraphicsDevice.h"
#include "tools/lib/DgfWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

class GraphicsFixture : public ::testing::Test {
protected:
    static constexpr const char* kFolder = "engine_graphics_fixture";

    void SetUp() override {
        mPreviousD3D = TovDirect3D::Install(&mD3D);
        mPreviousDevice = TovGraphicsDevice::Install(&mDevice);
        std::filesystem::create_directories(kFolder);
    }

    void TearDown() override {
        mDevice.Release();
        TovGraphicsDevice::Install(mPreviousDevice);
        TovDirect3D::Install(mPreviousD3D);
    }

    void UseAdapter(platform::gfx::Backend backend, platform::gfx::AdapterOptions options = {}) {
        mD3D.SetAdapterFactory([backend, options] { return platform::gfx::CreateAdapter(backend, options); });
    }

    // Windowed 640x480 as the game creates it.
    int CreateWindowed(bool use32BitTextures = true, bool hardwareTnL = false) {
        return mDevice.Create(nullptr, 640, 480, 60, hardwareTnL, false, false, 2, use32BitTextures);
    }

    std::string Fixture(const std::string& name, const DgfImage& image) {
        const std::string path = std::string(kFolder) + "/" + name;
        EXPECT_TRUE(SaveDgf(path, image));
        return path;
    }

    TovDirect3D mD3D;
    TovGraphicsDevice mDevice;
    TovDirect3D* mPreviousD3D = nullptr;
    TovGraphicsDevice* mPreviousDevice = nullptr;
};
