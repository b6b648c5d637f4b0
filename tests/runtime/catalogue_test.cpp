/*
 * Checks catalogue lookups against a freshly compiled Russian fixture, then checks that damaged
 * copies of the same bytes are refused with CatalogueError on construction.
 */
#include "runtime/catalogue.h"

#include <gtest/gtest.h>

#include "runtime/catalogue_fixture.h"

namespace qs {
namespace {

TEST(CatalogueTest, FindsTranslationsByContextAndPluralForm) {
    const std::vector<unsigned char> bytes = compiledFixture("russian");
    const Catalogue catalogue{std::span<const unsigned char>(bytes)};
    EXPECT_EQ(catalogue.find("", "YOU WIN!"), "ВЫ ВЫИГРАЛИ!");
    EXPECT_EQ(catalogue.find("the stake", "BET"), "СТАВКА");
    EXPECT_EQ(catalogue.find("the button", "BET"), "СТАВИТЬ");
    EXPECT_EQ(catalogue.find("", "BET"), std::nullopt);  // a context is part of the key
    // The last argument is the index of a plural form, not a count of games: with three forms 0 to
    // 2 exist, and 3 finds nothing.
    EXPECT_EQ(catalogue.find("", "%d FREE GAME", 0), "%d БЕСПЛАТНАЯ ИГРА");
    EXPECT_EQ(catalogue.find("", "%d FREE GAME", 2), "%d БЕСПЛАТНЫХ ИГР");
    EXPECT_EQ(catalogue.find("", "%d FREE GAME", 3), std::nullopt);
    EXPECT_EQ(catalogue.find("", "NOT TRANSLATED"), std::nullopt);
    EXPECT_EQ(catalogue.find("", "NEVER LISTED"), std::nullopt);
    EXPECT_EQ(catalogue.pluralRule().forms(), 3);
    EXPECT_EQ(catalogue.headerField("Language"), "ru");
    // A missing header field reads as an empty string, while a missing message is nullopt.
    EXPECT_EQ(catalogue.headerField("Nothing"), "");
}

TEST(CatalogueTest, RefusesBytesThatAreNoWholeCatalogue) {
    const std::vector<unsigned char> whole = compiledFixture("russian");
    std::vector<std::vector<unsigned char>> damaged;
    damaged.emplace_back(whole.begin(), whole.begin() + 20);            // shorter than the header
    damaged.emplace_back(whole.begin(), whole.begin() + whole.size() / 2);  // its texts cut off
    damaged.push_back(whole);
    damaged.back()[0] ^= 0xff;  // no magic number
    damaged.push_back(whole);
    // Bytes 8 to 11 of a MO file hold the number of strings; in little-endian order these two make
    // it at least 65535.
    damaged.back()[8] = 0xff;  // more entries than the bytes hold
    damaged.back()[9] = 0xff;
    for (const auto& bytes : damaged) {
        EXPECT_THROW(Catalogue{std::span<const unsigned char>(bytes)}, CatalogueError) << bytes.size();
    }
}

}  // namespace
}  // namespace qs
