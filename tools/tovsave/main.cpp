// tovsave: prints what a save slot or the settings record holds, one "key value" pair a line, text in UTF-8.
//   tovsave slot FILE          version, time stamp, names, day, level, partner, items, companions, played ADVs
//   tovsave param FILE I...    "param I V" for each story value index
//   tovsave flag FILE N...     "flag N V" (the play count of ADV N)
//   tovsave system FILE        every field of the settings record
//   tovsave set FILE EDIT...   rewrites a save slot's state file with the edits applied, in order: "param I V"
//                              (story value I := V), "flag N V" (ADV N's play count := V), "companion ID 0|1";
//                              the time stamp and the seal that pairs it with its map-object file stay
// A file that does not load prints "outcome NAME" (the loading table's outcome) and exits with 1; a wrong
// command line exits with 2.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/TovLog.h"
#include "game/world/SlotSeal.h"
#include "game/world/StateBlock.h"
#include "game/world/SystemData.h"
#include "platform/text/ShiftJis.h"
#include "tools/lib/HostFile.h"

namespace {

void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: tovsave slot FILE\n"
                 "       tovsave param FILE INDEX...\n"
                 "       tovsave flag FILE ADV...\n"
                 "       tovsave system FILE\n"
                 "       tovsave set FILE (param INDEX VALUE | flag ADV COUNT | companion ID 0|1)...\n"
                 "exit codes: 0 printed (or written), 1 the file does not load (its outcome is printed) or cannot be\n"
                 "written, 2 wrong command line\n");
}

int Usage() {
    PrintUsage(stderr);
    return 2;
}

// A save file is a plain file: anything else (a folder, a pipe) counts as missing.
bool ReadSaveFile(const std::string& path, std::vector<std::uint8_t>& out) {
    return std::filesystem::is_regular_file(path) && ReadHostFile(path, out);
}

// Prints " N" for every N in 0..count-1 that `has` holds.
template <typename Has> void PrintNumbersWhere(int count, Has has) {
    for (int n = 0; n < count; ++n) {
        if (has(n)) {
            std::printf(" %d", n);
        }
    }
}

// Reads the numbers of a command line; false (with a message) for a word that is not one within min..max.
bool ParseIndexes(int count, char** words, int min, int max, const char* what, std::vector<int>& out) {
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        long value = std::strtol(words[i], &end, 10);
        if (end == words[i] || *end != '\0' || value < min || value > max) {
            std::fprintf(stderr, "tovsave: %s \"%s\" is not a number in %d..%d\n", what, words[i], min, max);
            return false;
        }
        out.push_back(static_cast<int>(value));
    }
    return true;
}

std::string NameText(const std::uint8_t* field) {
    std::string sjis;
    for (std::size_t i = 0; i < StateBlock::kNameBytes && field[i] != 0; ++i) {
        sjis.push_back(static_cast<char>(field[i]));
    }
    return platform::text::SjisToUtf8(sjis);
}

// Loads a slot file; prints the outcome and returns false when it counts as empty.
bool LoadSlot(const std::string& path, StateBlock& block) {
    std::vector<std::uint8_t> bytes;
    StateBlock::LoadOutcome outcome = StateBlock::LoadOutcome::Missing;
    if (ReadSaveFile(path, bytes)) {
        outcome = block.ReadImage(bytes, path.c_str());
    }
    if (!StateBlock::IsLoaded(outcome)) {
        std::printf("outcome %s\n", StateBlock::OutcomeName(outcome));
        return false;
    }
    if (outcome != StateBlock::LoadOutcome::Loaded) {
        std::fprintf(stderr, "tovsave: %s: %s\n", path.c_str(), StateBlock::OutcomeName(outcome));
    }
    return true;
}

