// The built sample data set, read through the game's own readers: every manifest file loads by its kind,
// the game's tables find their files, and the tuning file and the maps hold what the game relies on.

#include "engine/data/TovDataFileParser.h"
#include "engine/file/TovFileRead.h"
#include "engine/graphics/TovDirect3D.h"
#include "engine/graphics/TovGraphicsDevice.h"
#include "engine/graphics/TovTextuerImage.h"
#include "engine/map/TovMapFile.h"
#include "engine/script/TovScriptFile.h"
#include "engine/sound/TovOggVorbisDecoder.h"
#include "engine/sound/TovSoundDecoderFactory.h"
#include "engine/sound/TovWaveDecoder.h"
#include "engine/sprite/TovFrameListFile.h"
#include "engine/sprite/TovSpriteFile.h"
#include "engine/sprite/TovSpriteTable.h"
#include "game/adventure/AdvPortraitReader.h"
#include "game/menus/ResultCardPanel.h"
#include "game/minigames/fly/FlyData.h"
#include "game/realtime/DateClockHud.h"
#include "game/realtime/TimeWaitFigureTable.h"
#include "game/shell/EventCgTable.h"
#include "game/world/GameConfig.h"
#include "game/world/GameState.h"
#include "support/FileTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

const std::string kDataDir = DW_SAMPLE_DATA;
const std::string kSourceDir = std::string(DW_SOURCE_DIR) + "/data-src";

struct ManifestLine {
    std::string pack, name, kind, arg;
};

std::vector<ManifestLine> ReadManifest() {
    std::vector<ManifestLine> lines;
    std::ifstream in(kSourceDir + "/manifest.txt");
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        ManifestLine m;
        if (words >> m.pack && m.pack[0] != '#' && words >> m.name >> m.kind) {
            words >> m.arg;
            lines.push_back(m);
        }
    }
    return lines;
}

std::string Extension(const std::string& name) {
    return name.substr(name.rfind('.') + 1);
}

// The packs mounted (and the loose files copied) into a fresh current folder, as the game finds them.
class SampleDataSet : public FileTestFolder {
protected:
    void SetUp() override {
        FileTestFolder::SetUp();
        for (const char* pack : {"event.dat", "std.dat", "etc.dat"})
            ASSERT_EQ(mLoader.AddPackFile((kDataDir + "/" + pack).c_str()), TovPackFileLoader::kAddOk) << pack;
        for (const ManifestLine& m : ReadManifest())
            if (m.pack == "loose")
                std::filesystem::copy_file(kDataDir + "/" + m.name, mFolder / m.name);
        auto factory = make_smart<TovSoundDecoderFactory>();
        factory->Register(smart_ptr<TovSoundDecoder>(new TovWaveDecoder()), "WAVE");
        factory->Register(smart_ptr<TovSoundDecoder>(new TovOggVorbisDecoder()), "OGG");
        mOldFactory = TovSoundDecoderFactory::Global();
        TovSoundDecoderFactory::Global() = factory;
    }
    void TearDown() override {
        TovSoundDecoderFactory::Global() = mOldFactory;
        FileTestFolder::TearDown();
    }

    // Where the game's reader finds the file: "loose", or the pack holding it.
    std::string WhereIs(const std::string& name) const {
        if (std::filesystem::exists(mFolder / name))
            return "loose";
        for (const char* pack : {"event.dat", "std.dat", "etc.dat"}) {
            int count = 0;
            const PACKFILEINFO* entries = mLoader.GetDirectory((kDataDir + "/" + pack).c_str(), count);
            for (int i = 0; i < count; ++i)
                if (EventCgTable::LowerName(entries[i].name) == EventCgTable::LowerName(name))
                    return pack;
        }
        return "";
    }

    static bool Exists(const std::string& name) {
        TovFileRead file;
        return file.Open(name.c_str()) == TovFileRead::kOk;
    }

    // Decodes the whole sound; its format must be the recipe's and it must not be silent.
    static void ExpectSound(const std::string& name, unsigned rate, unsigned channels) {
        SCOPED_TRACE(name);
        smart_ptr<TovSoundDecoder> decoder;
        ASSERT_EQ(TovSoundDecoderFactory::Global()->CreateDecoder(name.c_str(), decoder), TovSoundDecoderFactory::kOk);
        ASSERT_EQ(decoder->Open(name.c_str()), 0);
        EXPECT_EQ(decoder->GetSampleRate(), rate);
        EXPECT_EQ(decoder->GetChannels(), channels);
        EXPECT_EQ(decoder->GetBitsPerSample(), 16u);
        std::vector<std::uint8_t> pcm(1u << 22);
        const unsigned got = decoder->ReadFully(pcm.data(), static_cast<unsigned>(pcm.size()));
        ASSERT_GT(got, rate / 20); // at least a few hundredths of a second
        ASSERT_LT(got, pcm.size());
        int peak = 0;
        for (unsigned i = 0; i + 1 < got; i += 2)
            peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(pcm[i] | (pcm[i + 1] << 8)))));
        EXPECT_GT(peak, 1000);
        decoder->Close();
    }

    smart_ptr<TovSoundDecoderFactory> mOldFactory;
};

