#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/plural_rule.h"

namespace qs {

class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One language's translations, read from a compiled gettext catalogue (the
// bytes of a .mo file, linked into the program), looked up by the English
// text. Entries are sorted by their key, so a lookup is a binary search; the
// bytes are not copied and must outlive the catalogue.
class Catalogue {
public:
    // Throws CatalogueError when the bytes are not a whole catalogue, or its
    // header's plural rule cannot be read.
    explicit Catalogue(std::span<const unsigned char> compiled);

    // The translation of `english` (in `context`, "" for none) in plural
    // form `form`; none when the catalogue has no translation for it.
    std::optional<std::string_view> find(std::string_view context, std::string_view english, int form = 0) const;
    const PluralRule& pluralRule() const { return rule; }
    // A header field ("Language"), "" when absent.
    std::string headerField(std::string_view name) const;
    std::uint32_t size() const { return entries; }

private:
    std::uint32_t word(std::size_t offset) const;
    std::string_view string(std::uint32_t table, std::uint32_t index) const;
    std::optional<std::uint32_t> indexOf(std::string_view key) const;

    std::span<const unsigned char> bytes;
    bool swapped = false;  // written on a machine of the other byte order
    std::uint32_t entries = 0;
    std::uint32_t originals = 0;     // offset of the table of English texts
    std::uint32_t translations = 0;  // offset of the table of their translations
    std::string_view header;
    PluralRule rule;
};

}  // namespace qs
