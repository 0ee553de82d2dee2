/*
 * Implements the helpers the behaviour classes share. Story reads go through the owning world's
 * StateBlock and answer false or 0 without one. The file also has the direct state writes, the
 * kept record stored as little-endian 32-bit words in the state's extra bytes, and placement rows
 * chosen by step. Setup routines check a record with SetupWords and store it with KeepWords; Word,
 * NeedWords and WriteKeptWord then use the same byte layout.
 */
#include "game/world/characters/RTCharaKit.h"

#include "engine/log/TovLog.h"
#include "engine/util/TovRandom.h"
#include "game/world/GameState.h"
#include "game/world/MapObjectRegistry.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t kWordBytes = 4;
constexpr int kEveningParam = 55;

} // namespace

// The modulo keeps the result in 0..n-1; for example, n = 4 picks one of four entries. With n <= 0
// no draw is taken, so the random sequence does not advance.
int RandBelow(int n) {
    if (n <= 0) {
        return 0;
    }
    return static_cast<int>(TovRandom::Next() % static_cast<std::uint32_t>(n));
}

// The x difference wins over y: from (0, 0) toward (5, 9) the result is 2, not 3.
int FacingToward(int x0, int y0, int x1, int y1) {
    if (x0 < x1) {
        return 2;
    }
    if (x0 > x1) {
        return 0;
    }
    if (y0 < y1) {
        return 3;
    }
    if (y0 > y1) {
        return 1;
    }
    return 4;
}

// Extra words beyond `need` are accepted. Callers return without touching the state when this
// fails.
bool SetupWords(const RTChara& object, std::span<const int> words, int need, const char* routine) {
    if (static_cast<int>(words.size()) >= need) {
        return true;
    }
    TovLog::Printf("%s: object %d has %d record words, needs %d; not set up", routine, object.GetId(),
                   static_cast<int>(words.size()), need);
    return false;
}

// --- Kept record words ----------------------------------------------------------------------------------

int KeptWordCount(const CharacterState& state) {
    // Trailing bytes that do not fill a whole word are ignored: 10 extra bytes count as 2 words.
    return static_cast<int>(state.extra.size() / kWordBytes);
}

bool ReadKeptWord(const CharacterState& state, int index, int& out) {
    if (index < 0 || index >= KeptWordCount(state)) {
        return false;
    }
    const unsigned char* p = state.extra.data() + static_cast<std::size_t>(index) * kWordBytes;
    out = static_cast<int>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
    return true;
}

int KeptWord(const CharacterState& state, int index) {
    // A stored 0 and a missing word look the same here; ReadKeptWord or NeedWords tell them apart.
    int value = 0;
    return ReadKeptWord(state, index, value) ? value : 0;
}

bool WriteKeptWord(CharacterState& state, int index, int value) {
    // The record is never grown. A word past the end is refused, which is why SetPhase1 and
    // SetDayMotion1 do nothing on a short record.
    if (index < 0 || index >= KeptWordCount(state)) {
        return false;
    }
    unsigned char* p = state.extra.data() + static_cast<std::size_t>(index) * kWordBytes;
    const auto u = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < kWordBytes; ++i) {
        p[i] = static_cast<unsigned char>(u >> (8 * i));
    }
    return true;
}

void KeepWords(CharacterState& state, std::span<const int> words) {
    // Replaces the whole extra data with exactly words.size() * 4 bytes.
    std::vector<unsigned char> bytes(words.size() * kWordBytes);
    for (std::size_t w = 0; w < words.size(); ++w) {
        const auto u = static_cast<std::uint32_t>(words[w]);
        for (std::size_t i = 0; i < kWordBytes; ++i) {
            bytes[w * kWordBytes + i] = static_cast<unsigned char>(u >> (8 * i));
        }
    }
    state.SetExtraData(bytes.data(), bytes.size());
}

std::vector<int> KeptWords(const CharacterState& state) {
    std::vector<int> words(static_cast<std::size_t>(KeptWordCount(state)));
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = KeptWord(state, static_cast<int>(i));
    }
    return words;
}

// --- Placement rows -------------------------------------------------------------------------------------

const Placement* FindPlacement(std::span<const Placement> rows, int step) {
    // Rows are searched in order, and the first whose inclusive range holds the step wins. For
    // example, rows 0..2 and 2..5 give the first row for step 2.
    for (const Placement& row : rows) {
        if (step >= row.firstStep && step <= row.lastStep) {
            return &row;
        }
    }
    return nullptr;
}

