#include "runtime/asset_catalogue.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace qs {

UnknownAssetError::UnknownAssetError(std::string_view kind, std::string_view name)
    : std::runtime_error("unknown " + std::string(kind) + ": \"" + std::string(name) + "\"") {}

void AssetCatalogue::registerClip(std::string name, ClipFactory factory) {
    clips[std::move(name)] = std::move(factory);
}

bool AssetCatalogue::hasClip(std::string_view name) const { return clips.find(name) != clips.end(); }

DisplayObjectPtr AssetCatalogue::create(std::string_view name) const {
    auto found = clips.find(name);
    if (found == clips.end()) {
        throw UnknownAssetError("artwork class", name);
    }
    DisplayObjectPtr made = found->second();
    if (!made) {
        throw UnknownAssetError("artwork class (its factory made nothing)", name);
    }
    if (made->className.empty()) {
        made->className = std::string(name);
    }
    return made;
}

void AssetCatalogue::registerImage(std::string name, VectorImagePtr picture) {
    images[std::move(name)] = std::move(picture);
}

bool AssetCatalogue::hasImage(std::string_view name) const {
    return images.find(name) != images.end();
}

VectorImagePtr AssetCatalogue::image(std::string_view name) const {
    auto found = images.find(name);
    if (found == images.end()) {
        throw UnknownAssetError("picture", name);
    }
    return found->second;
}

std::size_t AssetCatalogue::loadImages(const std::filesystem::path& folder) {
    std::size_t count = 0;
    if (!std::filesystem::is_directory(folder)) {
        return 0;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") {
            continue;
        }
        std::filesystem::path relative = std::filesystem::relative(entry.path(), folder);
        relative.replace_extension();
        std::string name = relative.generic_string();
        registerImage(name, loadSvgFile(entry.path(), name));
        ++count;
    }
    return count;
}

void AssetCatalogue::registerSound(std::string name, SoundFactory factory) {
    sounds[std::move(name)] = {std::move(factory), nullptr};
}

bool AssetCatalogue::hasSound(std::string_view name) const {
    return sounds.find(name) != sounds.end();
}

SoundDataPtr AssetCatalogue::sound(std::string_view name) const {
    auto found = sounds.find(name);
    if (found == sounds.end()) {
        throw UnknownAssetError("sound", name);
    }
    if (!found->second.made) {
        found->second.made = found->second.factory();
        if (!found->second.made) {
            throw UnknownAssetError("sound (its recipe made nothing)", name);
        }
    }
    return found->second.made;
}

std::vector<std::string> AssetCatalogue::soundNames() const {
    std::vector<std::string> names;
    for (const auto& entry : sounds) {
        names.push_back(entry.first);
    }
    return names;
}

namespace {

double attribute(const std::string& svgTag, const char* attributeName) {
    const std::regex pattern(std::string("\\s") + attributeName + "\\s*=\\s*\"([0-9.]+)");
    std::smatch match;
    if (std::regex_search(svgTag, match, pattern)) {
        return std::stod(match[1]);
    }
    return 0;
}

}  // namespace

VectorImagePtr makeSvgImage(std::string name, std::string svg) {
    const std::size_t start = svg.find("<svg");
    const std::size_t end = svg.find('>', start);
    const std::string tag =
        start == std::string::npos ? std::string() : svg.substr(start, end - start);
    double width = attribute(tag, "width");
    double height = attribute(tag, "height");
    if (width <= 0 || height <= 0) {
        const std::regex viewBox("viewBox\\s*=\\s*\"\\s*[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+)");
        std::smatch match;
        if (std::regex_search(tag, match, viewBox)) {
            width = std::stod(match[1]);
            height = std::stod(match[2]);
        }
    }
    return std::make_shared<VectorImage>(std::move(name), std::move(svg), width, height);
}

VectorImagePtr loadSvgFile(const std::filesystem::path& file, std::string name) {
    std::ifstream input(file, std::ios::binary);
    if (!input) {
        throw std::runtime_error("cannot read picture " + file.string());
    }
    std::ostringstream text;
    text << input.rdbuf();
    return makeSvgImage(std::move(name), text.str());
}

}  // namespace qs
