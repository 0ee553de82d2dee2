// The registry stand-in's INI reader: sections by key path, typed values, case, comments, bad lines.
#include "platform/os/Registry.h"

#include <gtest/gtest.h>

using namespace platform::os;

namespace {

// The fixture mixes CRLF and LF line ends, ';' and '#' comments, a line with no '=', and a second
// section whose path uses '/', a doubled separator and a trailing backslash.
const char* const kFixture = "; written by the installation step\r\n"
                             "[HKEY_CURRENT_USER\\SoftWare\\Halvoric\\Duskwillows]\r\n"
                             "InstDir=sz:/home/player/games/duskwillows\r\n"
                             "Empty=sz:\r\n"
                             "Spaced = sz: two words \r\n"
                             "Version=dword:1110\r\n"
                             "Mask=dword:0xFFFFFFFF\r\n"
                             "TooBig=dword:4294967296\r\n"
                             "Bin=hex:01,02\r\n"
                             "broken line without equals\r\n"
                             "\r\n"
                             "[HKEY_LOCAL_MACHINE/Software//Other\\]\n"
                             "# a comment\n"
                             "Name=sz:machine\n";

} // namespace

TEST(RegistryIni, ReadsSectionsAndTypedValues) {
    RegistryIni ini;
    ini.Parse(kFixture);
    // Value names are looked up in lower case: "InstDir" in the file is found as "instdir".
    const RegistryValues* key = ini.FindKey(RegistryRoot::CurrentUser, "SoftWare\\Halvoric\\Duskwillows");
    ASSERT_NE(key, nullptr);
    ASSERT_EQ(key->count("instdir"), 1u);
    EXPECT_EQ(key->at("instdir").type, RegistryValue::Type::String);
    EXPECT_EQ(key->at("instdir").text, "/home/player/games/duskwillows");
    EXPECT_EQ(key->at("empty").text, "");
    // Traced: "Spaced = sz: two words " yields the name "spaced" with its spaces trimmed. The text
    // keeps the space after "sz:" but loses the one before the line end.
    EXPECT_EQ(key->at("spaced").text, " two words") << "text kept as written up to the line end";
    EXPECT_EQ(key->at("version").type, RegistryValue::Type::Dword);
    EXPECT_EQ(key->at("version").number, 1110u);
    // A "0x" prefix is read as hex, and the largest 32-bit value still fits.
    EXPECT_EQ(key->at("mask").number, 0xFFFFFFFFu);
    // 4294967296 is 2^32, one past the dword range, so the value is kept but marked not valid.
    EXPECT_FALSE(key->at("toobig").valid);
    // Any type prefix other than sz and dword, here "hex", becomes Other.
    EXPECT_EQ(key->at("bin").type, RegistryValue::Type::Other);
}

TEST(RegistryIni, ByteOrderMarkBeforeFirstSectionIsSkipped) {
    RegistryIni ini;
    // A byte order mark opens both sections; only the one at the very start of the text is
    // skipped.
    ini.Parse("\xEF\xBB\xBF[HKEY_CURRENT_USER\\First]\r\nA=sz:first\r\n"
              "\xEF\xBB\xBF[HKEY_CURRENT_USER\\Late]\r\nB=sz:late\r\n");
    const RegistryValues* key = ini.FindKey(RegistryRoot::CurrentUser, "First");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->at("a").text, "first");
    // Only the leading mark is skipped; one further down is text like any other.
    EXPECT_EQ(ini.FindKey(RegistryRoot::CurrentUser, "Late"), nullptr);
}

TEST(RegistryIni, KeyPathsMatchWithoutCaseAndWithEitherSeparator) {
    RegistryIni ini;
    ini.Parse(kFixture);
    // Path matching ignores case and accepts '/' as well as '\\', with or without a trailing
    // separator.
    EXPECT_NE(ini.FindKey(RegistryRoot::CurrentUser, "software\\HALVORIC\\duskwillows"), nullptr);
    EXPECT_NE(ini.FindKey(RegistryRoot::CurrentUser, "Software/Halvoric/Duskwillows/"), nullptr);
    EXPECT_NE(ini.FindKey(RegistryRoot::LocalMachine, "software\\other"), nullptr);
    EXPECT_EQ(ini.FindKey(RegistryRoot::LocalMachine, "SoftWare\\Halvoric\\Duskwillows"), nullptr)
        << "the root is part of the path";
    // A parent of a section's path is not a key unless it has a section of its own.
    EXPECT_EQ(ini.FindKey(RegistryRoot::CurrentUser, "SoftWare\\Halvoric"), nullptr);
}

TEST(RegistryIni, ShiftJisTrailBytesAreNotCaseFolded) {
    // 0x83 0x41 is katakana "ア"; its trail byte is the letter 'A' and must stay as it is.
    EXPECT_EQ(RegistryIni::NormalKey("AB\\\x83\x41"), "ab\\\x83\x41");
}

TEST(RegistryIni, AMissingFileIsAnEmptyRegistry) {
    RegistryIni ini;
    // A failed Load leaves the registry empty, so lookups find nothing rather than failing.
    EXPECT_FALSE(ini.Load("/nonexistent/duskwillows/registry.ini"));
    EXPECT_EQ(ini.FindKey(RegistryRoot::CurrentUser, "SoftWare\\Halvoric\\Duskwillows"), nullptr);
}

TEST(RegistryIni, FilePathFollowsXdgConfigHomeUnlessOverridden) {
    // The old value is saved so the environment can be restored. nullptr is kept apart from an
    // empty value.
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old != nullptr ? old : "";
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    // The path is XDG_CONFIG_HOME followed by "/duskwillows/registry.ini".
    EXPECT_EQ(RegistryIni::FilePath(), "/cfg/duskwillows/registry.ini");
    RegistryIni::SetFilePathOverride("/fixture.ini");
    EXPECT_EQ(RegistryIni::FilePath(), "/fixture.ini");
    RegistryIni::SetFilePathOverride("");
    if (old != nullptr)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}
