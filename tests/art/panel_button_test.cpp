/*
 * Creates the panel button by name from a catalogue and checks it two ways: by stepping its label
 * clip through its frames, and by painting it off screen and reading pixels back. Label and light
 * are separate child clips, each chosen by its own frame number. The fixture loads the images and
 * registers the button before each test body.
 */
#include "art/panel_button.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/headless/headless_surface.h"
#include "runtime/asset_catalogue.h"
#include "runtime/clock.h"
#include "runtime/event_loop.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace qs {
namespace {

class PanelButtonTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        catalogue.loadImages(QS_SOURCE_DIR "/assets");
        registerPanelButton(catalogue);
    }
    void TearDown() override { SDL_Quit(); }

    std::shared_ptr<MovieClip> button(int label, int light) {
        auto made = catalogue.createAs<MovieClip>("MainCtrlBtn");
        made->findAs<MovieClip>("text_mc")->gotoAndStop(label);
        made->findAs<MovieClip>("status_mc")->gotoAndStop(light);
        return made;
    }

    // Declared before the loop, which is built on it and so must be destroyed first.
    ManualClock clock;
    EventLoop loop{clock};
    AssetCatalogue catalogue;
};

TEST_F(PanelButtonTest, HasTenLabelsAndThreeLights) {
    auto made = catalogue.createAs<MovieClip>("MainCtrlBtn");
    EXPECT_EQ(made->className, "MainCtrlBtn");
    auto* labels = made->findAs<MovieClip>("text_mc");
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels->totalFrames(), 10);
    ASSERT_NE(made->findAs<MovieClip>("status_mc"), nullptr);
    EXPECT_EQ(made->findAs<MovieClip>("status_mc")->totalFrames(), 3);
    for (int frame = 1; frame <= 10; ++frame) {
        labels->gotoAndStop(frame);
        // The text field is expected as the last child. Frames count from 1 but the label array
        // from 0, so frame 10 is checked against element 9.
        auto* text = dynamic_cast<TextField*>(labels->childAt(labels->numChildren() - 1));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), panelButtonLabels[static_cast<std::size_t>(frame - 1)]);
    }
}

// Dark, lit and pressed side by side: the lit glass glows amber, the dark one
// stays violet, the pressed one is a deeper amber than the lit.
TEST_F(PanelButtonTest, LightsLookDarkLitAndPressed) {
    Stage stage(loop, 360, 100);
    for (int light = 1; light <= 3; ++light) {
        // Light 2 gets label 9 at x = 120, so the sample at x = 140 lies 20 pixels into it, as in
        // the others.
        auto made = button(7 + light, light);
        made->x = 120.0 * (light - 1);
        stage.addChild(made);
    }
    DrawList list;
    stage.buildDrawList(list);
    HeadlessSurface surface(360, 100);
    surface.paint(list);
    surface.savePng(QS_BINARY_DIR "/panel_buttons.png");
    Color dark = surface.pixel(20, 20), lit = surface.pixel(140, 20), pressed = surface.pixel(260, 20);
    EXPECT_GT(dark.b, dark.r);
    EXPECT_GT(lit.r, lit.b + 60);
    EXPECT_GT(pressed.r, pressed.b);
    EXPECT_LT(pressed.r + pressed.g, lit.r + lit.g);
}

}  // namespace
}  // namespace qs
