#pragma once

#include <string>
#include <vector>

namespace qs {

struct SheetLayout {
    int columns = 4;
    int thumbnailWidth = 400;  // pixels; the height follows each picture's shape
};

// Lays the pictures out in rows of `columns` thumbnails, each named by its
// file's stem underneath, and writes them as one PNG. Throws
// std::runtime_error naming the file that cannot be read or written.
void writeContactSheet(const std::vector<std::string>& pictures, const SheetLayout& layout,
                       const std::string& output);

}  // namespace qs
