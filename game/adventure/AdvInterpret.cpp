// The record interpreter of AdvSystem: one case per record type.

#include <string>

#include "engine/log/TovLog.h"
#include "game/adventure/AdvHost.h"
#include "game/adventure/AdvMessagePanel.h"
#include "game/adventure/AdvMessageWait.h"
#include "game/adventure/AdvRecordFormat.h"
#include "game/adventure/AdvRecordReader.h"
#include "game/adventure/AdvStage.h"
#include "game/adventure/AdvSystem.h"
#include "game/world/StateBlock.h"

namespace {

using O = AdvOpcode;

// Script sound numbers are shifted by this base before they reach the host, so script sound 0 is
// slot kSoundBase.
constexpr int kFirstSound = AdvLimits::kSoundBase;

// True for indexes 0 to kIntVars - 1 of mVars.
bool IsVariable(std::int32_t n) {
    return n >= 0 && n < AdvLimits::kIntVars;
}

} // namespace

// Shows one message, plays its voice on channel 0 where allowed, and queues the wait for it.
// Always returns false, as the other records that push a wait do.
bool AdvSystem::Message(const unsigned char* record, const AdvRecordLayout& layout) {
    const AdvRecordReader in(record, layout);
    std::string name;
    std::string text;
    // The name is field 4 and the text is field 5. A damaged escape in either aborts the script
    // before anything is shown.
    if (!ExpandText(in.Text(4), name) || !ExpandText(in.Text(5), text)) {
        Abort("damaged escape in a message", static_cast<std::int32_t>(O::Message));
        return false;
    }
    // Speed mode 0 follows the text speed; any other mode shows the text at once, as mode 1 does.
    const int speed = in.Int(0) == 0 ? GetTextSpeed() : 0;
    // The four values passed first are int variables 8001 to 8004 as they stand when this record
    // runs.
    mMessage.Show(mVars[8001], mVars[8002], mVars[8003], mVars[8004], speed, name, text);

    std::vector<int> lipLayers;
    bool voiced = false;
    // While skipping, no voice is loaded, so voiced stays false and no lips are linked.
    if (!mSkipping) {
        const std::string voice(in.Text(3));
        if (!IsVoiceOff(voice) && mHost.VoiceLoad(0, voice) == 0) {
            mHost.VoicePlay(0);
            // Fields 1 and 2 link the lips. The field-1 layer is handed to the wait as its lip
            // layer.
            mStage.LinkLips(in.Int(1), in.Int(2));
            lipLayers.push_back(in.Int(1));
            voiced = true;
        }
    }
    const AdvSettings settings = mHost.Settings();
    // Text is hidden only for a voiced line when textWithVoice is off.
    mMessage.SetTextVisible(!(voiced && !settings.textWithVoice));
    mWaits.push_back(
        std::make_unique<AdvMessageWait>(*this, mHost, mStage, mMessage, std::move(lipLayers), settings.autoAdvance));
    mHost.ResetFrameTimer();
    return false;
}

