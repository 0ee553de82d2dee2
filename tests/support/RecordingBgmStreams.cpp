/*
 * A fake music track and its factory: every stream call becomes one line in the factory's shared
 * list, most suffixed with the track name, or "?" before any successful load. Loads of names
 * starting with "missing" fail and leave the stream as it was. The lock in the factory guards the
 * list, since streams created on other threads record into it.
 */
#include "tests/support/RecordingBgmStreams.h"

RecordingBgmStream::~RecordingBgmStream() {
    Record("drop");
}

void RecordingBgmStream::Record(const std::string& line) {
    mFactory.Record(line + " " + (mName.empty() ? "?" : mName));
}

int RecordingBgmStream::Load(const std::string& name) {
    mFactory.Record("load " + name);
    // The load line is recorded before this check, so failed loads also appear in GetCalls;
    // GetLoaded filters them back out by the same prefix.
    if (name.rfind("missing", 0) == 0)
        return 1;
    mName = name;
    mPlaying = false;
    mVolume = 100;
    return 0;
}

void RecordingBgmStream::Play() {
    Record("play");
    // Playing only counts once a name has loaded, so Play on a never-loaded stream records "play
    // ?" and stays stopped.
    mPlaying = !mName.empty();
}

void RecordingBgmStream::Stop() {
    Record("stop");
    mPlaying = false;
}

void RecordingBgmStream::SetLoop(bool loop) {
    mFactory.Record(std::string("loop ") + (loop ? "1" : "0"));
    mLoop = loop;
}

void RecordingBgmStream::SetVolume(int percent) {
    Record("volume");
    mVolume = percent;
}

std::unique_ptr<BgmStream> RecordingBgmStreamFactory::Create() {
    return std::make_unique<RecordingBgmStream>(*this);
}

void RecordingBgmStreamFactory::Record(const std::string& line) {
    std::lock_guard hold(mLock);
    mCalls.push_back(line);
}

std::vector<std::string> RecordingBgmStreamFactory::GetCalls() const {
    std::lock_guard hold(mLock);
    return mCalls;
}

std::vector<std::string> RecordingBgmStreamFactory::GetLoaded() const {
    std::vector<std::string> loaded;
    std::lock_guard hold(mLock);
    for (std::size_t i = 0; i < mCalls.size(); ++i) {
        const std::string& call = mCalls[i];
        // Skips exactly the lines of loads that Load refused, so "load missing_a" is dropped and
        // "load a" yields "a".
        if (call.rfind("load ", 0) == 0 && call.compare(5, 7, "missing") != 0)
            loaded.push_back(call.substr(5));
    }
    return loaded;
}

void RecordingBgmStreamFactory::ClearCalls() {
    std::lock_guard hold(mLock);
    mCalls.clear();
}

std::string DescribeRecordedTrack(const BgmStream* stream) {
    const auto* recorded = dynamic_cast<const RecordingBgmStream*>(stream);
    if (recorded == nullptr)
        return "-";
    // A loaded, stopped track at volume 80 named "a" reads "a:80s"; the same track playing reads
    // "a:80".
    return recorded->GetName() + ":" + std::to_string(recorded->GetVolume()) + (recorded->IsPlaying() ? "" : "s");
}
