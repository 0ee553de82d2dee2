// Choosing and running the decoders: the outcome table for good, unknown, missing and damaged files, the
// WAVE chunk walk, and the Ogg decoder against a whole decode through vorbisfile.
#include "tests/support/SoundFixture.h"

#include "engine/sound/TovNULLDecoder.h"
#include "engine/sound/TovOggVorbisDecoder.h"
#include "engine/sound/TovSoundBuffer.h"
#include "engine/sound/TovSoundBufferStream.h"
#include "engine/sound/TovSoundDecoderFactory.h"
#include "engine/sound/TovWaveDecoder.h"
#include "tools/lib/SoundWriter.h"

#include <typeinfo>

namespace {

// Bytes expected in the log after the file name when no decoder matches. They are compared byte
// for byte with the log text.
const char kNoDecoderLine[] =
    "\x83\x66\x83\x52\x81\x5B\x83\x5F\x81\x5B\x82\xCC\x8C\x9F\x8D\xF5\x82\xC9\x8E\xB8\x94\x73";
// Bytes expected in the log line that TovSoundBuffer::Load writes when the file cannot be opened,
// compared byte for byte.
const char kOpenFailedLine[] =
    "\x83\x74\x83\x40\x83\x43\x83\x8B\x83\x49\x81\x5B\x83\x76\x83\x93\x82\xC9\x8E\xB8\x94\x73";

// Counts occurrences of what in text. The search resumes one past each hit, so overlapping hits
// count: "aa" occurs twice in "aaa".
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace

// Each case writes its bytes to a fixture and checks four things: the factory's return code, the
// kind of decoder it hands out, TovSoundBuffer::Load and TovSoundBufferStream::Load. The outcome
// columns read 0 for success and 1 for failure.
TEST_F(SoundTest, FactoryAndLoadOutcomes) {
    CreatePumped(22050);
    const auto pcm = Pcm16Bytes(Tones(2205, 2, 22050));
    const auto ogg = EncodeOgg(Tones(4410, 2, 22050), 2, 22050);
    ASSERT_FALSE(ogg.empty());
    // A 600-byte LIST chunk pushes the fmt chunk past the first 512 bytes. The factory still picks
    // the wave decoder, but both loaders fail.
    auto fmtFar = BuildRiffWave(
        {{"LIST", std::vector<std::uint8_t>(600, 'x')}, {"fmt ", WaveFormatBody(2, 22050, 16)}, {"data", pcm}});
    // The junk chunk declares a size of 0xFFFFFFF4. Its body starts at 20, and 20 + 0xFFFFFFF4
    // wraps to 8 in 32 bits, back inside the RIFF header.
    auto wrapping = BuildRiffWave({{"junk", {}, 0xFFFFFFF4}, {"fmt ", WaveFormatBody(2, 22050, 16)}, {"data", pcm}});
    // A fmt body of only four bytes, too short for the fields that follow the format tag.
    auto shortFmt = BuildRiffWave({{"fmt ", {1, 0, 2, 0}}, {"data", pcm}});
    auto noData = BuildRiffWave({{"fmt ", WaveFormatBody(2, 22050, 16)}});
    auto bits24 = BuildRiffWave({{"fmt ", WaveFormatBody(2, 22050, 24)}, {"data", pcm}});
    auto adpcm = BuildRiffWave({{"fmt ", WaveFormatBody(1, 22050, 16, 2)}, {"data", pcm}});
    auto noChannels = BuildRiffWave({{"fmt ", WaveFormatBody(0, 22050, 16)}, {"data", pcm}});
    // The file starts with the Ogg page marker, so the factory hands out the Ogg decoder, but the
    // 0x5A filler after it cannot be decoded.
    std::vector<std::uint8_t> oggGarbage = {'O', 'g', 'g', 'S'};
    oggGarbage.resize(3000, 0x5A);
    const std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
    // A RIFF header that declares 4 bytes, just "WAVE", and holds no chunks at all.
    const std::vector<std::uint8_t> riffOnly = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes; // empty: no file at all
        const char* decoder;             // the kind the factory hands out
        int factory;
        int bufferLoad; // TovSoundBuffer::Load
        int streamLoad; // TovSoundBufferStream::Load
    };
    // The factory fails for unknown text yet both loaders succeed with the silent decoder. A
    // missing file gets the silent decoder too, but both loads fail. Any WAVE or Ogg file that
    // goes wrong keeps its own decoder kind and fails both loads.
    const Case cases[] = {
        {"wave", BuildPcmWave(2, 22050, 16, pcm), "wave", 0, 0, 0},
        {"ogg", ogg, "ogg", 0, 0, 0},
        {"unknown kind plays silence", text, "null", 1, 0, 0},
        {"missing", {}, "null", 1, 1, 1},
        {"fmt beyond 512 bytes", fmtFar, "wave", 0, 1, 1},
        {"chunk size that would wrap", wrapping, "wave", 0, 1, 1},
        {"short fmt", shortFmt, "wave", 0, 1, 1},
        {"no data chunk", noData, "wave", 0, 1, 1},
        {"24-bit", bits24, "wave", 0, 1, 1},
        {"not PCM", adpcm, "wave", 0, 1, 1},
        {"no channels", noChannels, "wave", 0, 1, 1},
        {"header only", riffOnly, "wave", 0, 1, 1},
        {"OggS and garbage", oggGarbage, "ogg", 0, 1, 1},
        {"Ogg cut inside its headers", std::vector<std::uint8_t>(ogg.begin(), ogg.begin() + 200), "ogg", 0, 1, 1},
    };
    int index = 0;
    for (const auto& c : cases) {
        // WriteFixture takes a name relative to mFolder, so the folder and its separator are
        // stripped from the full path.
        const std::string name = FixturePath("case" + std::to_string(index++) + ".snd");
        if (!c.bytes.empty())
            WriteFixture(name.substr(mFolder.size() + 1), c.bytes);
        smart_ptr<TovSoundDecoder> decoder;
        EXPECT_EQ(TovSoundDecoderFactory::Global()->CreateDecoder(name.c_str(), decoder), c.factory) << c.name;
        // In every case here the factory hands out a decoder, even when it reports failure.
        ASSERT_TRUE(decoder) << c.name;
        const char* kind = dynamic_cast<TovWaveDecoder*>(decoder.Get())        ? "wave"
                           : dynamic_cast<TovOggVorbisDecoder*>(decoder.Get()) ? "ogg"
                           : dynamic_cast<TovNULLDecoder*>(decoder.Get())      ? "null"
                                                                               : "?";
        EXPECT_STREQ(kind, c.decoder) << c.name;
        {
            TovSoundBuffer buffer;
            EXPECT_EQ(buffer.Load(name.c_str()), c.bufferLoad) << c.name;
            EXPECT_EQ(buffer.HasBuffer(), c.bufferLoad == 0) << c.name;
            // Nothing plays from a failed load, and nothing breaks.
            buffer.Play();
            EXPECT_EQ(buffer.IsPlaying(), c.bufferLoad == 0) << c.name;
            const auto out = Render(64);
            if (c.bufferLoad != 0) {
                // 64 stereo frames are 128 samples, all zero after a failed load.
                EXPECT_EQ(out, std::vector<std::int16_t>(128, 0)) << c.name;
            }
        }
        {
            TovSoundBufferStream stream;
            EXPECT_EQ(stream.Load(name.c_str()), c.streamLoad) << c.name;
            EXPECT_EQ(stream.IsLoaded(), c.streamLoad == 0) << c.name;
            stream.Play();
            EXPECT_EQ(stream.IsPlaying(), c.streamLoad == 0) << c.name;
            stream.Release();
        }
    }
}

