#pragma once

#include <filesystem>
#include <string>

namespace qs {

// The app's private storage directory: the one a setting names, else the
// platform's per-user place for "Quillon" / "QuillonSlots". It exists once
// this returns; std::runtime_error naming the path if it cannot be made.
std::filesystem::path openStorageDirectory(const std::string& explicitDirectory = "");

}  // namespace qs
