#pragma once

#include <filesystem>
#include <string>

namespace qs {

// The list an installed artwork folder carries of what it must hold: one
// line per picture, its size in bytes and its path in the folder
// ("2841 lobby/arrow_left.svg").
inline constexpr const char* artworkListName = "artwork.list";

// Why the game cannot use the artwork folder, naming the folder or the
// first picture at fault; "" when it can. A folder with an artwork list must
// hold every picture listed at its listed size (a missing or cut file is
// damage, found before any page needs it); a folder without one, the source
// tree's, is taken as it is.
std::string artworkProblem(const std::filesystem::path& folder);

}  // namespace qs
