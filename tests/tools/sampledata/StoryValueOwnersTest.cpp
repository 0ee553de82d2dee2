// The sample scripts leave the story's bookkeeping to the rules that keep it. A script writes its story values
// straight into the state (its variables are copied back when it ends), so a script that writes a value a rule
// or a character keeps moves the story where no play can: a milestone marked due that was never reached, a
// character's stage skipped, a day mode no routine entered. Scripts may write only the player's answers that the
// rules read after them and values of their own.

#include "engine/script/TovScriptFile.h"
#include "game/adventure/AdvRecordFormat.h"
#include "support/FileTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kStoryValueData = DW_SAMPLE_DATA;

bool ListHas(const std::vector<int>& list, int item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

std::string ScriptName(int script) {
    char name[16];
    std::snprintf(name, sizeof name, "adv%04d", script);
    return name;
}

// Who writes which values of the state block, besides the scripts.
struct ValueOwner {
    const char* owner;
    std::vector<int> values;
};

// clang-format off
const ValueOwner kValueOwners[] = {
    {"the game state (day index, the new game's replay unlock, the recollection replay flag)", {0, 110, 1001}},
    {"the minigame follow-ups (tries counters) and the level effects (the minigame's origin)",
     {60, 78, 79, 96, 98, 99}},
    {"the checks after every script (role-group milestones, group 0 complete, all groups complete, item 43 held)",
     {8, 9, 10, 41, 106, 107, 112}},
    {"the milestone mail sender (object 422), on delivery", {8, 9, 10, 63, 107}},
    {"the accompanying and partner rules (who accompanies, who did last, the partner, and the progress values of "
     "characters 36, 22 and 20 that they start and reset)",
     {27, 28, 43, 56, 57, 58, 92, 401}},
    {"the night and afternoon routines and the day-end check (day mode, first night, skipped day end)",
     {400, 402, 500}},
    {"the rules of scripts 1-499", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 16, 17, 18, 23, 29, 32, 100, 103}},
    {"the rules of scripts 500-996",
     {27, 30, 31, 33, 34, 36, 38, 39, 40, 41, 44, 45, 46, 51, 53, 55, 57, 58, 59, 88, 89, 90, 91, 102, 104, 105,
      108, 109, 113, 401, 402}},
    {"the rules of scripts 1000-1499 (1496 sets the day index)",
     {0, 64, 66, 67, 69, 70, 71, 72, 73, 74, 75, 82, 83, 84, 85, 86, 87}},
    {"the morning's placement (values moved on overnight, weekday, daily resets, the partner it makes)",
     {3, 4, 5, 13, 27, 31, 34, 38, 39, 43, 44, 46, 51, 56, 57, 81, 97, 101, 401}},
    {"object 7 (its errand)", {6}},
    {"object 20 (its progress at 16:00)", {57}},
    {"object 21 (its story stage, the injury of its message 863)", {48, 54}},
    {"object 25 (the step it puts aside)", {403}},
    {"object 28 (its club-room look, its mail, the partner)", {31, 52, 401}},
    {"object 36 (its progress, the partner)", {27, 401}},
    {"object 37's talk (where it stands)", {1000}},
};
// clang-format on

// Owned values a script may still write: the player's answer that the script's own rule reads, and leaving a day
// mode that only scripts enter. Only literal values of the list, only in the scripts named.
struct AllowedWrite {
    int value;
    std::vector<int> scripts;
    std::vector<int> literals;
    const char* why;
};

const AllowedWrite kAllowedWrites[] = {
    {56, {940, 941}, {0, 1}, "the answer to object 20's offer: 1 goes along (the rule reads it), 0 does not"},
    {400, {920, 921}, {0}, "the scripts of day mode 3 (its day end and its schoolyard) leave the mode"},
};

// The answers the rules read right after these scripts: each script writes one of its values. None of them is
// owned (except 56, allowed above), so no other script is kept from writing them either.
struct Answer {
    int script;
    std::vector<int> values;
};

