#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/sdl/pixel_coverage.h"

namespace qs {

// A texture the painter made, with what it was made from.
struct CachedTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t serial = 0;  // unique per texture made; 0 for none
    int width = 0;   // texture pixels
    int height = 0;  // texture pixels
    std::uint64_t version = 0;    // for texts: the text's version when rendered
    int pixelSize = 0;            // for texts: the style's pixel size when rendered
    int boxWidth = 0;             // for texts: the box laid out for, pixels
    int boxHeight = 0;
    int offsetX = 0;              // for texts: where the texture sits in the box, pixels
    int offsetY = 0;
    bool stretched = false;       // for pictures: stretched to its size after rasterising
    PixelCoverage coverage;       // for pictures: of the texture's pixels
    std::int64_t lastUsedFrame = 0;

    std::size_t bytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }
};

// A key's hash: an id alone, or a picture's id with its pixel size.
struct TextureKeyHash {
    std::size_t operator()(std::uint64_t id) const { return std::hash<std::uint64_t>{}(id); }
    std::size_t operator()(const std::tuple<std::uint64_t, int, int>& key) const {
        const auto [id, width, height] = key;
        const std::uint64_t size = static_cast<std::uint64_t>(static_cast<std::uint32_t>(width)) << 32 |
                                   static_cast<std::uint32_t>(height);
        return std::hash<std::uint64_t>{}(id * 0x9E3779B97F4A7C15ull ^ size);
    }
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

    // Stores (or replaces) the entry for key; the cache owns the texture. A
    // replaced texture lives on until releaseReplaced, since a frame being
    // planned may still draw it.
    CachedTexture& store(const Key& key, const CachedTexture& entry) {
        CachedTexture& slot = entries[key];
        if (slot.texture && slot.texture != entry.texture) {
            replaced.push_back(slot.texture);
        }
        totalBytes -= slot.bytes();
        slot = entry;
        totalBytes += slot.bytes();
        return slot;
    }

    // Drops the entries last used before `oldestKeptFrame`.
    void evictUsedBefore(std::int64_t oldestKeptFrame) {
        for (auto it = entries.begin(); it != entries.end();) {
            if (it->second.lastUsedFrame < oldestKeptFrame) {
                it = erase(it);
            } else {
                ++it;
            }
        }
    }

    // The frame that used the least recently used entry (INT64_MAX when empty).
    std::int64_t oldestUse() const {
        std::int64_t oldest = INT64_MAX;
        for (const auto& entry : entries) {
            oldest = std::min(oldest, entry.second.lastUsedFrame);
        }
        return oldest;
    }

    // Drops one entry that was last used in `frame`.
    void evictOneUsedIn(std::int64_t frame) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->second.lastUsedFrame == frame) {
                erase(it);
                return;
            }
        }
    }

    void releaseReplaced() {
        for (SDL_Texture* texture : replaced) {
            SDL_DestroyTexture(texture);
        }
        replaced.clear();
    }

    void clear() {
        for (auto& entry : entries) {
            SDL_DestroyTexture(entry.second.texture);
        }
        entries.clear();
        totalBytes = 0;
        releaseReplaced();
    }

    std::size_t size() const { return entries.size(); }
    std::size_t bytes() const { return totalBytes; }  // the textures' pixels, 4 bytes each

private:
    using Iterator = typename std::unordered_map<Key, CachedTexture, TextureKeyHash>::iterator;
    Iterator erase(Iterator it) {
        SDL_DestroyTexture(it->second.texture);
        totalBytes -= it->second.bytes();
        return entries.erase(it);
    }

    // Found by hash: every copy of every frame looks its texture up here.
    std::unordered_map<Key, CachedTexture, TextureKeyHash> entries;
    std::vector<SDL_Texture*> replaced;
    std::size_t totalBytes = 0;
};

}  // namespace qs
