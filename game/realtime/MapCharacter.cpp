/*
 * Implements the sprite of a map object. Load records the object, picks its sprite-set file (the
 * object's own, else the id table) and its depth key, but defers loading the set. LoadSpriteSet,
 * reached from Draw and GetSpriteSet, loads the set on demand, and NoteOnScreen clears it after a
 * run of off-screen frames. Update copies flagged motion changes and icon changes from the
 * object's state and swings the icon bob between -3 and +3 pixels. UpdateScreenPos turns map
 * pixels into the anchor through the place's cell mapping.
 */
#include "game/realtime/MapCharacter.h"

#include "engine/log/TovLog.h"
#include "engine/sprite/TovSheetKeeper.h"
#include "game/world/Place.h"
#include "game/world/RTChara.h"

#include <utility>

namespace {

constexpr float kPi = 3.14159265358979f;

// An inclusive id range and its file. The table is scanned in order and the first range holding
// the id wins.
struct SpriteFileRange {
    int first;
    int last;
    const char* file;
};

// The default sprite-set file of each map object id. Ids in no range have none. Names are kept as
// stored, capitals included: the file lookup ignores case.
// clang-format off
constexpr SpriteFileRange kSpriteFiles[] = {
    {0, 0, "cs999at.txt"},
    {1, 1, "cs071at.txt"},
    {2, 2, "cs068at.txt"},
    {3, 3, "cs061at.txt"},
    {4, 4, "cs062at.txt"},
    {5, 5, "cs066at.txt"},
    {6, 6, "cs063at.txt"},
    {7, 7, "cs060at.txt"},
    {8, 8, "cs064at.txt"},
    {9, 9, "cs067at.txt"},
    {10, 10, "cs070at.txt"},
    {11, 11, "cs065at.txt"},
    {12, 12, "cs069at.txt"},
    {20, 20, "cs100at.txt"},
    {21, 21, "cs101at.txt"},
    {22, 22, "cs102at.txt"},
    {23, 23, "cs086at.txt"},
    {24, 24, "cs082bt.txt"},
    {25, 25, "cs103at.txt"},
    {26, 26, "cs081at.txt"},
    {27, 27, "cs087at.txt"},
    {28, 28, "cs104at.txt"},
    {29, 29, "cs089at.txt"},
    {30, 30, "cs083at.txt"},
    {31, 31, "cs090at.txt"},
    {32, 32, "cs088at.txt"},
    {33, 33, "cs084at.txt"},
    {34, 34, "cs091at.txt"},
    {35, 35, "cs105at.txt"},
    {36, 36, "cs106at.txt"},
    {37, 37, "cs085at.txt"},
    {38, 38, "cs080at.txt"},
    {100, 101, "cs025at.txt"},
    {102, 127, "cs012at.txt"},
    {128, 130, "cs023at.txt"},
    {131, 131, "cs014at.txt"},
    {132, 144, "cs013at.txt"},
    {145, 145, "cs023at.txt"},
    {148, 159, "cs015at.txt"},
    {160, 162, "cs016at.txt"},
    {163, 164, "cs015at.txt"},
    {165, 165, "cs016at.txt"},
    {166, 166, "cs023at.txt"},
    {167, 167, "cs015at.txt"},
    {168, 169, "cs039at.txt"},
    {170, 170, "cs038at.txt"},
    {171, 171, "cs039at.txt"},
    {172, 172, "cs038at.txt"},
    {173, 174, "cs039at.txt"},
    {175, 175, "cs003at.txt"},
    {176, 176, "cs001at.txt"},
    {177, 177, "cs000at.txt"},
    {178, 178, "cs001at.txt"},
    {179, 179, "cs000at.txt"},
    {180, 180, "cs001at.txt"},
    {181, 181, "cs000at.txt"},
    {182, 182, "cs125at.txt"},
    {183, 183, "cs032at.txt"},
    {184, 184, "cs033at.txt"},
    {185, 187, "cs037at.txt"},
    {188, 189, "cs023at.txt"},
    {190, 191, "cs034at.txt"},
    {192, 193, "cs035at.txt"},
    {194, 194, "cs000at.txt"},
    {195, 207, "cs017at.txt"},
    {208, 208, "cs026at.txt"},
    {209, 213, "cs017at.txt"},
    {214, 214, "cs023at.txt"},
    {215, 217, "cs018at.txt"},
    {218, 218, "cs027at.txt"},
    {219, 225, "cs018at.txt"},
    {226, 226, "cs023at.txt"},
    {227, 228, "cs019at.txt"},
    {229, 232, "cs020at.txt"},
    {233, 233, "cs019at.txt"},
    {234, 235, "cs003at.txt"},
    {236, 237, "cs002at.txt"},
    {238, 238, "cs003at.txt"},
    {239, 239, "cs019at.txt"},
    {240, 243, "cs020at.txt"},
    {244, 244, "cs003at.txt"},
    {245, 246, "cs002at.txt"},
    {247, 247, "cs053at.txt"},
    {248, 249, "cs028at.txt"},
    {250, 252, "cs029at.txt"},
    {253, 256, "cs021at.txt"},
    {257, 264, "cs022at.txt"},
    {265, 265, "cs024at.txt"},
    {266, 266, "cs047at.txt"},
    {267, 268, "cs000at.txt"},
    {269, 269, "cs001at.txt"},
    {270, 272, "cs000at.txt"},
    {273, 273, "cs001at.txt"},
    {274, 276, "cs050at.txt"},
    {277, 278, "cs051at.txt"},
    {279, 279, "cs055at.txt"},
    {280, 280, "cs056at.txt"},
    {281, 283, "cs001at.txt"},
    {284, 284, "cs109at.txt"},
    {285, 285, "cs000at.txt"},
    {286, 287, "cs001at.txt"},
    {288, 289, "cs000at.txt"},
    {290, 290, "cs001at.txt"},
    {291, 291, "cs045at.txt"},
    {292, 292, "cs044at.txt"},
    {293, 293, "cs045at.txt"},
    {294, 298, "cs039at.txt"},
    {299, 300, "cs038at.txt"},
    {301, 301, "cs011at.txt"},
    {302, 315, "cs010at.txt"},
    {316, 316, "cs023at.txt"},
    {317, 319, "cs030at.txt"},
    {320, 320, "cs057at.txt"},
    {321, 321, "cs004at.txt"},
    {322, 322, "cs001at.txt"},
    {323, 323, "cs000at.txt"},
    {324, 324, "cs001at.txt"},
    {325, 325, "cs040at.txt"},
    {326, 326, "cs110at.txt"},
    {327, 336, "cs112at.txt"},
    {337, 337, "cs113at.txt"},
    {338, 338, "cs114at.txt"},
    {339, 339, "cs115at.txt"},
    {340, 340, "cs116at.txt"},
    {341, 341, "cs112bt.txt"},
    {342, 342, "cs015at.txt"},
    {343, 343, "cs107at.txt"},
    {344, 344, "cs108at.txt"},
    {345, 345, "cs054at.txt"},
    {346, 346, "cs111at.txt"},
    {347, 347, "cs129at.txt"},
    {348, 348, "cs021at.txt"},
    {349, 350, "CS032At.txt"},
    {351, 351, "CS001At.txt"},
    {400, 401, "cs120at.txt"},
    {402, 403, "cs122at.txt"},
    {404, 409, "cs121at.txt"},
    {410, 417, "cs124at.txt"},
    {423, 423, "cs126at.txt"},
    {424, 424, "cs127at.txt"},
    {439, 439, "cs300at.txt"},
    {440, 449, "cs500at.txt"},
    {450, 453, "cs306at.txt"},
    {454, 464, "cs123at.txt"},
    {465, 491, "cs500at.txt"},
    {500, 500, "cs400at.txt"},
    {501, 501, "cs401at.txt"},
    {502, 502, "cs402at.txt"},
    {503, 503, "cs403at.txt"},
    {504, 504, "cs404at.txt"},
    {505, 505, "cs405at.txt"},
    {506, 506, "cs406at.txt"},
    {507, 507, "cs407at.txt"},
    {508, 508, "cs408at.txt"},
    {509, 509, "cs405at.txt"},
    {510, 510, "cs409at.txt"},
    {511, 511, "cs410at.txt"},
    {512, 512, "cs411at.txt"},
    {513, 513, "cs412at.txt"},
    {514, 514, "cs413at.txt"},
    {515, 515, "cs414at.txt"},
    {516, 516, "cs415at.txt"},
    {517, 517, "cs416at.txt"},
    {518, 518, "cs417at.txt"},
    {519, 519, "cs418at.txt"},
    {520, 521, "cs411at.txt"},
    {522, 522, "cs419at.txt"},
    {523, 523, "cs420at.txt"},
    {524, 524, "cs421at.txt"},
    {525, 525, "cs422at.txt"},
    {526, 526, "cs423at.txt"},
    {527, 527, "cs424at.txt"},
    {528, 528, "cs425at.txt"},
    {529, 529, "cs426at.txt"},
    {530, 530, "cs427at.txt"},
    {531, 531, "cs428at.txt"},
    {532, 532, "cs429at.txt"},
    {533, 533, "cs430at.txt"},
    {534, 534, "cs431at.txt"},
    {535, 535, "cs421at.txt"},
    {536, 536, "cs432at.txt"},
    {537, 537, "cs433at.txt"},
    {538, 538, "cs434at.txt"},
    {600, 600, "cs036at.txt"},
    {601, 601, "cs123at.txt"},
};
// clang-format on

struct DepthRange {
    // An inclusive id range and the offset added to kBaseDepthKey for every id in it.
    int first;
    int last;
    int v;
};

// Objects that must sort in front of or behind neighbours at one anchor (desks, lockers, the stage
// pieces); every other object sorts by its own id.
// clang-format off
constexpr DepthRange kDepthRanges[] = {
    {142, 144, 20}, {195, 195, 20}, {197, 197, 20}, {199, 199, 20}, {201, 201, 20}, {203, 203, 20},
    {205, 205, 20}, {222, 222, 20}, {224, 224, 20}, {302, 312, 20},
    {196, 196, 10}, {198, 198, 10}, {200, 200, 10}, {202, 202, 10}, {204, 204, 10}, {206, 206, 10},
    {223, 223, 10}, {225, 225, 10},
    {402, 417, 15},
};
// clang-format on

// Map pixels per tile; remainders keep the sign of the dividend, as C++ gives them.
constexpr int kTile = 16;

} // namespace

