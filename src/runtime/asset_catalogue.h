#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/display_object.h"
#include "runtime/graphics.h"
#include "runtime/sound_data.h"

namespace qs {

class UnknownAssetError : public std::runtime_error {
public:
    UnknownAssetError(std::string_view kind, std::string_view name);
};

// Artwork classes, pictures and sounds by name, resolved at run time:
// create("OndaviraSlot") makes a fresh clip; sound("SoundReeling") finds a
// sound. Asking for a name that is not registered is an UnknownAssetError
// that names it.
class AssetCatalogue {
public:
    using ClipFactory = std::function<DisplayObjectPtr()>;
    using SoundFactory = std::function<SoundDataPtr()>;
    using SoundReadyProbe = std::function<bool()>;  // true once the factory answers at once

    void registerClip(std::string name, ClipFactory factory);
    bool hasClip(std::string_view name) const;
    DisplayObjectPtr create(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> createAs(std::string_view name) const {
        auto made = std::dynamic_pointer_cast<T>(create(name));
        if (!made) {
            throw UnknownAssetError("clip of the requested kind", name);
        }
        return made;
    }

    // Pictures by name: "ondavira/symbol_0" for assets/ondavira/symbol_0.svg.
    void registerImage(std::string name, VectorImagePtr image);
    bool hasImage(std::string_view name) const;
    VectorImagePtr image(std::string_view name) const;
    // Registers every .svg file under the folder, named by its path without
    // the extension; returns how many were loaded.
    std::size_t loadImages(const std::filesystem::path& folder);

    // Sounds are made on first use and kept. A factory that may have to wait
    // (for a sound still being made elsewhere) comes with a probe that says
    // when it no longer would.
    void registerSound(std::string name, SoundFactory factory, SoundReadyProbe ready = {});
    bool hasSound(std::string_view name) const;
    // Whether sound(name) would answer without waiting; false for an unknown name.
    bool isSoundReady(std::string_view name) const;
    SoundDataPtr sound(std::string_view name) const;
    std::vector<std::string> soundNames() const;

    // Who makes sounds ahead of their first use and lets them go (the
    // synthesiser, which registers it with its sounds); either may be unset.
    struct SoundKeeper {
        std::function<void(const std::vector<std::string>& names)> prepare;
        std::function<void(const std::vector<std::string>& names)> release;
    };
    void setSoundKeeper(SoundKeeper keeper);
    // Starts making the named sounds now, ahead of any made before, so they
    // are ready when a page asks for them. Unknown names are ignored.
    void prepareSounds(const std::vector<std::string>& names) const;
    // Forgets the named sounds: a sound still playing stays whole, and the
    // next lookup makes it again.
    void releaseSounds(const std::vector<std::string>& names);

private:
    std::map<std::string, ClipFactory, std::less<>> clips;
    std::map<std::string, VectorImagePtr, std::less<>> images;
    struct SoundEntry {
        SoundFactory factory;
        SoundReadyProbe ready;
        mutable SoundDataPtr made;
    };
    std::map<std::string, SoundEntry, std::less<>> sounds;
    SoundKeeper keeper;
};

// Reads an SVG file's design size from its width/height (or its viewBox).
VectorImagePtr loadSvgFile(const std::filesystem::path& file, std::string name);
VectorImagePtr makeSvgImage(std::string name, std::string svg);

}  // namespace qs
