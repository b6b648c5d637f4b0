#include "platform/sdl/font_files.h"

#include <fontconfig/fontconfig.h>

namespace qs {

// A fontconfig configuration of its own, loaded at the first look-up and
// gone with the look-up, so that nothing of fontconfig outlives it.
struct FontFiles::State {
    ~State() {
        if (config) {
            FcConfigDestroy(config);
        }
    }
    FcConfig* config = nullptr;
};

FontFiles::FontFiles() : state(std::make_unique<State>()) {}

FontFiles::~FontFiles() = default;

// The file fontconfig picks for the family, as the desktop's other programs would.
std::string FontFiles::find(const std::string& family, bool bold) {
    if (!state->config) {
        state->config = FcInitLoadConfigAndFonts();
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(state->config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(state->config, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        file = reinterpret_cast<const char*>(path);
    }
    if (match) {
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace qs