// Runs one record against the stage, the host and the variables. Returns true when the record
// completes at once, and false after a wait is pushed, the script ends, or an abort.
bool AdvSystem::ExecuteRecord(const unsigned char* record, const AdvRecordLayout& layout) {
    const AdvRecordReader in(record, layout);
    const O opcode = layout.opcode;
    const auto code = static_cast<std::int32_t>(opcode);
    // The length and area checks run before the switch, so a short or out-of-area record aborts
    // before any case acts on it.
    if (!in.IsComplete()) {
        Abort("record too short for its fields", code);
        return false;
    }
    if (const char* what = nullptr; !in.AreasOk(what)) {
        Abort((std::string(what) + " outside its area").c_str(), code);
        return false;
    }
    // With the literal flag set the raw field is the value. Otherwise the raw field is an
    // int-variable index: raw 12 reads mVars[12], and an index outside the area returns false.
    const auto operand = [&](int field, int literalField, std::int32_t& value) {
        const std::int32_t raw = in.Int(field);
        if (in.Flag(literalField)) {
            value = raw;
            return true;
        }
        if (!IsVariable(raw))
            return false;
        value = mVars[static_cast<std::size_t>(raw)];
        return true;
    };

    switch (opcode) {
    case O::LoadPortrait:
        mStage.LoadPortrait(in.Int(0), std::string(in.Text(1)));
        mHost.ResetFrameTimer();
        break;
    case O::LoadPicture: {
        const std::string file(in.Text(1));
        mStage.LoadPicture(in.Int(0), file);
        mHost.MarkCgSeen(file);
        mHost.ResetFrameTimer();
        break;
    }
    case O::Transition:
        mStage.StartTransition(in.Int(0), in.Int(1), Duration(in.Int(2)));
        break;
    case O::LoadColor:
        mStage.SetColor(in.Int(0), in.Int(1), in.Int(2), static_cast<std::uint32_t>(in.Int(3)));
        break;
    case O::Snapshot:
        mStage.Snapshot(in.Int(0));
        mHost.ResetFrameTimer();
        break;
    case O::EyeAnimation:
        mStage.SetEyeAnimation(in.Int(0), in.Int(1), in.Int(2));
        break;
    case O::Afterimage:
        // Lengths of 0 and 0 stop the afterimage; any other pair starts one.
        if (in.Int(1) == 0 && in.Int(2) == 0)
            mStage.StopAfterimage(in.Int(0));
        else
            mStage.StartAfterimage(in.Int(0), in.Int(1), in.Int(2));
        break;
    case O::LoadStatePicture:
        // An empty name means the resolver has no picture for the current state, and nothing is
        // loaded.
        if (const std::string file = mStage.ResolvePictureName(in.Int(1)); !file.empty()) {
            mStage.LoadPicture(in.Int(0), file);
            mHost.ResetFrameTimer();
        }
        break;
    case O::Move:
    case O::Scale:
    case O::Fade:
    case O::Rotate: {
        const int kind = in.Int(1);
        // Kinds outside 0-2 drop the record without a message.
        if (kind < 0 || kind > 2)
            break;
        if (opcode == O::Move)
            mStage.TweenPosition(kind, in.Int(0), in.Int(2), in.Int(3), Duration(in.Int(4)));
        else if (opcode == O::Scale)
            mStage.TweenScale(kind, in.Int(0), in.Int(2), in.Int(3), Duration(in.Int(4)));
        else if (opcode == O::Fade)
            mStage.TweenAlpha(kind, in.Int(0), static_cast<float>(in.Int(2) / 255.0), Duration(in.Int(3)));
        else
            mStage.TweenRotation(kind, in.Int(0), in.Int(2), in.Int(3), in.Int(4), Duration(in.Int(5)));
        break;
    }
    case O::SetPivot:
        mStage.SetPivot(in.Int(0), in.Int(2), in.Int(3));
        break;
    case O::AnimStart:
        mStage.AnimStart(in.Int(0), in.Int(1), in.Int(2), std::string(in.Text(3)), in.Flag(4));
        break;
    case O::AnimPause:
        mStage.AnimPause(in.Int(0));
        break;
    case O::AnimStop:
        mStage.AnimStop(in.Int(0));
        break;
    case O::AnimResume:
        mStage.AnimResume(in.Int(0));
        break;
    case O::SpriteLoad:
        mStage.SpriteLoad(in.Int(0), std::string(in.Text(1)));
        break;
    case O::SpritePlay:
        mStage.SpritePlay(in.Int(0), in.Flag(1));
        break;
    case O::SpritePause:
        mStage.SpritePause(in.Int(0), in.Flag(1));
        break;
    case O::SpriteSetAnimation:
        mStage.SpriteSetAnimation(in.Int(0), in.Int(1), in.Flag(2));
        break;
    case O::SpriteUnload:
        mStage.SpriteUnload(in.Int(0));
        break;
    case O::Camera:
        if (in.Int(0) >= 0 && in.Int(0) <= 2)
            mStage.Camera(in.Int(0), SkipDuration(in.Int(1)), mVars);
        break;
    case O::EffectStart:
        // Only the three effect kinds exist; another kind leaves the slot as it is.
        if (in.Int(1) >= 0 && in.Int(1) <= 2)
            mStage.EffectStart(in.Int(0), in.Int(1), mVars, mStrings);
        else
            TovLog::Printf("ADV: effect kind %d does not exist; slot %d keeps its effect\n", in.Int(1), in.Int(0));
        break;
    case O::EffectCommand:
        mStage.EffectCommand(in.Int(0), mVars);
        break;
    case O::Message:
        return Message(record, layout);
    case O::MessageFrame:
        mMessage.SetFrameShown(in.Flag(0));
        break;
    case O::MessageFramePicture:
        mMessage.SetFramePicture(std::string(in.Text(0)));
        break;
    case O::BgmPlay: {
        const std::string file(in.Text(0));
        // Only "ending.ogg" plays once; every other track loops.
        mHost.BgmPlay(file, file != "ending.ogg");
        break;
    }
    case O::BgmStop:
        mHost.BgmStop();
        break;
    case O::BgmResume:
        mHost.BgmResume();
        break;
    case O::BgmCrossFade:
        mHost.BgmCrossFade(in.Int(0), std::string(in.Text(1)));
        break;
    case O::SeLoad:
        mHost.SeLoad(in.Int(0) + kFirstSound, std::string(in.Text(1)), in.Flag(2));
        mHost.ResetFrameTimer();
        break;
    case O::SePlay:
        // While skipping a one-shot sound is not started; a loop still is.
        if (!mSkipping || in.Flag(1))
            mHost.SePlay(in.Int(0) + kFirstSound, in.Flag(1));
        break;
    case O::SeStop:
        mHost.SeStop(in.Int(0) + kFirstSound);
        break;
    case O::Calc: {
        std::int32_t a = 0;
        std::int32_t b = 0;
        // Fields 1 and 2 are the operands, with literal flags in fields 3 and 4. Field 5 selects
        // the operation, and the result goes to the variable named by field 0.
        if (!operand(1, 3, a) || !operand(2, 4, b)) {
            Abort("int variable outside its area", code);
            return false;
        }
        mVars[static_cast<std::size_t>(in.Int(0))] = ArithmeticResult(in.Int(5), a, b);
        break;
    }
    case O::Set: {
        std::int32_t value = 0;
        if (!operand(1, 2, value)) {
            Abort("int variable outside its area", code);
            return false;
        }
        mVars[static_cast<std::size_t>(in.Int(0))] = value;
        break;
    }
    case O::If:
    case O::IfString: {
        bool holds = false;
        if (opcode == O::If) {
            std::int32_t a = 0;
            std::int32_t b = 0;
            if (!operand(0, 2, a) || !operand(1, 3, b)) {
                Abort("int variable outside its area", code);
                return false;
            }
            // The comparison is reduced to -1, 0 or 1 before the field-4 relation is applied; a 3
            // against b 7 gives -1.
            holds = Relation(in.Int(4), a < b ? -1 : (a > b ? 1 : 0));
        } else {
            std::string left;
            std::string right;
            // The left side is string variable field 0 and the right side is literal field 1, both
            // expanded before they are compared.
            if (!ExpandText(mStrings[static_cast<std::size_t>(in.Int(0))], left) || !ExpandText(in.Text(1), right)) {
                Abort("damaged escape in a string test", code);
                return false;
            }
            // std::string::compare orders the strings character by character; "abc" against "abd"
            // gives -1.
            const int order = left.compare(right);
            holds = Relation(in.Int(2), order < 0 ? -1 : (order > 0 ? 1 : 0));
        }
        // A failed test skips to the matching EndIf. Without one, the script aborts.
        if (!holds && !SkipBlock()) {
            Abort("block without EndIf", code);
            return false;
        }
        break;
    }
    // EndIf and Label are only markers and do nothing when run.
    case O::EndIf:
    case O::Label:
        break;
    case O::ChoiceClear:
        mStage.ChoiceClear();
        break;
    case O::ChoiceAdd: {
        std::string text;
        std::string hint;
        if (!ExpandText(in.Text(0), text) || !ExpandText(in.Text(1), hint)) {
            Abort("damaged escape in a choice", code);
            return false;
        }
        mStage.ChoiceAdd(text, hint);
        break;
    }
    case O::ChoiceWait:
        // No bar to click would wait for ever.
        if (mStage.ChoiceOpen(in.Int(0)) < 1) {
            Abort("choice wait without a bar to choose", code);
            return false;
        }
        mHost.SetCursorShape(0);
        mMessage.SetTextVisible(true);
        mWaits.push_back(std::make_unique<AdvChoiceWait>(*this, mStage));
        mHost.ResetFrameTimer();
        return false;
    case O::ItemSelect: {
        std::vector<int> held;
        // The item window lists the items the state block currently holds.
        mHost.State().GetHeldItems(held);
        mStage.ItemOpen(held);
        mWaits.push_back(std::make_unique<AdvItemWait>(*this, mStage));
        mHost.SetCursorShape(0);
        mHost.ResetFrameTimer();
        return false;
    }
    case O::Wait:
        mWaits.push_back(std::make_unique<AdvFrameWait>(SkipDuration(in.Int(0))));
        return false;
    case O::WaitClick:
        mWaits.push_back(std::make_unique<AdvClickWait>(mHost));
        return false;
    case O::Goto:
        // Jump returns false when no label has this name.
        if (!Jump(std::string(in.Text(0)))) {
            Abort("Goto to a label the script does not hold", code);
            return false;
        }
        break;
    case O::Chain: {
        const std::string file(in.Text(0));
        // A chain that does not load ends the script instead of running the current one again.
        if (mHost.LoadScript(mScript, file) != 0) {
            Abort(("chained script \"" + file + "\" could not be loaded").c_str(), code);
            return false;
        }
        mScriptName = file;
        // Cursor 0 starts the chained script at its first record. The name is updated only after
        // the load has succeeded.
        mScript.SetCursor(0);
        break;
    }
    case O::End:
        // mFinished is set and false is returned, so no further record runs after End.
        mFinished = true;
        return false;
    case O::SetString:
        // The string is stored unexpanded; escapes are expanded when it is read, as IfString does.
        mStrings[static_cast<std::size_t>(in.Int(0))] = std::string(in.Text(1));
        break;
    }
    return true;
}