// A null graphics device for the texture loader, inside the data-set folder.
class SampleDataPictures : public SampleDataSet {
protected:
    void SetUp() override {
        SampleDataSet::SetUp();
        mPreviousD3D = TovDirect3D::Install(&mD3D);
        mPreviousDevice = TovGraphicsDevice::Install(&mDevice);
        mD3D.SetAdapterFactory([] { return platform::gfx::CreateAdapter(platform::gfx::Backend::Null, {}); });
        ASSERT_EQ(mDevice.Create(nullptr, 640, 480, 60, false, false, false, 2, true), 0);
    }
    void TearDown() override {
        mDevice.Release();
        TovGraphicsDevice::Install(mPreviousDevice);
        TovDirect3D::Install(mPreviousD3D);
        SampleDataSet::TearDown();
    }

    TovDirect3D mD3D;
    TovGraphicsDevice mDevice;
    TovDirect3D* mPreviousD3D = nullptr;
    TovGraphicsDevice* mPreviousDevice = nullptr;
};

TEST_F(SampleDataPictures, EveryManifestFileIsWhereTheManifestPutsItAndLoadsByItsKind) {
    const auto manifest = ReadManifest();
    ASSERT_GT(manifest.size(), 900u);
    for (const ManifestLine& m : manifest) {
        SCOPED_TRACE(m.name);
        if (m.kind == "scriptrange") {
            // Placeholders for the numbers no scene is written for: the first, last and extra ones.
            for (const char* name : {"adv0000.scr", "adv0999.scr", "adv1450.scr"}) {
                EXPECT_EQ(WhereIs(name), m.pack) << name;
                TovScriptFile script;
                EXPECT_EQ(script.Load(name), TovScriptFile::kOk) << name;
                EXPECT_EQ(script.GetRecordCount(), 2) << name;
            }
            continue;
        }
        ASSERT_EQ(WhereIs(m.name), m.pack);
        const std::string ext = Extension(m.name);
        if (ext == "dgf") {
            TovTextuerImage picture;
            EXPECT_EQ(picture.Load(m.name.c_str()), TovTextuerImage::kOk);
        } else if (ext == "spr") {
            TovSpriteFile sheet;
            ASSERT_EQ(sheet.Load(m.name.c_str()), TovSpriteFile::kOk);
            EXPECT_FALSE(sheet.GetCells().empty());
            // Hot spots are counted from the cell's own corner; one counted from the picture's corner
            // draws the cell far from where the game puts it.
            for (const TovSpriteCellRecord& c : sheet.GetCells())
                EXPECT_TRUE(c.originX >= 0 && c.originX <= c.right - c.left && c.originY >= 0 &&
                            c.originY <= c.bottom - c.top)
                    << "hot spot " << c.originX << "," << c.originY << " outside cell " << c.left << "," << c.top;
            for (const std::string& picture : sheet.GetPictures())
                EXPECT_TRUE(Exists(picture)) << picture;
        } else if (ext == "map") {
            TovMapFile map;
            ASSERT_EQ(map.Load(m.name.c_str()), TovMapFile::kLoadOk);
            EXPECT_TRUE(Exists(map.GetTileSpriteName())) << m.name;
            EXPECT_TRUE(Exists(map.GetObjectSpriteName())) << m.name;
            if (m.kind == "map") { // a place of the school
                EXPECT_EQ(map.GetWidth(), 80);
                EXPECT_EQ(map.GetHeight(), 80);
                EXPECT_FALSE(map.GetExits().empty());
            } else { // a minigame field: its goals are exit cells
                EXPECT_TRUE(std::any_of(map.GetCells().begin(), map.GetCells().end(), [](const TovMapFile::Cell& c) {
                    return c.exit != 0;
                })) << m.name;
            }
        } else if (m.name.starts_with("cs") && ext == "txt") {
            TovSpriteTable set;
            ASSERT_EQ(set.Load(m.name.c_str()), TovSpriteTable::kOk);
            ASSERT_EQ(set.GetSpriteCount(), 1);
            EXPECT_EQ(set.GetRowCount(), 128);
            TovSpriteFile sheet;
            ASSERT_EQ(sheet.Load((m.name.substr(0, 6) + ".spr").c_str()), TovSpriteFile::kOk);
            EXPECT_EQ(sheet.GetAnimations().size(), 128u);
        } else if (ext == "wav") {
            ExpectSound(m.name, 22050, 1);
        } else if (ext == "ogg") {
            ExpectSound(m.name, 22050, 2);
        } else if (ext == "scr") {
            TovScriptFile script;
            ASSERT_EQ(script.Load(m.name.c_str()), TovScriptFile::kOk);
            ASSERT_GT(script.GetRecordCount(), 2) << "the written scene, not the two-record placeholder";
            script.SetCursor(script.GetRecordCount() - 1);
            EXPECT_EQ(TovScriptFile::ReadWord(script.NextRecord(), 0), 805) << "the script ends with End";
        } else if (ext == "faf") {
            TovFrameListFile frames;
            ASSERT_EQ(frames.Load(m.name.c_str()), TovFrameListFile::kOk);
            EXPECT_GT(frames.GetCount(), 0);
            for (const TovFrameListRecord& r : frames.GetRecords()) {
                if (!r.IsGoto()) {
                    EXPECT_TRUE(Exists(r.name)) << r.name;
                }
            }
        } else if (m.name.starts_with("fc") && ext == "txt") {
            AdvPortraitDefinition portrait;
            ASSERT_EQ(AdvPortraitReader::ReadFile(m.name, portrait), AdvPortraitReader::kOk);
            EXPECT_TRUE(Exists(portrait.face));
            ASSERT_EQ(portrait.eyes.size(), 1u);
            ASSERT_EQ(portrait.lips.size(), 1u);
            EXPECT_TRUE(Exists(portrait.eyes[0].file));
            EXPECT_TRUE(Exists(portrait.lips[0].file));
        } else if (m.name.starts_with("fly") && ext == "txt") {
            FlyData flies;
            EXPECT_EQ(flies.Load(m.name.c_str()), FlyData::kOk);
            EXPECT_GT(flies.GetRecordCount(), 0);
            EXPECT_LE(flies.GetRecords().back().time, flies.GetLength() * 60) << "every fly comes in time";
        } else if (m.name == "game_config.txt") {
            GameConfig config;
            EXPECT_EQ(config.LoadGameConfig(m.name.c_str()), GameConfig::kOk);
        } else {
            ADD_FAILURE() << "no reader checks this kind of file";
        }
    }
}

