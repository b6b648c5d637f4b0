/*
 * Loads the linked catalogues into one fixed list of languages, matches locale names against it,
 * and keeps the program's current choice. Names are compared after normalCode() has brought them
 * to one spelling. environmentLanguages() yields names, most wanted first, in the form
 * chooseLanguage() takes, and setLanguage() counts changes so that shown texts can be refreshed.
 */
#include "runtime/language.h"

#include <algorithm>
#include <cctype>

#include "runtime/message.h"

namespace qs {

namespace {

// "de_DE.UTF-8@euro" or "de-de" as "de_DE"; "" for none.
std::string normalCode(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    std::string code;
    bool region = false;
    for (char c : name) {
        // From the first separator on, letters become capitals: "PT-br" gives "pt_BR", and
        // "zh-Hant" gives "zh_HANT", which still matches because both sides are normalised.
        if (c == '-' || c == '_') {
            region = true;
            code.push_back('_');
        } else {
            const auto letter = static_cast<unsigned char>(c);
            code.push_back(static_cast<char>(region ? std::toupper(letter) : std::tolower(letter)));
        }
    }
    return code;
}

std::string_view languagePart(std::string_view code) { return code.substr(0, code.find('_')); }

std::vector<Language> loadLanguages() {
    std::vector<Language> all{{"en", "English", nullptr}};
    for (const CompiledCatalogue& compiled : compiledCatalogues()) {
        Language language{compiled.code, compiled.code,
                          std::make_shared<const Catalogue>(std::span(compiled.bytes, compiled.size))};
        // Each catalogue names its language in the language itself.
        language.name = trc("the name of this language in itself", "English").textIn(language);
        all.push_back(std::move(language));
    }
    return all;
}

// Null means the first language, English. This points at the caller's object, not a copy, so that
// object must stay alive.
const Language* current = nullptr;
std::uint64_t generation = 0;

}  // namespace

const std::vector<Language>& languages() {
    // Built on first use and never changed afterwards, so pointers and references to its elements
    // stay valid.
    static const std::vector<Language> all = loadLanguages();
    return all;
}

const Language* findLanguage(std::string_view code) {
    const std::string wanted = normalCode(code);
    for (const Language& language : languages()) {
        if (normalCode(language.code) == wanted) {
            return &language;
        }
    }
    return nullptr;
}

std::string languageCodes() {
    std::string codes;
    for (const Language& language : languages()) {
        codes += (codes.empty() ? "" : ", ") + language.code;
    }
    return codes;
}

// Each name is tried exactly, then by language alone, before the next one: "de_AT" ahead of "fr"
// gives German even where French is available.
const Language& chooseLanguage(const std::vector<std::string>& preferred) {
    const std::vector<Language>& all = languages();
    for (const std::string& name : preferred) {
        const std::string code = normalCode(name);
        if (code == "c" || code == "posix") {
            return all.front();
        }
        if (const Language* exact = findLanguage(code)) {
            return *exact;
        }
        const auto sameLanguage = std::find_if(all.begin(), all.end(), [&](const Language& language) {
            return languagePart(normalCode(language.code)) == languagePart(code);
        });
        if (!code.empty() && sameLanguage != all.end()) {
            return *sameLanguage;
        }
    }
    return all.front();
}

std::vector<std::string> environmentLanguages(const std::function<const char*(const char* name)>& variable) {
    std::string locale;
    // The first variable that is set and not empty wins; an empty LC_ALL does not hide LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (value && *value) {
            locale = value;
            break;
        }
    }
    std::vector<std::string> wanted;
    const std::string code = normalCode(locale);
    if (const char* list = variable("LANGUAGE"); list && *list && !locale.empty() && code != "c" && code != "posix") {
        std::string_view rest = list;
        // Empty entries are skipped: "de::fr" gives "de" and "fr".
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            if (colon != 0) {
                wanted.emplace_back(rest.substr(0, colon));
            }
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    // The locale itself goes last, as the fallback when nothing in LANGUAGE matches.
    if (!locale.empty()) {
        wanted.push_back(locale);
    }
    return wanted;
}

const Language& currentLanguage() { return current ? *current : languages().front(); }

void setLanguage(const Language& language) {
    // Compares addresses, so choosing the current language again leaves the generation alone.
    if (&language != &currentLanguage()) {
        current = &language;
        ++generation;
    }
}

std::uint64_t languageGeneration() { return generation; }

}  // namespace qs