const Answer kAnswers[] = {
    {230, {11}}, {234, {11}}, {335, {20, 21, 22}}, {510, {47}}, {783, {42}}, {784, {42}}, {852, {49}},
    {853, {50}}, {854, {50}}, {940, {56}},         {941, {56}}, {1496, {111}},
};

// One int-variable write of a compiled script: Set (from a literal or a variable) or Calc.
struct ValueWrite {
    int script;
    int value;
    bool literal;
    int literalValue;
    const char* record;
};

std::vector<ValueWrite> ValueWritesOf(int script) {
    std::vector<ValueWrite> writes;
    TovScriptFile file;
    if (file.Load((ScriptName(script) + ".scr").c_str()) != TovScriptFile::kOk) {
        return writes;
    }
    while (!file.IsEnd()) {
        const int* record = file.NextRecord();
        const auto opcode = static_cast<AdvOpcode>(TovScriptFile::ReadWord(record, 0));
        // Only these two records carry a destination (word 8); a short record such as End has none.
        if (opcode == AdvOpcode::Set) {
            const bool literal = reinterpret_cast<const unsigned char*>(record)[16] != 0;
            writes.push_back(
                {script, TovScriptFile::ReadWord(record, 8), literal, TovScriptFile::ReadWord(record, 12), "Set"});
        } else if (opcode == AdvOpcode::Calc) {
            writes.push_back({script, TovScriptFile::ReadWord(record, 8), false, 0, "Calc"});
        }
    }
    return writes;
}

// Every script number the game can open: the story's 0-1499 and the two extras.
std::vector<ValueWrite> EveryScriptsValueWrites() {
    std::vector<ValueWrite> writes;
    for (int script = 0; script <= 5001; script = script == 1499 ? 5000 : script + 1) {
        const std::vector<ValueWrite> own = ValueWritesOf(script);
        writes.insert(writes.end(), own.begin(), own.end());
    }
    return writes;
}

std::map<int, std::string> OwnersByValue() {
    std::map<int, std::string> owners;
    for (const ValueOwner& group : kValueOwners) {
        for (const int value : group.values) {
            std::string& names = owners[value];
            names += (names.empty() ? "" : "; ") + std::string(group.owner);
        }
    }
    return owners;
}

bool IsAllowed(const ValueWrite& write) {
    return std::any_of(std::begin(kAllowedWrites), std::end(kAllowedWrites), [&](const AllowedWrite& allowed) {
        return allowed.value == write.value && ListHas(allowed.scripts, write.script) && write.literal &&
               ListHas(allowed.literals, write.literalValue);
    });
}

class StoryValueOwners : public FileTestFolder {
protected:
    void SetUp() override {
        FileTestFolder::SetUp();
        ASSERT_EQ(mLoader.AddPackFile((kStoryValueData + "/event.dat").c_str()), TovPackFileLoader::kAddOk);
    }
};

TEST_F(StoryValueOwners, NoScriptWritesAValueThatARuleOrACharacterKeeps) {
    const std::map<int, std::string> owners = OwnersByValue();
    const std::vector<ValueWrite> writes = EveryScriptsValueWrites();
    ASSERT_FALSE(writes.empty()) << "the scripts are read";
    for (const ValueWrite& write : writes) {
        const auto owner = owners.find(write.value);
        if (owner == owners.end() || IsAllowed(write)) {
            continue;
        }
        ADD_FAILURE() << ScriptName(write.script) << ": " << write.record << " $" << write.value
                      << (write.literal ? " " + std::to_string(write.literalValue) : std::string())
                      << " writes a value kept by " << owner->second;
    }
}

TEST_F(StoryValueOwners, TheScriptsWhoseRulesReadAnAnswerWriteIt) {
    for (const Answer& answer : kAnswers) {
        std::set<int> written;
        for (const ValueWrite& write : ValueWritesOf(answer.script))
            written.insert(write.value);
        EXPECT_TRUE(std::any_of(answer.values.begin(), answer.values.end(), [&](int v) { return written.count(v); }))
            << ScriptName(answer.script) << " writes none of the values its rule reads as the answer";
    }
}

} // namespace
