/*
 * Loads the game's tuning values from a keyed data file into GameConfig's tables. LoadGameConfig
 * parses the file and, only when that succeeds, passes the parser to Apply. Apply reads each key
 * through ConfigReader, which logs missing keys and non-numeric values and puts defaults in their
 * place, so a partly bad file still gives values. The getters check their index and return 0
 * instead of reading outside a table. CheckLevel and UsableSpeed supply the fallbacks for a bad
 * difficulty level and a speed that is not positive.
 */
#include "game/world/GameConfig.h"

#include "engine/data/TovDataFileParser.h"
#include "engine/log/TovLog.h"

#include <algorithm>

namespace {

// The index is the level number: 0 HARD, 1 NORMAL, 2 EASY. Level 2 builds keys such as
// "#PITCH_EASY_STRIKELINE".
constexpr const char* kLevelNames[GameConfig::kLevelCount] = {"HARD", "NORMAL", "EASY"};

// Reads keys with their defaults and logs what is missing or malformed, once per key.
class ConfigReader {
public:
    ConfigReader(const TovDataFileParser& parser, const char* fileName) : mParser(parser), mFileName(fileName) {}

    // `count` numbers from the key's record; missing ones are `fallback`.
    std::vector<int> Ints(const std::string& key, int count, int fallback = 0, bool optional = false) const {
        // Every slot starts at fallback, so a short record or a bad value leaves fallback there.
        // Count 3 with a record of 5 and a word gives {5, fallback, fallback}.
        std::vector<int> values(static_cast<std::size_t>(count), fallback);
        const TovDataFileRecord* record = Find(key, optional);
        if (record == nullptr) {
            return values;
        }
        if (record->GetValueCount() < count) {
            TovLog::Printf("%s: %s has %d values, %d expected; the rest are %d", mFileName, key.c_str(),
                           record->GetValueCount(), count, fallback);
        }
        // Only the first bad value is logged with its text; the rest are only counted and reported
        // once after the loop.
        int malformed = 0;
        for (int i = 0; i < count && i < record->GetValueCount(); ++i) {
            const TovDataFileValue* value = record->GetValue(i);
            int number = 0;
            if (value != nullptr && value->GetInt(number)) {
                values[static_cast<std::size_t>(i)] = number;
            } else if (malformed++ == 0) {
                std::string text;
                if (value != nullptr) {
                    (void)value->GetString(text);
                }
                TovLog::Printf("%s: %s value %d \"%s\" is not a number; %d used", mFileName, key.c_str(), i,
                               text.c_str(), fallback);
            }
        }
        if (malformed > 1) {
            TovLog::Printf("%s: %s has %d values that are not numbers", mFileName, key.c_str(), malformed);
        }
        return values;
    }

    int Int(const std::string& key, int fallback = 0, bool optional = false) const {
        // Ints always returns count elements, so index 0 exists even when the key is missing.
        return Ints(key, 1, fallback, optional)[0];
    }

    // Only the record's first value is used; a missing key or a value that is not text gives an
    // empty string.
    std::string Text(const std::string& key) const {
        const TovDataFileRecord* record = Find(key, false);
        if (record == nullptr) {
            return {};
        }
        const TovDataFileValue* value = record->GetValue(0);
        std::string text;
        if (value == nullptr || !value->GetString(text)) {
            TovLog::Printf("%s: %s has no file name; empty used", mFileName, key.c_str());
            return {};
        }
        return text;
    }

    // An optional key skips the log but still returns null, so the caller keeps its defaults.
    const TovDataFileRecord* Find(const std::string& key, bool optional) const {
        const TovDataFileRecord* record = mParser.FindRecord(key);
        if (record == nullptr && !optional) {
            TovLog::Printf("%s: %s missing; its defaults are used", mFileName, key.c_str());
        }
        return record;
    }

private:
    const TovDataFileParser& mParser;
    const char* mFileName;
};

// The level must be 0 to 2 because it indexes kLevelNames directly.
std::string LevelKey(const char* prefix, int level, const char* suffix) {
    return std::string(prefix) + kLevelNames[level] + suffix;
}

} // namespace

