/*
 * Gives each sound file a decoder by asking the registered prototypes' Probe in map key order and
 * cloning the first one that returns 0. Global holds one shared factory. When no prototype claims
 * the file, it logs the failure and hands out a TovNULLDecoder instead.
 */
#include "engine/sound/TovSoundDecoderFactory.h"

#include "engine/log/TovLog.h"
#include "engine/sound/TovNULLDecoder.h"

smart_ptr<TovSoundDecoderFactory>& TovSoundDecoderFactory::Global() {
    static smart_ptr<TovSoundDecoderFactory> instance;
    return instance;
}

void TovSoundDecoderFactory::Register(const smart_ptr<TovSoundDecoder>& prototype, const std::string& key) {
    mPrototypes[key] = prototype;
}

int TovSoundDecoderFactory::CreateDecoder(const char* fileName, smart_ptr<TovSoundDecoder>& out) const {
    out = nullptr;
    if (fileName != nullptr) {
        for (const auto& [key, prototype] : mPrototypes) {
            // Null prototypes are skipped, and any non-zero Probe result means the file is not
            // claimed.
            if (!prototype || prototype->Probe(fileName) != 0)
                continue;
            if (TovSoundDecoder* decoder = prototype->Clone()) {
                out.Reset(decoder);
                return kOk;
            }
            // If a prototype claims the file but its Clone returns null, the search stops and
            // later prototypes are not asked. The caller gets the null decoder.
            break;
        }
    }
    // "filename %s" + "decoder search failed", in the game's Shift-JIS.
    TovLog::Printf("filename %s "
                   "\x83\x66\x83\x52\x81\x5B\x83\x5F\x81\x5B\x82\xCC\x8C\x9F\x8D\xF5\x82\xC9\x8E\xB8\x94\x73",
                   fileName != nullptr ? fileName : "(null)");
    out.Reset(new TovNULLDecoder());
    return kNoDecoder;
}
