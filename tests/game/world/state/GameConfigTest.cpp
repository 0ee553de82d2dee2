/*
 * Checks GameConfig::LoadGameConfig against generated text files in which each '#KEY' word is
 * followed by values separated by spaces or commas. FullConfigText writes every key, and WriteText
 * stores it in a ScratchFolder. CapturedLog points the engine log at a scratch file so the tests
 * can search the warnings a load writes. The tests cover a full read, reloading, and partial or
 * malformed input with its defaults and log lines. They also cover a failed read that keeps
 * earlier values, the UsableSpeed fallback, the 500-entry cap on the extra cost list, and lookups
 * outside the tables.
 */
#include "game/world/GameConfig.h"

#include "support/StateTestSupport.h"
#include "engine/log/TovLog.h"

#include <sstream>

#include <gtest/gtest.h>

namespace {

// The index order matches the level numbers the getters take: 0 is HARD, 1 is NORMAL and 2 is
// EASY, as the kEasy comparison below confirms.
const char* const kLevels[] = {"HARD", "NORMAL", "EASY"};

// A configuration file holding every key; per-level values carry the level in their hundreds
// (HARD 1xx, NORMAL 2xx, EASY 3xx) so that a swapped level shows.
std::string FullConfigText() {
    std::ostringstream text;
    // The file uses CRLF endings and opens with a ';' line. The 190 travel values fill the lower
    // triangle of a 19 by 19 table, since 19*20/2 = 190.
    text << "; tuning\r\n#PLACE_Place2PlaceTime";
    for (int k = 1; k <= 190; ++k) {
        text << ' ' << 1000 + k;
    }
    text << "\r\n#RT_ADVProgressTime";
    // These are 1500 values cycling through 1..97, so entry n is n % 97 + 1.
    for (int n = 0; n < 1500; ++n) {
        text << ' ' << n % 97 + 1;
    }
    text << "\r\n#RT_ADVProgressTimeEX 11 12 13\r\n";
    for (int level = 0; level < 3; ++level) {
        const int base = (level + 1) * 100;
        const std::string l = kLevels[level];
        // STRIKELINE separates its values with commas while the other keys use spaces, so the
        // loader must accept both.
        text << "#PITCH_" << l << "_STRIKELINE " << base + 1 << ',' << base + 2 << ',' << base + 3 << "\r\n";
        text << "#PITCH_" << l << "_FOULLINE " << base + 4 << ' ' << base + 5 << ' ' << base + 6 << "\r\n";
        text << "#PITCH_" << l << "_BALLSPEED " << base + 7 << ' ' << base + 8 << ' ' << base + 9 << "\r\n";
        text << "#USAGI_" << l << "_SPEED " << base + 10 << ' ' << base + 11 << "\r\n";
        text << "#MUSI_" << l << "_TIMELIMIT " << base + 12 << "\r\n#MUSI_" << l << "_CATCHNUM " << base + 13 << "\r\n";
        text << "#CLIMB_" << l << "_SCROLL " << base + 14 << "\r\n#CLIMB_" << l << "_MINSPEED " << base + 15
             << "\r\n#CLIMB_" << l << "_MAXSPEED " << base + 16 << "\r\n#CLIMB_" << l << "_NEEDFRAME " << base + 17
             << "\r\n";
        text << "#LIBRARY_" << l << "_READCOUNT " << base + 18 << "\r\n#LIBRARY_" << l << "_BEGINBOOK " << base + 19
             << "\r\n";
        text << "#FLY_" << l << "_DATAFILE fly_" << l << ".txt\r\n";
    }
    // Two keys share one line here, so keys must be found as words rather than one per line.
    // USAGI_CATCHNUM and MISSNUM carry no level, and every level's record receives them.
    text << "#USAGI_CATCHNUM 20 #USAGI_MISSNUM 3\r\n"
            "#MAZE_GAMETIME 5400\r\n#MAZE_LOADMAP1 m61.map\r\n#MAZE_LOADMAP2 m62.map\r\n#MAZE_LOADMAP3 m63.map\r\n"
            "#DARUMA_LOADMAP m60.map\r\n#DARUMA_WALKCOUNT 30 40\r\n#DARUMA_SELLINGCOUNT 0x10 7\r\n"
            "#RT_SkipFrame 4\r\n#DEBUG_DEBUGMODE 1\r\n#DEBUG_MAPMOVE_ALL 2\r\n#DEBUG_DEFAULTPOS 11 100 200\r\n";
    return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Sends the engine log to a file of the scratch folder for the length of a test.
class CapturedLog {
public:
    // Saves the current log file name before redirecting, so the destructor can point the log back
    // at it when the test ends.
    explicit CapturedLog(const ScratchFolder& folder) : mOld(TovLog::GetFileName()), mPath(folder.File("log.txt")) {
        TovLog::SetFileName(mPath.c_str(), true);
    }
    ~CapturedLog() { TovLog::SetFileName(mOld.c_str(), false); }
    // Reads the whole log file back as text so tests can search it for substrings.
    std::string Text() const {
        auto bytes = ReadBytes(mPath);
        return std::string(bytes.begin(), bytes.end());
    }

private:
    std::string mOld;
    std::string mPath;
};

TEST(GameConfigTest, ReadsEveryKeyIntoItsField) {
    ScratchFolder folder;
    WriteText(folder.File("game_config.txt"), FullConfigText());
    GameConfig config;
    ASSERT_EQ(config.LoadGameConfig(folder.File("game_config.txt").c_str()), GameConfig::kOk);

    // Travel times: lower triangle row by row, mirrored; row and column 0 stay 0.
    EXPECT_EQ(config.GetTravelTime(1, 1), 1001);
    // Rows 1..18 use 171 values, so row 19 starts with the 172nd value (1172) at (19,1), mirrored
    // to (1,19). The 190th value, 1190, lands at (19,19).
    EXPECT_EQ(config.GetTravelTime(2, 1), 1002);
    EXPECT_EQ(config.GetTravelTime(1, 2), 1002);
    EXPECT_EQ(config.GetTravelTime(2, 2), 1003);
    EXPECT_EQ(config.GetTravelTime(3, 1), 1004);
    EXPECT_EQ(config.GetTravelTime(1, 19), 1172);
    EXPECT_EQ(config.GetTravelTime(19, 19), 1190);
    EXPECT_EQ(config.GetTravelTime(0, 5), 0);
    EXPECT_EQ(config.GetTravelTime(5, 0), 0);

    EXPECT_EQ(config.GetAdvProgressTime(0), 1);
    // Entry 97 wraps to 97 % 97 + 1 = 1, and entry 1499 gives 1499 % 97 + 1 = 45.
    EXPECT_EQ(config.GetAdvProgressTime(97), 1);
    EXPECT_EQ(config.GetAdvProgressTime(1499), 1499 % 97 + 1);
    EXPECT_EQ(config.GetAdvProgressTimeEx(0), 11);
    EXPECT_EQ(config.GetAdvProgressTimeEx(2), 13);
    // Only three extra values were given, so index 3 reads 0.
    EXPECT_EQ(config.GetAdvProgressTimeEx(3), 0);
    EXPECT_EQ(config.GetSkipFrame(), 4);

    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(kLevels[level]);
        const int base = (level + 1) * 100;
        const auto& pitch = config.GetPitchLevel(level);
        EXPECT_EQ(pitch.strikeLine, (std::vector<int>{base + 1, base + 2, base + 3}));
        EXPECT_EQ(pitch.foulLine, (std::vector<int>{base + 4, base + 5, base + 6}));
        EXPECT_EQ(pitch.ballSpeed, (std::vector<int>{base + 7, base + 8, base + 9}));
        const auto& usagi = config.GetUsagiLevel(level);
        EXPECT_EQ(usagi.catchNum, 20);
        EXPECT_EQ(usagi.missNum, 3);
        EXPECT_EQ(usagi.speed0, base + 10);
        // EASY's speed1 reads 2 above its file value (313 rather than 311), while HARD and NORMAL
        // keep theirs.
        EXPECT_EQ(usagi.speed1, base + 11 + (level == GameConfig::kEasy ? 2 : 0));
        EXPECT_EQ(config.GetMusiLevel(level).timeLimit, base + 12);
        EXPECT_EQ(config.GetMusiLevel(level).catchNum, base + 13);
        EXPECT_EQ(config.GetClimbLevel(level).scroll, base + 14);
        EXPECT_EQ(config.GetClimbLevel(level).minSpeed, base + 15);
        EXPECT_EQ(config.GetClimbLevel(level).maxSpeed, base + 16);
        EXPECT_EQ(config.GetClimbLevel(level).needFrame, base + 17);
        EXPECT_EQ(config.GetLibraryLevel(level).readCount, base + 18);
        EXPECT_EQ(config.GetLibraryLevel(level).beginBook, base + 19);
        EXPECT_EQ(config.GetFlyDataFile(level), std::string("fly_") + kLevels[level] + ".txt");
    }

    // Maze record 0 takes LOADMAP3.
    EXPECT_EQ(config.GetMazeMap(0).mapFile, "m63.map");
    // The maze records run opposite to the key numbers: record 1 takes LOADMAP2 and record 2 takes
    // LOADMAP1, and all three share MAZE_GAMETIME.
    EXPECT_EQ(config.GetMazeMap(1).mapFile, "m62.map");
    EXPECT_EQ(config.GetMazeMap(2).mapFile, "m61.map");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(config.GetMazeMap(i).gameTime, 5400);
    }
    EXPECT_EQ(config.GetDaruma().mapFile, "m60.map");
    EXPECT_EQ(config.GetDaruma().walkCount, (std::array<int, 2>{30, 40}));
    // The value 0x10 is read as hexadecimal, giving 16.
    EXPECT_EQ(config.GetDaruma().sellingCount, (std::array<int, 2>{16, 7}));
    // A DEBUGMODE value of 1 reads as true.
    EXPECT_TRUE(config.GetDebug().debugMode);
    EXPECT_EQ(config.GetDebug().mapMoveAll, 2);
    EXPECT_EQ(config.GetDebug().defaultPos, (std::array<int, 3>{11, 100, 200}));
}

