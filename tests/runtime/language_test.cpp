/*
 * Covers the list of languages, the choice of one from a user's preferences, strict lookup by
 * code, the reading of locale variables and the switching of the current language. The current
 * language and its generation counter are shared by the whole process, so the last test puts
 * English back when it is done.
 */
#include "runtime/language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace qs {
namespace {

TEST(LanguageTest, EveryLanguageIsNamedInItself) {
    std::map<std::string, std::string> names;
    for (const Language& language : languages()) {
        names[language.code] = language.name;
    }
    const std::map<std::string, std::string> expected{
        {"en", "English"}, {"de", "Deutsch"},  {"fr", "Français"},
        {"es", "Español"}, {"pt_BR", "Português (Brasil)"}, {"ru", "Русский"}};
    EXPECT_EQ(names, expected);
    // The map above loses order and repeated codes; these two checks pin both, with English at the
    // front.
    EXPECT_EQ(languages().front().code, "en");
    EXPECT_EQ(languageCodes(), "en, de, fr, es, pt_BR, ru");
}

TEST(LanguageTest, ChoosesTheFirstLanguageSpoken) {
    // Each preference is tried in turn, ignoring case, encoding and modifier. An exact region
    // wins, then the bare language; an empty entry is skipped, and English is the answer when
    // nothing matches.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"de_DE.UTF-8"}, "de"},
        {{"de-AT"}, "de"},                 // another region of a language spoken
        {{"pt-BR"}, "pt_BR"},
        {{"pt_PT.UTF-8"}, "pt_BR"},        // the one Portuguese there is
        {{"PT_br"}, "pt_BR"},
        {{"fr_CA@euro"}, "fr"},
        {{"ja-JP", "ru-RU", "en-US"}, "ru"},  // a browser's list, the first one known
        {{"en-GB", "de"}, "en"},
        {{"C"}, "en"},
        {{"POSIX", "de"}, "en"},          // the untranslated locale asks for English
        {{"", "es_ES"}, "es"},
        {{"zz"}, "en"},
        {{}, "en"},
    };
    for (const auto& [preferred, code] : cases) {
        EXPECT_EQ(chooseLanguage(preferred).code, code) << (preferred.empty() ? "" : preferred.front());
    }
}

// Unlike chooseLanguage, this never falls back: case and the kind of separator are forgiven, but
// "pt" alone is not widened to pt_BR, and a miss is a null pointer.
TEST(LanguageTest, FindsOnlyCodesSpoken) {
    ASSERT_NE(findLanguage("pt-br"), nullptr);
    EXPECT_EQ(findLanguage("pt-br")->code, "pt_BR");
    EXPECT_EQ(findLanguage("RU")->code, "ru");
    EXPECT_EQ(findLanguage("pt"), nullptr);
    EXPECT_EQ(findLanguage("xx"), nullptr);
    EXPECT_EQ(findLanguage(""), nullptr);
}

TEST(LanguageTest, ReadsTheEnvironmentAsGettextDoes) {
    using Environment = std::map<std::string, std::string>;
    // LC_ALL wins over LC_MESSAGES, and that over LANG. The entries of LANGUAGE go in front of the
    // winner, which stays last in the list; without a winner LANGUAGE counts for nothing.
    const std::pair<Environment, std::vector<std::string>> cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_ES"}}, {"es_ES"}},
        {{{"LC_ALL", ""}, {"LANG", "ru_RU.UTF-8"}}, {"ru_RU.UTF-8"}},  // empty is unset
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt_BR:fr"}}, {"pt_BR", "fr", "de_DE.UTF-8"}},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {"C.UTF-8"}},  // LANGUAGE is ignored under C
        {{{"LANGUAGE", "de"}}, {}},
        {{}, {}},
    };
    for (const auto& [given, wanted] : cases) {
        const Environment& environment = given;  // a binding no lambda may capture
        // Answers as getenv does, with null for an unset name, so a variable set to an empty
        // string can be told apart from a missing one.
        const auto read = [&environment](const char* name) -> const char* {
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(environmentLanguages(read), wanted);
    }
}

TEST(LanguageTest, SettingTheLanguageMovesTheGenerationOnlyOnAChange) {
    const std::uint64_t before = languageGeneration();
    // Setting the language already in use must leave the counter alone. The step to German counts
    // only if another language was current before, so earlier tests must not leave German set.
    setLanguage(currentLanguage());
    EXPECT_EQ(languageGeneration(), before);
    setLanguage(*findLanguage("de"));
    EXPECT_EQ(currentLanguage().code, "de");
    EXPECT_EQ(languageGeneration(), before + 1);
    setLanguage(languages().front());
    EXPECT_EQ(languageGeneration(), before + 2);
}

}  // namespace
}  // namespace qs
