#pragma once
// Plain value types of the graphics layer: formats, states, matrices and the records the adapter and
// device hand out. Numeric values callers or reports rely on keep the documented Direct3D 8 numbers.

#include <cstdint>

namespace platform::gfx {

// Result of every adapter and device call. The failure values are the runtime's documented codes,
// because callers retry on InvalidCall exactly.
enum class Result : std::uint32_t {
    Ok = 0,
    InvalidCall = 0x8876086Cu,
    NotAvailable = 0x8876091Au,
    OutOfVideoMemory = 0x8876017Cu,
    DeviceLost = 0x88760868u,
    Fail = 0x80004005u,
};

constexpr bool Succeeded(Result r) {
    return r == Result::Ok;
}

constexpr std::uint32_t MakeFourCC(char a, char b, char c, char d) {
    return std::uint32_t(std::uint8_t(a)) | (std::uint32_t(std::uint8_t(b)) << 8) |
           (std::uint32_t(std::uint8_t(c)) << 16) | (std::uint32_t(std::uint8_t(d)) << 24);
}

enum class Format : std::uint32_t {
    Unknown = 0,
    R8G8B8 = 20,
    A8R8G8B8 = 21,
    X8R8G8B8 = 22,
    R5G6B5 = 23,
    X1R5G5B5 = 24,
    A1R5G5B5 = 25,
    A4R4G4B4 = 26,
    X4R4G4B4 = 30,
    A8P8 = 40,
    P8 = 41,
    D16 = 80,
    DXT1 = MakeFourCC('D', 'X', 'T', '1'),
    DXT2 = MakeFourCC('D', 'X', 'T', '2'),
    DXT3 = MakeFourCC('D', 'X', 'T', '3'),
    DXT4 = MakeFourCC('D', 'X', 'T', '4'),
    DXT5 = MakeFourCC('D', 'X', 'T', '5'),
};

enum class DeviceType : std::uint32_t { Hal = 1, Ref = 2, Sw = 3 };

enum class ResourceType : std::uint32_t { Surface = 1, Texture = 3 };

enum class Pool : std::uint32_t { Default = 0, Managed = 1, SystemMem = 2 };

enum class PrimitiveType : std::uint32_t {
    PointList = 1,
    LineList = 2,
    LineStrip = 3,
    TriangleList = 4,
    TriangleStrip = 5
};

// Transform slots; Texture0 is the texture-coordinate transform of stage 0.
enum class TransformState : std::uint32_t { View = 2, Projection = 3, Texture0 = 16, World = 256 };

enum class SwapEffect : std::uint32_t { Discard = 1, Flip = 2, Copy = 3, CopyVSync = 4 };

// Render states the fixed-function model honours; the rest are stored and read back only.
enum class RenderState : std::uint32_t {
    ZEnable = 7,
    FillMode = 8,
    ShadeMode = 9,
    ZWriteEnable = 14,
    AlphaTestEnable = 15,
    SrcBlend = 19,
    DestBlend = 20,
    CullMode = 22,
    ZFunc = 23,
    AlphaRef = 24,
    AlphaFunc = 25,
    DitherEnable = 26,
    AlphaBlendEnable = 27,
    FogEnable = 28,
    SpecularEnable = 29,
    EdgeAntialias = 40,
    TextureFactor = 60,
    Lighting = 137,
    MultisampleAntialias = 161,
    Count = 256,
};

enum class TextureStageState : std::uint32_t {
    ColorOp = 1,
    ColorArg1 = 2,
    ColorArg2 = 3,
    AlphaOp = 4,
    AlphaArg1 = 5,
    AlphaArg2 = 6,
    TexCoordIndex = 11,
    AddressU = 13,
    AddressV = 14,
    MagFilter = 16,
    MinFilter = 17,
    MipFilter = 18,
    TextureTransformFlags = 24,
    Count = 32,
};

namespace blend {
constexpr std::uint32_t Zero = 1, One = 2, SrcColor = 3, InvSrcColor = 4, SrcAlpha = 5, InvSrcAlpha = 6, DestAlpha = 7,
                        InvDestAlpha = 8, DestColor = 9, InvDestColor = 10, SrcAlphaSat = 11;
}
namespace cull {
constexpr std::uint32_t None = 1, Cw = 2, Ccw = 3;
}
namespace cmp {
constexpr std::uint32_t Never = 1, Less = 2, Equal = 3, LessEqual = 4, Greater = 5, NotEqual = 6, GreaterEqual = 7,
                        Always = 8;
}
namespace top {
constexpr std::uint32_t Disable = 1, SelectArg1 = 2, SelectArg2 = 3, Modulate = 4, Modulate2x = 5, Modulate4x = 6,
                        Add = 7, AddSigned = 8, Subtract = 10;
}
namespace ta {
constexpr std::uint32_t Diffuse = 0, Current = 1, Texture = 2, TFactor = 3, Complement = 0x10, AlphaReplicate = 0x20;
}
namespace filter {
constexpr std::uint32_t None = 0, Point = 1, Linear = 2;
}
namespace address {
constexpr std::uint32_t Wrap = 1, Mirror = 2, Clamp = 3;
}
namespace ttf {
constexpr std::uint32_t Disable = 0, Count2 = 2;
}
namespace clearflag {
constexpr std::uint32_t Target = 1, ZBuffer = 2, Stencil = 4;
}
namespace usage {
constexpr std::uint32_t RenderTarget = 1, Dynamic = 0x200;
}
namespace behavior {
constexpr std::uint32_t Multithreaded = 0x04, SoftwareVertexProcessing = 0x20, HardwareVertexProcessing = 0x40,
                        MixedVertexProcessing = 0x80;
}
namespace present {
constexpr std::uint32_t IntervalDefault = 0, IntervalOne = 1, IntervalImmediate = 0x80000000u;
}

// Flexible vertex formats. Only the four layouts the engine draws are accepted.
namespace fvf {
constexpr std::uint32_t Xyz = 0x002, XyzRhw = 0x004, Diffuse = 0x040, Tex1 = 0x100;
constexpr std::uint32_t XyzDiffuse = Xyz | Diffuse;                  // 0x42, 16 bytes
constexpr std::uint32_t XyzDiffuseTex1 = Xyz | Diffuse | Tex1;       // 0x142, 24 bytes
constexpr std::uint32_t XyzRhwDiffuse = XyzRhw | Diffuse;            // 0x44, 20 bytes
constexpr std::uint32_t XyzRhwDiffuseTex1 = XyzRhw | Diffuse | Tex1; // 0x144, 28 bytes
} // namespace fvf

// Caps bits the report prints.
namespace capbits {
constexpr std::uint32_t BlendOne = 0x02, BlendSrcAlpha = 0x10, BlendInvSrcAlpha = 0x20;
constexpr std::uint32_t TopModulate = 0x08, TopModulate2x = 0x10, TopModulate4x = 0x20, TopAdd = 0x40;
} // namespace capbits

// Row-vector, left-handed 4x4 matrix: m[row][col]; a point p transforms as p * M, translation in row 3.
struct Matrix {
    float m[4][4];

