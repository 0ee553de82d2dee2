#pragma once
// Reader of ".spr" sprite sheets: the DGF picture names, the cells (a rectangle of one picture with
// an origin, default scale and rotation) and the animations (frames of cell and duration; a frame
// whose cell is -1 jumps to the frame its second number names). Every count, name and index is
// checked against the data before anything is kept. Main thread or any one thread at a time.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TovSpriteCellRecord {
    int picture = 0; // 10000 or more: a screen surface on picture - 10000
    int originX = 0;
    int originY = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    float scaleX = 0, scaleY = 0; // both 0 mean 1, 1
    float yaw = 0, pitch = 0, roll = 0;
};

struct TovSpriteFrame {
    int cell = 0; // -1: a jump to frame `duration`
    int duration = 0;
};

class TovSpriteFile {
public:
    enum Result : int {
        kOk = 0,
        kReadFailed = 1,
        kNoSpr = 2,
        kNoFile = 3,
        kNoSpri = 4,
        kNoAnim = 5,
        kBadData = 6, // a count, name or index that does not fit the data
    };
    static constexpr int kScreenPicture = 10000;
    static constexpr int kNameField = 16;
    static constexpr int kCellSize = 48;
    static constexpr int kJump = -1;

    // Reads the whole file through the game's file reader (loose file, then the packs).
    [[nodiscard]] int Load(const char* name);
    // The same from bytes in memory; name only names the data in the log.
    [[nodiscard]] int LoadFromMemory(const unsigned char* data, std::size_t size, const char* name);
    void Clear();

    const std::vector<std::string>& GetPictures() const { return mPictures; }
    const std::vector<TovSpriteCellRecord>& GetCells() const { return mCells; }
    const std::vector<std::vector<TovSpriteFrame>>& GetAnimations() const { return mAnimations; }

    // Picture index of a cell's record, whichever surface kind it makes.
    static int PictureOf(const TovSpriteCellRecord& cell) {
        return cell.picture >= kScreenPicture ? cell.picture - kScreenPicture : cell.picture;
    }

private:
    std::vector<std::string> mPictures;
    std::vector<TovSpriteCellRecord> mCells;
    std::vector<std::vector<TovSpriteFrame>> mAnimations;
};