int PrintSlot(const std::string& path) {
    StateBlock block;
    if (!LoadSlot(path, block)) {
        return 1;
    }
    const auto& t = block.GetSavedAt();
    std::printf("version %d\n", block.GetVersion());
    std::printf("saved %04u-%02u-%02u %02u:%02u:%02u.%03u weekday %u\n", t.year, t.month, t.day, t.hour, t.minute,
                t.second, t.milliseconds, t.dayOfWeek);
    std::printf("first %s\n", NameText(block.GetFirstName()).c_str());
    std::printf("last %s\n", NameText(block.GetLastName()).c_str());
    std::printf("day %d\n", block.GetDayIndex());
    std::printf("level %d\n", block.GetGameLevel());
    std::printf("partner %d\n", block.GetPartner());
    std::vector<int> items;
    block.GetHeldItems(items);
    std::printf("items");
    for (int id : items) {
        std::printf(" %d", id);
    }
    std::printf("\ncompanions");
    PrintNumbersWhere(StateBlock::kCompanionCount, [&](int id) { return block.IsCompanion(id); });
    std::printf("\nplayed");
    PrintNumbersWhere(StateBlock::kAdvCount, [&](int n) { return block.TestFlag(n); });
    std::printf("\n");
    return 0;
}

int PrintValues(const std::string& path, bool flags, int count, char** words) {
    std::vector<int> indexes;
    if (!(flags ? ParseIndexes(count, words, 0, StateBlock::kAdvCount - 1, "ADV", indexes)
                : ParseIndexes(count, words, 0, StateBlock::kParamCount - 1, "index", indexes))) {
        return 2;
    }
    StateBlock block;
    if (!LoadSlot(path, block)) {
        return 1;
    }
    for (int i : indexes) {
        if (flags) {
            std::printf("flag %d %d\n", i, block.GetFlagValue(i));
        } else {
            std::printf("param %d %d\n", i, block.GetParam(i));
        }
    }
    return 0;
}

int PrintSystem(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadSaveFile(path, bytes)) {
        std::printf("outcome missing\n");
        return 1;
    }
    SystemData data;
    if (!data.ReadFileImageAsStored(bytes)) {
        std::printf("outcome wrong-size\n");
        return 1;
    }
    struct Field {
        const char* name;
        int value;
        bool corrected = false; // the game loads the value as usedAs
        int usedAs = 0;
    };
    const auto volume = [](const char* name, int value) {
        return Field{name, value, value != SystemData::ClampVolume(value), SystemData::ClampVolume(value)};
    };
    const int screenMode = data.GetScreenMode();
    const Field fields[] = {
        {"skipMode", data.GetSkipMode()},
        {"effectsOn", data.GetEffectsOn()},
        {"messageSpeed", data.GetMessageSpeed()},
        {"autoAdvance", data.GetAutoAdvance()},
        {"textWithVoice", data.GetTextWithVoice()},
        {"screenMode", screenMode, screenMode < 0 || screenMode > 2, 0},
        {"UseHardwareT&L", data.GetUseHardwareTnL()},
        {"UseMultiBuffering", data.GetUseMultiBuffering()},
        {"UseVSyncWait", data.GetUseVSyncWait()},
        {"UseFrameSkip", data.GetUseFrameSkip()},
        {"Use16BitTextuer", data.GetUse16BitTextuer()},
        {"UseSpriteOffset", data.GetUseSpriteOffset()},
        {"soundOn", data.GetSoundOn()},
        {"voiceCategory1On", data.GetVoiceCategory1On()},
        {"voiceCategory2On", data.GetVoiceCategory2On()},
        volume("voiceVolume", data.GetVoiceVolume()),
        volume("bgmVolume", data.GetBgmVolume()),
        volume("seVolume", data.GetSeVolume()),
        volume("masterVolume", data.GetMasterVolume()),
        {"titleMenuUnlocked", data.IsTitleMenuUnlocked()},
        {"bonusAdvUnlocked", data.IsBonusAdvUnlocked()},
    };
    // The stored values; one the game would correct on loading is marked with what it becomes.
    for (const auto& field : fields) {
        if (field.corrected) {
            std::printf("%s %d (the game uses %d)\n", field.name, field.value, field.usedAs);
        } else {
            std::printf("%s %d\n", field.name, field.value);
        }
    }
    std::printf("cgSeen");
    PrintNumbersWhere(SystemData::kCgBitCount, [&](int n) { return data.IsCgSeen(n); });
    std::printf("\nrecollectionSeen");
    PrintNumbersWhere(SystemData::kRecollectionCount, [&](int n) { return data.IsRecollectionUnlocked(n); });
    std::printf("\n");
    for (int n = 0; n < SystemData::kRecollectionCount; ++n) {
        std::string first;
        std::string last;
        if (data.GetRecollectionNames(n, first, last)) {
            std::printf("recollection %d %s %s\n", n, platform::text::SjisToUtf8(first).c_str(),
                        platform::text::SjisToUtf8(last).c_str());
        }
    }
    return 0;
}