// Linear scan. Example: id 150 falls in 148..159 and yields cs015at.txt, while 146 lies in no
// range and yields an empty string.
std::string MapCharacter::DefaultSpriteFile(int id) {
    // An id outside the table has no file rather than a read past it.
    for (const SpriteFileRange& r : kSpriteFiles) {
        if (id >= r.first && id <= r.last) {
            return r.file;
        }
    }
    return std::string();
}

// Example: id 143 gets 20 + 20 = 40 and id 402 gets 35, while id 100, in no range, gets 20 + 100 =
// 120. Range ids therefore sort among the low keys instead of by their own id.
int MapCharacter::DepthKeyOf(int id) {
    for (const DepthRange& r : kDepthRanges) {
        if (id >= r.first && id <= r.last) {
            return kBaseDepthKey + r.v;
        }
    }
    return kBaseDepthKey + id;
}

int MapCharacter::Load(RTChara* owner, bool lowColour, TovSheetKeeper* keeper) {
    mOwner = owner;
    // A null owner is stored and nothing is loaded. Later calls then use the default icon offsets
    // and hit rectangle, and UpdateScreenPos leaves the anchor alone.
    if (owner == nullptr) {
        return 0;
    }
    std::string file = owner->SpriteFile();
    // The object's own file wins; the id table is only the fallback.
    if (file.empty()) {
        file = DefaultSpriteFile(owner->GetId());
    }
    // A missing file is logged but not fatal. mSetWaiting stays false, so the set is never loaded
    // and the sprite draws no cells.
    if (file.empty()) {
        TovLog::Printf("map object %d has no sprite file", owner->GetId());
    }
    mSetFile = file;
    mSetWaiting = !file.empty();
    mLowColour = lowColour;
    mKeeper = keeper;
    // Row 0 is set before SetMotion, so a hiding motion below 0, which sets no row, still leaves a
    // defined row.
    mSpriteSet.SetRow(0);
    const CharacterState& s = owner->GetState();
    SetMotion(s.motion, s.direction);
    // The bob starts at -3 heading to +3 over 30 frames. Update swaps the ends each time a run
    // completes.
    mBob.from = -kBobPixels;
    mBob.to = kBobPixels;
    mBob.frames = kBobFrames;
    mBob.counter = 0;
    mIcon.Load();
    mIcon.SetEffect(s.icon);
    mEffectType = s.icon;
    // Replaces the base key given in the constructor with the per-id key, so depth sorting uses
    // the id table.
    mDepthKey = DepthKeyOf(owner->GetId());
    return 0;
}

