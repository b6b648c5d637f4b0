/*
 * Checks texts that remember their English source and values, so that they can be shown in another
 * language later. tr, trn and trc build a message; text() shows it in the current language and
 * textIn() in a given one. The current language is global, so the field tests switch it with
 * setLanguage and the fixture restores it.
 */
#include "runtime/message.h"

#include <gtest/gtest.h>

#include "runtime/catalogue_fixture.h"
#include "runtime/language.h"
#include "runtime/text_field.h"

namespace qs {
namespace {

// Speaks the fixture's Russian while a test runs, English again after it.
class MessageTest : public ::testing::Test {
protected:
    void TearDown() override { setLanguage(languages().front()); }
    // Holding the fixture's language does not make it the current one: text() is expected to
    // answer in English until a test calls setLanguage.
    FixtureLanguage russian{"russian"};
};

TEST_F(MessageTest, EnglishFillsPlaceholdersInTurn) {
    EXPECT_EQ(tr("YOU WIN!").text(), "YOU WIN!");
    EXPECT_EQ(tr("%s WON %d", "ANNA", 250).text(), "ANNA WON 250");
    EXPECT_EQ(tr("100%% OF %d", 7).text(), "100% OF 7");
    // The count is passed twice: the first chooses between the two forms, the second fills %d.
    EXPECT_EQ(trn("%d FREE GAME", "%d FREE GAMES", 1, 1).text(), "1 FREE GAME");
    EXPECT_EQ(trn("%d FREE GAME", "%d FREE GAMES", 0, 0).text(), "0 FREE GAMES");
    EXPECT_EQ(trc("the stake", "BET").text(), "BET");
    // A verbatim text is no pattern, so its %d stays as it is.
    EXPECT_EQ(Message::verbatim("Ondavira %d").text(), "Ondavira %d");
}

TEST_F(MessageTest, ALanguageShowsItsTranslationOrElseTheEnglish) {
    const Language& language = russian.language;
    EXPECT_EQ(tr("YOU WIN!").textIn(language), "ВЫ ВЫИГРАЛИ!");
    EXPECT_EQ(trc("the stake", "BET").textIn(language), "СТАВКА");
    EXPECT_EQ(trc("the button", "BET").textIn(language), "СТАВИТЬ");
    EXPECT_EQ(tr("NOT TRANSLATED").textIn(language), "NOT TRANSLATED");
    EXPECT_EQ(tr("%s WON %d", "АННА", 250).textIn(language), "250 ВЫИГРАЛ АННА");  // in the translation's order
    // Russian goes by the last digits, not by one against many: 21 takes the form of 1, but 11
    // takes that of 5.
    const std::pair<int, const char*> counts[] = {
        {1, "1 БЕСПЛАТНАЯ ИГРА"}, {3, "3 БЕСПЛАТНЫЕ ИГРЫ"}, {5, "5 БЕСПЛАТНЫХ ИГР"},
        {11, "11 БЕСПЛАТНЫХ ИГР"}, {21, "21 БЕСПЛАТНАЯ ИГРА"}, {0, "0 БЕСПЛАТНЫХ ИГР"}};
    for (const auto& [count, shown] : counts) {
        EXPECT_EQ(trn("%d FREE GAME", "%d FREE GAMES", count, count).textIn(language), shown) << count;
    }
}

TEST_F(MessageTest, AMessageInsideAnotherSpeaksItsLanguage) {
    const Message inner = tr("YOU WIN!");
    const Message outer = tr("THE STAKE IS %s", inner);
    EXPECT_EQ(outer.textIn(russian.language), "СТАВКА: ВЫ ВЫИГРАЛИ!");
    EXPECT_EQ(outer.english(), "THE STAKE IS YOU WIN!");
    // The inserted text is not searched for placeholders again; otherwise its %d would ask for a
    // value that nobody gave.
    EXPECT_EQ(tr("THE STAKE IS %s", Message::verbatim("%d")).textIn(russian.language), "СТАВКА: %d");
}

TEST_F(MessageTest, ATextFieldShowsItsMessageAgainInANewLanguage) {
    TextField field;
    field.setText(tr("YOU WIN!"));
    TextField plain;
    plain.setText("250");
    EXPECT_EQ(field.text(), "YOU WIN!");
    setLanguage(russian.language);
    EXPECT_EQ(field.text(), "ВЫ ВЫИГРАЛИ!");
    EXPECT_EQ(plain.text(), "250");
    setLanguage(languages().front());
    EXPECT_EQ(field.text(), "YOU WIN!");
    field.setText("PLAIN");  // a plain text is no longer shown again
    // Switching once more shows that the field let go of its message: had it kept it, the Russian
    // text would replace PLAIN here.
    setLanguage(russian.language);
    EXPECT_EQ(field.text(), "PLAIN");
}

TEST_F(MessageTest, AFieldsDrawingChangesWithTheLanguage) {
    TextField field(std::string(), TextStyle{}, 100, 20);
    field.setText(tr("YOU WIN!"));
    DrawList before;
    field.collectDrawing(before, Transform{}, 1, nullptr);
    ASSERT_EQ(before.commands.size(), 1u);
    // The number is copied before the switch, so the comparison below holds even if both draw
    // lists point to one text object.
    const std::uint64_t version = before.commands[0].text->version;
    setLanguage(russian.language);
    DrawList after;
    field.collectDrawing(after, Transform{}, 1, nullptr);
    ASSERT_EQ(after.commands.size(), 1u);
    EXPECT_EQ(after.commands[0].text->text, "ВЫ ВЫИГРАЛИ!");
    EXPECT_NE(after.commands[0].text->version, version);  // the painter's cache draws it anew
}

}  // namespace
}  // namespace qs
