#pragma once

#include <memory>
#include <string>

namespace qs {

// Where the platform keeps its fonts; each platform's build has its own
// (fontconfig on the desktop, the fonts the page carries in the browser).
class FontFiles {
public:
    FontFiles();
    ~FontFiles();
    FontFiles(const FontFiles&) = delete;
    FontFiles& operator=(const FontFiles&) = delete;

    // The font file for a family and weight, "" if there is none.
    std::string find(const std::string& family, bool bold);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace qs
