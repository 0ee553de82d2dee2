/*
 * Wraps one platform::audio::Device. Create releases any earlier output and rebuilds the driver
 * list. It then opens the output at Priority level with the asked format and retries at Normal
 * level if that is refused. Finally it notes the active driver's real rate and channels and starts
 * a looping silent buffer. Instance returns the installed device or a function-local built-in one,
 * and Install swaps that pointer atomically. Only the buffer set has a mutex; the driver list,
 * level and format flag are plain fields changed by Create and Release.
 */
#include "engine/sound/TovSoundDevice.h"

#include "engine/log/TovLog.h"

#include <cstdio>
#include <cstring>

namespace {

// Null means Instance falls back to the built-in device.
std::atomic<TovSoundDevice*> gInstalled{nullptr};

TovSoundDevice& BuiltIn() {
    // Built on first use and destroyed at program exit, where its destructor runs Release.
    static TovSoundDevice device;
    return device;
}

} // namespace

TovSoundDevice::~TovSoundDevice() {
    Release();
}

TovSoundDevice& TovSoundDevice::Instance() {
    TovSoundDevice* installed = gInstalled.load();
    return installed != nullptr ? *installed : BuiltIn();
}

TovSoundDevice* TovSoundDevice::Install(TovSoundDevice* device) {
    // Returns the previous pointer, which is null while the built-in device was in use.
    return gInstalled.exchange(device);
}

void TovSoundDevice::UseBackend(platform::audio::Backend backend, const platform::audio::PumpedFaults& faults) {
    mBackend = backend;
    mFaults = faults;
}

void TovSoundDevice::EnumerateDrivers() {
    mDrivers.clear();
    std::vector<std::string> names;
    // The pumped mixer reports a single driver named "pumped". Other backends report the
    // platform's driver list.
    if (mBackend == platform::audio::Backend::Pumped)
        names.emplace_back("pumped");
    else
        names = platform::audio::Device::ListDrivers();
    for (std::size_t i = 0; i < names.size(); ++i) {
        Driver driver;
        // A running number from 1 stands in for the identifier. For example, the third name gets
        // guid[0] = 3, and the other 15 bytes stay zero.
        driver.guid[0] = static_cast<unsigned char>(i + 1); // drivers have no GUID here: a running number
        driver.module = names[i];
        driver.description = "available";
        mDrivers.push_back(driver);
    }
}

int TovSoundDevice::Create(void* /*window*/, int channels, int samplesPerSecond, int bitsPerSample) {
    // Closing first lets Create be called again: the earlier silent buffer and output go before
    // the new ones open.
    Release();
    EnumerateDrivers();
    platform::audio::OpenRequest request;
    request.backend = mBackend;
    request.faults = mFaults;
    request.level = platform::audio::Level::Priority;
    // Zero or negative arguments are passed as 0 instead of being cast. For example, -1 channels
    // cast to unsigned would become 4294967295.
    request.format = platform::audio::MakePcmFormat(channels > 0 ? static_cast<unsigned>(channels) : 0,
                                                    samplesPerSecond > 0 ? static_cast<unsigned>(samplesPerSecond) : 0,
                                                    bitsPerSample > 0 ? static_cast<unsigned>(bitsPerSample) : 0);
    platform::audio::Result result = mAudio.Open(request);
    // A missing audio subsystem ends Create without a retry. Every other failure falls through to
    // the Normal-level attempt.
    if (result == platform::audio::Result::NoDriver) {
        TovLog::Write("TovSoundDevice: the audio subsystem cannot be started");
        return kNoLibrary;
    }
    if (result == platform::audio::Result::Ok) {
        mPrimaryFormat = true;
        mCooperativeLevel = kLevelPriority;
    } else {
        // The exact format was refused: take the device's own.
        TovLog::Printf("TovSoundDevice: %d Hz %d-bit %d channels refused; using the device's own format",
                       samplesPerSecond, bitsPerSample, channels);
        // The same request is sent again with only the level lowered.
        request.level = platform::audio::Level::Normal;
        result = mAudio.Open(request);
        if (result == platform::audio::Result::NoDriver) {
            TovLog::Write("TovSoundDevice: the audio subsystem cannot be started");
            return kNoLibrary;
        }
        if (result != platform::audio::Result::Ok) {
            TovLog::Write("TovSoundDevice: no sound output could be opened");
            return kCreateFailed;
        }
        mPrimaryFormat = false;
        mCooperativeLevel = kLevelNormal;
    }
    // The driver in use describes the output it got.
    const std::string active = mAudio.GetDriverName();
    char format[96];
    // The rate and channels come from the opened output, while "16-bit" is fixed text. A typical
    // result is "in use: 48000 Hz, 2 channels, 16-bit".
    std::snprintf(format, sizeof format, "in use: %u Hz, %u channels, 16-bit", mAudio.GetOutputRate(),
                  mAudio.GetOutputChannels());
    bool listed = false;
    // Every listed driver with the active name gets the description, not just the first one.
    for (auto& driver : mDrivers)
        if (driver.module == active) {
            driver.description = format;
            listed = true;
        }
    if (!listed) {
        // The silent output that stands in for a missing sound card is no SDL driver: it is added here.
        Driver driver;
        // The added driver continues the running numbers. With three drivers listed it gets
        // guid[0] = 4.
        driver.guid[0] = static_cast<unsigned char>(mDrivers.size() + 1);
        driver.module = active;
        driver.description = format;
        mDrivers.push_back(driver);
    }
    // A failed silent loop is only logged: Create still reports kOk.
    if (!StartSilentLoop())
        TovLog::Write("TovSoundDevice: the silent loop cannot be started");
    return kOk;
}

