// contact_sheet OUT.png [--columns N] [--width PIXELS] PICTURE.png ...
// One PNG of many screenshots, for people to look at side by side.
#include <SDL.h>

#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "sheet.h"

namespace {

// Accepts only text that is a number to its last character: "12px" stops from_chars early and is
// refused, as are empty text, zero, negatives and values too large for int. `what` opens the
// message, so the user sees which option was wrong.
int positive(const std::string& text, const char* what) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        throw std::invalid_argument(std::string(what) + " must be a positive whole number, not \"" + text + "\"");
    }
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2 || args[0] == "--help") {
        std::cerr << "usage: contact_sheet OUT.png [--columns N] [--width PIXELS] PICTURE.png ...\n";
        return 2;
    }
    try {
        qs::SheetLayout layout;
        std::vector<std::string> pictures;
        for (std::size_t i = 1; i < args.size(); ++i) {
            if ((args[i] == "--columns" || args[i] == "--width") && i + 1 < args.size()) {
                // The reference picks the field once, so both options share the same parsing and
                // the same error.
                int& field = args[i] == "--columns" ? layout.columns : layout.thumbnailWidth;
                field = positive(args[i + 1], args[i].c_str());
                ++i;
            } else {
                pictures.push_back(args[i]);
            }
        }
        // The argument count above also counts options: "out.png --columns 3" passes it and still
        // names no picture. The layout divides by a column count that an empty list would make
        // zero.
        if (pictures.empty()) {
            throw std::invalid_argument("no pictures given");
        }
        qs::writeContactSheet(pictures, layout, args[0]);
    } catch (const std::exception& error) {
        std::cerr << "contact_sheet: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