TEST_F(SampleDataPictures, PlaceSelectAndTimeProgressFindTheirCells) {
    struct Sheet {
        const char* name;
        std::size_t cells;
        std::size_t animations;
    };
    for (const Sheet& s : {Sheet{"basyo01.spr", 40, 2}, Sheet{"basyo04.spr", 26, 2}, Sheet{"basyo05.spr", 22, 0},
                           Sheet{"daywait.spr", 6, 0}}) {
        TovSpriteFile sheet;
        ASSERT_EQ(sheet.Load(s.name), TovSpriteFile::kOk) << s.name;
        EXPECT_GE(sheet.GetCells().size(), s.cells) << s.name;
        EXPECT_GE(sheet.GetAnimations().size(), s.animations) << s.name;
    }
    struct Picture {
        const char* name;
        int width, height;
    };
    for (const Picture& p : {Picture{"basyo02.dgf", 640, 480}, Picture{"basyo03.dgf", 640, 480},
                             Picture{"daywait01.dgf", 640, 480}, Picture{"daywait.dgf", 459, 256}}) {
        TovTextuerImage picture;
        ASSERT_EQ(picture.Load(p.name), 0) << p.name;
        EXPECT_GE(picture.GetWidth(), p.width) << p.name;
        EXPECT_GE(picture.GetHeight(), p.height) << p.name;
    }
    // The time-progress pieces where the screen draws them (cell, x, y): every one lies on the screen, and the
    // caption is centred on its point.
    TovSpriteFile daywait;
    ASSERT_EQ(daywait.Load("daywait.spr"), TovSpriteFile::kOk);
    struct Drawn {
        std::size_t cell;
        int x, y;
    };
    for (const Drawn& d : {Drawn{0, 26, 180}, Drawn{1, 538, 180}, Drawn{2, 92, 191}, Drawn{3, 92 + 449, 191},
                           Drawn{4, 44, 245}, Drawn{4, 606, 245}, Drawn{5, 320, 70}}) {
        ASSERT_LT(d.cell, daywait.GetCells().size());
        const auto& c = daywait.GetCells()[d.cell];
        const int left = d.x - c.originX, top = d.y - c.originY;
        EXPECT_TRUE(left >= 0 && top >= 0 && left + c.right - c.left <= 640 && top + c.bottom - c.top <= 480)
            << "cell " << d.cell << " at (" << d.x << ", " << d.y << ") runs off the screen";
    }
    const auto& caption = daywait.GetCells()[5];
    EXPECT_EQ(caption.originX * 2, caption.right - caption.left) << "the caption is centred";
    for (const TimeWaitFigureEntry& figure : TimeWaitFigureTable) {
        TovSpriteTable set;
        ASSERT_EQ(set.Load(figure.file), TovSpriteTable::kOk) << figure.file;
        EXPECT_GT(set.GetRowCount(), figure.baseRow + 1) << figure.file;
    }
    for (const char* effect : {"se008.wav", "se012.wav", "se013.wav", "se014.wav", "se015.wav"})
        EXPECT_EQ(WhereIs(effect), "etc.dat") << effect;
}

