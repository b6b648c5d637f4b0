/*
 * Checks how a touch finds its object when small buttons accept touches around them. The fixture
 * builds a page and, on request, a panel over it; the tests ask the stage who takes a touch at a
 * point. minimumTarget is the size a button's touch area is widened to, and the last test lists
 * the buttons that can be reached at all.
 */
#include "runtime/touch_reach.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/shape.h"
#include "runtime/stage.h"

namespace qs {
namespace {

// A page with two small buttons side by side (20 x 20, 30 apart) and, over
// it, a panel on a shade that closes it: the panel's body takes its
// touches, and carries one small button.
struct TouchReachFixture : ::testing::Test {
    ManualClock clock;
    EventLoop loop{clock};
    Stage stage{loop, 800, 600};

    std::shared_ptr<Shape> box(Container& parent, const std::string& name, double x, double y, double width,
                               double height, bool button) {
        auto shape = std::make_shared<Shape>();
        shape->name = name;
        shape->rect(0, 0, width, height, Fill::solid(rgb(0x336699)));
        shape->x = x;
        shape->y = y;
        // An empty handler is enough to make the shape take touches; whether it counts as a button
        // is set separately on the next line.
        shape->onClick = [] {};
        shape->buttonMode = button;
        parent.addChild(shape);
        return shape;
    }

    std::string at(double x, double y) {
        DisplayObject* target = stage.targetAt(x, y);
        return target ? target->name : "";
    }

    void SetUp() override {
        // A 20 wide button widened to 60 gains (60 - 20) / 2 = 20 on each side, so the left one
        // reaches from 80 to 140 across and the right one from 130 to 190.
        stage.minimumTarget = 60;
        box(stage, "left", 100, 100, 20, 20, true);
        box(stage, "right", 150, 100, 20, 20, true);
    }

    // The panel from (400, 100) to (600, 300), its close button at its top right.
    void openPanel() {
        // The order of adding is the order of lying: the shade covers the page, the panel covers
        // the shade, and inside the panel the close button covers the body.
        auto shade = box(stage, "shade", 0, 0, 800, 600, true);
        shade->backdrop = true;
        auto panel = std::make_shared<Container>();
        panel->name = "panel";
        stage.addChild(panel);
        box(*panel, "body", 400, 100, 200, 200, false)->onPointerDown = [] {};
        box(*panel, "close", 570, 110, 20, 20, true);
    }
};

TEST_F(TouchReachFixture, ATouchBesideAButtonReachesItAndTheNearerOfTwoWins) {
    EXPECT_EQ(at(110, 110), "left");
    EXPECT_EQ(at(110, 85), "left") << "above it, within reach";
    EXPECT_EQ(at(90, 125), "left") << "beside its corner";
    // Both buttons reach this point: it is 10 from the left one's edge at 120 and 20 from the
    // right one's at 150.
    EXPECT_EQ(at(130, 110), "left") << "nearer the left one";
    EXPECT_EQ(at(142, 110), "right") << "nearer the right one";
    EXPECT_EQ(at(110, 60), "") << "out of reach: 40 above a button that reaches 20";
    EXPECT_EQ(at(40, 110), "");
}

TEST_F(TouchReachFixture, ATouchInsideAButtonIsItsOwnWhateverReachesOverIt) {
    auto wide = box(stage, "wide", 60, 200, 300, 10, true);
    box(stage, "dot", 180, 212, 10, 10, true);
    // The dot starts at y = 212, just 4 below this touch, but the wide button holds it between 200
    // and 210, and being inside beats being near.
    EXPECT_EQ(at(185, 208), "wide") << "inside the wide button, though the dot is near";
    EXPECT_EQ(at(185, 215), "dot");
}

TEST_F(TouchReachFixture, APanelKeepsThePageOutAndItsShadeYieldsToItsButtons) {
    openPanel();
    EXPECT_EQ(at(580, 120), "close");
    EXPECT_EQ(at(560, 140), "close") << "on the body, within the close button's reach";
    EXPECT_EQ(at(500, 250), "body");
    // The close button spans 570 to 590 and 110 to 130, so this point is 5 to its right and 15
    // above, and also above the panel's top edge at 100.
    EXPECT_EQ(at(595, 95), "close") << "on the shade, within reach";
    EXPECT_EQ(at(110, 110), "shade") << "the page's button lies under the shade";
    EXPECT_EQ(at(700, 500), "shade");
}

TEST_F(TouchReachFixture, WithoutAMinimumOnlyWhatIsUnderTheTouchTakesIt) {
    stage.minimumTarget = 0;
    EXPECT_EQ(at(110, 110), "left");
    EXPECT_EQ(at(110, 95), "");
}

TEST_F(TouchReachFixture, TheTargetsAreTheShownButtonsNothingLiesOver) {
    auto names = [this] {
        std::vector<std::string> found;
        for (const TouchTarget& target : touchTargets(stage)) {
            found.push_back(target.path);
        }
        return found;
    };
    stage.find("left")->visible = false;
    EXPECT_EQ(names(), (std::vector<std::string>{"right"}));
    openPanel();
    // The shade is missing although it is marked as a button, and the body because it is not. A
    // path joins the names below the stage with dots.
    EXPECT_EQ(names(), (std::vector<std::string>{"panel.close"})) << "the page's buttons lie under the shade";
    // The area is the button as drawn, not widened to the minimum of 60.
    EXPECT_EQ(touchTargets(stage).front().area, (RectF{570, 110, 20, 20}));
}

}  // namespace
}  // namespace qs