// When the file cannot be parsed, Apply is not called, so every value loaded earlier stays as it
// was.
GameConfig::LoadResult GameConfig::LoadGameConfig(const char* fileName) {
    TovDataFileParser parser;
    if (parser.Load(fileName) != TovDataFileParser::kOk) {
        TovLog::Printf("%s cannot be read; the game configuration is unchanged (pitch lists hold zeros until a file "
                       "loads)",
                       fileName);
        return kCannotRead;
    }
    Apply(parser, fileName);
    return kOk;
}

void GameConfig::Apply(const TovDataFileParser& parser, const char* fileName) {
    const ConfigReader read(parser, fileName);

    // Lower triangle, row by row: for i = 1..19, j = 1..i. Row and column 0 stay 0.
    constexpr int kTriangle = (kPlaceCount - 1) * kPlaceCount / 2;
    const auto times = read.Ints("#PLACE_Place2PlaceTime", kTriangle);
    // The table is cleared first, so no value from an earlier load survives, and row and column 0
    // stay 0.
    for (auto& row : mTravelTime) {
        row.fill(0);
    }
    std::size_t next = 0;
    // Each value is written to both (i, j) and (j, i), which keeps the table symmetric. Value 0
    // goes to (1,1), value 1 to (2,1) and (1,2), value 2 to (2,2) and value 3 to (3,1).
    for (int i = 1; i < kPlaceCount; ++i) {
        for (int j = 1; j <= i; ++j) {
            mTravelTime[i][j] = times[next];
            mTravelTime[j][i] = times[next];
            ++next;
        }
    }

    const auto adv = read.Ints("#RT_ADVProgressTime", kAdvCount);
    // Ints returns exactly kAdvCount values, so the copy fills the whole array.
    std::copy(adv.begin(), adv.end(), mAdvProgressTime.begin());

    // As many values as the record has, at most 500; the rest keep theirs.
    if (const TovDataFileRecord* ex = read.Find("#RT_ADVProgressTimeEX", false)) {
        int count = ex->GetValueCount();
        if (count > kAdvExCount) {
            TovLog::Printf("%s: #RT_ADVProgressTimeEX has %d values; those after the %dth are ignored", fileName, count,
                           kAdvExCount);
            count = kAdvExCount;
        }
        // The record is read again by key with the clamped count, so only the first count slots
        // are overwritten. When the key is missing, the whole EX table keeps its earlier values.
        const auto values = read.Ints("#RT_ADVProgressTimeEX", count);
        std::copy(values.begin(), values.end(), mAdvProgressTimeEx.begin());
    }

    for (int level = 0; level < kLevelCount; ++level) {
        mPitch[level].strikeLine = read.Ints(LevelKey("#PITCH_", level, "_STRIKELINE"), 3);
        mPitch[level].foulLine = read.Ints(LevelKey("#PITCH_", level, "_FOULLINE"), 3);
        mPitch[level].ballSpeed = read.Ints(LevelKey("#PITCH_", level, "_BALLSPEED"), 3);
    }

    // The catch and miss counts are the same for every level; only the speeds differ per level.
    const int catchNum = read.Int("#USAGI_CATCHNUM");
    const int missNum = read.Int("#USAGI_MISSNUM");
    for (int level = 0; level < kLevelCount; ++level) {
        const auto speed = read.Ints(LevelKey("#USAGI_", level, "_SPEED"), 2);
        mUsagi[level] = UsagiLevel{catchNum, missNum, speed[0], speed[1]};
    }
    // This runs after the loop, which would otherwise overwrite it: an EASY second speed of 5 in
    // the file becomes 7.
    mUsagi[kEasy].speed1 += 2;

    for (int level = 0; level < kLevelCount; ++level) {
        mMusi[level].timeLimit = read.Int(LevelKey("#MUSI_", level, "_TIMELIMIT"));
        mMusi[level].catchNum = read.Int(LevelKey("#MUSI_", level, "_CATCHNUM"));
        mClimb[level].scroll = read.Int(LevelKey("#CLIMB_", level, "_SCROLL"));
        mClimb[level].minSpeed = read.Int(LevelKey("#CLIMB_", level, "_MINSPEED"));
        mClimb[level].maxSpeed = read.Int(LevelKey("#CLIMB_", level, "_MAXSPEED"));
        mClimb[level].needFrame = read.Int(LevelKey("#CLIMB_", level, "_NEEDFRAME"));
        mLibrary[level].readCount = read.Int(LevelKey("#LIBRARY_", level, "_READCOUNT"));
        mLibrary[level].beginBook = read.Int(LevelKey("#LIBRARY_", level, "_BEGINBOOK"));
        mFlyDataFile[level] = read.Text(LevelKey("#FLY_", level, "_DATAFILE"));
    }

    // Every maze record gets this same game time.
    const int mazeTime = read.Int("#MAZE_GAMETIME");
    // Record 0 takes LOADMAP3, record 2 LOADMAP1.
    const char* mazeKeys[kMazeCount] = {"#MAZE_LOADMAP3", "#MAZE_LOADMAP2", "#MAZE_LOADMAP1"};
    for (int i = 0; i < kMazeCount; ++i) {
        mMaze[i] = MazeRecord{read.Text(mazeKeys[i]), mazeTime};
    }

    mDaruma.mapFile = read.Text("#DARUMA_LOADMAP");
    const auto walk = read.Ints("#DARUMA_WALKCOUNT", 2);
    const auto selling = read.Ints("#DARUMA_SELLINGCOUNT", 2);
    mDaruma.walkCount = {walk[0], walk[1]};
    mDaruma.sellingCount = {selling[0], selling[1]};

    // Checking first means an absent key gets kDefaultSkipFrame instead of Int's fallback of 0.
    if (read.Find("#RT_SkipFrame", false) != nullptr) {
        mSkipFrame = read.Int("#RT_SkipFrame");
    } else {
        mSkipFrame = kDefaultSkipFrame;
    }

    // The debug keys are optional: when absent they read as 0 and nothing is logged.
    mDebug.debugMode = read.Int("#DEBUG_DEBUGMODE", 0, true) != 0;
    mDebug.mapMoveAll = read.Int("#DEBUG_MAPMOVE_ALL", 0, true);
    const auto pos = read.Ints("#DEBUG_DEFAULTPOS", 3, 0, true);
    mDebug.defaultPos = {pos[0], pos[1], pos[2]};
}

