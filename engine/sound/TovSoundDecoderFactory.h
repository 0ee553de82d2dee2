#pragma once
// Finds the decoder for a sound file among registered prototypes (asked in bytewise key order, so "OGG"
// before "WAVE"), with the silent TovNULLDecoder as the last resort. Registration happens at start-up;
// afterwards CreateDecoder only reads the prototypes and may be called from the main thread and the music
// worker at once.

#include "engine/core/smart_ptr.h"
#include "engine/sound/TovSoundDecoder.h"

#include <map>
#include <string>

class TovSoundDecoderFactory {
public:
    enum Result : int {
        kOk = 0,
        kNoDecoder = 1, // `out` holds a TovNULLDecoder
    };

    // The program's factory; empty until the game root (or a test) installs one.
    static smart_ptr<TovSoundDecoderFactory>& Global();

    // map[key] = prototype; a key registered again replaces its prototype.
    void Register(const smart_ptr<TovSoundDecoder>& prototype, const std::string& key);
    // Releases `out`, then gives it a clone of the first prototype whose Probe accepts the file (kOk),
    // else a TovNULLDecoder with the log line "filename %s デコーダーの検索に失敗" (kNoDecoder).
    int CreateDecoder(const char* fileName, smart_ptr<TovSoundDecoder>& out) const;
    std::size_t GetCount() const { return mPrototypes.size(); }

private:
    std::map<std::string, smart_ptr<TovSoundDecoder>> mPrototypes;
};
