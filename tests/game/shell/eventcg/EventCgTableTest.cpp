/*
 * Tests the fixed table of event CG file names: lookup by name, which ignores ASCII case but needs
 * the extension; lookup by index, with an empty name when the index is out of range; and the
 * lowering of names. The local helpers check the name pattern of each entry in the table, and two
 * entries are allowed not to match it.
 */
#include "game/shell/EventCgTable.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

bool IsDigits(const std::string& s, std::size_t from, std::size_t n) {
    // Strings too short for the digits asked for fail here, before any byte is read.
    if (s.size() < from + n) {
        return false;
    }
    for (std::size_t i = from; i < from + n; ++i) {
        if (s[i] < '0' || s[i] > '9') {
            return false;
        }
    }
    return true;
}

// A letter a, c, d, e, f, g, h or i and three digits, or "es" and four digits; then one or two lower-case
// letters and ".dgf".
bool IsRegularName(const std::string& name) {
    const std::string ext = ".dgf";
    if (name.size() < ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) {
        return false;
    }
    std::size_t pos = 0;
    if (name.rfind("es", 0) == 0 && IsDigits(name, 2, 4)) {
        pos = 6;
    } else if (std::string("acdefghi").find(name[0]) != std::string::npos && IsDigits(name, 1, 3)) {
        pos = 4;
    } else {
        return false;
    }
    // For example, "e015a.dgf" has 9 bytes, minus 4 for ".dgf" and 4 for the prefix, which leaves
    // 1 letter.
    const std::size_t letters = name.size() - ext.size() - pos;
    if (letters < 1 || letters > 2) {
        return false;
    }
    for (std::size_t i = pos; i < pos + letters; ++i) {
        if (name[i] < 'a' || name[i] > 'z') {
            return false;
        }
    }
    return true;
}

// Without ".dgf" no name matches, and the empty name is not found.
TEST(EventCgTableTest, LooksUpNamesIgnoringAsciiCase) {
    EXPECT_EQ(EventCgTable::FindIndex("e015a.dgf"), 0);
    EXPECT_EQ(EventCgTable::FindIndex("E015A.DGF"), 0);
    EXPECT_EQ(EventCgTable::FindIndex("e015a"), -1);
    EXPECT_EQ(EventCgTable::FindIndex("i018b.dgf"), 339);
    EXPECT_EQ(EventCgTable::FindIndex("F019.dgf"), 109);
    EXPECT_EQ(EventCgTable::FindIndex("e024a0.dgf"), 306);
    EXPECT_EQ(EventCgTable::FindIndex("ES3501CB.dgf"), 259);
    EXPECT_EQ(EventCgTable::FindIndex(""), -1);
}

TEST(EventCgTableTest, NamesByIndex) {
    EXPECT_EQ(EventCgTable::GetName(0), "e015a.dgf");
    EXPECT_EQ(EventCgTable::GetName(36), "c023a.dgf");
    EXPECT_EQ(EventCgTable::GetName(62), "c036ab.dgf");
    EXPECT_EQ(EventCgTable::GetName(339), "i018b.dgf");
    EXPECT_EQ(EventCgTable::GetName(340), "");
    EXPECT_EQ(EventCgTable::GetName(-1), "");
}

// f019.dgf and e024a0.dgf are the two entries allowed to break the pattern.
TEST(EventCgTableTest, EveryNameIsWellFormedUniqueAndFindsItsOwnIndex) {
    std::set<std::string> seen;
    for (int i = 0; i < EventCgTable::kCount; ++i) {
        std::string name(EventCgTable::GetName(i));
        SCOPED_TRACE(name);
        EXPECT_EQ(IsRegularName(name), name != "f019.dgf" && name != "e024a0.dgf");
        EXPECT_TRUE(seen.insert(name).second);
        EXPECT_EQ(EventCgTable::FindIndex(name), i);
    }
}

TEST(EventCgTableTest, ShiftJisTrailBytesAreNotLowered) {
    // 0x83 0x41 is a Shift-JIS pair whose trail byte is "A".
    EXPECT_EQ(EventCgTable::LowerName("\x83"
                                      "AB.DGF"),
              "\x83"
              "Ab.dgf");
    // A lead byte at the very end has no trail byte; it is kept as it is.
    EXPECT_EQ(EventCgTable::LowerName("X\x83"), "x\x83");
}

} // namespace