// An out-of-range level is logged and replaced by kNormal; 3 or -1 both give kNormal.
int GameConfig::CheckLevel(int level, const char* what) {
    if (level < 0 || level >= kLevelCount) {
        TovLog::Printf("GameConfig: %s level %d outside 0..2; NORMAL used", what, level);
        return kNormal;
    }
    return level;
}

// Indices outside the table are logged and give 0. Because the table is symmetric, from and to can
// be swapped without changing the result.
int GameConfig::GetTravelTime(int from, int to) const {
    if (from < 0 || from >= kPlaceCount || to < 0 || to >= kPlaceCount) {
        TovLog::Printf("GameConfig: travel time from place %d to %d outside 0..19; 0 used", from, to);
        return 0;
    }
    return mTravelTime[from][to];
}

// Unlike GetTravelTime, an index out of range here gives 0 without a log.
int GameConfig::GetAdvProgressTime(int n) const {
    if (n < 0 || n >= kAdvCount) {
        return 0;
    }
    return mAdvProgressTime[n];
}

int GameConfig::GetAdvProgressTimeEx(int i) const {
    if (i < 0 || i >= kAdvExCount) {
        return 0;
    }
    return mAdvProgressTimeEx[i];
}

// A positive value is kept as it is. Otherwise the NORMAL level's value is used if it is positive,
// else bound. Value 0 with normalValue 4 gives 4; value -1 with normalValue 0 gives bound.
int GameConfig::UsableSpeed(int value, int normalValue, int bound, const char* what) {
    if (value > 0)
        return value;
    if (normalValue > 0) {
        TovLog::Printf("game configuration: %s %d is not positive; the NORMAL level's %d is used", what, value,
                       normalValue);
        return normalValue;
    }
    TovLog::Printf("game configuration: %s %d is not positive; %d is used", what, value, bound);
    return bound;
}
