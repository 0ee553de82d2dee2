/*
 * Loads DGF pictures into textures and shares them by lower-cased file name. Load runs LoadPicture
 * under WithRelief, while Restore calls LoadPicture directly so that no memory pressure handler
 * runs. LoadPicture reuses a cached record whose texture is not lost. Otherwise it reads the file,
 * decodes it, creates the texture, writes the pixels and stores a new record in the cache. Release
 * drops this object's record and, when only the cache still refers to it, frees the texture and
 * erases the entry.
 */
#include "engine/graphics/TovTextuerImage.h"

#include "engine/file/TovFileName.h"
#include "engine/file/TovFileRead.h"
#include "engine/graphics/TovDGFReader.h"
#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/log/TovLog.h"

namespace gfx = platform::gfx;

namespace {

// Keyed by LowerName; each value adds one to its record's reference count, which Release relies
// on.
std::map<std::string, smart_ptr<TovTextuerImage::TEXTUER_DATA>>& ImageCache() {
    static std::map<std::string, smart_ptr<TovTextuerImage::TEXTUER_DATA>> cache;
    return cache;
}

} // namespace

TovTextuerImage::~TovTextuerImage() {
    Release();
}

const std::map<std::string, smart_ptr<TovTextuerImage::TEXTUER_DATA>>& TovTextuerImage::Cache() {
    return ImageCache();
}

std::string TovTextuerImage::LowerName(const char* name) {
    return TovFileName::ToLower(name ? name : "");
}

int TovTextuerImage::Load(const char* name) {
    // A copy: a name of our own is cleared by the first try.
    const std::string given = name ? name : "";
    // The lambda holds given by reference, and the copy outlives both tries that WithRelief may
    // make.
    return WithRelief([this, &given] { return LoadPicture(given.c_str()); });
}

int TovTextuerImage::LoadPicture(const char* name) {
    // A copy: Restore passes our own name, which is cleared below.
    const std::string given = name ? name : "";
    const char* shown = given.c_str();
    Release();
    const std::string lower = LowerName(shown);
    // A failed load forgets the old name too, so a later restore cannot bring the old picture back.
    mName.clear();

    auto& cache = ImageCache();
    // A record whose texture was lost is not reused; the load below replaces it in the cache at
    // the end.
    if (auto found = cache.find(lower);
        found != cache.end() && found->second && found->second->texture && !found->second->texture->IsLost()) {
        mData = found->second;
        SetTexture(mData->texture);
        mWidth = mData->width;
        mHeight = mData->height;
        // The name is kept lower-cased, so Restore reads the file under that spelling.
        mName = lower;
        mLoaded = true;
        return kOk;
    }

    TovFileRead file;
    if (file.Load(shown) != TovFileRead::kOk) {
        // Shift-JIS: " %s ファイルの読み込み失敗"
        TovLog::Printf(" %s \x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x93\xc7\x82\xdd\x8d\x9e\x82\xdd\x8e\xb8\x94\x73",
                       shown);
        return kReadFailed;
    }
    TovDGFReader reader;
    if (const int r = reader.Decode(file.GetData(), file.GetSize()); r != TovDGFReader::kOk) {
        // Shift-JIS: " %s DGF形式のファイルじゃない"
        TovLog::Printf(
            " %s DGF\x8c\x60\x8e\xae\x82\xcc\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xb6\x82\xe1\x82\xc8\x82\xa2", shown);
        TovLog::Printf("%s: DGF refused (%s)", shown,
                       r == TovDGFReader::kBadSignature ? "no DGF signature"
                       : r == TovDGFReader::kBadHeader  ? "bad size or depth in the header"
                                                        : "damaged or short picture data");
        return kNotDgf;
    }
    const TovGraphicsDevice& device = TovGraphicsDevice::Get();
    const int bits = int(reader.BitsPerPixel());
    // 24-bit pictures get the opaque format; 8-bit and 32-bit ones get the alpha format, or
    // A4R4G4B4 when forced.
    const Format format = bits == 24         ? device.OpaqueTextureFormat()
                          : mForce16BitAlpha ? Format::A4R4G4B4
                                             : device.AlphaTextureFormat();
    const int width = int(reader.Width()), height = int(reader.Height());
    // A refusal for want of memory is left in RanOutOfMemory for WithRelief or RestoreAll to act
    // on.
    if (CreateTextuer(width, height, format, false) != 0)
        return kCreateFailed;
    (void)WritePixels(reader.Pixels(), reader.Palette(), width, height,
                      bits == 8    ? Format::P8
                      : bits == 24 ? Format::R8G8B8
                                   : Format::A8R8G8B8);
    // Set again because WritePixels sets the size only when it wrote the picture.
    mWidth = width;
    mHeight = height;

    mName = lower;
    mData = make_smart<TEXTUER_DATA>();
    mData->texture = mTexture;
    mData->width = width;
    mData->height = height;
    cache[lower] = mData; // an entry of this name takes the new record
    mLoaded = true;
    mTexture->PreLoad();
    return kOk;
}

int TovTextuerImage::Restore() {
    // An empty name, after Unload or a failed load, restores nothing and counts as success.
    return mName.empty() ? 0 : LoadPicture(mName.c_str());
}

void TovTextuerImage::Release() {
    // Without a loaded picture the cache is not touched, so a second Release does nothing.
    if (!mLoaded)
        return;
    // Dropped before the lookup so that this object's own reference is not counted: a count of one
    // means only the cache holds the record.
    mData = nullptr;
    auto& cache = ImageCache();
    if (auto found = cache.find(mName); found != cache.end() && found->second.RefCount() <= 1) {
        // The record's texture is dropped as well as the entry being erased.
        if (found->second)
            found->second->texture.reset();
        cache.erase(found);
    }
    mLoaded = false;
    SetTexture(nullptr);
}

void TovTextuerImage::Unload() {
    Release();
    mName.clear();
}
