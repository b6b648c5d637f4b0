#include "runtime/message.h"

#include <cctype>
#include <optional>
#include <utility>

#include "runtime/language.h"

namespace qs {

namespace {

// A placeholder at pattern[at] (just after its '%'): %d, %s, or %N$d and
// %N$s (argument N, for a translation that puts them in another order).
struct Placeholder {
    std::size_t last = 0;      // index of its last character
    std::size_t position = 0;  // 1.., 0 for the next argument in turn
};

std::optional<Placeholder> placeholderAt(std::string_view pattern, std::size_t at) {
    Placeholder found;
    while (at < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[at]))) {
        found.position = found.position * 10 + static_cast<std::size_t>(pattern[at++] - '0');
    }
    if (found.position > 0) {
        if (at == pattern.size() || pattern[at] != '$') {
            return std::nullopt;
        }
        ++at;
    }
    if (at == pattern.size() || (pattern[at] != 'd' && pattern[at] != 's')) {
        return std::nullopt;
    }
    found.last = at;
    return found;
}

// Fills the placeholders of a pattern with the arguments; %% is a percent
// sign. A placeholder without its argument shows nothing: the build checks
// every catalogue against the English, so only a damaged one could hold it.
std::string fill(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    text.reserve(pattern.size() + 16);
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == '%') {
            text.push_back('%');
            ++i;
            continue;
        }
        const auto placeholder = pattern[i] == '%' ? placeholderAt(pattern, i + 1) : std::nullopt;
        if (!placeholder) {
            text.push_back(pattern[i]);
            continue;
        }
        const std::size_t index = placeholder->position > 0 ? placeholder->position - 1 : next++;
        if (index < arguments.size()) {
            text += arguments[index];
        }
        i = placeholder->last;
    }
    return text;
}

}  // namespace

Message::Message(std::string_view context, std::string_view singular, std::string_view plural, bool counted,
                 std::uint64_t count, std::vector<Message> arguments)
    : context(context),
      singular(singular),
      plural(plural),
      counted(counted),
      translated(true),
      count(count),
      arguments(std::move(arguments)) {}

Message Message::verbatim(std::string text) {
    Message message;
    message.singular = std::move(text);
    return message;
}

std::string Message::text() const { return textIn(currentLanguage()); }

std::string Message::textIn(const Language& language) const {
    if (!translated) {
        return singular;
    }
    std::string_view pattern = counted && count != 1 ? plural : singular;
    if (language.catalogue) {
        const int form = counted ? language.catalogue->pluralRule().formFor(count) : 0;
        if (const auto translation = language.catalogue->find(context, singular, form)) {
            pattern = *translation;
        }
    }
    std::vector<std::string> shown;
    shown.reserve(arguments.size());
    for (const Message& argument : arguments) {
        shown.push_back(argument.textIn(language));
    }
    return fill(pattern, shown);
}

std::string Message::english() const { return textIn(languages().front()); }

}  // namespace qs
