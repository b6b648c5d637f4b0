#pragma once

#include <string>

namespace qs {

// A README with its key tables made anew from the key guide.
struct ReadmeTables {
    std::string text;     // the README with the tables in place
    std::string problem;  // why it could not be made ("" when it could)
};

// Each table stands between a line "<!-- keys: NAME -->" (NAME panel or
// page) and the next "<!-- end of keys -->"; everything else is kept as it is.
ReadmeTables withKeyTables(const std::string& readme);

}  // namespace qs