// No device is created here: the factory and the silent decoder work without one.
TEST_F(SoundTest, FactoryLogsOneLineForAFileNoDecoderKnows) {
    const std::string name = WriteFixture("plain.txt", {'t', 'e', 'x', 't', '!', '!', '!', '!', '!', '!', '!', '!'});
    smart_ptr<TovSoundDecoder> decoder;
    EXPECT_EQ(TovSoundDecoderFactory::Global()->CreateDecoder(name.c_str(), decoder),
              TovSoundDecoderFactory::kNoDecoder);
    const std::string log = ReadLog();
    // The line is "filename", the path, then the byte string. The log holds exactly one newline in
    // all, so the factory writes that single line and nothing more.
    EXPECT_EQ(Count(log, "filename " + name + " " + kNoDecoderLine), 1) << log;
    EXPECT_EQ(Count(log, "\n"), 1);
    // The silent decoder: eight seconds of 44.1 kHz 16-bit stereo that never end.
    EXPECT_EQ(decoder->Open(name.c_str()), 0);
    // 1411200 bytes = 8 s × 44100 Hz × 2 channels × 2 bytes.
    EXPECT_EQ(decoder->GetDataSize(), 1411200u);
    std::vector<std::uint8_t> bytes(100, 0xEE);
    // The buffer is prefilled with 0xEE, so the zeros after Read prove the silent decoder wrote
    // all 100 bytes.
    EXPECT_EQ(decoder->Read(bytes.data(), 100), 100);
    EXPECT_EQ(bytes, std::vector<std::uint8_t>(100, 0));
    // The silent decoder opens an existing file of any kind but fails with 1 for a missing path.
    EXPECT_EQ(decoder->Open(FixturePath("nothing.wav").c_str()), 1);
}

