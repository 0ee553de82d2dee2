#pragma once
// The shared vocabulary of the behaviour classes: the story state a behaviour reads (played ADVs,
// parameters, companions, partner, clock frame, weekday), the direct writes that take effect at once,
// the kept record words, the one random draw of the behaviours and placement rows by step. Used on the
// thread that advances the world.

#include "game/world/RTChara.h"

#include <climits>
#include <cstdint>
#include <span>
#include <vector>

class StateBlock;

// A random value below n (Next() taken as unsigned, modulo n); 0 without drawing when n <= 0.
int RandBelow(int n);

// The facing from tile (x0, y0) toward (x1, y1): 2 toward +x, 0 toward -x, else 3 toward +y, 1 toward -y,
// else 4.
int FacingToward(int x0, int y0, int x1, int y1);

// Whether a set-up record has the words its routine reads; logs the object and routine when not.
bool SetupWords(const RTChara& object, std::span<const int> words, int need, const char* routine);

// --- Kept record words ----------------------------------------------------------------------------------
// The set-up record a behaviour keeps as its extra bytes, read back as 32-bit little-endian words.
int KeptWordCount(const CharacterState& state);
// False (out untouched) when the record has fewer than index + 1 words.
[[nodiscard]] bool ReadKeptWord(const CharacterState& state, int index, int& out);
// The word, or 0 when the record is too short.
int KeptWord(const CharacterState& state, int index);
// False (nothing written) when the record has fewer than index + 1 words.
bool WriteKeptWord(CharacterState& state, int index, int value);
void KeepWords(CharacterState& state, std::span<const int> words);
std::vector<int> KeptWords(const CharacterState& state);

// --- Placement rows -------------------------------------------------------------------------------------
// A field of a row that leaves the state as it is.
inline constexpr int kKeep = INT_MIN;

enum class PoseKind : std::uint8_t {
    Keep,    // the pose stays
    Plain,   // (motion, direction)
    Evening, // (motion, direction) when parameter 55 is 1, else (otherMotion, direction); a seat is 0/2
};

struct PoseSpec {
    PoseKind kind = PoseKind::Keep;
    int motion = 0;
    int otherMotion = 0;
    int direction = 0;
};

constexpr PoseSpec Pose(int motion, int direction) {
    return {PoseKind::Plain, motion, motion, direction};
}
// Evening pose (a/b, d).
constexpr PoseSpec EveningPose(int a, int b, int direction) {
    return {PoseKind::Evening, a, b, direction};
}
// Seat pose d: (0, d) when parameter 55 is 1, else (2, d).
constexpr PoseSpec SeatPose(int direction) {
    return EveningPose(0, 2, direction);
}

// Where a behaviour stands at the day start for the steps firstStep..lastStep. Fields left at kKeep
// (the pose at Keep) are not written; newStep is the step afterwards.
struct Placement {
    int firstStep = 0;
    int lastStep = 0;
    int place = kKeep;
    int x = kKeep;
    int y = kKeep;
    PoseSpec pose{};
    int speed = kKeep;
    int icon = kKeep;
    int newStep = kKeep;
};

// The first row whose steps hold `step`; null when none.
const Placement* FindPlacement(std::span<const Placement> rows, int step);
// Writes the row's fields at once (place number, tile, pose, speed, icon, step), in that order. The place
// number is written directly: meant for the day start, which files every object afterwards.
void ApplyPlacement(RTChara& chara, const Placement& row);

// --- The behaviour base ---------------------------------------------------------------------------------
class RTCharaKit : public RTChara {
public:
    // The story state; neutral answers (false, 0) for an object without a world.
    bool AdvPlayed(int adv) const;
    int Param(int index) const;
    bool IsCompanion(int id) const;
    int Partner() const;
    bool HasPartner() const;
    int Frame() const;
    int DayIndex() const;
    // The day index modulo 7 (0 on the first day of a week; 6 never occurs).
    int Weekday() const;
    bool IsIdle() const { return !HasActions(); }
    RTChara* FindObject(int id) const;

    // Direct writes.
    // Place number := p. Outside a day start a changed number goes through the world's MoveToPlace
    // (keeping the tile), so the places' object sets stay right.
    void PlaceNow(int place);
    void TileNow(int x, int y) { mState.SetTile(x, y); }
    void PoseNow(int motion, int direction) { mState.SetPose(motion, direction); }
    void SpeedNow(int speed) { mState.SetSpeed(speed); }
    void StepNow(int step) { mState.step = step; }
    void IconNow(int icon);
    // Motion := m; the sprite is marked dirty only when it changes.
    void MotionNow(int motion);
    // Moves to the place's entry tile through the world (p = 0 takes the object off every map).
    void MoveToPlace(int place);
    void SetParamNow(int index, int value);

    // Applies the row for the current step; false when no row holds it.
    bool PlaceByStep(std::span<const Placement> rows);

    // Kept record words of this object.
    int Word(int index) const { return KeptWord(mState, index); }
    bool HasWords(int n) const { return KeptWordCount(mState) >= n; }
    // The same, with a log line naming the operation when the record is too short.
    bool NeedWords(int n, const char* what) const;

protected:
    StateBlock* Block() const;
};