// The map's sheets: the HUD's and the icons' cells by number, an area name for every area code the
// place's day map holds, and figures standing on their origin.
TEST_F(SampleDataPictures, MapSheetsHoldTheirCells) {
    struct Sheet {
        const char* name;
        std::size_t cells;
    };
    for (const Sheet& s : {Sheet{"rtsys01.spr", 35}, Sheet{"rtsys03.spr", 4}, Sheet{"ct999.spr", 11}}) {
        TovSpriteFile sheet;
        ASSERT_EQ(sheet.Load(s.name), TovSpriteFile::kOk) << s.name;
        EXPECT_EQ(sheet.GetCells().size(), s.cells) << s.name;
        EXPECT_EQ(sheet.GetAnimations().size(), s.cells) << s.name << ": animation n shows cell n";
    }
    TovSpriteFile system;
    ASSERT_EQ(system.Load("rtsys01.spr"), TovSpriteFile::kOk);
    ASSERT_EQ(system.GetCells().size(), 35u);
    // The notice's point is the middle of its clickable 98 x 104 rectangle.
    const TovSpriteCellRecord& notice = system.GetCells()[1];
    EXPECT_EQ(notice.right - notice.left, 98);
    EXPECT_EQ(notice.bottom - notice.top, 104);
    EXPECT_EQ(notice.originX, 49);
    EXPECT_EQ(notice.originY, 52);
    // The day digits are laid side by side by their widths: all the same.
    for (int digit = 12; digit <= 20; ++digit)
        EXPECT_EQ(system.GetCells()[std::size_t(digit)].right - system.GetCells()[std::size_t(digit)].left,
                  system.GetCells()[11].right - system.GetCells()[11].left)
            << digit;

    char mapName[16];
    for (int place = 1; place <= 19; ++place) {
        SCOPED_TRACE(place);
        std::snprintf(mapName, sizeof mapName, "m%02d.map", place);
        TovMapFile map;
        ASSERT_EQ(map.Load(mapName), TovMapFile::kLoadOk);
        int highest = 0;
        for (const TovMapFile::Cell& cell : map.GetCells())
            highest = std::max(highest, int(cell.area));
        TovSpriteFile areas;
        ASSERT_EQ(areas.Load(DateClockHud::AreaSheetName(place).c_str()), TovSpriteFile::kOk);
        EXPECT_GT(int(areas.GetCells().size()), highest);
        EXPECT_GT(int(areas.GetAnimations().size()), highest);
    }

    for (const ManifestLine& m : ReadManifest()) {
        if (m.kind != "chara")
            continue;
        TovSpriteFile figure;
        ASSERT_EQ(figure.Load(m.name.c_str()), TovSpriteFile::kOk) << m.name;
        // About the size of the rectangle a character is picked by (40 x 70 around its feet), no wider.
        for (const TovSpriteCellRecord& cell : figure.GetCells()) {
            const int width = cell.right - cell.left, height = cell.bottom - cell.top;
            EXPECT_GE(width, 24) << m.name;
            EXPECT_LE(width, 40) << m.name;
            EXPECT_NEAR(height, 70, 8) << m.name;
            EXPECT_EQ(cell.originX, width / 2) << m.name;
            EXPECT_GE(cell.originY, height - 8) << m.name << ": the origin at the feet";
        }
    }
}

TEST_F(SampleDataPictures, InGameMenusFindTheirCellsAndCardPictures) {
    const std::pair<const char*, std::size_t> sheets[] = {
        {"keitai.spr", 15}, {"jouhou.spr", 95}, {"intrrput.spr", 10}, {"result.spr", 38}};
    for (const auto& [name, cells] : sheets) {
        TovSpriteFile sheet;
        ASSERT_EQ(sheet.Load(name), TovSpriteFile::kOk) << name;
        EXPECT_GE(sheet.GetCells().size(), cells) << name;
    }
    for (int id = 1; id <= 38; ++id) {
        if (id > 12 && id < 20)
            continue;
        EXPECT_EQ(WhereIs(ResultCardPanel::PortraitName(id)), "std.dat") << id;
        EXPECT_EQ(WhereIs(ResultCardPanel::HelpName(id)), "std.dat") << id;
    }
    EXPECT_EQ(WhereIs("music03.ogg"), "etc.dat");
}

TEST_F(SampleDataPictures, TheExtrasFindTheirCellsAndPictures) {
    struct Sheet {
        const char* name;
        std::size_t cells;
    };
    // The recollection's items 0-59, the music mode's 0-45, the album's buttons and digits 0-41 ("Album02.spr"
    // is the same sheet by its lowered name).
    for (const Sheet& s : {Sheet{"kaisou02.spr", 60}, Sheet{"bgm02.spr", 46}, Sheet{"Album02.spr", 42}}) {
        TovSpriteFile sheet;
        ASSERT_EQ(sheet.Load(s.name), TovSpriteFile::kOk) << s.name;
        EXPECT_EQ(sheet.GetCells().size(), s.cells) << s.name;
    }
    struct Picture {
        std::string name;
        int width, height;
    };
    std::vector<Picture> pictures = {{"kaisou01.dgf", 640, 480}, {"bgm01.dgf", 640, 480},  {"album01.dgf", 640, 480},
                                     {"album02.dgf", 512, 512},  {"e041a.dgf", 1280, 960}, {"i018b.dgf", 1280, 960}};
    for (int page = 1; page <= 19; ++page)
        pictures.push_back({"albumP" + std::string(page < 10 ? "0" : "") + std::to_string(page) + ".dgf", 512, 512});
    for (const Picture& p : pictures) {
        TovTextuerImage picture;
        ASSERT_EQ(picture.Load(p.name.c_str()), 0) << p.name;
        EXPECT_EQ(picture.GetWidth(), p.width) << p.name;
        EXPECT_EQ(picture.GetHeight(), p.height) << p.name;
    }
}

TEST_F(SampleDataPictures, LibraryAndRabbitGamesFindTheirCellsAndSounds) {
    struct Sheet {
        const char* name;
        std::size_t cells;
        std::size_t animations;
    };
    for (const Sheet& s : {Sheet{"lib002.spr", 30, 10}, Sheet{"usa002.spr", 20, 12}}) {
        TovSpriteFile sheet;
        ASSERT_EQ(sheet.Load(s.name), TovSpriteFile::kOk) << s.name;
        EXPECT_GE(sheet.GetCells().size(), s.cells) << s.name;
        EXPECT_GE(sheet.GetAnimations().size(), s.animations) << s.name;
    }
    for (const char* name : {"lib001.dgf", "lib_h.dgf", "usa001.dgf", "usa_h.dgf"}) {
        TovTextuerImage picture;
        ASSERT_EQ(picture.Load(name), 0) << name;
        EXPECT_EQ(picture.GetWidth(), 640) << name;
        EXPECT_EQ(picture.GetHeight(), 480) << name;
    }
    char name[32];
    for (int n : {300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 350, 351, 352, 353, 354}) {
        std::snprintf(name, sizeof name, "se%03d.wav", n);
        EXPECT_EQ(WhereIs(name), "etc.dat") << name;
    }
    for (const char* file : {"minigame01.wav", "minigame06.wav", "music32.ogg", "music33.ogg"})
        EXPECT_EQ(WhereIs(file), "etc.dat") << file;
}

