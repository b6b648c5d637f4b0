// A whole frame of a busy page at 1280x800 on the software renderer: about
// 200 pictures and texts, every one already rasterised and cached.

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_surface.h"
#include "runtime/draw_list.h"

namespace {

using namespace qs;

// The rectangle sits 2 units in from each edge because half of its 3-unit stroke, 1.5, falls
// outside the outline and would otherwise be cut off. Divisions are whole-number: a 180x160
// picture gets its circle at 90,80 with radius 160 / 3 = 53. Both sides must be larger than 4 for
// the rectangle to have any area.
std::shared_ptr<VectorImage> gradientPicture(const std::string& name, int width, int height,
                                             const std::string& from, const std::string& to) {
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\"><defs><linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">"
        << "<stop offset=\"0%\" stop-color=\"" << from << "\"/><stop offset=\"100%\" stop-color=\""
        << to << "\"/></linearGradient></defs><rect x=\"2\" y=\"2\" width=\"" << width - 4
        << "\" height=\"" << height - 4 << "\" rx=\"12\" fill=\"url(#g)\" stroke=\"#ffd700\""
        << " stroke-width=\"3\"/><circle cx=\"" << width / 2 << "\" cy=\"" << height / 2 << "\" r=\""
        << std::min(width, height) / 3 << "\" fill=\"#ffffff\" fill-opacity=\"0.5\"/></svg>";
    return std::make_shared<VectorImage>(name, svg.str(), width, height);
}

// The draw commands hold plain pointers to the images and texts, and the two vectors own them.
// Each object is allocated on its own, so neither growth of a vector nor a move of the whole scene
// changes its address. The list may be painted only while its scene is alive.
struct Scene {
    std::vector<std::shared_ptr<VectorImage>> images;
    std::vector<std::unique_ptr<TextContent>> texts;
    DrawList list;

    void addImage(std::shared_ptr<VectorImage> image, RectF where, double alpha = 1) {
        DrawCommand command;
        // The pointer is taken before the image is moved into its vector, as the moved-from
        // argument would be null. An image used by several commands is simply stored several
        // times.
        command.image = image.get();
        command.destination = where;
        command.alpha = alpha;
        list.commands.push_back(command);
        images.push_back(std::move(image));
    }

    void addText(std::string text, RectF where, double size, TextAlign align) {
        auto content = std::make_unique<TextContent>();
        content->text = std::move(text);
        content->style.size = size;
        content->style.align = align;
        content->boxWidth = where.width;
        content->boxHeight = where.height;
        // Taken before the text is stored, so ids run from 1 upwards and are unique within the
        // scene: the 80 labels of the busy page get 1 to 80.
        content->id = texts.size() + 1;
        content->version = 1;
        DrawCommand command;
        command.kind = DrawCommand::Kind::text;
        command.text = content.get();
        command.destination = where;
        list.commands.push_back(command);
        texts.push_back(std::move(content));
    }
};

// A slot page: background, 5x3 reel symbols under a clip, a panel of
// buttons, line markers, and labels and counters.
Scene busyPage() {
    // The page comes to 1 + 15 + 60 + 44 + 80 = 200 commands, drawn from 18 separate images and 80
    // texts.
    Scene scene;
    scene.list.width = 1280;
    scene.list.height = 800;
    scene.addImage(gradientPicture("background", 1280, 800, "#20104a", "#05020f"), {0, 0, 1280, 800});
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Each reel position gets an image object and name of its own, from symbol0 to
            // symbol14, although the drawing is the same. The buttons and the markers below share
            // one image per kind instead.
            const auto symbol = gradientPicture("symbol" + std::to_string(row * 5 + column), 180, 160,
                                                "#ff8040", "#802000");
            scene.addImage(symbol, {190.0 + column * 185, 120.0 + row * 165, 180, 160});
            // Changes the command that addImage has just appended, so nothing may be added in
            // between. The clip encloses the grid exactly: the last symbol ends at 930 + 180 =
            // 1110 = 190 + 920 across and at 450 + 160 = 610 = 120 + 490 down.
            scene.list.commands.back().clipped = true;
            scene.list.commands.back().clip = {190, 120, 920, 490};
        }
    }
    const auto button = gradientPicture("button", 120, 48, "#40c040", "#105010");
    for (int i = 0; i < 60; ++i) {
        // Every third button is drawn at alpha 0.8, which brings blending into the frame. Rows are
        // 26 apart but buttons are 48 high, so neighbouring rows overlap, and the last row, at y =
        // 770, runs past the bottom of the 800-high page.
        scene.addImage(button, {20.0 + (i % 10) * 125, 640.0 + (i / 10) * 26, 120, 48}, i % 3 ? 1 : 0.8);
    }
    const auto marker = gradientPicture("marker", 40, 40, "#ffff80", "#a08000");
    for (int i = 0; i < 44; ++i) {
        // Even indices go to the left column and odd ones to the right, so i / 2 gives both
        // markers of a pair the same height.
        scene.addImage(marker, {i % 2 ? 1140.0 : 110.0, 110.0 + (i / 2) * 22, 40, 40});
    }
    for (int i = 0; i < 80; ++i) {
        const TextAlign align = i % 3 == 0 ? TextAlign::left : i % 3 == 1 ? TextAlign::center : TextAlign::right;
        scene.addText("CREDITS " + std::to_string(1000 * i), {20.0 + (i % 8) * 155, 10.0 + (i / 8) * 10, 150, 24},
                      18, align);
    }
    return scene;
}

void BM_WholeFrameSoftwareRenderer(benchmark::State& state) {
    Scene scene = busyPage();
    HeadlessSurface surface(1280, 800);
    surface.paint(scene.list);  // rasterises and caches everything once
    // Copied after the first paint, so the difference taken at the end leaves out the work of
    // filling the caches.
    const auto before = surface.statistics();
    for (auto _ : state) {
        surface.paint(scene.list);
        benchmark::DoNotOptimize(surface.pixel(640, 400));
    }
    const auto after = surface.statistics();
    state.counters["commands"] = static_cast<double>(scene.list.commands.size());
    // A total over all timed passes, not an average; zero means every picture and text came from
    // the caches.
    state.counters["rasterised_while_timed"] =
        static_cast<double>(after.picturesRasterised - before.picturesRasterised +
                            after.textsRendered - before.textsRendered);
}
BENCHMARK(BM_WholeFrameSoftwareRenderer)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same frame with nothing cached yet: what the caches save on every frame.
void BM_FirstFrameRasterisingEverything(benchmark::State& state) {
    Scene scene = busyPage();
    for (auto _ : state) {
        // A new surface for each pass starts with none of the previous one's work. Its
        // construction and destruction are part of the measured time.
        HeadlessSurface surface(1280, 800);
        surface.paint(scene.list);
        benchmark::DoNotOptimize(surface.pixel(640, 400));
    }
}
BENCHMARK(BM_FirstFrameRasterisingEverything)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
