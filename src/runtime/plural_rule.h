#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace qs {

class PluralRuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A language's rule for plural forms as a catalogue's header gives it:
// "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : ...);", the C expression
// that turns a count into the form to show. Parsed once into a small tree,
// so that choosing a form costs a walk of a few nodes.
class PluralRule {
public:
    // English's: one form for 1, the other for every other count.
    PluralRule();
    // Throws PluralRuleError on anything but the header's form.
    static PluralRule parse(std::string_view header);

    int forms() const { return formCount; }
    // The form for `count`, 0..forms()-1 (a rule that answers beyond its
    // forms gives the last one).
    int formFor(std::uint64_t count) const;

private:
    struct Empty {};
    explicit PluralRule(Empty) {}

    struct Node {
        enum class Kind { count, number, not_, binary, choice } kind = Kind::number;
        std::uint64_t value = 0;  // number
        char operation = 0;       // binary: one of * / % + - < > l(<=) g(>=) = (==) ! (!=) & (&&) | (||)
        int first = -1, second = -1, third = -1;  // children, indexes into nodes
    };
    class Parser;

    std::uint64_t evaluate(int node, std::uint64_t count) const;

    int formCount = 2;
    std::vector<Node> nodes;
    int root = -1;
};

}  // namespace qs
