#pragma once
// The adventure scene's implementation: the loaded script, its waits, the int and string variable
// areas, the skip flag, and the record interpreter. Everything it shows or plays goes through the
// host (game services), the stage (pictures, sprites, effects, choice and item windows) and the
// message panel. A damaged script ends with a log line; it never hangs or reads out of bounds.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/TovScriptFile.h"
#include "game/adventure/AdvWait.h"
#include "game/world/SceneParameterStore.h"

class AdvHost;
class AdvMessagePanel;
class AdvStage;
class AdvWorldFacts;
struct AdvRecordLayout;

// The input keys (priorities, script name) are the router's, in RoutingKey; these are the results.
namespace AdvParams {
inline constexpr ParamKey<std::int64_t> kSelectIconNum{"ADVScene::SelectIconNum"};
inline constexpr const char* kSelectIconNoFormat = "ADVScene::SelectIconNo%d";
} // namespace AdvParams

class AdvSystem {
public:
    static constexpr int kSharedParams = 2000; // int variables 0-1999 are the story values
    static constexpr int kSelectedItemVar = 8000;
    static constexpr int kSelectedChoiceString = 800;

    AdvSystem(AdvHost& host, AdvStage& stage, AdvMessagePanel& message);

    // Loads the script named by the parameter store and presets the variables.
    void Init();
    // One frame of the scene: waits, end test, skip flag, interpretation. True once the script has
    // ended and its results are written back (the scene then finishes).
    bool Execute();

    // Runs records until one starts a wait or ends the script.
    void Interpret();
    // Expands \[n] (int variable) and \(n) (string variable) escapes; false on a damaged escape.
    [[nodiscard]] bool ExpandText(std::string_view input, std::string& output) const;
    // Skips to after the EndIf closing the block just opened; false when the script ends first.
    [[nodiscard]] bool SkipBlock();

    // The picture of a state-dependent picture case (1-18); "bg006a.dgf" for another case, a case
    // whose condition matches nothing, a missing object or a hero without a place, map or cell.
    static std::string ResolvePictureName(int pictureCase, const AdvWorldFacts* world);

    bool IsSkipping() const { return mSkipping; }
    bool IsInstant() const;
    int GetTextSpeed() const;
    bool IsVoiceOff(std::string_view voiceFile) const;
    // D(f): 0 stays 0, else 1 when instant, else f. S(f): 1 while skipping, else f.
    int Duration(int frames) const;
    int SkipDuration(int frames) const;

    // The relation test of records 602/603 on a comparison result (<0, 0, >0); relations 6+ are false.
    static bool Relation(int relation, int order);
    // Record 600's operations 1-5 in 32-bit wrap-around; others 0, division or remainder by 0 gives 0.
    static std::int32_t ArithmeticResult(int operation, std::int32_t a, std::int32_t b);

    bool IsFinished() const { return mFinished; }
    // Whether a wait still open needs a click (a page of text, a click wait).
    bool IsWaitingForClick() const;
    // The waits not yet done, in the order they were started.
    std::vector<const AdvWait*> GetOpenWaits() const;
    std::vector<std::int32_t>& Vars() { return mVars; }
    std::vector<std::string>& Strings() { return mStrings; }
    std::vector<int>& ChosenItems() { return mChosenItems; }
    TovScriptFile& Script() { return mScript; }
    int GetMovePriority() const { return mMovePriority; }
    int GetDrawPriority() const { return mDrawPriority; }

private:
    // Executes one record; false when it ended this frame's interpretation.
    bool ExecuteRecord(const unsigned char* record, const AdvRecordLayout& layout);
    bool Message(const unsigned char* record, const AdvRecordLayout& layout);
    bool Jump(std::string_view label);
    void UpdateSkip();
    void WriteBack();
    void Abort(const char* why, std::int32_t opcode);

    AdvHost& mHost;
    AdvStage& mStage;
    AdvMessagePanel& mMessage;
    std::vector<std::unique_ptr<AdvWait>> mWaits;
    TovScriptFile mScript;
    std::string mScriptName;
    std::vector<std::int32_t> mVars;
    std::vector<std::string> mStrings;
    std::vector<int> mChosenItems;
    bool mFinished = false;
    bool mSkipping = false;
    bool mWrittenBack = false;
    int mMovePriority = 0x10000;
    int mDrawPriority = 0x10000;
};
