#pragma once

#include <string>

namespace qs::bench {

// Writes what the X display's screen shows as a PNG file; false on failure.
bool saveScreen(const std::string& displayName, const std::string& file);

}  // namespace qs::bench