    static constexpr Matrix Identity() { return Matrix{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}; }
    bool operator==(const Matrix&) const = default;
};

struct Vec3 {
    float x, y, z;
};

struct Vec4 {
    float x, y, z, w;
};

struct DisplayMode {
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t refreshRate;
    Format format;
};

struct AdapterIdentifier {
    char driver[512];
    char description[512];
    std::uint32_t vendorId;
    std::uint32_t deviceId;
    std::uint32_t subSysId;
    std::uint32_t revision;
};

struct Caps {
    DeviceType deviceType;
    std::uint32_t srcBlendCaps;
    std::uint32_t destBlendCaps;
    std::uint32_t textureOpCaps;
    std::uint32_t maxTextureWidth;
    std::uint32_t maxTextureHeight;
    std::uint32_t maxSimultaneousTextures;
};

struct PresentParameters {
    std::uint32_t backBufferWidth;
    std::uint32_t backBufferHeight;
    Format backBufferFormat;
    std::uint32_t backBufferCount;
    std::uint32_t multiSampleType;
    SwapEffect swapEffect;
    void* deviceWindow; // the native window handle (an SDL_Window* on this platform), may be null
    bool windowed;
    bool enableAutoDepthStencil;
    Format autoDepthStencilFormat;
    std::uint32_t flags;
    std::uint32_t fullScreenRefreshRateInHz;
    std::uint32_t fullScreenPresentationInterval;
};

struct SurfaceDesc {
    Format format;
    ResourceType type;
    std::uint32_t usage;
    Pool pool;
    std::uint32_t size;
    std::uint32_t multiSampleType;
    std::uint32_t width;
    std::uint32_t height;
};

struct LockedRect {
    int pitch;
    void* bits;
};

struct CreationParameters {
    DeviceType deviceType;
    void* focusWindow;
    std::uint32_t behaviorFlags;
};

// Bytes per texel of a texture format the layer stores; 0 for formats it cannot hold.
constexpr std::uint32_t BytesPerPixel(Format f) {
    switch (f) {
    case Format::A8R8G8B8:
    case Format::X8R8G8B8:
        return 4;
    case Format::R8G8B8:
        return 3;
    case Format::R5G6B5:
    case Format::X1R5G5B5:
    case Format::A4R4G4B4:
        return 2;
    default:
        return 0;
    }
}

} // namespace platform::gfx