TEST_F(SoundTest, MissingFileFailsToLoadWithItsLogLine) {
    CreatePumped(22050);
    const std::string name = FixturePath("absent.wav");
    TovSoundBuffer buffer;
    EXPECT_EQ(buffer.Load(name.c_str()), TovSoundBuffer::kOpenFailed);
    const std::string log = ReadLog();
    EXPECT_EQ(Count(log, " TovSoundBuffer::Load() " + name + " " + kOpenFailedLine), 1) << log;
}

TEST_F(SoundTest, OggIsProbedBeforeWave) {
    const std::string wave = WriteFixture("a.wav", BuildPcmWave(1, 8000, 8, {0x80, 0x80}));
    const std::string ogg = WriteFixture("a.ogg", EncodeOgg(Tones(800, 1, 8000), 1, 8000));
    TovOggVorbisDecoder oggDecoder;
    TovWaveDecoder waveDecoder;
    // Probe returns 0 for a file of its own kind, 2 for a file of another kind and 1 for a missing
    // file.
    EXPECT_EQ(oggDecoder.Probe(wave.c_str()), 2);
    EXPECT_EQ(waveDecoder.Probe(wave.c_str()), 0);
    EXPECT_EQ(oggDecoder.Probe(ogg.c_str()), 0);
    EXPECT_EQ(waveDecoder.Probe(ogg.c_str()), 2);
    EXPECT_EQ(oggDecoder.Probe(FixturePath("none.ogg").c_str()), 1);
    EXPECT_EQ(waveDecoder.Probe(FixturePath("none.wav").c_str()), 1);
}

