// First starts on desktops set up in the ways people set them up: the
// language comes from LANGUAGE, LC_ALL, LC_MESSAGES and LANG as gettext takes
// it, and a language the game does not have is not English: the grid opens.
#include <gtest/gtest.h>

#include "tests/scenario/lang/lang_scenario.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;

TEST(LocaleScenario, TheFirstStartTakesTheLanguageAsGettextDoes) {
    struct Case {
        scenario::EnvChanges env;
        const char* room;
        const char* proposed;  // the language the grid proposes offline, "" on the house screen
    };
    const Case cases[] = {
        {{"LANG=fil_PH.UTF-8"}, "rm_langSel", "fil"},
        {{"LANG=ast_ES"}, "rm_langSel", "ast"},
        {{"LANG=yue_HK"}, "rm_langSel", "yue"},
        {{"LANG=en_US.UTF-8", "LANGUAGE=de:en"}, "rm_langSel", "de"},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=fil:en_GB"}, "rm_menu", ""},
        {{"LANG=C.UTF-8", "LANGUAGE=de"}, "rm_menu", ""},
        {{"LANG=en_US.UTF-8", "LC_ALL=fr_FR.UTF-8"}, "rm_langSel", "fr"},
        {{"LANG=en_US.UTF-8", "LC_MESSAGES=es_ES.UTF-8"}, "rm_langSel", "es"},
        {{"LANG=en_GB.UTF-8"}, "rm_menu", ""},
        {{}, "rm_menu", ""},
    };
    for (const Case& c : cases) {
        std::string label;
        for (const std::string& v : c.env) label += v + " ";
        SCOPED_TRACE(label);
        TempDir dir;
        const auto dump = dir / "first.json";
        std::ofstream(dir / "play.txt") << "wait 10\ndump " + dump.string() + "\n";
        scenario::EnvChanges env{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
        env.insert(env.end(), c.env.begin(), c.env.end());
        const auto run =
            scenario::run_game(dir.path(),
                               {"--headless", "--offline", "--data-dir", (dir / "data").string(), "--assets",
                                (lang_scenario::build() / "assets").string(), "--script", (dir / "play.txt").string()},
                               env);
        ASSERT_EQ(run.exit_code, 0) << run.output;
        const auto state = nlohmann::json::parse(std::ifstream(dump));
        EXPECT_EQ(state["room"], c.room);
        for (const auto& inst : state["instances"]) {
            if (inst["object"] == "lang_control") {
                EXPECT_EQ(inst["fields"]["pending_loc"], c.proposed);
            }
        }
    }
}

}  // namespace
