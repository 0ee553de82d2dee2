// The OpenGL 3.3 core backend. Render-target textures keep row 0 as the top row, like textures
// uploaded top-first, so copies between them need no flip. The back buffer is the window's own
// framebuffer when it needs no scaling and keeps its picture over a swap: drawing into it upside down
// (the window's row 0 is its bottom) saves the full-screen copy a software rasteriser would draw at
// every Present. Otherwise it is a texture of our own, top row first, which Present scales and flips
// into the window. Vertices arrive in clip space from the CPU pipeline, so the shaders only sample and
// combine.

#include "platform/gfx/Backends.h"
#include "platform/gfx/DeviceBase.h"
#include "platform/gfx/SoftwareRasteriser.h"
#include "platform/gfx/TexelConvert.h"

#include <GL/glcorearb.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::gfx {

namespace {

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
out vec4 vColor;
out vec2 vUv;
uniform float uFlipY;
void main() {
    gl_Position = vec4(aPos.x, aPos.y * uFlipY, aPos.zw);
    vColor = aColor;
    vUv = aUv;
}
)";

// Texture stage 0 of the fixed-function model: ops and arguments keep the runtime's numbers. They are
// constants of each program (FragmentKey below), so the compiler keeps only the branch a state takes: a
// software rasteriser otherwise runs every branch for every pixel.
const char* const kFragmentShaderHead = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
out vec4 oColor;
uniform sampler2D uTex;
uniform vec4 uFactor;
uniform float uAlphaRef;
)";
const char* const kFragmentShaderBody = R"(
vec4 Arg(int a, vec4 tex) {
    int sel = a & 15;
    vec4 v = sel == 2 ? tex : (sel == 3 ? uFactor : vColor);
    if ((a & 16) != 0) v = vec4(1.0) - v;
    if ((a & 32) != 0) v = vec4(v.a);
    return v;
}
vec4 Op(ivec3 op, vec4 tex) {
    vec4 a1 = Arg(op.y, tex);
    vec4 a2 = Arg(op.z, tex);
    if (op.x == 2) return a1;
    if (op.x == 3) return a2;
    if (op.x == 4) return a1 * a2;
    if (op.x == 5) return clamp(a1 * a2 * 2.0, 0.0, 1.0);
    if (op.x == 6) return clamp(a1 * a2 * 4.0, 0.0, 1.0);
    if (op.x == 7) return clamp(a1 + a2, 0.0, 1.0);
    if (op.x == 8) return clamp(a1 + a2 - 0.5, 0.0, 1.0);
    if (op.x == 10) return clamp(a1 - a2, 0.0, 1.0);
    return vColor;
}
bool Passes(float a) {
    float v = floor(a * 255.0 + 0.5);
    if (kAlphaFunc == 1) return false;
    if (kAlphaFunc == 2) return v < uAlphaRef;
    if (kAlphaFunc == 3) return v == uAlphaRef;
    if (kAlphaFunc == 4) return v <= uAlphaRef;
    if (kAlphaFunc == 5) return v > uAlphaRef;
    if (kAlphaFunc == 6) return v != uAlphaRef;
    if (kAlphaFunc == 7) return v >= uAlphaRef;
    return true;
}
void main() {
    vec4 tex = kHasTex != 0 ? texture(uTex, vUv) : vec4(1.0);
    vec4 c = vec4(Op(kColorOp, tex).rgb, Op(kAlphaOp, tex).a);
    if (!Passes(c.a)) discard;
    oColor = c;
}
)";

GLenum BlendFactor(std::uint32_t b) {
    switch (b) {
    case blend::Zero:
        return GL_ZERO;
    case blend::One:
        return GL_ONE;
    case blend::SrcColor:
        return GL_SRC_COLOR;
    case blend::InvSrcColor:
        return GL_ONE_MINUS_SRC_COLOR;
    case blend::SrcAlpha:
        return GL_SRC_ALPHA;
    case blend::InvSrcAlpha:
        return GL_ONE_MINUS_SRC_ALPHA;
    case blend::DestAlpha:
        return GL_DST_ALPHA;
    case blend::InvDestAlpha:
        return GL_ONE_MINUS_DST_ALPHA;
    case blend::DestColor:
        return GL_DST_COLOR;
    case blend::InvDestColor:
        return GL_ONE_MINUS_DST_COLOR;
    case blend::SrcAlphaSat:
        return GL_SRC_ALPHA_SATURATE;
    default:
        return GL_ONE;
    }
}

