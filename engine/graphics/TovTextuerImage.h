#pragma once
// A picture loaded from a DGF file. Pictures are shared by their lower-cased file name through a
// global cache holding one reference; the last holder's release frees the texture and the entry.
// Main thread only; neither the texture set nor the cache is locked.

#include "engine/core/smart_ptr.h"
#include "engine/graphics/TovTextuer.h"

#include <map>
#include <string>

class TovTextuerImage : public TovTextuer {
public:
    struct TEXTUER_DATA {
        platform::gfx::TexturePtr texture;
        int width = 0;
        int height = 0;
    };
    enum Result : int { kOk = 0, kReadFailed = 1, kNotDgf = 2, kCreateFailed = 3 };

    TovTextuerImage() = default;
    ~TovTextuerImage() override;

    // A texture refused for want of memory is tried again after the memory pressure handlers ran: the
    // pictures of a shared sheet, which a handler may free, are restored, never loaded.
    [[nodiscard]] int Load(const char* name);
    // Loads the remembered name again, letting nothing go: this picture may be one a handler frees.
    [[nodiscard]] int Restore() override;
    void Release() override;
    // Release, then forgets the name so that Restore does nothing.
    void Unload();

    void SetForce16BitAlpha(bool force) { mForce16BitAlpha = force; }
    bool IsLoaded() const { return mLoaded; }
    const std::string& GetName() const { return mName; }

    // Lower-cases ASCII letters; a Shift-JIS lead byte and its trail byte stay as they are.
    static std::string LowerName(const char* name);
    static const std::map<std::string, smart_ptr<TEXTUER_DATA>>& Cache();

private:
    int LoadPicture(const char* name);

    std::string mName;
    bool mLoaded = false;
    bool mForce16BitAlpha = false;
    smart_ptr<TEXTUER_DATA> mData;
};
