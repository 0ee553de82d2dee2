/*
 * Loads a sprite-set file into one sprite per column, all cut from the same sheet, plus a list of
 * rows of animation numbers. SetRow picks a row and starts each shown sprite's animation, Update
 * advances every sprite, and the draw calls draw each shown sprite's current surface at one
 * position with the table's rotation. ShownCount is shared by SetRow and the draws, so a short row
 * or a row the file lacks limits both to the same sprites.
 */
#include "engine/sprite/TovSpriteTable.h"

#include "engine/data/TovDataFileParser.h"
#include "engine/log/TovLog.h"
#include "engine/sprite/TovSpriteSurfaceBase.h"

#include <algorithm>

int TovSpriteTable::Load(const char* name, bool force16BitAlpha) {
    // The previous contents go first, so a failed load leaves the table with no sprites, no rows
    // and no current row.
    Clear();
    // A null name is read and logged as the empty string.
    const char* shown = name ? name : "";
    TovDataFileParser parser;
    if (parser.Load(shown) != TovDataFileParser::kOk) {
        TovLog::Printf("TovSpriteTable: %s cannot be read", shown);
        return kCannotRead;
    }
    const TovDataFileRecord* type = parser.NextRecord();
    const TovDataFileRecord* format = parser.NextRecord();
    std::string sheet;
    int count = 0;
    // The first record is only checked to exist; its values are not read.
    if (type == nullptr || format == nullptr || format->GetValueCount() < 2 || !format->GetValue(0)->GetString(sheet) ||
        !format->GetValue(1)->GetInt(count)) {
        TovLog::Printf("TovSpriteTable: %s refused: no sheet name and sprite count in its first two records", shown);
        return kBadFile;
    }
    if (count < 0 || count > kMaxSprites) {
        TovLog::Printf("TovSpriteTable: %s refused: sprite count %d out of range", shown, count);
        return kBadFile;
    }
    // Every sprite loads the same sheet; the columns differ only in the animation SetRow gives
    // them.
    for (int i = 0; i < count; ++i) {
        smart_ptr<TovSprite> sprite = make_smart<TovSprite>();
        // A sheet that fails is logged by the sprite; the empty sprite draws nothing.
        (void)sprite->Load(sheet.c_str(), true, true, force16BitAlpha);
        mSprites.push_back(sprite);
    }
    int rowNumber = 0;
    while (const TovDataFileRecord* record = parser.NextRecord()) {
        std::vector<int> row;
        for (int i = 0; i < record->GetValueCount(); ++i)
            row.push_back(record->GetInt(i, -1));
        if (static_cast<int>(row.size()) < count)
            TovLog::Printf("TovSpriteTable: %s row %d has %d of %d animation numbers; the rest draw nothing", shown,
                           rowNumber, static_cast<int>(row.size()), count);
        mRows.push_back(std::move(row));
        ++rowNumber;
    }
    // The name is stored only when the load succeeds.
    mName = shown;
    return kOk;
}

void TovSpriteTable::Clear() {
    mRows.clear();
    mSprites.clear();
    // -1 matches no row, so ShownCount is 0 and nothing is drawn until SetRow names a row the file
    // has.
    mCurrentRow = -1;
}

const std::vector<int>* TovSpriteTable::GetRow(int row) const {
    if (row < 0 || row >= GetRowCount())
        return nullptr;
    return &mRows[std::size_t(row)];
}

TovSprite* TovSpriteTable::GetSprite(int i) const {
    if (i < 0 || i >= GetSpriteCount())
        return nullptr;
    return mSprites[std::size_t(i)].Get();
}

int TovSpriteTable::ShownCount() const {
    const std::vector<int>* row = GetRow(mCurrentRow);
    if (row == nullptr)
        return 0;
    // Example: with 4 sprites, a row of 3 numbers shows 3 sprites and a row of 6 shows 4.
    return std::min(GetSpriteCount(), static_cast<int>(row->size()));
}

void TovSpriteTable::SetRow(int row) {
    // The row is stored even when out of range, which makes Draw and DrawScaled draw nothing until
    // a valid row is set.
    mCurrentRow = row;
    const std::vector<int>* numbers = GetRow(row);
    if (numbers == nullptr)
        return; // nothing is drawn until a row the file has is set
    const int shown = ShownCount();
    for (int i = 0; i < shown; ++i)
        mSprites[std::size_t(i)]->SetAnimation((*numbers)[std::size_t(i)]);
}

void TovSpriteTable::Update() {
    for (auto& sprite : mSprites)
        sprite->Update();
}

void TovSpriteTable::Draw(float x, float y) {
    const int shown = ShownCount();
    for (int i = 0; i < shown; ++i)
        if (TovSpriteSurfaceBase* surface = mSprites[std::size_t(i)]->GetCurrentSurface())
            surface->DrawRotated(x, y, 0, mYaw, mPitch, mRoll);
}

void TovSpriteTable::DrawScaled(float x, float y, float scaleX, float scaleY) {
    const int shown = ShownCount();
    for (int i = 0; i < shown; ++i)
        if (TovSpriteSurfaceBase* surface = mSprites[std::size_t(i)]->GetCurrentSurface())
            surface->DrawScaledRotated(x, y, 0, scaleX, scaleY, mYaw, mPitch, mRoll);
}

void TovSpriteTable::SetRotation(float yaw, float pitch, float roll) {
    mYaw = yaw;
    mPitch = pitch;
    mRoll = roll;
}
