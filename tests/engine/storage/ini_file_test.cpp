#include "engine/storage/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/move_aside.h"
#include "tests/engine/storage/temp_folder.h"

namespace eng::storage {
namespace {

using testing::TempFolder;

// One lookup in one text; what names the case in failure messages.
struct IniCase {
    const char* what;
    const char* text;
    const char* section;
    const char* key;
    const char* expected;  // nullptr: the key is absent
};

// Bad lines cost only themselves: after [broken the section is still consent, so init=1 lands
// there. Keys before any header belong to the section with the empty name. The binary case ends at
// its NUL, since the text is passed as a C string.
const IniCase ini_cases[] = {
    {"plain", "[consent]\ninit=1\n", "consent", "init", "1"},
    {"no final line end", "[consent]\ninit=1", "consent", "init", "1"},
    {"CRLF", "[consent]\r\ninit=1\r\n", "consent", "init", "1"},
    {"spaces", "  [ consent ]  \n  init  =  1  \n", "consent", "init", "1"},
    {"tabs", "[consent]\n\tinit\t=\t1\t\n", "consent", "init", "1"},
    {"quoted value", "[consent]\ninit=\"1\"\n", "consent", "init", "1"},
    {"quoted value keeps spaces and ;", "[a]\nk=\" x ; y \"\n", "a", "k", " x ; y "},
    {"comment after ;", "[consent]\ninit=1 ; reported\n", "consent", "init", "1"},
    {"comment after #", "[consent]\ninit=1# reported\n", "consent", "init", "1"},
    {"commented-out line", "[consent]\n;init=1\n", "consent", "init", nullptr},
    {"hash line", "[consent]\n# init=1\n", "consent", "init", nullptr},
    {"empty value", "[consent]\ninit=\n", "consent", "init", ""},
    {"value with =", "[a]\nk=x=y\n", "a", "k", "x=y"},
    {"last of a repeated key", "[a]\nk=1\nk=2\n", "a", "k", "2"},
    {"section repeated later", "[a]\nk=1\n[b]\nk=2\n[a]\nj=3\n", "a", "j", "3"},
    {"other section", "[other]\ninit=1\n", "consent", "init", nullptr},
    {"key before any section", "init=1\n[consent]\n", "", "init", "1"},
    {"names are exact", "[Consent]\nInit=1\n", "consent", "init", nullptr},
    {"line without =", "[consent]\ninit 1\nok=2\n", "consent", "ok", "2"},
    {"line without a name", "[consent]\n=1\nok=2\n", "consent", "ok", "2"},
    {"broken section header keeps the section", "[consent]\n[broken\ninit=1\n", "consent", "init", "1"},
    {"empty text", "", "consent", "init", nullptr},
    {"binary junk", "\x01\xff\n[\n]\n=\n\0", "consent", "init", nullptr},
};

TEST(IniFile, ParsesTolerantly) {
    for (const auto& c : ini_cases) {
        SCOPED_TRACE(c.what);
        const IniFile ini = IniFile::parse(c.text);
        // The marker keeps an absent key apart from an empty value: init= must give an empty
        // string, while ;init=1 must give the marker.
        EXPECT_EQ(ini.get_string(c.section, c.key, "<absent>"), c.expected ? c.expected : "<absent>");
    }
}

TEST(IniFile, RealsFallBackWhenNotANumber) {
    // The whole value must be a decimal number. Reading just the leading digits of 0x10 would give
    // 0, but the fallback is expected. A leading plus and an exponent are accepted: -2.25e1 is
    // -22.5.
    const IniFile ini = IniFile::parse("[n]\none=1\nhalf=0.5\nneg=-2.25e1\nplus=+3\nword=yes\nempty=\nhex=0x10\n");
    EXPECT_EQ(ini.get_real("n", "one", -1), 1);
    EXPECT_EQ(ini.get_real("n", "half", -1), 0.5);
    EXPECT_EQ(ini.get_real("n", "neg", -1), -22.5);
    EXPECT_EQ(ini.get_real("n", "plus", -1), 3);
    EXPECT_EQ(ini.get_real("n", "word", -1), -1);
    EXPECT_EQ(ini.get_real("n", "empty", -1), -1);
    EXPECT_EQ(ini.get_real("n", "hex", -1), -1);
    EXPECT_EQ(ini.get_real("n", "missing", 7), 7);
    EXPECT_EQ(ini.get_real("consent", "init", 0), 0);
}

TEST(IniFile, SetValuesAreWrittenAndReadBack) {
    log::set_quiet(true);
    TempFolder temp;
    const FileArea area(temp / "data", temp / "assets");
    IniFile ini = IniFile::load(area, "consent_info");
    EXPECT_EQ(ini.get_real("consent", "init", 0), 0) << "missing file reads as empty";
    ini.set_real("consent", "init", 1);
    ini.set_real("numbers", "third", 1.0 / 3);
    ini.set_string("texts", "name", "Hamster");
    ini.set_real("consent", "init", 1);  // setting again replaces
    ASSERT_TRUE(ini.save(area, "consent_info"));
    // Whole numbers are written without a fraction, and a third with 16 digits, enough to read
    // back as exactly the same double, which the comparison below relies on. init appears once
    // although it was set twice.
    EXPECT_EQ(read_regular_file(temp / "data/consent_info"),
              "[consent]\ninit=1\n[numbers]\nthird=0.3333333333333333\n[texts]\nname=Hamster\n");
    const IniFile back = IniFile::load(area, "consent_info");
    EXPECT_EQ(back.get_real("consent", "init", 0), 1);
    EXPECT_EQ(back.get_real("numbers", "third", 0), 1.0 / 3);
    EXPECT_EQ(back.get_string("texts", "name", ""), "Hamster");
}

// A file cut off, of another format or far too large is kept aside, never
// written over, and reads as empty; a whole one is read as it stands.
TEST(IniFile, ADamagedFileIsKeptAsideAndReadsAsEmpty) {
    log::set_quiet(true);
    struct Case {
        const char* what;
        std::string text;
        bool damaged;
    };
    const Case cases[] = {
        {"whole", "; written by hand\n[consent]\n  init = 1\n\n", false},
        {"cut off in its section", "[cons", true},
        {"cut off in a key", "[consent]\nin", true},
        {"a key without a name", "[consent]\n=1\n", true},
        {"not text", std::string("[consent]\ninit=1\n\0\x01\x02", 20), true},
        {"not UTF-8", "[consent]\ninit=\xff\xfe\n", true},
        {"far too large", "[consent]\ninit=1\n" + std::string(max_ini_bytes, ' '), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder temp;
        const FileArea area(temp / "data", temp / "assets");
        const auto path = temp / "data/consent_info";
        ASSERT_TRUE(write_file_atomic(path, c.text));
        IniFile ini = IniFile::load(area, "consent_info");
        EXPECT_EQ(ini.get_real("consent", "init", 0), c.damaged ? 0 : 1);
        ini.set_real("consent", "init", 1);
        ASSERT_TRUE(ini.save(area, "consent_info"));
        const auto kept = moved_aside(path);
        ASSERT_EQ(kept.size(), c.damaged ? 1u : 0u);
        if (c.damaged) {
            EXPECT_EQ(read_regular_file(kept.front()), c.text) << "kept as it was";
        }
        EXPECT_EQ(IniFile::load(area, "consent_info").get_real("consent", "init", 0), 1);
    }
}

TEST(IniFile, RefusedPathNeitherLoadsNorSaves) {
    log::set_quiet(true);
    TempFolder temp;
    const FileArea area(temp / "data", temp / "assets");
    // This is the file that ../consent_info would reach from the data folder. Loading must give
    // the fallback 0 and not its 1, and saving must not turn the 1 into 2.
    ASSERT_TRUE(write_file_atomic(temp / "consent_info", "[consent]\ninit=1\n"));
    EXPECT_EQ(IniFile::load(area, "../consent_info").get_real("consent", "init", 0), 0);
    EXPECT_FALSE(IniFile::parse("[consent]\ninit=2\n").save(area, "../consent_info"));
    EXPECT_EQ(read_regular_file(temp / "consent_info"), "[consent]\ninit=1\n");
}

// Opening a FIFO for reading normally blocks until a writer comes, so load has to recognise it
// first. A folder with content cannot be replaced by a rename, so save has to move it away before
// writing.
TEST(IniFile, AFolderOrFifoInItsPlaceReadsAsEmptyAndIsKeptAsideOnSave) {
    log::set_quiet(true);
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "a FIFO" : "a folder");
        TempFolder temp;
        // Creates temp/data, the parent that mkfifo needs.
        const FileArea area(temp / "data", temp / "assets");
        const auto path = temp / "data/consent_info";
        if (fifo)
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else
            std::filesystem::create_directories(path / "inside");
        IniFile ini = IniFile::load(area, "consent_info");
        EXPECT_EQ(ini.get_real("consent", "init", 0), 0);
        ini.set_real("consent", "init", 1);
        ASSERT_TRUE(ini.save(area, "consent_info"));
        EXPECT_EQ(IniFile::load(area, "consent_info").get_real("consent", "init", 0), 1) << "once, not every start";
        // The obstacle is kept under another name, not deleted, and just once.
        EXPECT_EQ(moved_aside(path).size(), 1u);
    }
}

}  // namespace
}  // namespace eng::storage