struct Edit {
    std::string kind;
    int index = 0;
    int value = 0;
};

// "param I V", "flag N V", "companion ID 0|1" triples; false (with a message) for anything else.
bool ParseEdits(int count, char** words, std::vector<Edit>& out) {
    if (count == 0 || count % 3 != 0) {
        std::fprintf(stderr, "tovsave: set takes edits of three words each\n");
        return false;
    }
    for (int i = 0; i < count; i += 3) {
        const std::string kind = words[i];
        std::vector<int> numbers;
        bool ok = false;
        if (kind == "param") {
            ok = ParseIndexes(1, words + i + 1, 0, StateBlock::kParamCount - 1, "index", numbers) &&
                 ParseIndexes(1, words + i + 2, INT32_MIN, INT32_MAX, "value", numbers);
        } else if (kind == "flag") {
            ok = ParseIndexes(1, words + i + 1, 0, StateBlock::kAdvCount - 1, "ADV", numbers) &&
                 ParseIndexes(1, words + i + 2, 0, INT32_MAX, "count", numbers);
        } else if (kind == "companion") {
            ok = ParseIndexes(1, words + i + 1, 0, StateBlock::kCompanionCount - 1, "id", numbers) &&
                 ParseIndexes(1, words + i + 2, 0, 1, "flag", numbers);
        } else {
            std::fprintf(stderr, "tovsave: unknown edit \"%s\" (param, flag, companion)\n", kind.c_str());
        }
        if (!ok) {
            return false;
        }
        out.push_back(Edit{kind, numbers[0], numbers[1]});
    }
    return true;
}

int SetValues(const std::string& path, int count, char** words) {
    std::vector<Edit> edits;
    if (!ParseEdits(count, words, edits)) {
        return 2;
    }
    StateBlock block;
    if (!LoadSlot(path, block)) {
        return 1;
    }
    for (const Edit& edit : edits) {
        if (edit.kind == "param") {
            block.SetParam(edit.index, edit.value);
        } else if (edit.kind == "flag") {
            block.SetFlagValue(edit.index, edit.value);
        } else {
            block.SetCompanion(edit.index, edit.value != 0);
        }
    }
    std::vector<std::uint8_t> image = block.WriteImage();
    if (const auto serial = block.GetSerial()) {
        SlotSeal::Append(image, *serial);
    }
    // The old file stays whole until the new one is complete.
    const std::string staged = path + ".new";
    std::error_code error;
    if (!WriteHostFile(staged, image.data(), image.size()) || (std::filesystem::rename(staged, path, error), error)) {
        std::filesystem::remove(staged, error);
        std::fprintf(stderr, "tovsave: %s could not be written\n", path.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") {
        PrintUsage(stdout);
        return 0;
    }
    if (argc < 3) {
        return Usage();
    }
    const std::string command = argv[1];
    const std::string path = argv[2];
    if (command == "slot" && argc == 3) {
        return PrintSlot(path);
    }
    if ((command == "param" || command == "flag") && argc > 3) {
        return PrintValues(path, command == "flag", argc - 3, argv + 3);
    }
    if (command == "set" && argc > 3) {
        return SetValues(path, argc - 3, argv + 3);
    }
    if (command == "system" && argc == 3) {
        return PrintSystem(path);
    }
    return Usage();
}
