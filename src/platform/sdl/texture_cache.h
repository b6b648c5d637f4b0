#pragma once

#include <cstdint>
#include <map>

#include <SDL.h>

namespace qs {

// A texture the painter made, with what it was made from.
struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;   // texture pixels
    int height = 0;  // texture pixels
    std::uint64_t version = 0;    // for texts: the text's version when rendered
    int pixelSize = 0;            // for texts: the style's pixel size when rendered
    int boxWidth = 0;             // for texts: the box laid out for, pixels
    int boxHeight = 0;
    int offsetX = 0;              // for texts: where the texture sits in the box, pixels
    int offsetY = 0;
    std::int64_t lastUsedFrame = 0;
};

// Textures by key, each stamped with the last painted frame that used it, so
// entries nobody drew for a while can be dropped and memory stays bounded.
template <class Key>
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache() { clear(); }

    // The entry for key, or nullptr; marks it used in `frame`.
    CachedTexture* find(const Key& key, std::int64_t frame) {
        auto found = entries.find(key);
        if (found == entries.end()) {
            return nullptr;
        }
        found->second.lastUsedFrame = frame;
        return &found->second;
    }

    // Stores (or replaces) the entry for key; the cache owns the texture.
    CachedTexture& store(const Key& key, const CachedTexture& entry) {
        CachedTexture& slot = entries[key];
        if (slot.texture && slot.texture != entry.texture) {
            SDL_DestroyTexture(slot.texture);
        }
        slot = entry;
        return slot;
    }

    // Drops the entries last used before `oldestKeptFrame`.
    void evictUsedBefore(std::int64_t oldestKeptFrame) {
        for (auto it = entries.begin(); it != entries.end();) {
            if (it->second.lastUsedFrame < oldestKeptFrame) {
                SDL_DestroyTexture(it->second.texture);
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
    }

    void clear() {
        for (auto& entry : entries) {
            SDL_DestroyTexture(entry.second.texture);
        }
        entries.clear();
    }

    std::size_t size() const { return entries.size(); }

private:
    std::map<Key, CachedTexture> entries;
};

}  // namespace qs
