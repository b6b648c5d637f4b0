/*
 * Checks the amounts printed on the pay table page of four games. Each test turns the list of
 * named fields into a map and looks fields up by name, where the name holds a symbol number and a
 * count, as in slot_0_5_txt. Line pays scale with the bet alone, while scatter pays scale with the
 * bet times the lines. A count that pays nothing must have no field at all.
 */
#include "slots/engine/math/pay_table_page.h"

#include "slots/games/nautaro/math/nautaro_math.h"
#include "slots/games/ondavira/math/ondavira_math.h"
#include "slots/games/pirrano/math/pirrano_math.h"
#include "slots/games/tombaleth/math/tombaleth_math.h"

#include <gtest/gtest.h>

#include <map>

namespace qs {
namespace {

// The tests look names up with at(), which throws on an absent name and so fails the test instead
// of reading a zero.
std::map<std::string, int> fieldsOf(const SlotTables& tables, int bet, int lines) {
    std::map<std::string, int> fields;
    for (const PayTableField& field : payTableFields(tables, bet, lines)) {
        fields[field.name] = field.value;
    }
    return fields;
}

TEST(PayTablePageTest, OndaviraShowsTheScatterTimesTheTotalBetAndDoubledLinePays) {
    const auto fields = fieldsOf(ondaviraTables(), 3, 9);
    // Bet 3 on 9 lines makes a total bet of 27, so 500 becomes 13500; the line pay after it uses
    // the 3 alone and gives 27000.
    EXPECT_EQ(fields.at("slot_12_5_txt"), 500 * 3 * 9);
    EXPECT_EQ(fields.at("slot_11_5_txt"), 9000 * 3);
    EXPECT_EQ(fields.at("slot_0_5_txt"), 300);
    EXPECT_EQ(fields.at("slot_0_5_double_txt"), 600);
    EXPECT_FALSE(fields.contains("slot_11_5_double_txt"));
    EXPECT_FALSE(fields.contains("slot_12_5_double_txt"));
}

TEST(PayTablePageTest, GamesWithoutDoublingHaveNoDoubledFields) {
    const auto tombaleth = fieldsOf(tombalethTables(), 2, 5);
    EXPECT_EQ(tombaleth.at("slot_9_3_txt"), 2 * 2 * 5);
    EXPECT_EQ(tombaleth.at("slot_8_5_txt"), 10000);
    const auto pirrano = fieldsOf(pirranoTables(), 2, 5);
    EXPECT_EQ(pirrano.at("slot_10_2_txt"), 5 * 2 * 5);
    EXPECT_EQ(pirrano.at("slot_9_5_txt"), 100 * 2 * 5);
    EXPECT_FALSE(pirrano.contains("slot_11_1_txt")) << "a count that pays nothing has no field";
    for (const auto& fields : {tombaleth, pirrano}) {
        for (const auto& [name, value] : fields) {
            EXPECT_EQ(name.find("double"), std::string::npos) << name;
        }
    }
}

TEST(PayTablePageTest, NautaroLeavesTheScatterRowToTheArtwork) {
    const auto fields = fieldsOf(nautaroTables(), 1, 9);
    EXPECT_FALSE(fields.contains("slot_9_3_txt"));
    EXPECT_EQ(fields.at("slot_8_5_txt"), 5000);
    EXPECT_FALSE(fields.contains("slot_0_1_txt")) << "a count that pays nothing has no field";
    for (const auto& [name, value] : fields) {
        EXPECT_GT(value, 0) << name;
    }
}

}  // namespace
}  // namespace qs