TEST(GameConfigTest, LoadingTwiceGivesTheSameValuesAsOnce) {
    ScratchFolder folder;
    WriteText(folder.File("game_config.txt"), FullConfigText());
    GameConfig config;
    ASSERT_EQ(config.LoadGameConfig(folder.File("game_config.txt").c_str()), GameConfig::kOk);
    // A second load must not apply anything twice. EASY's speed1 is still 313, and the strike line
    // still has exactly three entries.
    ASSERT_EQ(config.LoadGameConfig(folder.File("game_config.txt").c_str()), GameConfig::kOk);
    EXPECT_EQ(config.GetPitchLevel(1).strikeLine, (std::vector<int>{201, 202, 203}));
    EXPECT_EQ(config.GetUsagiLevel(2).speed1, 313);
}

TEST(GameConfigTest, PartialTravelTableFillsOnlyWhatItGives) {
    ScratchFolder folder;
    // With only three values, the first fills (1,1), the second fills (2,1) and is mirrored to
    // (1,2), and the third fills (2,2).
    WriteText(folder.File("game_config.txt"), "#PLACE_Place2PlaceTime 5 6 7\n");
    GameConfig config;
    ASSERT_EQ(config.LoadGameConfig(folder.File("game_config.txt").c_str()), GameConfig::kOk);
    EXPECT_EQ(config.GetTravelTime(1, 1), 5);
    EXPECT_EQ(config.GetTravelTime(2, 1), 6);
    EXPECT_EQ(config.GetTravelTime(1, 2), 6);
    EXPECT_EQ(config.GetTravelTime(2, 2), 7);
    int nonZero = 0;
    for (int a = 0; a < 20; ++a) {
        for (int b = 0; b < 20; ++b) {
            nonZero += config.GetTravelTime(a, b) != 0 ? 1 : 0;
        }
    }
    // Counting across the whole 20 by 20 table proves that no other cell was set.
    EXPECT_EQ(nonZero, 4);
}

