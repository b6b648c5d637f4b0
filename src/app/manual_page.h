#pragma once

#include <string>

namespace qs {

// What the manual page says that the build knows.
struct ManualFacts {
    std::string version;    // "1.0.0"
    std::string date;       // of the release, "2027-01-03"
    std::string assetsDir;  // where the package installs the artwork
};

// The manual page quillon-slots(6), in roff: every flag from the flags'
// table (as --help lists them) and every key from the key guide (as the
// README's tables show them).
std::string manualPage(const ManualFacts& facts);

// Text made safe to stand in a roff line: backslashes kept, a leading
// control character defused; with `literal`, dashes are dashes (\-), as a
// flag or key must be typed.
std::string roffText(const std::string& text, bool literal = false);

}  // namespace qs
