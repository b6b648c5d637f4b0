/*
 * Looks up clips, pictures and sounds by name and builds pictures from SVG text. A clip is made
 * anew for each create(), a picture is shared as registered, and a sound is made at its first
 * lookup and kept in its entry until releaseSounds(). loadImages() sends each file through
 * loadSvgFile() and makeSvgImage(), which takes the size from the opening svg tag.
 */
#include "runtime/asset_catalogue.h"

#include <fstream>
#include <cctype>
#include <cstdlib>

namespace qs {

UnknownAssetError::UnknownAssetError(std::string_view kind, std::string_view name)
    : std::runtime_error("unknown " + std::string(kind) + ": \"" + std::string(name) + "\"") {}

void AssetCatalogue::registerClip(std::string name, ClipFactory factory) {
    // A name registered again gets the new factory.
    clips[std::move(name)] = std::move(factory);
}

bool AssetCatalogue::hasClip(std::string_view name) const { return clips.find(name) != clips.end(); }

DisplayObjectPtr AssetCatalogue::create(std::string_view name) const {
    // The map's std::less<> lets a string_view be looked up without making a string.
    auto found = clips.find(name);
    if (found == clips.end()) {
        throw UnknownAssetError("artwork class", name);
    }
    DisplayObjectPtr made = found->second();
    if (!made) {
        throw UnknownAssetError("artwork class (its factory made nothing)", name);
    }
    // A class name the factory has set itself is kept.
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
    // A missing folder counts as no pictures; the iterator would throw for it.
    if (!std::filesystem::is_directory(folder)) {
        return 0;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") {
            continue;
        }
        // The iterator's paths start with the folder's: no file system walk needed.
        std::filesystem::path relative = entry.path().lexically_relative(folder);
        relative.replace_extension();
        // Forward slashes on every platform, so the names are the same everywhere. Only the last
        // extension goes: "a/b.c.svg" is registered as "a/b.c".
        std::string name = relative.generic_string();
        // An unreadable file throws and ends the loading; the pictures registered before it stay.
        registerImage(name, loadSvgFile(entry.path(), name));
        ++count;
    }
    return count;
}

void AssetCatalogue::registerSound(std::string name, SoundFactory factory, SoundReadyProbe ready) {
    // Registering a name again also drops the sound made by the earlier factory.
    sounds[std::move(name)] = {std::move(factory), std::move(ready), nullptr};
}

bool AssetCatalogue::isSoundReady(std::string_view name) const {
    auto found = sounds.find(name);
    if (found == sounds.end()) {
        return false;
    }
    // A sound already made, or one without a probe, counts as ready; the probe is asked only when
    // neither holds.
    return found->second.made || !found->second.ready || found->second.ready();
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
        // The field is mutable, so this const lookup can fill it. A factory that gives null leaves
        // it empty, and the next lookup tries again.
        found->second.made = found->second.factory();
        if (!found->second.made) {
            throw UnknownAssetError("sound (its recipe made nothing)", name);
        }
    }
    return found->second.made;
}

void AssetCatalogue::setSoundKeeper(SoundKeeper chosen) { keeper = std::move(chosen); }

void AssetCatalogue::prepareSounds(const std::vector<std::string>& names) const {
    if (keeper.prepare) {
        keeper.prepare(names);
    }
}

void AssetCatalogue::releaseSounds(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (auto found = sounds.find(name); found != sounds.end()) {
            // Gives up only the catalogue's own reference. The keeper is told afterwards and gets
            // the whole list, including names not registered here.
            found->second.made.reset();
        }
    }
    if (keeper.release) {
        keeper.release(names);
    }
}

std::vector<std::string> AssetCatalogue::soundNames() const {
    std::vector<std::string> names;
    // The map's order makes the names come out sorted.
    for (const auto& entry : sounds) {
        names.push_back(entry.first);
    }
    return names;
}

namespace {

// The number that starts a quoted attribute value, e.g. width="100" in the
// svg tag; 0 when the tag has no such attribute.
double attribute(const std::string& svgTag, const std::string& attributeName) {
    std::size_t at = 0;
    while ((at = svgTag.find(attributeName, at)) != std::string::npos) {
        // Only a whole name counts. In <svg stroke-width="2" width="100"> the first "width"
        // follows a hyphen and is passed over; the second follows a space and gives 100.
        const bool wordStart = at > 0 && std::isspace(static_cast<unsigned char>(svgTag[at - 1]));
        std::size_t cursor = at + attributeName.size();
        // Moved past this match before any continue, or the search would find the same one for
        // ever.
        at = cursor;
        while (cursor < svgTag.size() && std::isspace(static_cast<unsigned char>(svgTag[cursor]))) {
            ++cursor;
        }
        if (!wordStart || cursor >= svgTag.size() || svgTag[cursor] != '=') {
            continue;
        }
        const std::size_t quote = svgTag.find_first_of("\"'", cursor);
        if (quote == std::string::npos) {
            return 0;
        }
        // strtod stops at the first character that is not part of the number, so "100px" gives
        // 100, and text without a number gives 0.
        return std::strtod(svgTag.c_str() + quote + 1, nullptr);
    }
    return 0;
}

// The width and height of a viewBox="minX minY width height".
bool viewBoxSize(const std::string& svgTag, double& width, double& height) {
    const std::size_t at = svgTag.find("viewBox");
    if (at == std::string::npos) {
        return false;
    }
    const std::size_t quote = svgTag.find_first_of("\"'", at);
    if (quote == std::string::npos) {
        return false;
    }
    const char* cursor = svgTag.c_str() + quote + 1;
    double values[4] = {0, 0, 0, 0};
    // Reads four numbers split by spaces or commas: "0,0 200,50" gives width 200 and height 50.
    // With fewer than four, the caller's width and height stay as they were.
    for (double& value : values) {
        char* end = nullptr;
        value = std::strtod(cursor, &end);
        if (end == cursor) {
            return false;
        }
        cursor = end;
        while (*cursor == ',' || std::isspace(static_cast<unsigned char>(*cursor))) {
            ++cursor;
        }
    }
    width = values[2];
    height = values[3];
    return width > 0 && height > 0;
}

}  // namespace

VectorImagePtr makeSvgImage(std::string name, std::string svg) {
    const std::size_t start = svg.find("<svg");
    // With no svg tag the tag text is empty and the size ends up 0 by 0.
    const std::size_t end = svg.find('>', start);
    const std::string tag =
        start == std::string::npos ? std::string() : svg.substr(start, end - start);
    double width = attribute(tag, "width");
    double height = attribute(tag, "height");
    // One missing side is enough to take both from the viewBox: width="100" without a height,
    // beside viewBox="0 0 200 50", makes the picture 200 by 50.
    if (width <= 0 || height <= 0) {
        viewBoxSize(tag, width, height);
    }
    return std::make_shared<VectorImage>(std::move(name), std::move(svg), width, height);
}

VectorImagePtr loadSvgFile(const std::filesystem::path& file, std::string name) {
    // One read of the whole file: copying the stream buffer goes a few bytes
    // at a time, which costs a tenth of a second over all the pictures in the browser.
    std::ifstream input(file, std::ios::binary | std::ios::ate);
    // The file is opened at its end, so the position is its size; -1 stands for a file that did
    // not open. An empty file is no error and gives a picture without a size.
    const std::streamoff size = input ? static_cast<std::streamoff>(input.tellg()) : -1;
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    if (size < 0 || !input.seekg(0) || !input.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        throw std::runtime_error("cannot read picture " + file.string());
    }
    return makeSvgImage(std::move(name), std::move(text));
}

}  // namespace qs
