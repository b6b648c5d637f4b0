#include "platform/sdl/font_files.h"

namespace qs {

struct FontFiles::State {};

FontFiles::FontFiles() = default;

FontFiles::~FontFiles() = default;

// The page carries the one family the artwork uses (DejaVu Sans, both
// weights, under /fonts); any other family falls back to it, as fontconfig
// would substitute on the desktop.
std::string FontFiles::find(const std::string&, bool bold) {
    return bold ? "/fonts/DejaVuSans-Bold.ttf" : "/fonts/DejaVuSans.ttf";
}

}  // namespace qs
