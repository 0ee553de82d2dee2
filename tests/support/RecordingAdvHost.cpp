/*
 * Each host call becomes one text line through Log, in a "verb key=value" format. Tests check for
 * a line with Saw or collect them all with Take. Scripts are compiled from source or given as raw
 * streams, wrapped into a container by ScrWriter and kept by name, and LoadScript loads them from
 * memory. A few calls return answers the test sets beforehand: voiceLoadResult, resolvedPicture,
 * and choicePick against the texts that ChoiceAdd gathered.
 */
#include "tests/support/RecordingAdvHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/script/TovScriptFile.h"
#include "tools/lib/ScrWriter.h"
#include "tools/lib/ScriptCompiler.h"

namespace {

// Booleans appear in lines as "1" or "0", e.g. "seplay id=2 loop=1".
std::string B(bool value) {
    return value ? "1" : "0";
}

} // namespace

void RecordingAdvHost::AddScript(const std::string& name, const std::string& source) {
    std::vector<unsigned char> stream;
    std::vector<ScriptDiagnostic> diagnostics;
    const bool ok = ScriptCompiler::Compile(source, name, stream, diagnostics);
    // A compile failure is recorded with its first diagnostic, or with nothing when there is none.
    // The stream is still passed on, so the name is stored anyway.
    if (!ok)
        ADD_FAILURE() << name << ": " << (diagnostics.empty() ? "" : diagnostics[0].Format());
    AddScriptBytes(name, stream);
}

void RecordingAdvHost::AddScriptBytes(const std::string& name, const std::vector<unsigned char>& stream) {
    std::string error;
    std::vector<unsigned char> container;
    if (!ScrWriter::Build(stream, container, error))
        ADD_FAILURE() << name << ": " << error;
    // A name added again replaces the container stored before it.
    mScripts[name] = container;
}

// Swapping with an empty vector returns every recorded line and leaves the record empty, so the
// next Take or Saw sees only later calls.
std::vector<std::string> RecordingAdvHost::Take() {
    std::vector<std::string> taken;
    taken.swap(lines);
    return taken;
}

// rfind(prefix, 0) == 0 tests whether the line starts with prefix, e.g. Saw("bgmplay file=a")
// matches "bgmplay file=a loop=0". Saw does not consume lines.
bool RecordingAdvHost::Saw(const std::string& prefix) const {
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0)
            return true;
    return false;
}

// Clears the per-frame input: the left flag and the pressed list.
void RecordingAdvHost::NextFrame() {
    left = false;
    pressed.clear();
}

int RecordingAdvHost::LoadScript(TovScriptFile& script, const std::string& file) {
    // The request is logged before the lookup, so a name that was never added still shows up in
    // the record.
    Log("loadscript " + file);
    const auto found = mScripts.find(file);
    if (found == mScripts.end())
        return TovScriptFile::kCannotRead;
    return script.LoadFromMemory(found->second.data(), found->second.size(), file.c_str());
}

void RecordingAdvHost::BgmPlay(const std::string& file, bool loop) {
    Log("bgmplay file=" + file + " loop=" + B(loop));
}
void RecordingAdvHost::BgmCrossFade(int length, const std::string& file) {
    Log("bgmcrossfade length=" + std::to_string(length) + " file=" + file);
}
void RecordingAdvHost::SeLoad(int id, const std::string& file, bool streamed) {
    Log("seload id=" + std::to_string(id) + " file=" + file + " streamed=" + B(streamed));
}
void RecordingAdvHost::SePlay(int id, bool loop) {
    Log("seplay id=" + std::to_string(id) + " loop=" + B(loop));
}
void RecordingAdvHost::SeStop(int id) {
    Log("sestop id=" + std::to_string(id));
}
int RecordingAdvHost::VoiceLoad(int channel, const std::string& file) {
    Log("voiceload channel=" + std::to_string(channel) + " file=" + file);
    // The result is whatever the test set in voiceLoadResult, so tests can act out a failed voice
    // load.
    return voiceLoadResult;
}
void RecordingAdvHost::VoicePlay(int channel) {
    Log("voiceplay channel=" + std::to_string(channel));
}
void RecordingAdvHost::SetCursorShape(int shape) {
    Log("cursor shape=" + std::to_string(shape));
}
void RecordingAdvHost::MarkCgSeen(const std::string& file) {
    Log("cgseen file=" + file);
}

