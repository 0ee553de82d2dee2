#pragma once
// A sound decoded whole into one buffer: effects and voices. Plays once or looping from its start.
// Owner thread only.

#include "engine/sound/TovSoundBufferBase.h"

class TovSoundBuffer : public TovSoundBufferBase {
public:
    enum Result : int {
        kOk = 0,
        kOpenFailed = 1,   // missing file, no factory, or a file of a known kind that does not decode
        kBufferFailed = 2, // the device refused the buffer (or there is no sound at all)
    };
    // Largest sound decoded whole when its size is not known in advance.
    static constexpr unsigned kMaxDecodedBytes = 64u << 20;

    TovSoundBuffer() = default;
    ~TovSoundBuffer() override;

    // Decodes the file into a new buffer. A file that no decoder knows becomes eight seconds of silence.
    [[nodiscard]] int Load(const char* fileName) override;
    void Release() override;
    // From the start, looping when GetLoop().
    void Play() override;
    void Restart() override;
    void Stop() override;
    bool IsPlaying() const override;

    unsigned GetSize() const { return mSize; }

    // The line " TovSoundBuffer::Load() %s ファイルオープンに失敗" (streams log it too).
    static void LogOpenFailure(const char* fileName);

private:
    unsigned mSize = 0;
};