void MapCharacter::LoadSpriteSet() {
    // Reset on every call, even when the set is already loaded. Each Draw or GetSpriteSet thus
    // restarts the off-screen count that NoteOnScreen keeps.
    mOffScreenFrames = 0;
    if (!mSetWaiting) {
        return;
    }
    // Cleared before loading, so a failed load is not retried every frame. It is retried only
    // after NoteOnScreen marks the set waiting again.
    mSetWaiting = false;
    (void)mSpriteSet.Load(mSetFile.c_str(), mLowColour);
    // As if loaded with the sprite: row 0, then the motion the object has now.
    mSpriteSet.SetRow(0);
    // Replays the motion recorded while the set was waiting. A motion below 0 keeps row 0 and the
    // sprite stays hidden.
    if (mMotion >= 0) {
        SetMotion(mMotion, mDirection);
    }
    // An empty set, as left by a failed load, hands nothing to the keeper.
    if (mKeeper != nullptr && mSpriteSet.GetSpriteCount() > 0) {
        // The sprites of a set share one sheet.
        mKeeper->Keep(*mSpriteSet.GetSprite(0));
    }
}

void MapCharacter::NoteOnScreen(bool onScreen) {
    if (onScreen) {
        mOffScreenFrames = 0;
        return;
    }
    // Nothing is released while already waiting or without a file, and in those cases the count
    // does not rise. Otherwise each off-screen frame adds one, and the set is cleared on the 120th
    // frame in a row.
    if (mSetWaiting || mSetFile.empty() || ++mOffScreenFrames < kReleaseAfterFrames) {
        return;
    }
    mSpriteSet.Clear();
    // Marking the set waiting makes the next Draw or GetSpriteSet load it again from mSetFile.
    mSetWaiting = true;
}