void ApplyPlacement(RTChara& chara, const Placement& row) {
    CharacterState& state = chara.GetState();
    if (row.place != kKeep) {
        state.place = row.place;
    }
    // The tile is written only when both coordinates are set; a single kKeep coordinate leaves the
    // whole tile unchanged.
    if (row.x != kKeep && row.y != kKeep) {
        state.SetTile(row.x, row.y);
    }
    if (row.pose.kind == PoseKind::Plain) {
        state.SetPose(row.pose.motion, row.pose.direction);
    } else if (row.pose.kind == PoseKind::Evening) {
        const GameState* world = chara.GetOwner();
        // Without a world this counts as not evening, so otherMotion is used.
        const bool evening = world != nullptr && world->GetStateBlock().GetParam(kEveningParam) == 1;
        state.SetPose(evening ? row.pose.motion : row.pose.otherMotion, row.pose.direction);
    }
    if (row.speed != kKeep) {
        state.SetSpeed(row.speed);
    }
    if (row.icon != kKeep) {
        state.icon = row.icon;
    }
    if (row.newStep != kKeep) {
        state.step = row.newStep;
    }
}

// --- The behaviour base ---------------------------------------------------------------------------------

StateBlock* RTCharaKit::Block() const {
    return mOwner != nullptr ? &mOwner->GetStateBlock() : nullptr;
}

bool RTCharaKit::AdvPlayed(int adv) const {
    const StateBlock* block = Block();
    return block != nullptr && block->TestFlag(adv);
}

int RTCharaKit::Param(int index) const {
    const StateBlock* block = Block();
    return block != nullptr ? block->GetParam(index) : 0;
}

bool RTCharaKit::IsCompanion(int id) const {
    const StateBlock* block = Block();
    return block != nullptr && block->IsCompanion(id);
}

int RTCharaKit::Partner() const {
    const StateBlock* block = Block();
    return block != nullptr ? block->GetPartner() : 0;
}

bool RTCharaKit::HasPartner() const {
    return Partner() != 0;
}

int RTCharaKit::Frame() const {
    return mOwner != nullptr ? mOwner->GetClock().GetFrame() : 0;
}

int RTCharaKit::DayIndex() const {
    const StateBlock* block = Block();
    return block != nullptr ? block->GetDayIndex() : 0;
}

int RTCharaKit::Weekday() const {
    return DayIndex() % 7;
}

RTChara* RTCharaKit::FindObject(int id) const {
    const MapObjectRegistry* registry = mOwner != nullptr ? mOwner->GetRegistry() : nullptr;
    return registry != nullptr ? registry->Find(id) : nullptr;
}

void RTCharaKit::PlaceNow(int place) {
    // An unchanged place number returns at once, so the world's MoveToPlace is never called for
    // it.
    if (place == mState.place) {
        return;
    }
    // During a day start, or when the world has no such place, only the number is written.
    if (mOwner != nullptr && !mOwner->IsStartingDay() && mOwner->GetPlace(place) != nullptr) {
        // Passes false here, where MoveToPlace below passes true for its move to the place's entry
        // tile.
        mOwner->MoveToPlace(this, place, false);
        return;
    }
    mState.place = place;
}

void RTCharaKit::IconNow(int icon) {
    // Icon 0 goes through ClearIcon rather than a plain write.
    if (icon == 0) {
        ClearIcon();
    } else {
        mState.icon = icon;
    }
}

void RTCharaKit::MotionNow(int motion) {
    if (mState.motion != motion) {
        mState.motion = motion;
        mState.dirty = true;
    }
}

void RTCharaKit::MoveToPlace(int place) {
    // Without a world nothing moves; the log line names the object and the target place.
    if (mOwner == nullptr) {
        TovLog::Printf("chara %d: no world to move to place %d in", GetId(), place);
        return;
    }
    mOwner->MoveToPlace(this, place, true);
}

void RTCharaKit::SetParamNow(int index, int value) {
    if (StateBlock* block = Block()) {
        block->SetParam(index, value);
    }
}

bool RTCharaKit::PlaceByStep(std::span<const Placement> rows) {
    // A step that no row holds leaves the state untouched and returns false, so the caller can
    // fall back.
    const Placement* row = FindPlacement(rows, mState.step);
    if (row == nullptr) {
        return false;
    }
    ApplyPlacement(*this, *row);
    return true;
}

bool RTCharaKit::NeedWords(int n, const char* what) const {
    // The log line carries the caller's label, such as "RTChara454::BeginDay", and both counts.
    if (KeptWordCount(mState) >= n) {
        return true;
    }
    TovLog::Printf("chara %d: %s needs %d kept words, has %d; skipped", GetId(), what, n, KeptWordCount(mState));
    return false;
}
