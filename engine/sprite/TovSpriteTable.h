#pragma once
// Several sprites of one sheet driven together by rows of animation numbers from a sprite-set text
// file ("#type", then "#format" with the sheet name and the sprite count, then one "#data" row of
// animation numbers per motion; position decides, keys are not compared). A row the file does not
// have draws nothing; a sprite a short row leaves out draws nothing. Main thread only.

#include "engine/core/smart_ptr.h"
#include "engine/sprite/TovSprite.h"

#include <string>
#include <vector>

class TovSpriteTable {
public:
    enum Result : int { kOk = 0, kCannotRead = 1, kBadFile = 2 };
    // More sprites than any layered animation uses; a larger count is refused as damaged.
    static constexpr int kMaxSprites = 64;

    TovSpriteTable() = default;
    virtual ~TovSpriteTable() = default;
    TovSpriteTable(const TovSpriteTable&) = delete;
    TovSpriteTable& operator=(const TovSpriteTable&) = delete;

    // 0 ok; 1 the file cannot be read; 2 it lacks the two leading records or its count is out of
    // range (logged). A sheet that fails to load leaves its sprites empty; they draw nothing.
    [[nodiscard]] int Load(const char* name, bool force16BitAlpha = false);
    void Clear();
    // Sprite i starts the animation in column i of the row.
    void SetRow(int row);
    void Update();
    void Draw(float x, float y);
    void DrawScaled(float x, float y, float scaleX, float scaleY);
    void SetRotation(float yaw, float pitch, float roll);

    int GetRowCount() const { return static_cast<int>(mRows.size()); }
    const std::vector<int>* GetRow(int row) const;
    int GetCurrentRow() const { return mCurrentRow; }
    int GetSpriteCount() const { return static_cast<int>(mSprites.size()); }
    TovSprite* GetSprite(int i) const;
    const std::string& GetName() const { return mName; }

private:
    // The sprites the current row gives an animation; none for a row the file does not have.
    int ShownCount() const;

    std::vector<std::vector<int>> mRows;
    std::vector<smart_ptr<TovSprite>> mSprites;
    int mCurrentRow = -1;
    float mYaw = 0, mPitch = 0, mRoll = 0;
    std::string mName;
};
