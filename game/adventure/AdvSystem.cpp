/*
 * Runs an adventure script one frame at a time. Execute steps the open waits, and only once none
 * is pending does it clear them and let Interpret read records until one starts a wait, ends the
 * script or hits the per-frame record cap. Int variables 0-1999 are copied in from the state block
 * at Init, and copied back out with the chosen items once, in WriteBack, when the script ends. The
 * skip and instant settings shorten durations through Duration and SkipDuration. ExpandText,
 * SkipBlock and Jump serve the record handlers for text escapes, If blocks and labels.
 */
#include "game/adventure/AdvSystem.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "engine/log/TovLog.h"
#include "game/adventure/AdvHost.h"
#include "game/adventure/AdvMessagePanel.h"
#include "game/adventure/AdvMessageWait.h"
#include "game/adventure/AdvRecordFormat.h"
#include "game/adventure/AdvRecordReader.h"
#include "game/adventure/AdvStage.h"
#include "game/shell/GameRoutine.h"
#include "game/world/StateBlock.h"
#include "platform/text/ShiftJis.h"

namespace {

using O = AdvOpcode;

// A script that loops without ever waiting would freeze the game; after this many records in one
// frame it is ended instead.
constexpr int kMaxRecordsPerFrame = 1000000;

// Reads a fixed 16-byte name field: the text up to the first NUL, or all 16 bytes when there is
// none, so an unterminated name never reads past the field.
std::string NameField(const std::uint8_t* field) {
    const void* nul = std::memchr(field, 0, 16);
    const std::size_t length =
        nul != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - field) : 16;
    return std::string(reinterpret_cast<const char*>(field), length);
}

} // namespace

// Maps a relation code onto a three-way comparison result; e.g. an equal comparison (order 0)
// gives true for relation 1 and false for relation 0.
bool AdvSystem::Relation(int relation, int order) {
    switch (relation) {
    case 0:
        return order > 0;
    case 1:
        return order >= 0;
    case 2:
        return order < 0;
    case 3:
        return order <= 0;
    case 4:
        return order == 0;
    case 5:
        return order != 0;
    default:
        return false;
    }
}

// Addition, subtraction and multiplication go through unsigned 32-bit values so that overflow
// wraps instead of being undefined; e.g. INT_MAX + 1 gives INT_MIN.
std::int32_t AdvSystem::ArithmeticResult(int operation, std::int32_t a, std::int32_t b) {
    const auto ua = static_cast<std::uint32_t>(a);
    const auto ub = static_cast<std::uint32_t>(b);
    switch (operation) {
    case 1:
        return static_cast<std::int32_t>(ua + ub);
    case 2:
        return static_cast<std::int32_t>(ua - ub);
    case 3:
        return static_cast<std::int32_t>(ua * ub);
    case 4:
        // Division by 0 stores 0; INT_MIN / -1 wraps to INT_MIN as 32-bit arithmetic does.
        if (b == 0)
            return 0;
        return (a == INT_MIN && b == -1) ? INT_MIN : a / b;
    case 5:
        // A remainder by -1 is 0 for every dividend, and INT_MIN % -1 would trap, so both divisors
        // return 0 at once.
        if (b == 0 || b == -1)
            return 0;
        return a % b;
    default:
        return 0;
    }
}

// Sizes both variable areas once; Init refills them later but keeps these sizes.
AdvSystem::AdvSystem(AdvHost& host, AdvStage& stage, AdvMessagePanel& message)
    : mHost(host), mStage(stage), mMessage(message), mVars(AdvLimits::kIntVars, 0), mStrings(AdvLimits::kStringVars) {}

void AdvSystem::Init() {
    SceneParameterStore& params = mHost.Parameters();
    // Both priorities are the stored value plus 0x10000, so an absent key gives 0x10000, the same
    // as the member defaults.
    mMovePriority = params.Get(RoutingKey::kAdvMovePriority, 0) + 0x10000;
    mDrawPriority = params.Get(RoutingKey::kAdvDrawPriority, 0) + 0x10000;
    mScriptName = params.Get(RoutingKey::kAdvLoadScriptName, "");
    // A script that does not load leaves the container empty and the scene ends at its first frame.
    if (mHost.LoadScript(mScript, mScriptName) != 0)
        TovLog::Printf("ADV: script \"%s\" could not be loaded\n", mScriptName.c_str());

    // Clears every int variable, presets four fixed slots, then overwrites the story range 0-1999
    // from the state block; the presets survive because they lie above that range.
    std::fill(mVars.begin(), mVars.end(), 0);
    mVars[8001] = 320;
    mVars[8002] = 430;
    mVars[8003] = 12;
    mVars[8004] = 24;
    StateBlock& state = mHost.State();
    for (int i = 0; i < kSharedParams; ++i)
        mVars[i] = state.GetParam(i);

    // Made whole, not assigned one by one: GCC 12 at -O3 takes a short literal assigned to a string for an
    // overlapping copy (a false -Wrestrict).
    mStrings = std::vector<std::string>{
        NameField(state.GetFirstName()), NameField(state.GetLastName()), " ", ",", ";", ";", "\x81\x47"};
    // The list fills slots 0-6 with the first and last name and then five fixed strings; resize
    // pads the rest of the area with empty strings.
    mStrings.resize(AdvLimits::kStringVars);

    // Resetting the flags lets Init start a fresh run on the same object; clearing mWrittenBack
    // lets the next end write its results again.
    mFinished = false;
    mSkipping = false;
    mWrittenBack = false;
    mHost.SetCursorShape(-1);
}

