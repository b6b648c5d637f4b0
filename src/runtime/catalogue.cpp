/*
 * Looks up translations directly in the bytes of a compiled catalogue. The constructor settles the
 * byte order, checks the tables and every string, then takes the plural rule from the header
 * entry. After that, find() builds a key, searches the table of originals for its index and reads
 * the same index in the table of translations. Returned views point into the caller's bytes.
 */
#include "runtime/catalogue.h"

#include <cstring>

namespace qs {

namespace {

constexpr std::uint32_t magic = 0x950412de;
constexpr std::uint32_t swappedMagic = 0xde120495;
constexpr char contextEnd = '\x04';  // between a context and its text in a key

std::uint32_t swapBytes(std::uint32_t value) {
    // Each byte moves to its mirror place: 0x950412de becomes 0xde120495.
    return (value >> 24) | ((value >> 8) & 0xff00) | ((value << 8) & 0xff0000) | (value << 24);
}

// The key up to its first NUL: a plural entry's key is "singular\0plural".
std::string_view keyOf(std::string_view stored) { return stored.substr(0, stored.find('\0')); }

}  // namespace

Catalogue::Catalogue(std::span<const unsigned char> compiled) : bytes(compiled) {
    if (bytes.size() < 28) {
        throw CatalogueError("a catalogue too short for its header");
    }
    const std::uint32_t first = word(0);
    // The first word is read while swapped is still false, so it is compared as stored; every
    // later word() depends on this flag.
    swapped = first == swappedMagic;
    if (first != magic && !swapped) {
        throw CatalogueError("not a compiled catalogue");
    }
    // Only the upper 16 bits must be zero: 0x00000001 passes, 0x00010000 is refused.
    if (word(4) >> 16 != 0) {
        throw CatalogueError("a catalogue of an unknown revision");
    }
    entries = word(8);
    originals = word(12);
    translations = word(16);
    for (std::uint32_t table : {originals, translations}) {
        // Dividing the room left avoids a product that could overflow. With 100 bytes and a table
        // at 28, 72 / 8 allows up to 9 entries.
        if (table > bytes.size() || (bytes.size() - table) / 8 < entries) {
            throw CatalogueError("a catalogue's table lies outside it");
        }
    }
    // Reads every string once for its bounds check, so a bad offset throws here and not in a later
    // lookup.
    for (std::uint32_t index = 0; index < entries; ++index) {
        string(originals, index);
        string(translations, index);
    }
    // The entry with the empty key holds the header fields as its translation.
    if (const auto found = indexOf("")) {
        header = string(translations, *found);
    }
    const std::string forms = headerField("Plural-Forms");
    try {
        rule = forms.empty() ? PluralRule() : PluralRule::parse(forms);
    } catch (const PluralRuleError& error) {
        throw CatalogueError(error.what());
    }
}

std::uint32_t Catalogue::word(std::size_t offset) const {
    if (offset > bytes.size() || bytes.size() - offset < 4) {
        throw CatalogueError("a catalogue cut short");
    }
    std::uint32_t value = 0;
    // Copied rather than cast, since the offset need not be aligned for a 32-bit read.
    std::memcpy(&value, bytes.data() + offset, 4);
    return swapped ? swapBytes(value) : value;
}

// Entry `index` of a table of (length, offset) pairs; each string is
// followed by a NUL, which the length leaves out.
std::string_view Catalogue::string(std::uint32_t table, std::uint32_t index) const {
    const std::size_t at = static_cast<std::size_t>(table) + static_cast<std::size_t>(index) * 8;
    const std::uint32_t length = word(at);
    const std::uint32_t offset = word(at + 4);
    // Equality fails too, leaving room for the NUL: at offset 90 of 100 bytes, length 9 passes and
    // 10 throws.
    if (offset > bytes.size() || bytes.size() - offset <= length) {
        throw CatalogueError("a catalogue's text lies outside it");
    }
    return {reinterpret_cast<const char*>(bytes.data() + offset), length};
}

std::optional<std::uint32_t> Catalogue::indexOf(std::string_view key) const {
    std::uint32_t low = 0;
    std::uint32_t high = entries;
    while (low < high) {
        // The key, if present, lies in [low, high). With 5 entries the first probe is 2; if that
        // sorts before the key, low becomes 3 and the next probe is 4.
        const std::uint32_t middle = low + (high - low) / 2;
        const std::string_view candidate = keyOf(string(originals, middle));
        if (candidate == key) {
            return middle;
        }
        if (candidate < key) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> Catalogue::find(std::string_view context, std::string_view english, int form) const {
    std::string key;
    if (!context.empty()) {
        key.append(context).push_back(contextEnd);
    }
    key.append(english);
    const auto found = indexOf(key);
    if (!found) {
        return std::nullopt;
    }
    std::string_view forms = string(translations, *found);
    // Forms are separated by NULs, so form 2 drops two of them; an entry with too few forms counts
    // as untranslated.
    for (int skipped = 0; skipped < form; ++skipped) {
        const std::size_t end = forms.find('\0');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        forms.remove_prefix(end + 1);
    }
    const std::string_view translation = keyOf(forms);
    // An entry left empty is reported as no translation, not as an empty text.
    if (translation.empty()) {
        return std::nullopt;
    }
    return translation;
}

std::string Catalogue::headerField(std::string_view name) const {
    for (std::size_t start = 0; start < header.size();) {
        std::size_t end = header.find('\n', start);
        if (end == std::string_view::npos) {
            end = header.size();
        }
        const std::string_view line = header.substr(start, end - start);
        // The colon must follow at once, so "Plural" does not match "Plural-Forms"; the size test
        // keeps that index inside the line.
        if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':') {
            std::string_view value = line.substr(name.size() + 1);
            while (!value.empty() && value.front() == ' ') {
                value.remove_prefix(1);
            }
            return std::string(value);
        }
        start = end + 1;
    }
    return {};
}

}  // namespace qs