// The scripts a whole game plays: the endings and festival scenes of day 31, the talks met on the map and those
// that lead into the minigames. Every file a script names is in the set (a missing one would show an empty
// stage), and the scripts whose rules read the player's choice or handed item open that window.
TEST_F(SampleDataSet, TheStoryScriptsNameFilesOfTheSetAndOpenTheirWindows) {
    struct Case {
        int adv;
        int choices;
        int itemWindows;
    };
    // clang-format off
    const Case cases[] = {
        {1497, 0, 0}, {1498, 0, 0}, {1499, 0, 0}, {990, 0, 0}, {914, 0, 0}, {916, 0, 0}, {921, 0, 0},
        {922, 0, 0},  {923, 0, 0},  {817, 0, 0},  {818, 0, 0}, {819, 0, 0}, {820, 0, 0}, {821, 0, 0},
        {822, 0, 0},  {629, 0, 0},  {630, 0, 0},  {2, 0, 0},   {4, 0, 0},   {6, 0, 0},   {7, 1, 0},
        {9, 1, 0},    {10, 0, 0},   {15, 1, 0},   {21, 0, 0},  {30, 0, 1},  {33, 0, 1},  {38, 0, 0},
        {39, 0, 0},   {40, 0, 0},   {41, 0, 0},   {42, 0, 0},  {251, 0, 0}, {254, 0, 0}, {257, 0, 0}, {280, 1, 0},
        {323, 0, 0},  {510, 1, 0},  {1496, 1, 0}, {501, 0, 0}, {920, 0, 0},
        {982, 0, 0},
        // The answers that companion 20's and companion 21's rules read.
        {940, 1, 0},  {941, 1, 0},  {852, 1, 0},  {853, 1, 0}, {854, 1, 0},
        // And companion 22's, whether she walks with the hero.
        {783, 1, 0},  {784, 1, 0},
        // Her walk with the hero after that answer, up to the festival.
        {785, 0, 0},  {798, 0, 0},  {799, 0, 0},  {800, 0, 0}, {801, 0, 0}, {802, 0, 0}, {803, 0, 0},
        {804, 0, 0},  {808, 0, 0},  {809, 0, 0},  {810, 0, 0}, {811, 0, 0}, {812, 0, 0}, {813, 0, 0},
        {814, 0, 0},  {815, 0, 0},  {816, 0, 0},
        // The locked door, and the talks that start a minigame when the player hands over the item asked for.
        {12, 0, 1},   {165, 0, 1},  {261, 0, 1},  {269, 0, 1}, {312, 0, 1}, {318, 0, 1}, {1055, 0, 1},
        {1066, 0, 1}, {1069, 0, 1}, {1075, 0, 1}, {1087, 0, 1},
        // The items asked for on the way to the climb and at the end of the first night.
        {954, 0, 1},  {963, 0, 1},  {660, 0, 1},
        // The items companions 10, 34 and 27 of role group 2 ask for.
        {215, 0, 1},  {277, 0, 1},  {512, 0, 1},
        // The items that make role group 0's people join: objects 3, 7 and (through object 340) 28.
        {158, 0, 1},  {195, 0, 1},  {639, 0, 1},
        // The item object 28 asks for on her way to the first night, and the words that lead there and through it.
        {647, 0, 1},  {642, 0, 0},  {643, 0, 0},  {644, 0, 0}, {648, 0, 0}, {650, 0, 0}, {651, 0, 0},
        {652, 0, 0},  {653, 0, 0},  {656, 0, 0},  {657, 0, 0}, {658, 0, 0}, {659, 0, 0}, {663, 0, 0},
        {1022, 0, 0},
        // Role group 1's companions: the asks of 5, 12, 38 and 8, 24's answer, and the door to object 1's place.
        {177, 0, 1},  {224, 0, 1},  {289, 0, 1},  {335, 0, 1}, {230, 1, 0}, {234, 1, 0}, {313, 0, 1},
        // The class rep's round after the tour, the signboard in the empty classroom and the third milestone.
        {140, 0, 0},  {843, 0, 0},  {925, 0, 0},  {844, 0, 0}, {845, 0, 0}, {846, 0, 0}, {847, 0, 0},
        {142, 0, 0},
        // His call to role group 0 once the signboard is found, and their talk in the classroom.
        {848, 0, 0},  {849, 0, 0},  {850, 0, 0},  {851, 0, 0},
        // The words of the people on places 1 and 5 (open after the third milestone) and of their errands: where
        // and when they are met, what they want and where it lies.
        {173, 0, 0},  {174, 0, 0},  {176, 0, 0},  {504, 0, 0}, {180, 0, 0}, {514, 0, 0}, {288, 0, 0},
        {222, 0, 0},  {223, 0, 0},  {206, 0, 0},  {207, 0, 0}, {209, 0, 0}, {210, 0, 0}, {235, 0, 0},
        {236, 0, 0},  {237, 0, 0},  {238, 0, 0},  {275, 0, 0}, {276, 0, 0}, {278, 0, 0}, {279, 0, 0},
        {511, 0, 0},  {272, 0, 0},  {273, 0, 0},  {274, 0, 0}, {518, 0, 0}, {109, 0, 0}, {327, 0, 0},
        {329, 0, 0},  {509, 0, 0},
        // Companion 21's festival line: the toolbox handed to object 280, and the words that lead there and on.
        {877, 0, 1},  {855, 0, 0},  {857, 0, 0},  {859, 0, 0}, {860, 0, 0}, {863, 0, 0}, {864, 0, 0},
        {865, 0, 0},  {866, 0, 0},  {869, 0, 0},  {870, 0, 0}, {872, 0, 0}, {873, 0, 0}, {876, 0, 0},
        {917, 0, 0},  {878, 0, 0},  {879, 0, 0},  {881, 0, 0}, {912, 0, 0}, {913, 0, 0}, {919, 0, 0},
        // The second night: its start, what each place shows, the clue that names where the rope lies, being caught.
        {972, 0, 0},  {973, 0, 0},  {974, 0, 0},  {975, 0, 0}, {976, 0, 0}, {977, 0, 0}, {978, 0, 0},
        {979, 0, 0},  {980, 0, 0},  {981, 0, 0},
    };
    // clang-format on
    // Opcode and byte offset of the file name in the records that name one.
    const std::pair<int, std::size_t> namedFiles[] = {{0, 12},   {1, 12},   {105, 20}, {200, 12}, {400, 8},
                                                      {403, 12}, {500, 12}, {803, 8},  {901, 8}};
    for (const Case& c : cases) {
        char name[16];
        std::snprintf(name, sizeof name, "adv%04d.scr", c.adv);
        SCOPED_TRACE(name);
        TovScriptFile script;
        ASSERT_EQ(script.Load(name), TovScriptFile::kOk);
        ASSERT_GT(script.GetRecordCount(), 2) << "the written scene, not the placeholder";
        int choices = 0;
        int itemWindows = 0;
        while (!script.IsEnd()) {
            const int* record = script.NextRecord();
            const int opcode = TovScriptFile::ReadWord(record, 0);
            const auto length = static_cast<std::size_t>(TovScriptFile::ReadWord(record, 4));
            choices += opcode == 702 ? 1 : 0;
            itemWindows += opcode == 703 ? 1 : 0;
            for (const auto& [op, offset] : namedFiles) {
                if (op != opcode || offset >= length) {
                    continue;
                }
                const char* text = reinterpret_cast<const char*>(record) + offset;
                const std::string file(text, strnlen(text, length - offset));
                EXPECT_TRUE(file.empty() || Exists(file)) << "record " << opcode << " names " << file;
            }
        }
        EXPECT_EQ(choices, c.choices);
        EXPECT_EQ(itemWindows, c.itemWindows);
    }
}