GLenum DepthFunc(std::uint32_t f) {
    static const GLenum table[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return f < 9 ? table[f] : GL_LEQUAL;
}

GLint Wrap(std::uint32_t a) {
    return a == address::Wrap ? GL_REPEAT : (a == address::Mirror ? GL_MIRRORED_REPEAT : GL_CLAMP_TO_EDGE);
}

GLuint Compile(GLenum type, const char* source) {
    const GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        std::fprintf(stderr, "gfx: shader compile failed: %s\n", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// What a fragment program is built for: whether a texture is sampled, the colour and alpha ops with their
// arguments, and the alpha test's function (Always when the test is off).
struct FragmentKey {
    int hasTex = 0;
    std::array<int, 3> colorOp{};
    std::array<int, 3> alphaOp{};
    int alphaFunc = 0;
    auto operator<=>(const FragmentKey&) const = default;
};

std::string FragmentSource(const FragmentKey& k) {
    char constants[256];
    std::snprintf(constants, sizeof constants,
                  "const int kHasTex = %d;\nconst ivec3 kColorOp = ivec3(%d, %d, %d);\n"
                  "const ivec3 kAlphaOp = ivec3(%d, %d, %d);\nconst int kAlphaFunc = %d;\n",
                  k.hasTex, k.colorOp[0], k.colorOp[1], k.colorOp[2], k.alphaOp[0], k.alphaOp[1], k.alphaOp[2],
                  k.alphaFunc);
    return std::string(kFragmentShaderHead) + constants + kFragmentShaderBody;
}

// The texture modulated by the vertex colour, no alpha test: the state most drawing uses.
FragmentKey PlainKey(bool textured) {
    const std::array<int, 3> modulate{int(top::Modulate), int(ta::Texture), int(ta::Diffuse)};
    return FragmentKey{textured ? 1 : 0, modulate, modulate, int(cmp::Always)};
}

using PixelStore = std::vector<std::uint32_t, UninitialisedAllocator<std::uint32_t>>;

struct FragmentProgram {
    GLuint name = 0;
    GLint factor = -1;
    GLint alphaRef = -1;
    GLint flipY = -1;
    float flipYSet = 1.0f;
};

class GlDevice;

class GlTexture final : public TextureBase {
public:
    GlTexture(DeviceBase* owner, const SurfaceDesc& desc) : TextureBase(owner, desc) {}
    ~GlTexture() override;
    GLuint mName = 0;
    GLuint mFbo = 0;
    bool mStale = false; // the driver's copy has not been given the texels yet
    std::uint32_t mMag = 0, mMin = 0, mAddressU = 0, mAddressV = 0; // sampler state last set
};

class GlDevice final : public DeviceBase {
public:
    GlDevice(const PresentParameters& params, const CreationParameters& creation, const Caps& caps, Format display)
        : DeviceBase(params, creation, caps, display) {
        // The copy a loaded picture drops once uploaded serves the next picture of its size: a crowded
        // place's first frame loads a dozen sheets, each through a 3 MB copy.
        SetTexelPoolCapacity(kKeptCopyBytes);
    }

    ~GlDevice() override {
        MakeCurrent();
        LoseAllTextures();
        if (mContext) {
            for (const auto& [key, program] : mPrograms)
                glDeleteProgram(program.name);
            glDeleteShader(mVertexShader);
            glDeleteBuffers(1, &mVbo);
            glDeleteVertexArrays(1, &mVao);
            glDeleteFramebuffers(1, &mFbo);
            glDeleteTextures(1, &mColor);
            glDeleteRenderbuffers(1, &mDepth);
            SDL_GL_MakeCurrent(mWindow, nullptr);
            SDL_GL_DeleteContext(mContext);
        }
        if (mOwnWindow && mWindow)
            SDL_DestroyWindow(mWindow);
    }

    Result Init(void* window) {
        mWindow = static_cast<SDL_Window*>(window);
        if (!mWindow) {
            // Headless users (tools, tests, benchmarks) get a hidden window of their own.
            mWindow =
                SDL_CreateWindow("gfx", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, int(mParams.backBufferWidth),
                                 int(mParams.backBufferHeight), SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
            mOwnWindow = true;
            if (!mWindow) {
                std::fprintf(stderr, "gfx: cannot create a window: %s\n", SDL_GetError());
                return Result::NotAvailable;
            }
        } else if ((SDL_GetWindowFlags(mWindow) & SDL_WINDOW_OPENGL) == 0) {
            std::fprintf(stderr, "gfx: the window was not made for OpenGL\n");
            return Result::NotAvailable;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        mContext = SDL_GL_CreateContext(mWindow);
        if (!mContext) {
            std::fprintf(stderr, "gfx: cannot create an OpenGL 3.3 context: %s\n", SDL_GetError());
            return Result::NotAvailable;
        }
        SDL_GL_MakeCurrent(mWindow, mContext);
        if (!mOwnWindow)
            SDL_SetWindowFullscreen(mWindow, mParams.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        const bool vsync = mParams.windowed ? mParams.swapEffect == SwapEffect::CopyVSync
                                            : mParams.fullScreenPresentationInterval == present::IntervalOne;
        SDL_GL_SetSwapInterval(vsync ? 1 : 0);

        mVertexShader = Compile(GL_VERTEX_SHADER, kVertexShader);
        // The plain textured state is built now: a driver that cannot build it cannot draw at all.
        if (!mVertexShader || !UseProgram(PlainKey(true)))
            return Result::NotAvailable;

        glGenVertexArrays(1, &mVao);
        glBindVertexArray(mVao);
        glGenBuffers(1, &mVbo);
        glBindBuffer(GL_ARRAY_BUFFER, mVbo);
        const GLsizei stride = sizeof(PipelineVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(16));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(20));

        // The device's own framebuffer.
        const GLsizei w = GLsizei(mParams.backBufferWidth), h = GLsizei(mParams.backBufferHeight);
        glGenTextures(1, &mColor);
        glBindTexture(GL_TEXTURE_2D, mColor);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glGenRenderbuffers(1, &mDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, mDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, w, h);
        glGenFramebuffers(1, &mFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, mFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mColor, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, mDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            return Result::NotAvailable;
        glViewport(0, 0, w, h);
        glClearColor(0, 0, 0, 0);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        if (glGetError() != GL_NO_ERROR)
            return Result::NotAvailable;
        mInWindow = WindowCanHoldTheBackBuffer();
        BindTarget();
        if (mInWindow)
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return glGetError() == GL_NO_ERROR ? Result::Ok : Result::NotAvailable;
    }

    Result Clear(std::uint32_t flags, std::uint32_t color, float z, std::uint32_t stencil) override {
        Flush();
        MakeCurrent();
        GLbitfield bits = 0;
        if (flags & clearflag::Target) {
            bits |= GL_COLOR_BUFFER_BIT;
            glClearColor(float((color >> 16) & 255) / 255.0f, float((color >> 8) & 255) / 255.0f,
                         float(color & 255) / 255.0f, float(color >> 24) / 255.0f);
        }
        if (flags & clearflag::ZBuffer) {
            bits |= GL_DEPTH_BUFFER_BIT;
            glDepthMask(GL_TRUE);
            mLastState.zWrite = 2; // forces the next batch to set the mask again
            glClearDepth(std::clamp(z, 0.0f, 1.0f));
        }
        if (flags & clearflag::Stencil) {
            bits |= GL_STENCIL_BUFFER_BIT;
            glClearStencil(GLint(stencil));
        }
        glClear(bits);
        return Result::Ok;
    }

    Result Present() override {
        Flush();
        MakeCurrent();
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(mWindow, &dw, &dh);
        const int bw = int(mParams.backBufferWidth), bh = int(mParams.backBufferHeight);
        if (mInWindow && (dw != bw || dh != bh))
            LeaveTheWindow();
        if (mInWindow) {
            mPictureX = mPictureY = 0;
            mPictureWidth = bw;
            mPictureHeight = bh;
            SDL_GL_SwapWindow(mWindow);
            // A swap of a surface nobody shows (SDL's offscreen driver) is a no-op: without a flush a
            // deferring rasteriser would queue frame after frame, with every texture they use kept alive.
            glFlush();
            GiveBackFreedMemory();
            return Result::Ok;
        }
        // Keep the picture's shape: scale to fit and letterbox the rest in black.
        int w = dw, h = dw * bh / std::max(bw, 1);
        if (h > dh) {
            h = dh;
            w = dh * bw / std::max(bh, 1);
        }
        const int x0 = (dw - w) / 2, y0 = (dh - h) / 2;
        mPictureX = x0;
        mPictureY = y0;
        mPictureWidth = w;
        mPictureHeight = h;
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, mFbo);
        glDisable(GL_SCISSOR_TEST);
        // The bars only: a software rasteriser pays for a clear it would paint over at once.
        if (w < dw || h < dh) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glBlitFramebuffer(0, 0, bw, bh, x0, y0 + h, x0 + w, y0, GL_COLOR_BUFFER_BIT,
                          (w == bw && h == bh) ? GL_NEAREST : GL_LINEAR);
        SDL_GL_SwapWindow(mWindow);
        BindTarget();
        GiveBackFreedMemory();
        return Result::Ok;
    }

    Result CreateTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels, std::uint32_t usageFlags,
                         Format format, Pool pool, TexturePtr& out) override {
        out.reset();
        if (const Result r = CheckTextureRequest(width, height, levels, format); r != Result::Ok)
            return r;
        const bool target = (usageFlags & usage::RenderTarget) != 0;
        if (target && pool != Pool::Default)
            return Result::InvalidCall;
        MakeCurrent();
        SurfaceDesc d{format, ResourceType::Surface, usageFlags, pool, width * height * BytesPerPixel(format), 0, width,
                      height};
        auto t = std::make_shared<GlTexture>(this, d);
        while (glGetError() != GL_NO_ERROR) {
        }
        glGenTextures(1, &t->mName);
        glBindTexture(GL_TEXTURE_2D, t->mName);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(width), GLsizei(height), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        if (IsOpaqueFormat(format))
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
        if (glGetError() != GL_NO_ERROR) {
            glDeleteTextures(1, &t->mName);
            t->mName = 0;
            return Result::OutOfVideoMemory;
        }
        RegisterTexture(t.get());
        if (target) {
            std::vector<std::uint32_t> zero(std::size_t(width) * height, 0);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GLsizei(width), GLsizei(height), GL_BGRA, GL_UNSIGNED_BYTE,
                            zero.data());
        } else {
            // The zeroed texels go to the driver when the texture is first drawn with, unless a write
            // (which every loaded picture makes at once) has sent its own texels by then.
            t->mStale = true;
        }
        mBoundName = 0;
        out = std::move(t);
        return Result::Ok;
    }

    Result SetRenderTarget(const SurfacePtr& color, const SurfacePtr&) override {
        if (!color)
            return Result::Ok; // keeps the current target, as the runtime does
        auto* s = dynamic_cast<SurfaceImpl*>(color.get());
        if (!s)
            return Result::InvalidCall;
        if (!s->IsBackBuffer()) {
            auto* t = static_cast<GlTexture*>(s->GetTextureBase().get());
            if (t->Owner() != this || !t->IsRenderTarget())
                return Result::InvalidCall;
        }
        Flush();
        mRenderTarget = color;
        SetTargetSize(color->Desc().width, color->Desc().height);
        BindTarget();
        return Result::Ok;
    }

    Result ReadPixels(const SurfacePtr& surface, std::vector<std::uint32_t>& out) override {
        return ReadSurface(surface, out);
    }

private:
    // Any vector of words: the copies below read into storage that is not zeroed first (a screen copy
    // would otherwise clear 1.2 MB it overwrites at once).
    template <class Pixels> Result ReadSurface(const SurfacePtr& surface, Pixels& out) {
        out.clear();
        auto* s = dynamic_cast<SurfaceImpl*>(surface.get());
        if (!s)
            return Result::InvalidCall;
        Flush();
        MakeCurrent();
        const auto& d = surface->Desc();
        out.resize(std::size_t(d.width) * d.height);
        if (s->IsBackBuffer()) {
            ReadFramebuffer(BackBufferFbo(), d.width, d.height, out.data());
            if (mInWindow)
                FlipRows(out.data(), d.width, d.height);
        } else {
            auto* t = static_cast<GlTexture*>(s->GetTextureBase().get());
            if (t->Owner() != this)
                return Result::InvalidCall;
            if (t->IsRenderTarget()) {
                ReadFramebuffer(TargetFbo(*t), d.width, d.height, out.data());
            } else if (!t->HasTexels()) {
                if (const Result r = ReadDriverInto(*t, out.data()); r != Result::Ok)
                    return r;
            } else {
                for (std::uint32_t y = 0; y < d.height; ++y)
                    ExpandRow(d.format, t->Texels().data() + std::size_t(y) * t->Pitch(), d.width,
                              out.data() + std::size_t(y) * d.width);
            }
        }
        if (IsOpaqueFormat(d.format))
            for (auto& p : out)
                p |= 0xFF000000u;
        return Result::Ok;
    }

public:
    Result CopyRects(const SurfacePtr& src, const SurfacePtr& dst) override {
        auto* d = dynamic_cast<SurfaceImpl*>(dst.get());
        if (!src || !d || src->Desc().width > dst->Desc().width || src->Desc().height > dst->Desc().height)
            return Result::InvalidCall;
        PixelStore pixels;
        if (const Result r = ReadSurface(src, pixels); r != Result::Ok)
            return r;
        const std::uint32_t w = src->Desc().width, h = src->Desc().height;
        if (d->IsBackBuffer()) {
            glBindTexture(GL_TEXTURE_2D, mColor);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GLsizei(w), GLsizei(h), GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
            mBoundName = 0;
            if (mInWindow)
                CopyOwnToWindow(GLint(w), GLint(h));
            return Result::Ok;
        }
        auto& t = static_cast<GlTexture&>(*d->GetTextureBase());
        if (t.Owner() != this)
            return Result::InvalidCall;
        if (t.IsRenderTarget()) {
            glBindTexture(GL_TEXTURE_2D, t.mName);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GLsizei(w), GLsizei(h), GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
            mBoundName = 0;
            return Result::Ok;
        }
        if (const Result r = t.EnsureTexels(); r != Result::Ok)
            return r;
        for (std::uint32_t y = 0; y < h; ++y)
            PackRow(t.Desc().format, pixels.data() + std::size_t(y) * w, w,
                    t.Texels().data() + std::size_t(y) * t.Pitch());
        UploadTexture(t);
        return Result::Ok;
    }

protected:
    void UploadTexture(TextureBase& base) override {
        auto& t = static_cast<GlTexture&>(base);
        if (t.IsRenderTarget() || !t.mName)
            return;
        MakeCurrent();
        const auto& d = t.Desc();
        glBindTexture(GL_TEXTURE_2D, t.mName);
        mBoundName = t.mName;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GLsizei(d.width), GLsizei(d.height), GL_BGRA, GL_UNSIGNED_BYTE,
                        DriverTexels(t));
        t.mStale = false;
        // The driver holds the texels now; a managed texture's copy comes back from it if it is locked
        // or read again (a loaded picture never is, and a lost device reloads it from its file).
        PixelStore().swap(mUpload);
        if (!t.KeepsTexels()) {
            mFreedSinceTrim += t.Texels().size();
            t.DropTexels();
            // A crowded place's first frame loads dozens of sheets: what their loading freed goes back
            // as it accumulates, not on top of all of them at the frame's end.
            GiveBackFreedMemory();
        }
    }

public:
    Result ReadDriverTexels(TextureBase& base, std::vector<std::uint32_t>& out) override {
        auto& t = static_cast<GlTexture&>(base);
        if (t.Owner() != this || t.IsRenderTarget() || !t.mName || t.mStale)
            return Result::InvalidCall;
        out.resize(std::size_t(t.Desc().width) * t.Desc().height);
        return ReadDriverInto(t, out.data());
    }

private:
    // Level 0 of a texture the driver holds, width x height words.
    Result ReadDriverInto(GlTexture& t, std::uint32_t* out) {
        if (t.Owner() != this || t.IsRenderTarget() || !t.mName || t.mStale)
            return Result::InvalidCall;
        MakeCurrent();
        glBindTexture(GL_TEXTURE_2D, t.mName);
        mBoundName = t.mName;
        glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, out);
        return Result::Ok;
    }

protected:
    // Level 0 as the driver takes it (GL_BGRA bytes, rows packed). The 32-bit stores already are that
    // on a little-endian machine, so they go as they stand: a 640 x 480 picture would otherwise be
    // copied once more for nothing. X8R8G8B8's fourth byte goes along unread (its alpha is swizzled to
    // one). Other formats are expanded into the upload buffer.
    const void* DriverTexels(GlTexture& t) {
        const auto& d = t.Desc();
        if (std::endian::native == std::endian::little &&
            (d.format == Format::A8R8G8B8 || d.format == Format::X8R8G8B8) && t.Pitch() == d.width * 4)
            return t.Texels().data();
        mUpload.resize(std::size_t(d.width) * d.height);
        for (std::uint32_t y = 0; y < d.height; ++y)
            ExpandRow(d.format, t.Texels().data() + std::size_t(y) * t.Pitch(), d.width,
                      mUpload.data() + std::size_t(y) * d.width);
        return mUpload.data();
    }

    void ReleaseTextureObjects(TextureBase& base) override { DeleteObjects(static_cast<GlTexture&>(base)); }

public:
    void DeleteObjects(GlTexture& t) {
        if (!mContext)
            return;
        MakeCurrent();
        if (t.mFbo)
            glDeleteFramebuffers(1, &t.mFbo);
        if (t.mName) {
            glDeleteTextures(1, &t.mName);
            mFreedSinceTrim += std::size_t(t.Desc().width) * t.Desc().height * 4;
        }
        if (mBoundName == t.mName)
            mBoundName = 0;
        t.mFbo = 0;
        t.mName = 0;
    }

protected:
    void SubmitBatch(const BatchState& s, const TextureBase* texture, const PipelineVertex* vertices,
                     std::size_t count) override {
        MakeCurrent();
        if (s.alphaBlend) {
            glEnable(GL_BLEND);
            glBlendFunc(BlendFactor(s.srcBlend), BlendFactor(s.destBlend));
        } else {
            glDisable(GL_BLEND);
        }
        if (s.cullMode == cull::None || s.lines) {
            glDisable(GL_CULL_FACE);
        } else {
            // Rows are stored top-first, so the runtime's clockwise is counter-clockwise here; the
            // window's rows go bottom-first, which turns it back.
            glEnable(GL_CULL_FACE);
            glFrontFace(DrawsUpsideDown() ? GL_CW : GL_CCW);
            glCullFace(s.cullMode == cull::Ccw ? GL_BACK : GL_FRONT);
        }
        if (s.zEnable) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(DepthFunc(s.zFunc));
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        if (s.zWrite != mLastState.zWrite)
            glDepthMask(s.zWrite ? GL_TRUE : GL_FALSE);
        auto* t = const_cast<GlTexture*>(static_cast<const GlTexture*>(texture));
        const bool usable = t && t->mName && t != mTargetTexture;
        const FragmentKey key{usable ? 1 : 0,
                              {int(s.colorOp), int(s.colorArg1), int(s.colorArg2)},
                              {int(s.alphaOp), int(s.alphaArg1), int(s.alphaArg2)},
                              s.alphaTest ? int(s.alphaFunc) : int(cmp::Always)};
        if (!UseProgram(key))
            (void)UseProgram(PlainKey(usable));
        const std::uint32_t f = s.textureFactor;
        glUniform4f(mProgram->factor, float((f >> 16) & 255) / 255.0f, float((f >> 8) & 255) / 255.0f,
                    float(f & 255) / 255.0f, float(f >> 24) / 255.0f);
        glUniform1f(mProgram->alphaRef, float(s.alphaRef & 255));
        const float flipY = DrawsUpsideDown() ? -1.0f : 1.0f;
        if (mProgram->flipYSet != flipY) {
            glUniform1f(mProgram->flipY, flipY);
            mProgram->flipYSet = flipY;
        }
        if (usable) {
            glActiveTexture(GL_TEXTURE0);
            if (t->mStale)
                UploadTexture(*t);
            if (mBoundName != t->mName) {
                glBindTexture(GL_TEXTURE_2D, t->mName);
                mBoundName = t->mName;
            }
            if (t->mMag != s.magFilter || t->mMin != s.minFilter || t->mAddressU != s.addressU ||
                t->mAddressV != s.addressV) {
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                                s.magFilter == filter::Point ? GL_NEAREST : GL_LINEAR);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                                s.minFilter == filter::Point ? GL_NEAREST : GL_LINEAR);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, Wrap(s.addressU));
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, Wrap(s.addressV));
                t->mMag = s.magFilter;
                t->mMin = s.minFilter;
                t->mAddressU = s.addressU;
                t->mAddressV = s.addressV;
            }
        }
        mLastState = s;
        glBindBuffer(GL_ARRAY_BUFFER, mVbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * sizeof(PipelineVertex)), vertices, GL_STREAM_DRAW);
        glDrawArrays(s.lines ? GL_LINES : GL_TRIANGLES, 0, GLsizei(count));
    }