TovSpriteTable& MapCharacter::GetSpriteSet() {
    LoadSpriteSet();
    return mSpriteSet;
}

void MapCharacter::SetMotion(int motion, int direction) {
    mMotion = motion;
    mDirection = direction;
    if (motion < 0) {
        mVisible = false;
        return;
    }
    // Example: motion 3 facing direction 2 gives row 7, and facing direction 0 or 3 gives row 6.
    const int row = 2 * motion + ((direction == 1 || direction == 2) ? 1 : 0);
    mSpriteSet.SetRow(row);
    // The mirror is applied as a rotation of pi on the set for directions 0 and 1, and as zero
    // otherwise.
    mSpriteSet.SetRotation(IsMirrored() ? kPi : 0.0f, 0, 0);
    mVisible = true;
}

void MapCharacter::UpdateScreenPos() {
    if (mOwner == nullptr) {
        return;
    }
    const Place* place = mOwner->GetPlace();
    if (place == nullptr) {
        return;
    }
    const CharacterState& s = mOwner->GetState();
    int sx = 0;
    int sy = 0;
    // Example: map pixel (37, 20) lies in cell (2, 1) with remainders 5 and 4. That gives fx -3
    // and fy -4, so the anchor is the cell's screen point plus (2 * -7, -4 + 3), which is (-14,
    // -1).
    place->CellToScreen(s.x / kTile, s.y / kTile, sx, sy);
    // Offsets are measured from the tile centre, so a pixel with remainder 8 on both axes lands
    // exactly on the cell's screen point.
    const int fx = s.x % kTile - kTile / 2;
    const int fy = s.y % kTile - kTile / 2;
    mScreenX = sx + 2 * (fx + fy);
    mScreenY = sy + (fy - fx);
}

void MapCharacter::GetScreenPos(int& x, int& y) const {
    x = mScreenX;
    y = mScreenY;
}

void MapCharacter::Update() {
    // Both animations advance even when the sprite is hidden or its set is unloaded.
    mSpriteSet.Update();
    mIcon.Update();
    if (mOwner != nullptr) {
        CharacterState& s = mOwner->GetState();
        // Motion is reapplied only when the object flags a change. Clearing the flag here means
        // each flagged change is applied once.
        if (s.dirty) {
            SetMotion(s.motion, s.direction);
            s.dirty = false;
        }
        // The icon effect is compared by value, and only a changed value calls SetEffect.
        if (s.icon != mEffectType) {
            mIcon.SetEffect(s.icon);
            mEffectType = s.icon;
        }
    }
    // After 30 frames the ends swap, so the bob runs -3 to +3 and back again, a round trip of 60
    // frames.
    if (++mBob.counter >= mBob.frames) {
        std::swap(mBob.from, mBob.to);
        mBob.frames = kBobFrames;
        mBob.counter = 0;
    }
}

void MapCharacter::Draw(int x, int y) {
    // A hidden sprite neither loads its set nor draws its icon, so a hidden object keeps no sheet
    // loaded through drawing.
    if (!mVisible) {
        return;
    }
    LoadSpriteSet();
    mSpriteSet.Draw(static_cast<float>(x), static_cast<float>(y));
    int ox = CharacterState::kDefaultIconOffsetX;
    int oy = CharacterState::kDefaultIconOffsetY;
    if (mOwner != nullptr) {
        ox = mOwner->GetState().iconOffsetX;
        oy = mOwner->GetState().iconOffsetY;
    }
    // Example: icon offset (10, 40) with bob 3 draws the icon at (x - 10, y - 43), or at (x + 10,
    // y - 43) when the sprite is mirrored.
    const int b = mBob.Value();
    // The icon sits on the side the figure faces, as the figure itself is mirrored.
    if (IsMirrored()) {
        mIcon.Draw(x + ox, y - (oy + b), true);
    } else {
        mIcon.Draw(x - ox, y - (oy + b), false);
    }
}

void MapCharacter::GetHitRect(Rect& r) const {
    // Read from the object's state on every call, so changes to it apply at once. Without an owner
    // the default rectangle is used.
    r = mOwner != nullptr ? mOwner->GetState().hitRect : CharacterState::kDefaultHitRect;
}
