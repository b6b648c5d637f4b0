// manpage: writes the game's manual page, and checks or updates the README's
// key tables, all from the tables the game's --help and key guide hold.
//
//   manpage page OUT VERSION DATE ASSETS_DIR   the roff page, to OUT
//   manpage readme README.md [--update]        exit 1 where the README's key
//                                              tables differ (--update: rewrite them)

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/manual_page.h"
#include "readme_tables.h"

namespace {

int writePage(const std::vector<std::string>& arguments) {
    if (arguments.size() != 5) {
        std::cerr << "usage: manpage page OUT VERSION DATE ASSETS_DIR\n";
        return 2;
    }
    std::ofstream out(arguments[1], std::ios::binary);
    out << qs::manualPage({arguments[2], arguments[3], arguments[4]});
    if (!out.flush()) {
        std::cerr << "manpage: cannot write " << arguments[1] << "\n";
        return 1;
    }
    return 0;
}

int checkReadme(const std::vector<std::string>& arguments) {
    const bool update = arguments.size() == 3 && arguments[2] == "--update";
    if (arguments.size() != 2 && !update) {
        std::cerr << "usage: manpage readme README.md [--update]\n";
        return 2;
    }
    std::ifstream in(arguments[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        std::cerr << "manpage: cannot read " << arguments[1] << "\n";
        return 1;
    }
    const qs::ReadmeTables result = qs::withKeyTables(text.str());
    if (!result.problem.empty()) {
        std::cerr << "manpage: " << arguments[1] << ": " << result.problem << "\n";
        return 1;
    }
    if (result.text == text.str()) {
        return 0;
    }
    if (!update) {
        std::cerr << "manpage: the key tables of " << arguments[1]
                  << " differ from the game's key guide (src/app/key_guide.cpp); `make docs` rewrites them\n";
        return 1;
    }
    std::ofstream(arguments[1], std::ios::binary) << result.text;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments[0] == "page") {
        return writePage(arguments);
    }
    if (!arguments.empty() && arguments[0] == "readme") {
        return checkReadme(arguments);
    }
    std::cerr << "usage: manpage page OUT VERSION DATE ASSETS_DIR | manpage readme README.md [--update]\n";
    return 2;
}
