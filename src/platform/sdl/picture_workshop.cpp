/*
 * Turns ordered SVG pictures into SDL surfaces, on worker threads or on the ordering thread when
 * there are none. A key moves from the queue to the set in hand to the finished map, each move
 * made under the one mutex, while the slow rasterising runs outside it. Collecting passes a
 * surface to the caller; surfaces still in the finished map are freed here.
 */
#include "platform/sdl/picture_workshop.h"

#include <algorithm>

#include "platform/sdl/surface_makers.h"

namespace qs {

PictureWorkshop::PictureWorkshop(unsigned threads, std::function<void()> onFinished)
    : finished(std::move(onFinished)) {
    // Threads start in the body, once the mutex and condition variables they use exist.
    for (unsigned i = 0; i < threads; ++i) {
        workers.emplace_back([this] { work(); });
    }
}

PictureWorkshop::~PictureWorkshop() {
    {
        // Setting the flag under the mutex keeps a worker from missing the wake-up between testing
        // its condition and going to sleep. A worker with a picture in hand still finishes it and
        // calls the callback, so whatever that uses must outlive the join.
        std::lock_guard lock(mutex);
        queued.clear();
        stopping = true;
    }
    wake.notify_all();
    for (auto& worker : workers) {
        worker.join();
    }
    for (auto& entry : ready) {
        release(entry.second);
    }
}

namespace {
std::int64_t pixelCount(const PictureWorkshop::Key& key) {
    // Widened before multiplying: 50000 by 50000 is 2.5 billion, too large for a 32-bit int.
    return std::int64_t{std::get<1>(key)} * std::get<2>(key);
}
}  // namespace

void PictureWorkshop::release(Surfaces& surfaces) {
    // Both pointers may name one surface, which must be freed once.
    if (surfaces.exact != surfaces.cover) {
        SDL_FreeSurface(surfaces.exact);
    }
    SDL_FreeSurface(surfaces.cover);
    surfaces.cover = surfaces.exact = nullptr;
}

void PictureWorkshop::order(const Key& key, const VectorImage& image) {
    {
        std::lock_guard lock(mutex);
        if (ready.count(key) || inHand.count(key) ||
            std::any_of(queued.begin(), queued.end(), [&key](const Order& order) { return order.key == key; })) {
            return;
        }
        if (!workers.empty()) {
            queued.push_back({key, image.svg(), image.width(), image.height()});
        }
    }
    if (workers.empty()) {
        Surfaces made = rasterise({key, image.svg(), image.width(), image.height()});
        std::lock_guard lock(mutex);
        ready[key] = made;
        return;
    }
    wake.notify_one();
}

bool PictureWorkshop::isFinished(const Key& key, bool exactSize) const {
    std::lock_guard lock(mutex);
    auto found = ready.find(key);
    // A failure counts as finished in either form, so that the caller can collect its error.
    return found != ready.end() && (found->second.failed || (exactSize ? found->second.exact : found->second.cover));
}

// Hands over one form and keeps the other, which the same frame may ask for
// next, until it is collected too or dropped.
PictureWorkshop::Collected PictureWorkshop::collect(const Key& key, bool exactSize) {
    std::lock_guard lock(mutex);
    auto found = ready.find(key);
    if (found == ready.end()) {
        return {};
    }
    Surfaces& surfaces = found->second;
    if (surfaces.failed) {
        Collected failure;
        failure.error = surfaces.error;
        ready.erase(found);
        return failure;
    }
    const bool sameSurface = surfaces.exact == surfaces.cover;
    Collected taken;
    taken.surface = exactSize ? surfaces.exact : surfaces.cover;
    taken.stretched = exactSize && surfaces.stretched;
    taken.coverage = exactSize || sameSurface ? surfaces.exactCoverage : PixelCoverage{};
    // A shared surface leaves through both pointers at once, or the entry would later free what
    // the caller now owns.
    if (surfaces.exact == surfaces.cover) {
        surfaces.exact = surfaces.cover = nullptr;
    } else {
        (exactSize ? surfaces.exact : surfaces.cover) = nullptr;
    }
    if (!surfaces.exact && !surfaces.cover) {
        ready.erase(found);
    }
    return taken;
}

void PictureWorkshop::waitForAll() {
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return queued.empty() && inHand.empty(); });
}

void PictureWorkshop::dropUncollected() {
    std::lock_guard lock(mutex);
    for (auto& entry : ready) {
        release(entry.second);
    }
    ready.clear();
}

PictureWorkshop::Surfaces PictureWorkshop::rasterise(const Order& order) {
    const VectorImage image("", order.svg, order.designWidth, order.designHeight);
    const auto [imageId, width, height] = order.key;
    Surfaces made;
    made.cover = rasteriseSvg(image, width, height);
    ++rasterisedCount;
    // A square picture ordered at 200 by 100 may be covered by a 200 by 200 raster, which is then
    // stretched to a second surface of 200 by 100.
    made.exact = made.cover && (made.cover->w != width || made.cover->h != height)
                     ? stretchedCopy(made.cover, width, height)
                     : made.cover;
    made.stretched = made.exact != made.cover;
    if (made.exact) {
        made.exactCoverage = coverageOf(*made.exact);
    }
    made.failed = !made.cover || !made.exact;
    // If only the stretch fails, the cover is freed too: a failed entry holds an error and no
    // surfaces.
    if (made.failed) {
        made.error = SDL_GetError();  // this thread's own error text
        release(made);
    }
    return made;
}

void PictureWorkshop::work() {
    for (;;) {
        Order order;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queued.empty(); });
            if (stopping) {
                return;
            }
            // The largest first: begun last, a page's biggest picture would
            // decide alone when the page can show.
            auto largest = std::max_element(queued.begin(), queued.end(), [](const Order& a, const Order& b) {
                return pixelCount(a.key) < pixelCount(b.key);
            });
            order = std::move(*largest);
            queued.erase(largest);
            // Done under the same lock as the removal from the queue, so neither a repeated order
            // nor waitForAll sees the key in neither place.
            inHand.insert(order.key);
        }
        Surfaces made = rasterise(order);
        {
            std::lock_guard lock(mutex);
            inHand.erase(order.key);
            ready[order.key] = made;
        }
        done.notify_all();
        // Called with the mutex released, so the callback can itself use methods that lock it.
        if (finished) {
            finished();
        }
    }
}

}  // namespace qs
