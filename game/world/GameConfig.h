#pragma once
// GameConfig: the tuning numbers of "game_config.txt" read once into typed fields (travel times, ADV costs, the map's
// frame skip, per-level minigame settings); game code never looks a key up by text. Missing keys and malformed
// values take their defaults and are logged. Main thread only.

#include <array>
#include <string>
#include <vector>

class TovDataFileParser;

// Per-level records are indexed 0 HARD, 1 NORMAL, 2 EASY.
// Each pitch list always holds three entries: zeros until a file gives them, as for a missing key,
// so a reader never indexes an empty list.
struct PitchLevel {
    std::vector<int> strikeLine = std::vector<int>(3, 0);
    std::vector<int> foulLine = std::vector<int>(3, 0);
    std::vector<int> ballSpeed = std::vector<int>(3, 0);
};

struct UsagiLevel {
    int catchNum = 0;
    int missNum = 0;
    int speed0 = 0;
    int speed1 = 0;
};

struct MusiLevel {
    int timeLimit = 0;
    int catchNum = 0;
};

struct ClimbLevel {
    int scroll = 0;
    int minSpeed = 0;
    int maxSpeed = 0;
    int needFrame = 0;
};

struct LibraryLevel {
    int readCount = 0;
    int beginBook = 0;
};

struct MazeRecord {
    std::string mapFile;
    int gameTime = 0;
};

struct DarumaRecord {
    std::string mapFile;
    std::array<int, 2> walkCount{};
    std::array<int, 2> sellingCount{};
};

// Read from the file for debugging only; nothing in the game uses them.
struct DebugSettings {
    bool debugMode = false;
    int mapMoveAll = 0;
    std::array<int, 3> defaultPos{};
};

class GameConfig {
public:
    static constexpr int kHard = 0;
    static constexpr int kNormal = 1;
    static constexpr int kEasy = 2;
    static constexpr int kLevelCount = 3;
    static constexpr int kPlaceCount = 20;
    static constexpr int kAdvCount = 1500;
    static constexpr int kAdvExCount = 500;
    static constexpr int kMazeCount = 3;
    // The map's frame skip when the file does not give one.
    static constexpr int kDefaultSkipFrame = 10;

    enum LoadResult : int { kOk = 0, kCannotRead = 1 };

    // Reads every key of the file; an unreadable file leaves the configuration as it was.
    [[nodiscard]] LoadResult LoadGameConfig(const char* fileName);
    // The same from records already parsed; `fileName` names them in log lines.
    void Apply(const TovDataFileParser& parser, const char* fileName);

    // Frames of game time between places 0..19; 0 (logged) for another place.
    int GetTravelTime(int from, int to) const;
    // Game minutes ADV n costs; 0 for n outside 0..1499.
    int GetAdvProgressTime(int n) const;
    int GetAdvProgressTimeEx(int i) const;
    int GetSkipFrame() const { return mSkipFrame; }

    // A level outside 0..2 reads the NORMAL record (logged).
    const PitchLevel& GetPitchLevel(int level) const { return mPitch[CheckLevel(level, "pitch")]; }
    const UsagiLevel& GetUsagiLevel(int level) const { return mUsagi[CheckLevel(level, "usagi")]; }
    const MusiLevel& GetMusiLevel(int level) const { return mMusi[CheckLevel(level, "musi")]; }
    const ClimbLevel& GetClimbLevel(int level) const { return mClimb[CheckLevel(level, "climb")]; }
    const LibraryLevel& GetLibraryLevel(int level) const { return mLibrary[CheckLevel(level, "library")]; }
    const std::string& GetFlyDataFile(int level) const { return mFlyDataFile[CheckLevel(level, "fly")]; }
    // Maze records 0..2; another index reads record 1 (logged).
    const MazeRecord& GetMazeMap(int i) const { return mMaze[CheckLevel(i, "maze")]; }
    const DarumaRecord& GetDaruma() const { return mDaruma; }
    const DebugSettings& GetDebug() const { return mDebug; }

    // A speed or count from the file that a divide or a loop will use: a positive value stands; else
    // the NORMAL level's value when that is positive, else `bound` (both logged with `what`). The
    // stored values stay as the file gave them.
    static int UsableSpeed(int value, int normalValue, int bound, const char* what);

private:
    static int CheckLevel(int level, const char* what);

    std::array<std::array<int, kPlaceCount>, kPlaceCount> mTravelTime{};
    std::array<int, kAdvCount> mAdvProgressTime{};
    std::array<int, kAdvExCount> mAdvProgressTimeEx{};
    int mSkipFrame = 0;
    DebugSettings mDebug;
    std::array<PitchLevel, kLevelCount> mPitch;
    std::array<UsagiLevel, kLevelCount> mUsagi;
    std::array<MusiLevel, kLevelCount> mMusi;
    std::array<ClimbLevel, kLevelCount> mClimb;
    std::array<LibraryLevel, kLevelCount> mLibrary;
    std::array<std::string, kLevelCount> mFlyDataFile;
    std::array<MazeRecord, kMazeCount> mMaze;
    DarumaRecord mDaruma;
};
