// The portrait definition reader on texts parsed in the test: a good file, a replaced list, every
// result number and what is kept when reading stops at an error.

#include <gtest/gtest.h>

#include <string>

#include "engine/data/TovDataFileParser.h"
#include "game/adventure/AdvPortraitReader.h"

namespace {

// Parses the whole text in a fresh parser and returns the reader's result number; `out` is the
// caller's, so a read into a reused definition starts from what it already holds.
int Read(const std::string& text, AdvPortraitDefinition& out) {
    TovDataFileParser parser;
    parser.Parse(text.c_str(), text.size());
    return AdvPortraitReader::Read(parser, out);
}

} // namespace

TEST(AdvPortraitReader, ReadsTheFaceAndBothListsAndLaterRecordsReplaceLists) {
    AdvPortraitDefinition p;
    ASSERT_EQ(Read("#type portrait\n#file face.dgf\n#eye 1, 2, a.spr, 3, 4, b.spr\n#voice 5 6 c.spr\n"
                   "#other 1 2 3\n",
                   p),
              AdvPortraitReader::kOk);
    EXPECT_EQ(p.face, "face.dgf");
    ASSERT_EQ(p.eyes.size(), 2u);
    EXPECT_EQ(p.eyes[1].x, 3);
    EXPECT_EQ(p.eyes[1].y, 4);
    EXPECT_EQ(p.eyes[1].file, "b.spr");
    ASSERT_EQ(p.lips.size(), 1u);
    EXPECT_EQ(p.lips[0].file, "c.spr");

    // A second "#eye" keeps only its own sprites; a part triple at the end is not an entry.
    ASSERT_EQ(Read("#type\n#file f.dgf\n#eye 1 2 a.spr 3 4 b.spr\n#eye 7 8 c.spr 9\n", p), AdvPortraitReader::kOk);
    ASSERT_EQ(p.eyes.size(), 1u);
    EXPECT_EQ(p.eyes[0].x, 7);
    EXPECT_EQ(p.eyes[0].file, "c.spr");
}

TEST(AdvPortraitReader, ResultNumbers) {
    struct Case {
        const char* text;
        int result;
    };
    // The cases stop at successive checks: no "#type", no "#file", then the x, y and file of an
    // eye triple. The "#voice" cases expect 20, 21 and 22, the same numbers as the cases without a
    // usable "#file".
    const Case cases[] = {
        {"", 10},
        {"#file f.dgf\n", 11},
        {"#type x\n", 20},
        {"#type x\n#eye 1 2 a.spr\n", 21},
        {"#type x\n#file 12\n", 22},
        {"#type x\n#file f.dgf\n#eye x 2 a.spr\n", 30},
        {"#type x\n#file f.dgf\n#eye 1 y a.spr\n", 31},
        {"#type x\n#file f.dgf\n#eye 1 2 3\n", 32},
        {"#type x\n#file f.dgf\n#voice x 2 a.spr\n", 20},
        {"#type x\n#file f.dgf\n#voice 1 y a.spr\n", 21},
        {"#type x\n#file f.dgf\n#voice 1 2 3\n", 22},
    };
    for (const Case& c : cases) {
        AdvPortraitDefinition p;
        // Streaming the text names the failing case in the report.
        EXPECT_EQ(Read(c.text, p), c.result) << c.text;
    }
    AdvPortraitDefinition p;
    // The test never writes this name, so opening the file fails before any parsing.
    EXPECT_EQ(AdvPortraitReader::ReadFile("av2_no_such_portrait.txt", p), AdvPortraitReader::kUnreadable);
}

TEST(AdvPortraitReader, AnErrorKeepsWhatWasReadBeforeIt) {
    AdvPortraitDefinition p;
    // Reading runs in record order: the first "#voice" is kept, the "#eye" record fails at the `y`
    // of its second triple, and the last "#voice" is never reached.
    ASSERT_EQ(Read("#type x\n#file f.dgf\n#voice 5 6 l.spr\n#eye 1 2 a.spr 3 y b.spr\n#voice 9 9 m.spr\n", p),
              AdvPortraitReader::kEyeY);
    EXPECT_EQ(p.face, "f.dgf");
    ASSERT_EQ(p.eyes.size(), 1u) << "the first triple of the failing record stays";
    EXPECT_EQ(p.eyes[0].file, "a.spr");
    ASSERT_EQ(p.lips.size(), 1u);
    EXPECT_EQ(p.lips[0].file, "l.spr") << "records after the error are not read";
}
