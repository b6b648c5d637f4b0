/*
 * Turns the plural header of a translation catalogue into a small expression tree and walks it to
 * choose a form for a count. parse cuts out the two fields, checks the number of forms and hands
 * the expression to Parser, which appends nodes to the rule's own vector and returns the root's
 * index. formFor evaluates from that root and clamps the answer. Children are stored before their
 * parent, linked by index, so the vector may grow during parsing.
 */
#include "runtime/plural_rule.h"

#include <cctype>
#include <string>

namespace qs {

namespace {

constexpr std::string_view englishRule = "nplurals=2; plural=(n != 1);";
constexpr int maxForms = 6;     // the most any language has
constexpr int maxDepth = 64;    // far beyond any real rule; keeps a bad header off the stack

// The text after "name=" up to the next ';', trimmed; throws when absent.
std::string_view field(std::string_view header, std::string_view name) {
    // In "nplurals=2; plural=(n != 1);" a search for "plural" first hits index 1, right after the
    // letter n, and moves on to index 12.
    std::size_t at = header.find(name);
    // "plural" also ends "nplurals": only a whole word counts.
    while (at != std::string_view::npos && at > 0 && std::isalpha(static_cast<unsigned char>(header[at - 1]))) {
        at = header.find(name, at + 1);
    }
    if (at == std::string_view::npos) {
        throw PluralRuleError("no " + std::string(name) + " in the plural rule");
    }
    std::string_view rest = header.substr(at + name.size());
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    if (rest.empty() || rest.front() != '=') {
        throw PluralRuleError(std::string(name) + " has no value in the plural rule");
    }
    rest.remove_prefix(1);
    return rest.substr(0, rest.find(';'));
}

}  // namespace

// Recursive descent over C's precedence: ?: below ||, &&, equality,
// relations, + -, * / %, then ! and the primaries n, numbers and brackets.
class PluralRule::Parser {
public:
    Parser(std::string_view text, std::vector<Node>& nodes) : text(text), nodes(nodes) {}

    int parseWhole() {
        const int node = choice(0);
        skipSpaces();
        if (at < text.size()) {
            fail("unexpected \"" + std::string(text.substr(at)) + "\"");
        }
        return node;
    }

private:
    [[noreturn]] void fail(const std::string& why) const { throw PluralRuleError("plural rule: " + why); }

    void skipSpaces() {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
    }

    // Moves past the token only on a match; a miss skips spaces at most, so callers can try one
    // token after another.
    bool take(std::string_view token) {
        skipSpaces();
        if (text.substr(at, token.size()) != token) {
            return false;
        }
        // "<" is not the start of "<=", nor "!" of "!=", nor "=" alone.
        if (token.size() == 1 && at + 1 < text.size() && text[at + 1] == '=' &&
            (token == "<" || token == ">" || token == "!")) {
            return false;
        }
        at += token.size();
        return true;
    }

    // Returns an index, not a pointer, because later push_back calls may move the nodes.
    int add(Node node) {
        nodes.push_back(node);
        return static_cast<int>(nodes.size()) - 1;
    }

    int binary(char operation, int left, int right) {
        Node node;
        node.kind = Node::Kind::binary;
        node.operation = operation;
        node.first = left;
        node.second = right;
        return add(node);
    }

    // Both branches are parsed by choice itself, so "n==1 ? 0 : n==2 ? 1 : 2" groups as n==1 ? 0 :
    // (n==2 ? 1 : 2). Each further link of such a chain adds one to depth, as a bracket does.
    int choice(int depth) {
        if (depth > maxDepth) {
            fail("nested too deeply");
        }
        const int condition = orOf(depth);
        if (!take("?")) {
            return condition;
        }
        const int yes = choice(depth + 1);
        if (!take(":")) {
            fail("a '?' without its ':'");
        }
        Node node;
        node.kind = Node::Kind::choice;
        node.first = condition;
        node.second = yes;
        node.third = choice(depth + 1);
        return add(node);
    }

    // One level of left-associative operators: `tokens[i]` is written `codes[i]`.
    template <class Next>
    int level(std::initializer_list<std::pair<std::string_view, char>> operators, Next next) {
        // Each match folds the tree so far into the left operand, so n - 3 - 2 becomes (n - 3) -
        // 2. next parses the tighter level, and its nodes are added before the operator's.
        int left = next();
        for (bool found = true; found;) {
            found = false;
            for (const auto& [token, code] : operators) {
                if (take(token)) {
                    left = binary(code, left, next());
                    found = true;
                    break;
                }
            }
        }
        return left;
    }

