#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <SDL.h>

#include "platform/sdl/pixel_coverage.h"
#include "runtime/graphics.h"

namespace qs {

// Rasterises pictures on worker threads, several at once: a page's first
// frame needs dozens, each taking milliseconds; the largest are begun first.
// Orders and collections are made on one thread (the painter's); `finished`
// runs on a worker after each picture, for waking that thread. With no
// threads an order is rasterised at once, on the ordering thread.
class PictureWorkshop {
public:
    using Key = std::tuple<std::uint64_t, int, int>;  // image id, pixel width, pixel height

    explicit PictureWorkshop(unsigned threads, std::function<void()> finished = {});
    ~PictureWorkshop();  // waits for the pictures in hand, drops the rest
    PictureWorkshop(const PictureWorkshop&) = delete;
    PictureWorkshop& operator=(const PictureWorkshop&) = delete;

    // Queues the picture, unless it is queued, in hand or finished already.
    void order(const Key& key, const VectorImage& image);
    // Whether the picture is finished and not collected yet, in the form asked
    // for: exactly its size, or as rasterised (covering the size, keeping the
    // aspect; the same surface when the two agree).
    bool isFinished(const Key& key, bool exactSize) const;
    struct Collected {
        SDL_Surface* surface = nullptr;  // the caller's; null when not finished or failed
        bool stretched = false;          // made to its size from a larger raster
        PixelCoverage coverage;          // of the surface's pixels
        std::string error;               // why rasterising failed
    };
    // That finished picture.
    Collected collect(const Key& key, bool exactSize);
    // Blocks until nothing is queued or in hand.
    void waitForAll();
    // Frees finished pictures nobody collected.
    void dropUncollected();
    std::int64_t rasterised() const { return rasterisedCount; }  // pictures made so far

private:
    struct Order {
        Key key;
        std::string svg;
        double designWidth;
        double designHeight;
    };

    struct Surfaces {
        SDL_Surface* cover = nullptr;
        SDL_Surface* exact = nullptr;  // == cover when no stretch was needed
        bool stretched = false;
        PixelCoverage exactCoverage;  // of `exact`; `cover`, when it differs, is drawn stretched: unknown
        bool failed = false;
        std::string error;
    };

    void work();
    Surfaces rasterise(const Order& order);
    static void release(Surfaces& surfaces);

    std::function<void()> finished;
    std::atomic<std::int64_t> rasterisedCount{0};
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::condition_variable done;
    std::deque<Order> queued;
    std::set<Key> inHand;
    std::map<Key, Surfaces> ready;
    std::vector<std::thread> workers;  // last: joined before the rest goes
};

}  // namespace qs