bool AdvSystem::Execute() {
    bool pending = false;
    // A wait that becomes done during this update still counts as pending, so interpretation
    // resumes one frame later, not in the same frame.
    for (const auto& wait : mWaits) {
        if (!wait->IsDone()) {
            wait->Update();
            pending = true;
        }
    }
    // An ended or aborted script writes back and reports done even while waits are still open.
    if (mScript.IsEnd() || mFinished) {
        WriteBack();
        return true;
    }
    UpdateSkip();
    // The wait list is cleared only here, once all waits report done, so GetOpenWaits always sees
    // the waits of the current pause.
    if (!pending) {
        mWaits.clear();
        Interpret();
    }
    return false;
}

void AdvSystem::UpdateSkip() {
    // Mode 0 toggles: a Ctrl press starts skipping, and a further Ctrl press or the left button
    // stops it. Mode 1 skips only while Ctrl is held. Other modes leave the flag as it is.
    switch (mHost.Settings().skipKeyMode) {
    case 0:
        if (mSkipping) {
            if (mHost.KeyPressed(AdvKeys::kCtrl) || mHost.LeftDown())
                mSkipping = false;
        } else if (mHost.KeyPressed(AdvKeys::kCtrl)) {
            mSkipping = true;
        }
        break;
    case 1:
        mSkipping = mHost.KeyDown(AdvKeys::kCtrl);
        break;
    default:
        break;
    }
}

void AdvSystem::WriteBack() {
    // Execute keeps calling this every frame after the end, so the guard makes the results be
    // written only once.
    if (mWrittenBack)
        return;
    mWrittenBack = true;
    StateBlock& state = mHost.State();
    for (int i = 0; i < kSharedParams; ++i)
        state.SetParam(i, mVars[i]);
    SceneParameterStore& params = mHost.Parameters();
    // Publishes the count, then one key per chosen item numbered from 0 in pick order; e.g. three
    // picks set the count to 3 and write keys 0, 1 and 2.
    params.Set(AdvParams::kSelectIconNum, static_cast<std::int64_t>(mChosenItems.size()));
    for (std::size_t i = 0; i < mChosenItems.size(); ++i) {
        char key[64];
        std::snprintf(key, sizeof key, AdvParams::kSelectIconNoFormat, static_cast<int>(i));
        params.SetInt64(key, mChosenItems[i]);
    }
}

bool AdvSystem::IsInstant() const {
    return mSkipping || !mHost.Settings().transitionEffects;
}

int AdvSystem::GetTextSpeed() const {
    return mSkipping ? 0 : mHost.Settings().textSpeed;
}

bool AdvSystem::IsVoiceOff(std::string_view voiceFile) const {
    const AdvSettings settings = mHost.Settings();
    if (voiceFile.empty() || !settings.soundOn)
        return true;
    // The character at index 10 picks the voice category: 'm' and 'w' are each silenced by their
    // own setting, while shorter names and other letters depend only on the sound switch.
    if (voiceFile.size() >= 11) {
        if (voiceFile[10] == 'm' && !settings.voiceCategory1)
            return true;
        if (voiceFile[10] == 'w' && !settings.voiceCategory2)
            return true;
    }
    return false;
}

int AdvSystem::Duration(int frames) const {
    if (frames == 0)
        return 0;
    return IsInstant() ? 1 : frames;
}

int AdvSystem::SkipDuration(int frames) const {
    return mSkipping ? 1 : frames;
}

// The cursor has already moved past the running record, so cursor - 1 names it; opcode -1 marks
// aborts not tied to one record.
void AdvSystem::Abort(const char* why, std::int32_t opcode) {
    TovLog::Printf("ADV: %s: %s at record %d (opcode %d); the script ends\n", mScriptName.c_str(), why,
                   mScript.GetCursor() - 1, static_cast<int>(opcode));
    mFinished = true;
}