private:
    // The driver keeps each texture's storage in a heap block of its own (a character sheet is 3 MB),
    // and so do our texel copies until they are dropped. Once the first such block is freed, glibc
    // serves all later ones from the heap, whose holes it gives back to the system only when asked:
    // a game of changing scenes would otherwise keep tens of megabytes it no longer uses. Asking
    // after every few megabytes freed, at the end of a frame or as texel copies are dropped, costs a
    // heap walk now and then.
    void GiveBackFreedMemory() {
        if (mFreedSinceTrim < kTrimAfterBytes)
            return;
        mFreedSinceTrim = 0;
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }

    // The window's framebuffer serves as the back buffer when it has the back buffer's size, a depth
    // buffer if one is asked for, alpha if the format keeps it, and keeps its picture over a swap (the
    // runtime's copy swap leaves the back buffer as it was; a swap that trades buffers would not). The
    // swap is tried once with a colour no picture starts with. Only a software rasteriser is trusted with
    // it: there the copy into the window costs a frame's worth of CPU, and its swap copies; a GPU driver
    // copies for next to nothing and may trade buffers once the window is shown or made full screen.
    bool WindowCanHoldTheBackBuffer() {
        if (!IsSoftwareRasteriser())
            return false;
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(mWindow, &dw, &dh);
        if (dw != int(mParams.backBufferWidth) || dh != int(mParams.backBufferHeight))
            return false;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        const GLenum buffer = WindowBuffer();
        GLint depth = 0, alpha = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depth);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, buffer, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
        const bool ok = glGetError() == GL_NO_ERROR && (depth > 0 || !mParams.enableAutoDepthStencil) &&
                        (alpha >= 8 || IsOpaqueFormat(mParams.backBufferFormat));
        if (!ok)
            return false;
        glClearColor(1.0f / 255, 2.0f / 255, 3.0f / 255, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(mWindow);
        std::uint32_t pixel = 0;
        glReadPixels(0, 0, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, &pixel);
        glClearColor(0, 0, 0, 0);
        return (pixel & 0x00FFFFFFu) == 0x010203u;
    }

    static bool IsSoftwareRasteriser() {
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        if (renderer == nullptr)
            return false;
        const std::string_view name(renderer);
        return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
    }

    GLenum WindowBuffer() const {
        GLint buffer = GL_BACK;
        glGetIntegerv(GL_DRAW_BUFFER, &buffer);
        return buffer == GL_FRONT || buffer == GL_FRONT_LEFT ? GL_FRONT_LEFT : GL_BACK_LEFT;
    }

    // The window changed size: the picture moves into our own framebuffer (top row first) for Present
    // to scale, and stays there. Depth buffers of different formats cannot be copied; a frame clears
    // its own.
    void LeaveTheWindow() {
        const GLint w = GLint(mParams.backBufferWidth), h = GLint(mParams.backBufferHeight);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, mFbo);
        glBlitFramebuffer(0, 0, w, h, 0, h, w, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        mInWindow = false;
        BindTarget();
    }

    // The top-left w x h of our own framebuffer, written there top row first, into the window.
    void CopyOwnToWindow(GLint w, GLint h) {
        const GLint bh = GLint(mParams.backBufferHeight);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, mFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, w, h, 0, bh, w, bh - h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        BindTarget();
    }

    GLuint BackBufferFbo() const {
        return mInWindow ? 0 : mFbo;
    }

    // Drawing into the window's framebuffer, whose row 0 is the bottom one.
    bool DrawsUpsideDown() const {
        return mInWindow && mTargetTexture == nullptr;
    }

    static void FlipRows(std::uint32_t* px, std::uint32_t w, std::uint32_t h) {
        for (std::uint32_t y = 0; y < h / 2; ++y)
            std::swap_ranges(px + std::size_t(y) * w, px + std::size_t(y + 1) * w, px + std::size_t(h - 1 - y) * w);
    }

    void MakeCurrent() {
        if (mContext && SDL_GL_GetCurrentContext() != mContext)
            SDL_GL_MakeCurrent(mWindow, mContext);
    }

    GLuint TargetFbo(GlTexture& t) {
        if (!t.mFbo) {
            glGenFramebuffers(1, &t.mFbo);
            glBindFramebuffer(GL_FRAMEBUFFER, t.mFbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.mName, 0);
            BindTarget();
        }
        return t.mFbo;
    }

    void BindTarget() {
        MakeCurrent();
        auto* s = static_cast<SurfaceImpl*>(mRenderTarget.get());
        GLuint fbo = BackBufferFbo();
        mTargetTexture = nullptr;
        if (!s->IsBackBuffer()) {
            auto* t = static_cast<GlTexture*>(s->GetTextureBase().get());
            if (t->Owner() == this && t->mName) {
                if (!t->mFbo) {
                    glGenFramebuffers(1, &t->mFbo);
                    glBindFramebuffer(GL_FRAMEBUFFER, t->mFbo);
                    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->mName, 0);
                }
                fbo = t->mFbo;
                mTargetTexture = t;
            } else {
                // The target texture went away: draw into the back buffer again.
                mRenderTarget = mBackBuffer;
                SetTargetSize(mParams.backBufferWidth, mParams.backBufferHeight);
            }
        }
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(0, 0, GLsizei(mRenderTarget->Desc().width), GLsizei(mRenderTarget->Desc().height));
    }

    // Makes the program of the state current, building it the first time. False (logged once per state)
    // when the driver cannot build it; the program in use stays.
    bool UseProgram(const FragmentKey& key) {
        if (mProgram && key == mProgramKey)
            return true;
        auto found = mPrograms.find(key);
        if (found == mPrograms.end())
            found = mPrograms.emplace(key, BuildProgram(key)).first;
        if (!found->second.name)
            return false;
        glUseProgram(found->second.name);
        mProgram = &found->second;
        mProgramKey = key;
        return true;
    }

    FragmentProgram BuildProgram(const FragmentKey& key) {
        FragmentProgram program;
        const std::string source = FragmentSource(key);
        const GLuint fs = Compile(GL_FRAGMENT_SHADER, source.c_str());
        if (!fs)
            return program;
        const GLuint name = glCreateProgram();
        glAttachShader(name, mVertexShader);
        glAttachShader(name, fs);
        glLinkProgram(name);
        glDetachShader(name, mVertexShader);
        glDeleteShader(fs);
        GLint linked = 0;
        glGetProgramiv(name, GL_LINK_STATUS, &linked);
        if (!linked) {
            std::fprintf(stderr, "gfx: a fragment program cannot be linked\n");
            glDeleteProgram(name);
            return program;
        }
        glUseProgram(name);
        glUniform1i(glGetUniformLocation(name, "uTex"), 0);
        program.flipY = glGetUniformLocation(name, "uFlipY");
        glUniform1f(program.flipY, program.flipYSet);
        program.name = name;
        program.factor = glGetUniformLocation(name, "uFactor");
        program.alphaRef = glGetUniformLocation(name, "uAlphaRef");
        if (mProgram)
            glUseProgram(mProgram->name);
        return program;
    }

    void ReadFramebuffer(GLuint fbo, std::uint32_t w, std::uint32_t h, std::uint32_t* out) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
        glReadPixels(0, 0, GLsizei(w), GLsizei(h), GL_BGRA, GL_UNSIGNED_BYTE, out);
        BindTarget();
    }

    SDL_Window* mWindow = nullptr;
    bool mOwnWindow = false;
    bool mInWindow = false; // the window's framebuffer is the back buffer
    SDL_GLContext mContext = nullptr;
    GLuint mVertexShader = 0, mVao = 0, mVbo = 0, mFbo = 0, mColor = 0, mDepth = 0;
    // One program per fragment state met (a game meets a few dozen at most); each is built once.
    std::map<FragmentKey, FragmentProgram> mPrograms;
    FragmentProgram* mProgram = nullptr; // the one in use
    FragmentKey mProgramKey;
    GLuint mBoundName = 0;
    GlTexture* mTargetTexture = nullptr;
    BatchState mLastState;
    PixelStore mUpload; // not zeroed: every word is written before the upload
    static constexpr std::size_t kTrimAfterBytes = 8u << 20;
    static constexpr std::size_t kKeptCopyBytes = 4u << 20;
    std::size_t mFreedSinceTrim = 0;
};