    int orOf(int depth) {
        return level({{"||", '|'}}, [&] { return andOf(depth); });
    }
    int andOf(int depth) {
        return level({{"&&", '&'}}, [&] { return equality(depth); });
    }
    int equality(int depth) {
        return level({{"==", '='}, {"!=", '!'}}, [&] { return relation(depth); });
    }
    int relation(int depth) {
        return level({{"<=", 'l'}, {">=", 'g'}, {"<", '<'}, {">", '>'}}, [&] { return sum(depth); });
    }
    int sum(int depth) {
        return level({{"+", '+'}, {"-", '-'}}, [&] { return product(depth); });
    }
    int product(int depth) {
        return level({{"*", '*'}, {"/", '/'}, {"%", '%'}}, [&] { return unary(depth); });
    }

    // A '!' applies to the operand right after it, before arithmetic: "!n % 2" means (!n) % 2.
    int unary(int depth) {
        if (take("!")) {
            Node node;
            node.kind = Node::Kind::not_;
            node.first = unary(depth + 1);
            return add(node);
        }
        return primary(depth);
    }

    int primary(int depth) {
        if (take("(")) {
            const int inside = choice(depth + 1);
            if (!take(")")) {
                fail("a '(' without its ')'");
            }
            return inside;
        }
        if (take("n")) {
            Node node;
            node.kind = Node::Kind::count;
            return add(node);
        }
        skipSpaces();
        if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) {
            fail("a number, n or '(' expected at \"" + std::string(text.substr(at)) + "\"");
        }
        Node node;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            // Checked before another digit is added, so value stays at or below 10000009 and
            // cannot overflow.
            if (node.value > 1000000) {
                fail("a number too large");
            }
            node.value = node.value * 10 + static_cast<unsigned>(text[at++] - '0');
        }
        return add(node);
    }

    std::string_view text;
    std::vector<Node>& nodes;
    std::size_t at = 0;
};

// Goes through parse like other rules; parse starts from the Empty constructor, since this one
// would call parse again without end.
PluralRule::PluralRule() { *this = parse(englishRule); }

PluralRule PluralRule::parse(std::string_view header) {
    PluralRule rule(Empty{});
    const std::string_view forms = field(header, "nplurals");
    rule.formCount = 0;
    for (char digit : forms) {
        // The bound inside the loop stops a long run of digits before it can overflow: for "123"
        // the count is already 12 when the 3 is reached, and that throws.
        if (!std::isdigit(static_cast<unsigned char>(digit)) || rule.formCount > maxForms) {
            throw PluralRuleError("nplurals is 1 to " + std::to_string(maxForms) + ", not \"" + std::string(forms) + "\"");
        }
        rule.formCount = rule.formCount * 10 + (digit - '0');
    }
    // An empty field leaves 0 and is refused here, as is "7".
    if (rule.formCount < 1 || rule.formCount > maxForms) {
        throw PluralRuleError("nplurals is 1 to " + std::to_string(maxForms) + ", not \"" + std::string(forms) + "\"");
    }
    rule.root = Parser(field(header, "plural"), rule.nodes).parseWhole();
    return rule;
}

int PluralRule::formFor(std::uint64_t count) const {
    const std::uint64_t form = evaluate(root, count);
    // Compared while still 64 bits wide, so a huge result becomes the last form instead of being
    // cut by the cast. English gives form 0 for a count of 1 and form 1 for 5.
    return form >= static_cast<std::uint64_t>(formCount) ? formCount - 1 : static_cast<int>(form);
}

std::uint64_t PluralRule::evaluate(int index, std::uint64_t count) const {
    const Node& node = nodes[static_cast<std::size_t>(index)];
    switch (node.kind) {
    case Node::Kind::count: return count;
    case Node::Kind::number: return node.value;
    case Node::Kind::not_: return evaluate(node.first, count) == 0;
    case Node::Kind::choice:
        // Only the chosen branch is walked. With n%10==1 && n%100!=11 as the condition, 21 takes
        // the second child and 11, whose remainder by 100 is 11, the third.
        return evaluate(node.first, count) != 0 ? evaluate(node.second, count) : evaluate(node.third, count);
    case Node::Kind::binary: break;
    }
    const std::uint64_t left = evaluate(node.first, count);
    // Both sides of && and || are plain comparisons here: no side effects to skip.
    const std::uint64_t right = evaluate(node.second, count);
    switch (node.operation) {
    case '*': return left * right;
    // A zero divisor yields 0, since integer division by zero is undefined and the divisor may
    // depend on the count.
    case '/': return right == 0 ? 0 : left / right;
    case '%': return right == 0 ? 0 : left % right;
    case '+': return left + right;
    // Unsigned, so 0 - 1 wraps to the largest value; formFor turns such an answer into the last
    // form.
    case '-': return left - right;
    case '<': return left < right;
    case '>': return left > right;
    case 'l': return left <= right;
    case 'g': return left >= right;
    case '=': return left == right;
    case '!': return left != right;
    case '&': return left != 0 && right != 0;
    default: return left != 0 || right != 0;
    }
}

}  // namespace qs
