#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qs {

struct Language;
class Message;

namespace message_format {

enum class Slot { integer, text };

// What may fill a placeholder: a whole number (%d), a text or another
// message (%s), shown in the same language as the message around it.
template <class T>
concept Argument = std::integral<std::remove_cvref_t<T>> || std::convertible_to<const T&, std::string_view> ||
                   std::same_as<std::remove_cvref_t<T>, Message>;

template <class T>
consteval Slot slotOf() {
    return std::integral<std::remove_cvref_t<T>> ? Slot::integer : Slot::text;
}

// An English text whose placeholders are checked against the arguments
// given with it while the program is compiled: %d takes a whole number, %s
// a text or a message, %% is a percent sign, and nothing else is a
// placeholder. A mismatch is no constant expression, so the build fails on
// the line that wrote it.
template <class... Args>
class Checked {
public:
    consteval Checked(const char* english) : text(english) { check(); }  // NOLINT: a literal stands for it
    std::string_view text;

private:
    consteval void check() const {
        constexpr Slot slots[] = {slotOf<Args>()..., Slot::integer};
        std::size_t used = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '%') {
                continue;
            }
            if (++i == text.size()) {
                throw "a lone % ends the text: write %% for a percent sign";
            }
            const char kind = text[i];
            if (kind == '%') {
                continue;
            }
            if (kind != 'd' && kind != 's') {
                throw "only %d, %s and %% are placeholders";
            }
            if (used == sizeof...(Args)) {
                throw "more placeholders than arguments";
            }
            if ((kind == 'd') != (slots[used] == Slot::integer)) {
                throw "%d takes a whole number, %s a text or a message";
            }
            ++used;
        }
        if (used != sizeof...(Args)) {
            throw "more arguments than placeholders";
        }
    }
};

}  // namespace message_format

// A text the player reads, kept as the English the code writes and its
// arguments, so that it can be shown in whichever language is chosen, and
// again in another when the player changes it. Made by the markers below,
// which the catalogue's extraction finds in the sources.
class Message {
public:
    Message() = default;  // no text

    // A text shown as it is in every language: a number, a name, a word of
    // the game's own (its logo, a game's title).
    static Message verbatim(std::string text);

    std::string text() const;  // in the current language
    std::string textIn(const Language& language) const;
    std::string english() const;  // for the diagnostic log, which stays English
    bool empty() const { return singular.empty(); }

    bool operator==(const Message&) const = default;

    // For the markers: use tr, trc and trn.
    Message(std::string_view context, std::string_view singular, std::string_view plural, bool counted,
            std::uint64_t count, std::vector<Message> arguments);
    template <message_format::Argument T>
    static Message argument(const T& value) {
        if constexpr (std::integral<std::remove_cvref_t<T>>) {
            return verbatim(std::to_string(value));
        } else if constexpr (std::same_as<std::remove_cvref_t<T>, Message>) {
            return value;
        } else {
            return verbatim(std::string(std::string_view(value)));
        }
    }

private:
    std::string context;
    std::string singular;  // the English; "" for no text
    std::string plural;    // the English for counts other than one, "" when not counted
    bool counted = false;
    bool translated = false;  // false: verbatim
    std::uint64_t count = 0;
    std::vector<Message> arguments;
};

// The markers. xgettext reads the first (tr), the second with the first as
// its context (trc) and the first two as the singular and plural (trn).
template <class... Args>
Message tr(message_format::Checked<std::type_identity_t<Args>...> english, const Args&... arguments) {
    return Message({}, english.text, {}, false, 0, {Message::argument(arguments)...});
}

// Where one English text means two things ("BET": the stake, the button),
// the context tells them apart in the catalogue.
template <class... Args>
Message trc(const char* context, message_format::Checked<std::type_identity_t<Args>...> english,
            const Args&... arguments) {
    return Message(context, english.text, {}, false, 0, {Message::argument(arguments)...});
}

// A text that depends on a count: each language picks its own form for
// `count` by its plural rule. The count is an argument only where given as one.
template <class... Args>
Message trn(message_format::Checked<std::type_identity_t<Args>...> singular,
            message_format::Checked<std::type_identity_t<Args>...> plural, std::uint64_t count,
            const Args&... arguments) {
    return Message({}, singular.text, plural.text, true, count, {Message::argument(arguments)...});
}

}  // namespace qs
