/*
 * Compiles a named gettext source into a binary catalogue at run time and hands tests its bytes,
 * or a language built over them. A failed msgfmt run throws, so a test stops there instead of
 * reading a missing file.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "runtime/catalogue.h"
#include "runtime/language.h"

namespace qs {

// tests/runtime/catalogue/NAME.po compiled by gettext's msgfmt, as the build
// compiles the game's own.
inline std::vector<unsigned char> compiledFixture(const std::string& name) {
    const std::filesystem::path source = std::filesystem::path(QS_SOURCE_DIR) / "tests/runtime/catalogue" / (name + ".po");
    // The process id keeps test programs running side by side from overwriting or removing each
    // other's output.
    const std::filesystem::path compiled =
        std::filesystem::temp_directory_path() / ("qs-catalogue-" + std::to_string(::getpid()) + "-" + name + ".mo");
    const std::string command = "msgfmt --check --output-file='" + compiled.string() + "' '" + source.string() + "'";
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("msgfmt failed on " + source.string());
    }
    std::ifstream in(compiled, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::filesystem::remove(compiled);
    return bytes;
}

// The fixture as a language, its bytes kept as long as it lives.
struct FixtureLanguage {
    // The catalogue is built over a view of bytes, so bytes is declared before language: filled
    // first, destroyed last.
    explicit FixtureLanguage(const std::string& name) : bytes(compiledFixture(name)) {
        language.code = "ru";
        language.name = "Fixture";
        language.catalogue = std::make_shared<const Catalogue>(std::span<const unsigned char>(bytes));
    }
    std::vector<unsigned char> bytes;
    Language language;
};

}  // namespace qs
