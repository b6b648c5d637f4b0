// The tree walk and draw-call generation of a busy page, without painting:
// ~200 clips holding pictures and texts on a 1280x800 stage, some of them
// animating, as a slot page with its reels, lines and texts has.
#include <benchmark/benchmark.h>

#include "runtime/asset_catalogue.h"
#include "runtime/movie_clip.h"
#include "runtime/picture.h"
#include "runtime/shape.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace qs {
namespace {

constexpr const char* symbolSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
    "<circle cx=\"50\" cy=\"50\" r=\"40\" fill=\"#c0a030\"/></svg>";

struct BusyScene {
    // Members are built in the order they are declared: the loop takes the clock and the stage
    // takes the loop, so this order must stay.
    ManualClock clock;
    EventLoop loop{clock};
    Stage stage{loop, 1280, 800};

    BusyScene() {
        auto symbol = makeSvgImage("symbol", symbolSvg);
        auto page = std::make_shared<Container>();
        page->scaleX = page->scaleY = 1.25;
        page->clipRect = RectF{0, 0, 800, 600};
        for (int i = 0; i < 200; ++i) {
            auto clip = std::make_shared<MovieClip>(13);
            // Twenty clips to a row, ten rows; the integer division picks the row. Clip 199 lands
            // at x = 19 * 40 = 760, y = 9 * 60 = 540.
            clip->x = (i % 20) * 40.0;
            clip->y = (i / 20) * 60.0;
            clip->scaleX = clip->scaleY = 0.4;
            clip->addChild(std::make_shared<Picture>(symbol));
            if (i % 4 == 0) {
                auto label = std::make_shared<TextField>("LINE " + std::to_string(i), TextStyle{}, 100, 24);
                clip->addChild(label);
            }
            // Twenty clips get a glow and play. Those whose index is also a multiple of 4 (0, 20,
            // 40 and so on) carry a label too, so ten clips hold all three kinds of child.
            if (i % 10 == 0) {
                auto glow = std::make_shared<Shape>();
                glow->roundRect(0, 0, 100, 100, 12, Fill::radial({{0, rgb(0xffffff)}, {1, rgb(0x000000)}}));
                clip->addChild(glow);
                // The callback takes a raw pointer because a shared_ptr to the clip, kept inside
                // the clip itself, would form a cycle and never be freed.
                clip->addFrameAnimator([raw = clip.get()](int frame) { raw->alpha = 0.5 + frame * 0.03; });
                clip->play();
            }
            page->addChild(clip);
        }
        stage.addChild(page);
    }
};

void treeWalkAndDrawCalls(benchmark::State& state) {
    BusyScene scene;
    DrawList list;
    for (auto _ : state) {
        // No frame is run in this loop, so each pass walks the tree in the state the constructor
        // left it.
        scene.stage.buildDrawList(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(treeWalkAndDrawCalls)->Unit(benchmark::kMicrosecond);

void displayFrameAdvance(benchmark::State& state) {
    BusyScene scene;
    for (auto _ : state) {
        scene.stage.runFrame();
    }
}
BENCHMARK(displayFrameAdvance)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qs