bool TovSoundDevice::StartSilentLoop() {
    // 44100 frames × 2 channels × 2 bytes = 176400 bytes.
    constexpr std::uint32_t kBytes = 176400; // one second of 44.1 kHz 16-bit stereo
    // Any earlier silent buffer is freed before the new one is made.
    mSilentBuffer.reset();
    std::unique_ptr<platform::audio::Buffer> buffer;
    const platform::audio::BufferDesc desc{platform::audio::kBufferStatic, kBytes,
                                           platform::audio::MakePcmFormat(2, 44100, 16)};
    if (mAudio.CreateBuffer(desc, buffer) != platform::audio::Result::Ok)
        return false;
    void* p1 = nullptr;
    void* p2 = nullptr;
    std::uint32_t n1 = 0, n2 = 0;
    if (buffer->Lock(0, 0, &p1, &n1, &p2, &n2, platform::audio::kLockEntireBuffer) != platform::audio::Result::Ok)
        return false;
    std::memset(p1, 0, n1);
    if (buffer->Unlock(p1, n1, p2, n2) != platform::audio::Result::Ok)
        return false;
    (void)buffer->SetCurrentPosition(0);
    buffer->Play(platform::audio::kPlayLooping);
    // The buffer is stored only after it plays. On each earlier failure the local pointer frees it
    // and mSilentBuffer stays empty.
    mSilentBuffer = std::move(buffer);
    return true;
}

void TovSoundDevice::Release() {
    // The silent buffer made from mAudio is stopped and freed before the output it plays on is
    // closed.
    if (mSilentBuffer) {
        mSilentBuffer->Stop();
        mSilentBuffer.reset();
    }
    mAudio.Close();
    mPrimaryFormat = false;
    mCooperativeLevel = kLevelNone;
}

void TovSoundDevice::AppendCapsInfo(std::string& out) const {
    // Lines end in "\r\n" to match the rest of the system-information text.
    out += "Sound Caps------------------------------------------------------------------\r\n";
    out += "Driver\r\n";
    for (const auto& driver : mDrivers) {
        out += '\t';
        out += driver.module;
        out += '\t';
        out += driver.description;
        out += "\r\n";
    }
    out += "SampleRate\r\n";
    char line[64];
    // The range printed is the audio layer's constants, not a value read from the opened device.
    std::snprintf(line, sizeof line, "\tmin %d max %d\r\n", static_cast<int>(platform::audio::kMinFrequency),
                  static_cast<int>(platform::audio::kMaxFrequency));
    out += line;
}

void TovSoundDevice::AddBuffer(TovSoundBufferBase* buffer) {
    // Being a set, a buffer added twice is held once, and removing a buffer that is not there does
    // nothing.
    std::lock_guard lock(mBuffersLock);
    mSoundBuffers.insert(buffer);
}

void TovSoundDevice::RemoveBuffer(TovSoundBufferBase* buffer) {
    std::lock_guard lock(mBuffersLock);
    mSoundBuffers.erase(buffer);
}

std::size_t TovSoundDevice::GetBufferCount() const {
    std::lock_guard lock(mBuffersLock);
    return mSoundBuffers.size();
}