TEST_F(SoundTest, WaveChunkWalk) {
    const auto pcm = Pcm16Bytes({100, -200, 300, -400});
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        unsigned dataOffset;
        unsigned dataSize;
    };
    // Offsets follow from a 12-byte RIFF header and 8-byte chunk headers. Plain is 12+8+16+8 = 44,
    // LIST first is 12+8+30+8+16+8 = 82, the odd chunk is 12+8+3+8+16+8 = 55, and data first is
    // 12+8 = 20.
    const Case cases[] = {
        {"plain", BuildPcmWave(1, 11025, 16, pcm), 44, 8},
        {"a chunk before fmt",
         BuildRiffWave(
             {{"LIST", std::vector<std::uint8_t>(30, 'l')}, {"fmt ", WaveFormatBody(1, 11025, 16)}, {"data", pcm}}),
         82, 8},
        // No padding byte after an odd chunk: the next header starts at the odd offset.
        {"odd chunk", BuildRiffWave({{"odd ", {1, 2, 3}}, {"fmt ", WaveFormatBody(1, 11025, 16)}, {"data", pcm}}), 55,
         8},
        {"data first is out of reach only when it is long",
         BuildRiffWave({{"data", pcm}, {"fmt ", WaveFormatBody(1, 11025, 16)}}), 20, 8},
        // Chunks after "data" are not sound.
        {"chunk after data", BuildRiffWave({{"fmt ", WaveFormatBody(1, 11025, 16)}, {"data", pcm}, {"tail", {9, 9}}}),
         44, 8},
        // A data chunk that claims more than the file holds is cut to the file.
        {"data claims too much", BuildRiffWave({{"fmt ", WaveFormatBody(1, 11025, 16)}, {"data", pcm, 100000}}), 44, 8},
    };
    int index = 0;
    for (const auto& c : cases) {
        const std::string name = WriteFixture("walk" + std::to_string(index++) + ".wav", c.bytes);
        TovWaveDecoder decoder;
        ASSERT_EQ(decoder.Open(name.c_str()), 0) << c.name;
        EXPECT_EQ(decoder.GetDataOffset(), c.dataOffset) << c.name;
        EXPECT_EQ(decoder.GetDataSize(), c.dataSize) << c.name;
        EXPECT_EQ(decoder.GetChannels(), 1u);
        EXPECT_EQ(decoder.GetSampleRate(), 11025u);
        EXPECT_EQ(decoder.GetBitsPerSample(), 16u);
        std::vector<std::uint8_t> got(64, 0);
        // A request for 64 bytes yields 8, bounded by the data size, even when the chunk declares
        // 100000.
        EXPECT_EQ(decoder.Read(got.data(), 64), 8) << c.name;
        got.resize(8);
        EXPECT_EQ(got, pcm) << c.name;
        // Once the data is used up, Read returns 0 rather than wrapping.
        EXPECT_EQ(decoder.Read(got.data(), 8), 0) << c.name;
        decoder.Rewind();
        // Rewind goes back to the data offset, so the first four bytes come again.
        EXPECT_EQ(decoder.Read(got.data(), 4), 4) << c.name;
        EXPECT_EQ(std::vector<std::uint8_t>(got.begin(), got.begin() + 4),
                  std::vector<std::uint8_t>(pcm.begin(), pcm.begin() + 4));
        decoder.Close();
        // Close clears the data size, and a later Read returns 0.
        EXPECT_EQ(decoder.GetDataSize(), 0u);
        EXPECT_EQ(decoder.Read(got.data(), 4), 0) << "reading a closed decoder gives nothing";
    }
}

TEST_F(SoundTest, OggDecoderMatchesAWholeDecodeAndEndsCleanly) {
    const auto source = Tones(30000, 2, 22050);
    const std::string name = WriteFixture("tone.ogg", EncodeOgg(source, 2, 22050));
    int channels = 0, rate = 0;
    const auto whole = DecodeOggWhole(name, &channels, &rate);
    ASSERT_EQ(channels, 2);
    ASSERT_EQ(rate, 22050);
    ASSERT_EQ(whole.size(), source.size());

    TovOggVorbisDecoder decoder;
    ASSERT_EQ(decoder.Open(name.c_str()), 0);
    EXPECT_EQ(decoder.GetChannels(), 2u);
    EXPECT_EQ(decoder.GetSampleRate(), 22050u);
    EXPECT_EQ(decoder.GetBitsPerSample(), 16u);
    // The Ogg decoder reports a data size of 0, unlike the wave decoder, which reports the data
    // chunk's length.
    EXPECT_EQ(decoder.GetDataSize(), 0u);
    // whole holds interleaved 16-bit samples, so the byte count is 30000 frames × 2 channels × 2
    // bytes = 120000.
    const unsigned total = static_cast<unsigned>(whole.size() * 2);
    // Room for 100 extra samples keeps the request of total + 200 bytes inside the vector.
    std::vector<std::int16_t> got(whole.size() + 100);
    // More than there is: fewer bytes come, then nothing.
    EXPECT_EQ(decoder.Read(got.data(), total + 200), static_cast<int>(total));
    got.resize(whole.size());
    EXPECT_EQ(got, whole);
    std::int16_t more[4];
    EXPECT_EQ(decoder.Read(more, sizeof more), 0);
    decoder.Rewind();
    std::vector<std::int16_t> again(1000);
    // 2000 bytes are 1000 samples, compared with the first 1000 of the whole decode after Rewind.
    EXPECT_EQ(decoder.Read(again.data(), 2000), 2000);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), whole.begin()));
    decoder.Close();
    EXPECT_EQ(decoder.Read(more, sizeof more), 0);
    // After Close the format fields read 0.
    EXPECT_EQ(decoder.GetSampleRate(), 0u);
}