bool AdvSystem::ExpandText(std::string_view input, std::string& output) const {
    output.clear();
    std::size_t at = 0;
    while (at < input.size()) {
        const auto c = static_cast<unsigned char>(input[at]);
        // Two-byte Shift-JIS characters are copied whole first, so a trail byte equal to a
        // backslash is not taken for an escape; a lead byte at the very end copies one byte and
        // ends the loop.
        if (platform::text::IsSjisLeadByte(c)) {
            output.append(input.substr(at, 2));
            at += 2;
            continue;
        }
        if (c != '\\') {
            output += static_cast<char>(c);
            ++at;
            continue;
        }
        if (at + 1 >= input.size())
            return false;
        // Any opener other than '[' reads a string variable, and either ']' or ')' closes either
        // kind; e.g. \[12] appends int variable 12 and \(800) appends string variable 800.
        const char opener = input[at + 1];
        std::size_t end = at + 2;
        std::int64_t n = 0;
        for (; end < input.size() && input[end] != ']' && input[end] != ')'; ++end) {
            if (input[end] < '0' || input[end] > '9')
                return false;
            n = n * 10 + (input[end] - '0');
            // Checking inside the loop keeps the number from overflowing and within the int area;
            // string indices get the tighter check below.
            if (n >= AdvLimits::kIntVars)
                return false;
        }
        // An escape with no closer before the end of the input is damaged; an empty number such as
        // \[] reads variable 0.
        if (end >= input.size())
            return false;
        if (opener == '[') {
            output += std::to_string(mVars[static_cast<std::size_t>(n)]);
        } else {
            if (n >= AdvLimits::kStringVars)
                return false;
            output += mStrings[static_cast<std::size_t>(n)];
        }
        at = end + 1;
    }
    return true;
}

bool AdvSystem::SkipBlock() {
    // Depth starts at 1 for the block already opened, and each inner If or IfString needs its own
    // EndIf. The cursor ends just after the matching EndIf, or at the end of the script on
    // failure.
    int depth = 1;
    while (const int* record = mScript.NextRecord()) {
        const std::int32_t opcode = TovScriptFile::ReadWord(record, 0);
        if (opcode == static_cast<std::int32_t>(O::If) || opcode == static_cast<std::int32_t>(O::IfString))
            ++depth;
        else if (opcode == static_cast<std::int32_t>(O::EndIf) && --depth == 0)
            return true;
    }
    return false;
}

bool AdvSystem::Jump(std::string_view label) {
    const AdvRecordLayout* layout = FindAdvRecordLayout(static_cast<std::int32_t>(O::Label));
    // One full cycle: from the cursor to the end, then from the first record back to where it began.
    for (int read = 0; read <= mScript.GetRecordCount(); ++read) {
        const int* record = mScript.NextRecord();
        if (record == nullptr) {
            mScript.SetCursor(0);
            record = mScript.NextRecord();
            // An empty script has no label to find.
            if (record == nullptr)
                return false;
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(record);
        if (TovScriptFile::ReadWord(bytes, 0) == static_cast<std::int32_t>(O::Label) &&
            AdvRecordReader(bytes, *layout).Text(0) == label)
            return true;
    }
    return false;
}

void AdvSystem::Interpret() {
    for (int count = 0; !mFinished; ++count) {
        // The cap counts every record read in this call, including ones skipped for having no
        // layout.
        if (count == kMaxRecordsPerFrame) {
            Abort("loop without a wait", -1);
            return;
        }
        const int* record = mScript.NextRecord();
        if (record == nullptr) {
            mFinished = true;
            return;
        }
        const auto* bytes = reinterpret_cast<const unsigned char*>(record);
        const AdvRecordLayout* layout = FindAdvRecordLayout(TovScriptFile::ReadWord(bytes, 0));
        // Records whose opcode has no layout are skipped without a log line.
        if (layout == nullptr)
            continue;
        if (!ExecuteRecord(bytes, *layout))
            return;
    }
}

std::vector<const AdvWait*> AdvSystem::GetOpenWaits() const {
    std::vector<const AdvWait*> open;
    for (const std::unique_ptr<AdvWait>& wait : mWaits) {
        if (!wait->IsDone())
            open.push_back(wait.get());
    }
    return open;
}

bool AdvSystem::IsWaitingForClick() const {
    for (const std::unique_ptr<AdvWait>& wait : mWaits) {
        if (wait->IsDone())
            continue;
        // Only click and message waits count; frame, choice and item waits, and any wait already
        // done, do not.
        if (dynamic_cast<const AdvClickWait*>(wait.get()) != nullptr ||
            dynamic_cast<const AdvMessageWait*>(wait.get()) != nullptr)
            return true;
    }
    return false;
}
