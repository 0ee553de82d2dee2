#pragma once
// Base of every texture object: holds one device texture and the size of the picture in it, writes
// pictures into it through the pixel converters, and belongs to the global texture set that is
// released and restored around a device re-creation. Main thread only; the set has no lock.

#include "platform/gfx/Device.h"

#include <functional>
#include <set>

class TovTextuer {
public:
    using Format = platform::gfx::Format;

    TovTextuer();
    virtual ~TovTextuer();
    TovTextuer(const TovTextuer&) = delete;
    TovTextuer& operator=(const TovTextuer&) = delete;

    // Re-creates the texture after a device re-creation; 0 ok.
    [[nodiscard]] virtual int Restore() = 0;
    // Drops the texture.
    virtual void Release() = 0;

    // Release, then a one-level texture of exactly width x height on the current device. 0 ok, 1 failed
    // (logged; RanOutOfMemory tells why). Nothing is let go here: a memory pressure handler may free the
    // very texture being made, so only a caller that knows no handler can free it relieves and tries
    // again (WithRelief, RestoreAll). The width and height members are not changed.
    [[nodiscard]] int CreateTextuer(int width, int height, Format format, bool renderTarget);
    // True when the last CreateTextuer was refused for want of memory (since the current restore or
    // WithRelief began: a failure before any creation leaves it false).
    bool RanOutOfMemory() const { return mOutOfMemory; }
    // Takes texture as is; null drops the held one.
    void SetTexture(platform::gfx::TexturePtr texture);
    // Writes a picture into level 0 converted to the texture's format and sets width and height.
    // sourceFormat R8G8B8: 24-bit pixels; A8R8G8B8: 32-bit; P8: 8-bit indices into palette (256 x
    // B, G, R, A). Any other source, or a pairing with no converter, writes nothing and returns 0;
    // a picture larger than the texture, missing data or a failed lock writes nothing and returns 1.
    [[nodiscard]] int WritePixels(const unsigned char* pixels, const unsigned char* palette, int width, int height,
                                  Format sourceFormat);

    static void ReleaseAll();
    // Restores every texture; 1 when any failed (each failure is logged), else 0. A texture refused for
    // want of memory is tried once more when a memory pressure handler let anything go (a handler may
    // free textures not yet restored, or the one refused: those are passed over).
    [[nodiscard]] static int RestoreAll();
    static const std::set<TovTextuer*>& All();
    // A handler lets go of what it keeps only for speed and says whether it let anything go. Returns
    // the handler's number for its removal.
    static int AddMemoryPressureHandler(std::function<bool()> handler);
    static void RemoveMemoryPressureHandler(int number);
    // Calls every handler; true when any let something go.
    static bool RelieveMemoryPressure();

    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }
    const platform::gfx::TexturePtr& GetTexture() const { return mTexture; }
    const platform::gfx::SurfaceDesc& GetDesc() const { return mDesc; }

protected:
    // Runs attempt (0 ok); when it failed for want of memory and a memory pressure handler let anything
    // go, runs it once more. Only for a texture no handler can free: one its owner is making, not one
    // restored for a shared sheet.
    template <class Attempt> int WithRelief(Attempt attempt) {
        mOutOfMemory = false;
        const int result = attempt();
        if (result == 0 || !mOutOfMemory || !RelieveMemoryPressure())
            return result;
        return attempt();
    }

    int mWidth = 0;
    int mHeight = 0;
    platform::gfx::TexturePtr mTexture;
    platform::gfx::SurfaceDesc mDesc{};

private:
    bool mOutOfMemory = false;
};