void RecordingAdvHost::LoadPortrait(int layer, const std::string& file) {
    Log("portrait layer=" + std::to_string(layer) + " file=" + file);
}
void RecordingAdvHost::LoadPicture(int layer, const std::string& file) {
    Log("picture layer=" + std::to_string(layer) + " file=" + file);
}
void RecordingAdvHost::StartTransition(int layer, int kind, int frames) {
    Log("transition layer=" + std::to_string(layer) + " kind=" + std::to_string(kind) +
        " frames=" + std::to_string(frames));
}
void RecordingAdvHost::SetColor(int layer, int width, int height, std::uint32_t rgb) {
    char colour[16];
    // %06X gives six upper-case hex digits padded with zeros, e.g. 0x00FF00 becomes "00FF00". The
    // 16-byte buffer also holds wider values.
    std::snprintf(colour, sizeof colour, "%06X", static_cast<unsigned>(rgb));
    Log("color layer=" + std::to_string(layer) + " size=" + std::to_string(width) + "x" + std::to_string(height) +
        " rgb=" + colour);
}
void RecordingAdvHost::Snapshot(int layer) {
    Log("snapshot layer=" + std::to_string(layer));
}
void RecordingAdvHost::SetEyeAnimation(int layer, int eyeSprite, int animation) {
    Log("eyes layer=" + std::to_string(layer) + " sprite=" + std::to_string(eyeSprite) +
        " animation=" + std::to_string(animation));
}
void RecordingAdvHost::StartAfterimage(int layer, int interval, int length) {
    Log("afterimage layer=" + std::to_string(layer) + " interval=" + std::to_string(interval) +
        " length=" + std::to_string(length));
}
void RecordingAdvHost::StopAfterimage(int layer) {
    Log("afterimage stop layer=" + std::to_string(layer));
}
void RecordingAdvHost::SetPivot(int layer, int x, int y) {
    Log("pivot layer=" + std::to_string(layer) + " x=" + std::to_string(x) + " y=" + std::to_string(y));
}
std::string RecordingAdvHost::ResolvePictureName(int pictureCase) {
    Log("resolve case=" + std::to_string(pictureCase));
    // Returns the name preset in resolvedPicture, whatever the case number.
    return resolvedPicture;
}
void RecordingAdvHost::LinkLips(int layer, int lipMask) {
    Log("lips layer=" + std::to_string(layer) + " mask=" + std::to_string(lipMask));
}
void RecordingAdvHost::UnlinkLips(int layer) {
    Log("lips off layer=" + std::to_string(layer));
}
void RecordingAdvHost::TweenPosition(int kind, int index, int x, int y, int frames) {
    Log("move kind=" + std::to_string(kind) + " index=" + std::to_string(index) + " x=" + std::to_string(x) +
        " y=" + std::to_string(y) + " frames=" + std::to_string(frames));
}
void RecordingAdvHost::TweenScale(int kind, int index, int x, int y, int frames) {
    Log("scale kind=" + std::to_string(kind) + " index=" + std::to_string(index) + " x=" + std::to_string(x) +
        " y=" + std::to_string(y) + " frames=" + std::to_string(frames));
}
void RecordingAdvHost::TweenAlpha(int kind, int index, float alpha, int frames) {
    char a[16];
    // Alpha is printed with three decimals, so 0.5f becomes "0.500", a fixed text that tests can
    // compare exactly.
    std::snprintf(a, sizeof a, "%.3f", static_cast<double>(alpha));
    Log("fade kind=" + std::to_string(kind) + " index=" + std::to_string(index) + " alpha=" + a +
        " frames=" + std::to_string(frames));
}
void RecordingAdvHost::TweenRotation(int kind, int index, int yaw, int pitch, int roll, int frames) {
    Log("rotate kind=" + std::to_string(kind) + " index=" + std::to_string(index) + " yaw=" + std::to_string(yaw) +
        " pitch=" + std::to_string(pitch) + " roll=" + std::to_string(roll) + " frames=" + std::to_string(frames));
}
void RecordingAdvHost::AnimStart(int animation, int x, int y, const std::string& file, bool hideAtEnd) {
    Log("anim start index=" + std::to_string(animation) + " x=" + std::to_string(x) + " y=" + std::to_string(y) +
        " file=" + file + " hide=" + B(hideAtEnd));
}
void RecordingAdvHost::AnimPause(int animation) {
    Log("anim pause index=" + std::to_string(animation));
}
void RecordingAdvHost::AnimStop(int animation) {
    Log("anim stop index=" + std::to_string(animation));
}
void RecordingAdvHost::AnimResume(int animation) {
    Log("anim resume index=" + std::to_string(animation));
}
void RecordingAdvHost::SpriteLoad(int sprite, const std::string& file) {
    Log("sprite load index=" + std::to_string(sprite) + " file=" + file);
}
void RecordingAdvHost::SpritePlay(int sprite, bool hideAtEnd) {
    Log("sprite play index=" + std::to_string(sprite) + " hide=" + B(hideAtEnd));
}
void RecordingAdvHost::SpritePause(int sprite, bool hide) {
    Log("sprite pause index=" + std::to_string(sprite) + " hide=" + B(hide));
}
void RecordingAdvHost::SpriteSetAnimation(int sprite, int animation, bool hideAtEnd) {
    Log("sprite animation index=" + std::to_string(sprite) + " animation=" + std::to_string(animation) +
        " hide=" + B(hideAtEnd));
}
void RecordingAdvHost::SpriteUnload(int sprite) {
    Log("sprite unload index=" + std::to_string(sprite));
}
void RecordingAdvHost::Camera(int kind, int frames, const std::vector<std::int32_t>& vars) {
    Log("camera kind=" + std::to_string(kind) + " frames=" + std::to_string(frames) +
        " v8100=" + std::to_string(vars.at(8100)));
}
void RecordingAdvHost::EffectStart(int slot, int kind, const std::vector<std::int32_t>& vars,
                                   const std::vector<std::string>& strings) {
    Log("effect start slot=" + std::to_string(slot) + " kind=" + std::to_string(kind) +
        " v8200=" + std::to_string(vars.at(8200)) + " s810=" + strings.at(810));
}
void RecordingAdvHost::EffectCommand(int slot, const std::vector<std::int32_t>& vars) {
    // As with EffectStart, vars.at(8200) throws when vars is shorter than 8201 entries.
    Log("effect command slot=" + std::to_string(slot) + " v8200=" + std::to_string(vars.at(8200)));
}
void RecordingAdvHost::ChoiceAdd(const std::string& text, const std::string& hint) {
    // The text is kept in order for ChoiceOpen's bound and ChoicePoll's answer; repeated texts are
    // kept as separate entries.
    mChoices.push_back(text);
    Log("choiceadd text=" + text + " hint=" + hint);
}
int RecordingAdvHost::ChoiceOpen(int count) {
    Log("choiceopen count=" + std::to_string(count));
    // The count asked for is limited to the choices added: with 3 added, ChoiceOpen(5) returns 3
    // and ChoiceOpen(-1) returns 0.
    return std::clamp(count, 0, static_cast<int>(mChoices.size()));
}
int RecordingAdvHost::ChoicePoll(std::string& text) {
    // A choicePick outside the added choices means nothing is picked yet: -1 is returned and text
    // is left unchanged.
    if (choicePick < 0 || choicePick >= static_cast<int>(mChoices.size()))
        return -1;
    text = mChoices[static_cast<std::size_t>(choicePick)];
    return choicePick;
}
void RecordingAdvHost::ItemOpen(const std::vector<int>& heldItems) {
    std::string line = "itemopen items=";
    for (const int item : heldItems)
        line += std::to_string(item) + ",";
    Log(line);
}

void RecordingAdvHost::Show(int x, int y, int w, int h, int framesPerCharacter, const std::string& name,
                            const std::string& text) {
    Log("message x=" + std::to_string(x) + " y=" + std::to_string(y) + " w=" + std::to_string(w) +
        " h=" + std::to_string(h) + " speed=" + std::to_string(framesPerCharacter) + " name=" + name + " text=" + text);
}
void RecordingAdvHost::SetFramePicture(const std::string& file) {
    Log("message framepicture file=" + file);
}
void RecordingAdvHost::SetFrameShown(bool shown) {
    Log("message frame shown=" + B(shown));
}
void RecordingAdvHost::SetTextVisible(bool visible) {
    // The latest visibility is kept in mTextVisible as well as logged, so it can be read without
    // searching the lines.
    mTextVisible = visible;
    Log("message visible=" + B(visible));
}