TEST(GameConfigTest, MissingKeysAndMalformedValuesTakeTheirDefaultsAndAreLogged) {
    ScratchFolder folder;
    CapturedLog log(folder);
    // Each line tests one case: a non-number, too few values, a valid EASY speed, digits followed
    // by letters, and a number where a file name belongs. Every other key is missing.
    WriteText(folder.File("game_config.txt"), "#MUSI_HARD_TIMELIMIT abc\n"
                                              "#PITCH_EASY_BALLSPEED 1 x\n"
                                              "#USAGI_EASY_SPEED 3 4\n"
                                              "#CLIMB_NORMAL_SCROLL 12abc\n"
                                              "#FLY_HARD_DATAFILE 77\n");
    GameConfig config;
    ASSERT_EQ(config.LoadGameConfig(folder.File("game_config.txt").c_str()), GameConfig::kOk);
    EXPECT_EQ(config.GetMusiLevel(0).timeLimit, 0);
    // A short list is padded to three entries with zeros after the value that did parse.
    EXPECT_EQ(config.GetPitchLevel(2).ballSpeed, (std::vector<int>{1, 0, 0}));
    // A missing pitch key still leaves three zeros.
    EXPECT_EQ(config.GetPitchLevel(0).strikeLine, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(config.GetUsagiLevel(2).speed0, 3);
    EXPECT_EQ(config.GetUsagiLevel(2).speed1, 6);
    // NORMAL's speed1 is missing and stays 0, while EASY's 4 from the file becomes 6 through the
    // +2.
    EXPECT_EQ(config.GetUsagiLevel(1).speed1, 0);
    EXPECT_EQ(config.GetClimbLevel(1).scroll, 12); // a word that starts with digits is their number
    // The number 77 is not taken as a file name, so the name stays empty and the load logs "has no
    // file name".
    EXPECT_EQ(config.GetFlyDataFile(0), "");
    // A loaded file without #RT_SkipFrame gives 10, whereas a config that never loaded gives 0, as
    // shown further down.
    EXPECT_EQ(config.GetSkipFrame(), 10);
    EXPECT_EQ(config.GetMazeMap(0).mapFile, "");

    const std::string text = log.Text();
    for (const char* expected :
         {"#MUSI_HARD_TIMELIMIT value 0 \"abc\" is not a number", "#PITCH_EASY_BALLSPEED has 2 values, 3 expected",
          "#PITCH_EASY_BALLSPEED value 1 \"x\" is not a number", "#RT_SkipFrame missing",
          "#PLACE_Place2PlaceTime missing", "#FLY_HARD_DATAFILE has no file name", "#MAZE_LOADMAP3 missing"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    // Missing #DEBUG_ keys are never logged, unlike every other missing key in this file.
    EXPECT_EQ(text.find("#DEBUG_"), std::string::npos);
}

TEST(GameConfigTest, SkipFrameKeyWithZeroGivesZero) {
    ScratchFolder folder;
    // A value of 0 counts as given, so the default of 10 does not replace it.
    WriteText(folder.File("game_config.txt"), "#RT_SkipFrame 0\n");
    GameConfig config;
    ASSERT_EQ(config.LoadGameConfig(folder.File("game_config.txt").c_str()), GameConfig::kOk);
    EXPECT_EQ(config.GetSkipFrame(), 0);
}

TEST(GameConfigTest, UnreadableFileLeavesTheConfigurationAsItWas) {
    ScratchFolder folder;
    WriteText(folder.File("game_config.txt"), FullConfigText());
    GameConfig config;
    ASSERT_EQ(config.LoadGameConfig(folder.File("game_config.txt").c_str()), GameConfig::kOk);
    // A failed read returns kCannotRead and leaves the values from the earlier load in place.
    EXPECT_EQ(config.LoadGameConfig(folder.File("no_config.txt").c_str()), GameConfig::kCannotRead);
    EXPECT_EQ(config.GetSkipFrame(), 4);
    EXPECT_EQ(config.GetTravelTime(19, 19), 1190);

    GameConfig fresh;
    EXPECT_EQ(fresh.LoadGameConfig(folder.File("no_config.txt").c_str()), GameConfig::kCannotRead);
    // A config that was never loaded has a skip frame of 0, not the 10 that a loaded file without
    // the key gives.
    EXPECT_EQ(fresh.GetSkipFrame(), 0);
    // Without a file every pitch list still has its three entries, zeros as for a missing key.
    for (int level = 0; level < GameConfig::kLevelCount; ++level) {
        const PitchLevel& pitch = fresh.GetPitchLevel(level);
        for (const std::vector<int>* list : {&pitch.strikeLine, &pitch.foulLine, &pitch.ballSpeed})
            EXPECT_EQ(*list, (std::vector<int>{0, 0, 0})) << "level " << level;
    }
}

TEST(GameConfigTest, SpeedsThatWouldStallADivideOrLoopFallBack) {
    ScratchFolder folder;
    CapturedLog log(folder);
    struct Case {
        int value, normal, bound, expected;
    };
    // Each case lists the value, the NORMAL level's value, the bound, and the result. A positive
    // value is kept, even 1 below a bound of 9. Zero or a negative value falls back to NORMAL's 7,
    // and if that is not positive either, the bound is used: (0,0,1) gives 1 and (-1,-2,4) gives
    // 4.
    const Case cases[] = {{5, 7, 1, 5}, {0, 7, 1, 7}, {-3, 7, 1, 7}, {0, 0, 1, 1}, {-1, -2, 4, 4}, {1, 0, 9, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(GameConfig::UsableSpeed(c.value, c.normal, c.bound, "#USAGI_EASY_SPEED"), c.expected) << c.value;
    // The log is checked only for the -3 case; its message names the key, the rejected value and
    // the NORMAL value used instead.
    EXPECT_NE(log.Text().find("#USAGI_EASY_SPEED -3 is not positive; the NORMAL level's 7 is used"),
              std::string::npos)
        << log.Text();
}

TEST(GameConfigTest, ExtraCostListTakesAtMostFiveHundredAndKeepsTheRest) {
    ScratchFolder folder;
    std::ostringstream many;
    many << "#RT_ADVProgressTimeEX";
    // Writes 502 values, 1..502, which is more than the 500 the list takes.
    for (int i = 0; i < 502; ++i) {
        many << ' ' << i + 1;
    }
    WriteText(folder.File("a.txt"), many.str());
    WriteText(folder.File("b.txt"), "#RT_ADVProgressTimeEX 9 9");
    GameConfig config;
    ASSERT_EQ(config.LoadGameConfig(folder.File("a.txt").c_str()), GameConfig::kOk);
    // Index 499 holds the 500th value, and index 500 and beyond read 0.
    EXPECT_EQ(config.GetAdvProgressTimeEx(499), 500);
    EXPECT_EQ(config.GetAdvProgressTimeEx(500), 0);
    ASSERT_EQ(config.LoadGameConfig(folder.File("b.txt").c_str()), GameConfig::kOk);
    // The shorter second file overwrites only indices 0 and 1, so index 2 keeps the 3 from the
    // first load.
    EXPECT_EQ(config.GetAdvProgressTimeEx(1), 9);
    EXPECT_EQ(config.GetAdvProgressTimeEx(2), 3);
}

TEST(GameConfigTest, LookupsOutsideTheirTablesAreSafe) {
    ScratchFolder folder;
    WriteText(folder.File("game_config.txt"), FullConfigText());
    GameConfig config;
    ASSERT_EQ(config.LoadGameConfig(folder.File("game_config.txt").c_str()), GameConfig::kOk);
    // Indices past 1499 or below 0 read 0.
    EXPECT_EQ(config.GetAdvProgressTime(1500), 0);
    EXPECT_EQ(config.GetAdvProgressTime(-1), 0);
    EXPECT_EQ(config.GetAdvProgressTimeEx(500), 0);
    // Travel places run from 0 to 19, so an index of 20 or -1 reads 0.
    EXPECT_EQ(config.GetTravelTime(20, 1), 0);
    EXPECT_EQ(config.GetTravelTime(1, -1), 0);
    // A level outside 0..2 reads NORMAL.
    EXPECT_EQ(config.GetPitchLevel(3).strikeLine, (std::vector<int>{201, 202, 203}));
    EXPECT_EQ(config.GetUsagiLevel(-1).speed0, 210);
    EXPECT_EQ(config.GetMusiLevel(7).timeLimit, 212);
    EXPECT_EQ(config.GetClimbLevel(3).needFrame, 217);
    EXPECT_EQ(config.GetLibraryLevel(3).beginBook, 219);
    EXPECT_EQ(config.GetFlyDataFile(3), "fly_NORMAL.txt");
    // An out-of-range maze index also reads record 1, which holds m62.map.
    EXPECT_EQ(config.GetMazeMap(5).mapFile, "m62.map");
}

} // namespace
