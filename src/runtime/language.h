#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/catalogue.h"

namespace qs {

// A compiled catalogue as the build links it into the program (the bytes of
// po/CODE.po compiled), one for each line of po/LINGUAS.
struct CompiledCatalogue {
    const char* code;  // "de", "pt_BR"
    const unsigned char* bytes;
    std::size_t size;
};
// Defined by the build's generated source.
std::span<const CompiledCatalogue> compiledCatalogues();

// A language the game speaks. English is the texts as the code writes them;
// every other language is its catalogue.
struct Language {
    std::string code;  // as gettext names it: "en", "de", "pt_BR"
    std::string name;  // in itself: "English", "Deutsch", "Português (Brasil)"
    std::shared_ptr<const Catalogue> catalogue;  // null for English
};

// English first, then the catalogues in the build's order.
const std::vector<Language>& languages();
// The language of a code as gettext or a browser writes it ("pt_BR",
// "pt-br"), null when the game does not speak it.
const Language* findLanguage(std::string_view code);
// "en, de, fr, ...": the codes a setting may name.
std::string languageCodes();

// The first of `preferred` that the game speaks, most wanted first: locale
// names ("de_DE.UTF-8", "C") or a browser's language tags ("pt-BR", "fr").
// A name with a region the game lacks takes the same language of another
// region ("de_AT" gives German); "C" and "POSIX" mean English. English
// when nothing matches.
const Language& chooseLanguage(const std::vector<std::string>& preferred);

// The languages a POSIX environment asks for: LC_ALL, else LC_MESSAGES,
// else LANG, and, where that is not the untranslated "C", GNU's LANGUAGE
// list before it. `variable` reads one (null when unset).
std::vector<std::string> environmentLanguages(const std::function<const char*(const char* name)>& variable);

// The language every text is shown in, for the whole program. Changing it
// moves the generation on, so that whatever shows a text in the old one
// knows to show it again.
const Language& currentLanguage();
void setLanguage(const Language& language);
std::uint64_t languageGeneration();

}  // namespace qs