// String variable 0 holds the family name (the name entry's upper box) and 1 the given name: a script that writes
// the full name writes the family name first.
namespace {

// Every record of every script of the set (0-1499, the extras 5000 and 5001), with the script's file name and the
// record's length in bytes.
void ForEachScriptRecord(const std::function<void(const char*, const int*, std::size_t)>& visit) {
    for (int adv = 0; adv <= 5001; adv = adv == 1499 ? 5000 : adv + 1) {
        char name[24];
        std::snprintf(name, sizeof name, "adv%04d.scr", adv);
        TovScriptFile script;
        if (script.Load(name) != TovScriptFile::kOk) {
            continue;
        }
        while (!script.IsEnd()) {
            const int* record = script.NextRecord();
            visit(name, record, static_cast<std::size_t>(TovScriptFile::ReadWord(record, 4)));
        }
    }
}

// Half-widths of a Shift-JIS message: a double-byte character is two, a single byte one, and a name variable
// ("\(0)", "\(1)") the four full-width characters of a usual name.
int HalfWidthsOf(std::string_view text) {
    int halves = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "\\(") == 0 && i + 3 < text.size() && text[i + 3] == ')') {
            halves += 8;
            i += 4;
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
        halves += 2;
        i += lead ? 2 : 1;
    }
    return halves;
}

} // namespace

TEST_F(SampleDataSet, ScriptsWriteTheFullNameFamilyNameFirst) {
    int written = 0;
    ForEachScriptRecord([&written](const char* name, const int* record, std::size_t length) {
        const std::string_view bytes(reinterpret_cast<const char*>(record), length);
        written += bytes.find("\\(0)\\(1)") != std::string_view::npos ? 1 : 0;
        EXPECT_EQ(bytes.find("\\(1)\\(0)"), std::string_view::npos) << name << ": given name before family name";
    });
    EXPECT_GE(written, 2);
}

// The message window draws the speaker's name, a gap of one character and the text on one centred line, 24 pixels a
// character: what is wider than the window (25 characters in all) runs off both sides of the screen.
TEST_F(SampleDataSet, EveryMessageFitsOnTheWindowsLine) {
    static constexpr int kWindowHalfWidths = 2 * 25;
    int messages = 0;
    ForEachScriptRecord([&messages](const char* name, const int* record, std::size_t length) {
        if (TovScriptFile::ReadWord(record, 0) != 303 || length <= 52) {
            return;
        }
        const char* bytes = reinterpret_cast<const char*>(record);
        const std::string_view speaker(bytes + 36, strnlen(bytes + 36, 16));
        const std::string_view text(bytes + 52, strnlen(bytes + 52, length - 52));
        const int halves = (speaker.empty() ? 0 : HalfWidthsOf(speaker) + 2) + HalfWidthsOf(text);
        EXPECT_LE(halves, kWindowHalfWidths) << name << ": " << text.size() << " bytes of text";
        ++messages;
    });
    EXPECT_GT(messages, 100);
}

