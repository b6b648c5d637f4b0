/*
 * Checks the function that makes any bytes fit to show as UTF-8: well-formed characters pass
 * unchanged, and each byte that belongs to none becomes one replacement character.
 */
#include "runtime/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace qs {
namespace {

const std::string replacement = "\xEF\xBF\xBD";

TEST(Utf8TextTest, KeepsWellFormedTextAndReplacesEveryOtherByte) {
    // Bytes are replaced one by one, not by sequence, so a cut character of two bytes gives two
    // marks. In a new case, end a \x escape before a hex digit, which it would otherwise swallow.
    const std::pair<std::string, std::string> cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x8E\xB0", "Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x8E\xB0"},
        {"\xFF\xFE sandbox", replacement + replacement + " sandbox"},
        {"cut \xE2\x82", "cut " + replacement + replacement},                       // a character cut short
        {"\xC0\xAF", replacement + replacement},                                    // an overlong '/'
        {"\xED\xA0\x80", replacement + replacement + replacement},                  // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},  // past U+10FFFF
        {"\x80 lone", replacement + " lone"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(validUtf8(text), shown) << text;
    }
}

}  // namespace
}  // namespace qs
