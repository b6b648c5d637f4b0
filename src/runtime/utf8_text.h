#pragma once

#include <string>
#include <string_view>

namespace qs {

// `text` with every byte that does not belong to a well-formed UTF-8
// character replaced by U+FFFD, so that bytes from outside (a file the
// player edited) are shown, and written out as JSON, as text.
std::string validUtf8(std::string_view text);

}  // namespace qs