TEST_F(SampleDataSet, TheGameTablesFindTheirFiles) {
    for (const auto name : EventCgTable::Names())
        EXPECT_EQ(WhereIs(std::string(name)), "event.dat") << name;
    for (int place = 1; place < 20; ++place)
        EXPECT_TRUE(Exists(GameState::PlaceMusic(place))) << place;
    for (const char* music : {"music25.ogg", "music38.ogg", "music39.ogg", "music44.ogg"})
        EXPECT_TRUE(Exists(music)) << music;
    char name[32];
    for (int map = 0; map < 20; ++map) {
        std::snprintf(name, sizeof name, "m%02d.map", map);
        EXPECT_TRUE(Exists(name)) << name;
    }
    for (int night : {1, 6, 10, 11, 12, 13, 14, 15, 16, 18}) {
        std::snprintf(name, sizeof name, "m%02d.map", night + 20);
        EXPECT_TRUE(Exists(name)) << name;
    }
    for (const char* effect : {"se001.wav", "se002.wav", "se003.wav", "se004.wav"})
        EXPECT_EQ(WhereIs(effect), "etc.dat") << effect;
    TovSpriteFile mouse;
    ASSERT_EQ(mouse.Load("mouse.spr"), TovSpriteFile::kOk);
    ASSERT_GE(mouse.GetAnimations().size(), 8u);
    for (const auto& cell : mouse.GetCells()) {
        EXPECT_EQ(cell.originX, 0); // the hot spot is the cell's corner
        EXPECT_EQ(cell.originY, 0);
    }
    // Names differ only in case for the game: a mixed-case file name of a sprite set is found.
    EXPECT_TRUE(Exists("CS032At.txt"));
}

TEST_F(SampleDataSet, TheTuningFileHoldsEveryKeyAndTheDecidedValues) {
    static const char* const kKeys[] = {
        "#PLACE_Place2PlaceTime",
        "#RT_ADVProgressTime",
        "#RT_ADVProgressTimeEX",
        "#PITCH_HARD_STRIKELINE",
        "#PITCH_HARD_FOULLINE",
        "#PITCH_HARD_BALLSPEED",
        "#PITCH_NORMAL_STRIKELINE",
        "#PITCH_NORMAL_FOULLINE",
        "#PITCH_NORMAL_BALLSPEED",
        "#PITCH_EASY_STRIKELINE",
        "#PITCH_EASY_FOULLINE",
        "#PITCH_EASY_BALLSPEED",
        "#USAGI_CATCHNUM",
        "#USAGI_MISSNUM",
        "#USAGI_HARD_SPEED",
        "#USAGI_NORMAL_SPEED",
        "#USAGI_EASY_SPEED",
        "#MUSI_HARD_TIMELIMIT",
        "#MUSI_HARD_CATCHNUM",
        "#MUSI_NORMAL_TIMELIMIT",
        "#MUSI_NORMAL_CATCHNUM",
        "#MUSI_EASY_TIMELIMIT",
        "#MUSI_EASY_CATCHNUM",
        "#CLIMB_HARD_SCROLL",
        "#CLIMB_HARD_MINSPEED",
        "#CLIMB_HARD_MAXSPEED",
        "#CLIMB_HARD_NEEDFRAME",
        "#CLIMB_NORMAL_SCROLL",
        "#CLIMB_NORMAL_MINSPEED",
        "#CLIMB_NORMAL_MAXSPEED",
        "#CLIMB_NORMAL_NEEDFRAME",
        "#CLIMB_EASY_SCROLL",
        "#CLIMB_EASY_MINSPEED",
        "#CLIMB_EASY_MAXSPEED",
        "#CLIMB_EASY_NEEDFRAME",
        "#LIBRARY_HARD_READCOUNT",
        "#LIBRARY_HARD_BEGINBOOK",
        "#LIBRARY_NORMAL_READCOUNT",
        "#LIBRARY_NORMAL_BEGINBOOK",
        "#LIBRARY_EASY_READCOUNT",
        "#LIBRARY_EASY_BEGINBOOK",
        "#FLY_HARD_DATAFILE",
        "#FLY_NORMAL_DATAFILE",
        "#FLY_EASY_DATAFILE",
        "#MAZE_GAMETIME",
        "#MAZE_LOADMAP3",
        "#MAZE_LOADMAP2",
        "#MAZE_LOADMAP1",
        "#DARUMA_LOADMAP",
        "#DARUMA_WALKCOUNT",
        "#DARUMA_SELLINGCOUNT",
        "#RT_SkipFrame",
        "#DEBUG_DEBUGMODE",
        "#DEBUG_MAPMOVE_ALL",
        "#DEBUG_DEFAULTPOS",
    };
    TovDataFileParser parser;
    ASSERT_EQ(parser.Load("game_config.txt"), 0);
    for (const char* key : kKeys)
        EXPECT_NE(parser.FindRecord(key), nullptr) << key;
    EXPECT_EQ(parser.FindRecord("#PLACE_Place2PlaceTime")->GetValueCount(), 190);
    EXPECT_EQ(parser.FindRecord("#RT_ADVProgressTime")->GetValueCount(), 1500);

    GameConfig config;
    ASSERT_EQ(config.LoadGameConfig("game_config.txt"), GameConfig::kOk);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(config.GetTravelTime(i, i), 0) << i;
        for (int j = 0; j < 20; ++j)
            EXPECT_EQ(config.GetTravelTime(i, j), config.GetTravelTime(j, i)) << i << ", " << j;
    }
    EXPECT_EQ(config.GetTravelTime(1, 2), 300 + 60);
    EXPECT_EQ(config.GetTravelTime(19, 1), 300 + 60 * 18);
    EXPECT_EQ(config.GetSkipFrame(), 10);
    EXPECT_EQ(config.GetAdvProgressTime(0), 0);
    EXPECT_EQ(config.GetAdvProgressTime(1), 5);
    EXPECT_EQ(config.GetAdvProgressTime(1499), 5);
    EXPECT_EQ(config.GetAdvProgressTimeEx(499), 10);
    EXPECT_EQ(config.GetDaruma().mapFile, "m60.map");
    EXPECT_EQ(config.GetFlyDataFile(GameConfig::kHard), "fly01.txt");
    EXPECT_EQ(config.GetMazeMap(0).mapFile, "maze03.map"); // record 0 reads the third map's key
}