GlTexture::~GlTexture() {
    if (Owner())
        static_cast<GlDevice*>(Owner())->DeleteObjects(*this);
}

bool gVideoStarted = false;

} // namespace

// The video subsystem and the GL driver it loads stay for the rest of the program once started:
// the adapter is loaded and unloaded around the start-up dialog, and reloading the driver each
// time gains nothing.
bool GlStartVideo() {
    if (gVideoStarted)
        return true;
    KeepSoftwareRasteriserOnOneThread();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "gfx: cannot start the video subsystem: %s\n", SDL_GetError());
        return false;
    }
    // One load of our own keeps the driver in memory when windows come and go.
    if (SDL_GL_LoadLibrary(nullptr) != 0)
        std::fprintf(stderr, "gfx: cannot load the OpenGL library: %s\n", SDL_GetError());
    gVideoStarted = true;
    return true;
}

void GlStopVideo() {}

bool GlDesktopSize(std::uint32_t& width, std::uint32_t& height) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0)
        return false;
    width = std::uint32_t(mode.w);
    height = std::uint32_t(mode.h);
    return true;
}

Result CreateGlDevice(void* window, const PresentParameters& params, const CreationParameters& creation,
                      const Caps& caps, Format displayFormat, std::unique_ptr<Device>& out) {
    auto device = std::make_unique<GlDevice>(params, creation, caps, displayFormat);
    const Result r = device->Init(window);
    if (r != Result::Ok)
        return r;
    out = std::move(device);
    return Result::Ok;
}

} // namespace platform::gfx