// Tiles that the characters' schedules, walks and the placed objects name, by place (with the ends of the
// slide of the placed record 402 and the walk area of record 180).
struct NamedTile {
    int place, x, y;
};
constexpr NamedTile kNamedTiles[] = {
    {1, 13, 21},  {1, 18, 59},  {1, 20, 15},  {1, 24, 67},  {1, 32, 14},  {1, 47, 11},  {1, 57, 14},  {1, 62, 13},
    {1, 70, 67},  {1, 13, 24},  {1, 13, 28},  {2, 11, 15},  {2, 13, 26},  {2, 13, 55},  {2, 15, 4},   {2, 15, 8},
    {2, 15, 57},  {2, 25, 28},  {2, 26, 47},  {3, 1, 27},   {3, 14, 15},  {3, 17, 10},  {3, 17, 18},  {3, 17, 25},
    {3, 9, 13},   {3, 11, 15},  {4, 7, 5},    {4, 8, 12},   {4, 10, 11},  {5, 4, 36},   {5, 23, 17},  {6, 8, 6},
    {6, 9, 6},    {6, 16, 5},   {6, 16, 6},   {6, 17, 5},   {6, 24, 10},  {7, 10, 10},  {7, 32, 24},  {8, 2, 11},
    {8, 6, 34},   {9, 5, 12},   {9, 10, 10},  {9, 13, 6},   {10, 17, 12}, {11, 3, 33},  {11, 3, 43},  {11, 3, 47},
    {11, 5, 33},  {11, 5, 43},  {11, 5, 46},  {11, 6, 39},  {11, 7, 33},  {11, 7, 35},  {11, 7, 37},  {11, 7, 40},
    {11, 7, 43},  {11, 7, 46},  {11, 8, 34},  {11, 9, 33},  {11, 9, 34},  {11, 9, 35},  {11, 9, 43},  {11, 9, 46},
    {11, 11, 33}, {11, 11, 43}, {11, 13, 40}, {11, 18, 31}, {12, 2, 24},  {12, 6, 52},  {12, 12, 52}, {12, 15, 10},
    {13, 5, 11},  {13, 10, 10}, {13, 10, 12}, {14, 6, 25},  {15, 3, 58},  {15, 8, 6},   {15, 10, 4},  {15, 11, 4},
    {15, 12, 4},  {8, 15, 32},  {19, 1, 6},   {16, 8, 11},  {16, 8, 12},  {16, 10, 10}, {17, 2, 16},  {17, 3, 16},
    {18, 10, 10}, {18, 21, 5},  {19, 1, 13},  {19, 2, 7},   {19, 2, 10},  {19, 2, 13},  {19, 3, 15},  {19, 6, 7},
    {19, 6, 10},  {19, 6, 13},  {19, 9, 21},  {19, 9, 22},  {19, 9, 23},  {19, 10, 7},  {19, 10, 10}, {19, 10, 13},
    {19, 10, 18}, {19, 10, 21}, {19, 11, 22}, {19, 11, 23}, {19, 15, 6},
};

TEST_F(SampleDataSet, EveryNamedTileIsFreeOnItsPlacesMaps) {
    char name[32];
    for (const NamedTile& t : kNamedTiles) {
        for (int map : {t.place, t.place + 20}) {
            std::snprintf(name, sizeof name, "m%02d.map", map);
            if (!Exists(name))
                continue;
            TovMapFile file;
            ASSERT_EQ(file.Load(name), TovMapFile::kLoadOk) << name;
            const TovMapFile::Cell* cell = file.GetCell(t.x, t.y);
            ASSERT_NE(cell, nullptr) << name << " (" << t.x << ", " << t.y << ")";
            EXPECT_FALSE(cell->IsBlocked()) << name << " (" << t.x << ", " << t.y << ")";
        }
    }
    TovMapFile place11;
    ASSERT_EQ(place11.Load("m11.map"), TovMapFile::kLoadOk);
    EXPECT_EQ(place11.GetStartX(), 6);
    EXPECT_EQ(place11.GetStartY(), 39);
    EXPECT_FALSE(place11.GetCell(6, 39)->IsBlocked());
}

} // namespace
