/*
 * Tests the layout audit by building small screens, collecting their drawing into a list and
 * comparing the faults reported for it word for word. The screens are laid out by a measure with
 * round numbers, so each overlap or overflow can be worked out by hand. The tests cover each kind
 * of fault, the scale at which text becomes unreadable, and what the audit leaves out: hidden,
 * faint and empty texts. Faults name a text by its path in the display tree, which the last test
 * checks by itself.
 */
#include <gtest/gtest.h>

#include "runtime/container.h"
#include "runtime/fixed_text_measure.h"
#include "runtime/layout_audit.h"
#include "runtime/picture.h"
#include "runtime/text_field.h"

namespace qs {
namespace {

// At size 20 a character is 10 wide, and capitals and digits ink from 4 to 18 below the top of
// their line. The sums in the cases below rest on this.
const test::FixedTextMeasure measure;

// A screen built in the test: texts (20 design units, 10 a character) and
// panels at design positions, then checked as drawn.
class LayoutAuditTest : public ::testing::Test {
public:
    Container screen;
    VectorImagePtr panelImage = std::make_shared<VectorImage>(
        "panel", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>", 10, 10);

    // The local pointer ends with the call and the parent keeps the node, so the returned
    // reference is good only while the text stays in its parent.
    TextField& text(Container& parent, const std::string& name, const std::string& words, double x, double y,
                    double width = 200, double height = 30) {
        TextStyle style;
        style.size = 20;
        auto field = std::make_shared<TextField>(words, style, width, height);
        field->name = name;
        field->x = x;
        field->y = y;
        return *static_cast<TextField*>(parent.addChild(field));
    }
    Picture& panel(Container& parent, const std::string& name, double x, double y, double width, double height) {
        auto picture = std::make_shared<Picture>(panelImage, width, height);
        picture->name = name;
        picture->x = x;
        picture->y = y;
        return *static_cast<Picture*>(parent.addChild(picture));
    }
    // Draws at scale 1, so one design unit is one pixel in these checks.
    std::vector<std::string> faults() {
        DrawList list;
        screen.collectDrawing(list, Transform{}, 1, nullptr);
        return auditLayout(list, measure, 1);
    }
};

TEST_F(LayoutAuditTest, TextsThatFitAndStandApartPass) {
    text(screen, "title_txt", "PAY TABLE", 0, 0);
    // 40 units below the title: the inks run from 4 to 18 and from 44 to 58, and the ornament
    // starts at 300, far right of both.
    text(screen, "win_txt", "WIN 500", 0, 40);
    panel(screen, "corner_mc", 300, 0, 40, 40).ornament = true;
    EXPECT_TRUE(faults().empty());
}

TEST_F(LayoutAuditTest, EachFaultIsNamedWithTheTextAndWhereItIs) {
    struct Case {
        const char* what;
        std::function<void(LayoutAuditTest&)> build;
        std::string fault;
    };
    // Each case makes exactly one fault. The first puts 26 letters, 260 units wide, into a box of
    // 100.
    const Case cases[] = {
        {"too long for its box",
         [](LayoutAuditTest& t) { t.text(t.screen, "a_txt", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0, 0, 100); },
         "\"ABCDEFGHIJKLMNOPQRSTUVWXYZ\" (a_txt) is shortened to fit its box"},
        {"two texts on each other",
         [](LayoutAuditTest& t) {
             t.text(t.screen, "a_txt", "FIVE", 0, 0);
             // Counted from the left edge, "FIVE" spans 0 to 40 and this text starts at 30; their
             // inks, 4 to 18 and 14 to 28, share four units of height.
             t.text(t.screen, "b_txt", "22500", 30, 10);
         },
         "\"FIVE\" (a_txt) overlaps \"22500\" (b_txt)"},
        {"on an ornament",
         [](LayoutAuditTest& t) {
             auto& corner = t.panel(t.screen, "corner_mc", 0, 0, 40, 40);
             corner.ornament = true;
             // The ink starts at 24, inside the ornament's 40 units.
             t.text(t.screen, "a_txt", "SYMBOL", 20, 20);
         },
         "\"SYMBOL\" (a_txt) touches the ornament panel (corner_mc)"},
        {"half under a panel drawn over it",
         [](LayoutAuditTest& t) {
             t.text(t.screen, "a_txt", "CREDITS", 0, 0);
             // Added after the text and so drawn over it: the panel hides the 70 units of
             // "CREDITS" from 30 on and leaves the start visible.
             t.panel(t.screen, "message_mc", 30, 0, 300, 40).covers = true;
         },
         "\"CREDITS\" (a_txt) is partly covered by panel (message_mc)"},
        {"cut by a clip",
         [](LayoutAuditTest& t) {
             auto reels = std::make_shared<Container>();
             reels->name = "reels_mc";
             reels->clipRect = RectF{0, 0, 50, 50};
             // Nine characters take 90 units, but the clip ends at 50. As the text sits in a named
             // container, the fault gives its path.
             t.text(*reels, "a_txt", "WILD WILD", 0, 0);
             t.screen.addChild(reels);
         },
         "\"WILD WILD\" (reels_mc.a_txt) is cut off by a clip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's nodes, whose faults would otherwise be added to this one's.
        screen.removeChildren();
        c.build(*this);
        // Compares the whole list, so an extra fault fails the case as well as a missing one.
        EXPECT_EQ(faults(), std::vector<std::string>{c.fault});
    }
}

// The rule reads sizes in the page's units, whatever the scale of the
// clip a text sits in and of the page on the display.
TEST_F(LayoutAuditTest, ATextDrawnBelowTheReadableSizeOfThePageIsTooSmall) {
    auto badge = std::make_shared<Container>();
    badge->name = "badge_mc";
    text(*badge, "pays_txt", "5 - 100", 0, 0);  // 20 units in the badge
    screen.addChild(badge);
    const double pixelsPerUnit = 1.5;
    // The display scale goes into both the transform and the audit, and the two must agree, since
    // the audit divides it out to get back to page units.
    auto faultsAt = [&](double badgeScale) {
        badge->scaleX = badge->scaleY = badgeScale;
        DrawList list;
        screen.collectDrawing(list, Transform{pixelsPerUnit, pixelsPerUnit, 0, 0}, 1, nullptr);
        return auditLayout(list, measure, pixelsPerUnit);
    };
    // 20 * 0.5 gives 10 units and passes; 20 * 0.45 gives 9 and fails, with its 13.5 pixels
    // reported as 14.
    EXPECT_TRUE(faultsAt(0.5).empty());  // 10 page units
    EXPECT_EQ(faultsAt(0.45),            // 9 page units, 13.5 pixels
              std::vector<std::string>{"\"5 - 100\" (badge_mc.pays_txt) is too small to read (14 px)"});
}

TEST_F(LayoutAuditTest, WhatACoverHidesEntirelyIsNotLookedAtButWhatItHoldsIs) {
    // These two texts overlap, and both reach the ornament added below; only the page drawn over
    // them keeps this from being reported.
    text(screen, "a_txt", "FIVE", 0, 0);
    text(screen, "b_txt", "22500", 30, 10);
    panel(screen, "corner_mc", 0, 0, 40, 40).ornament = true;
    auto page = std::make_shared<Container>();
    page->name = "page_mc";
    page->covers = true;
    panel(*page, "background", 0, 0, 400, 300);
    text(*page, "c_txt", "RULES", 100, 100);
    text(*page, "d_txt", "RULES", 120, 100);
    // Added last, so that it is drawn over everything before it. Its own texts, 50 units wide from
    // 100 and from 120, share 30 units and are still checked.
    screen.addChild(page);
    EXPECT_EQ(faults(), std::vector<std::string>{"\"RULES\" (page_mc.c_txt) overlaps \"RULES\" (page_mc.d_txt)"});
}

TEST_F(LayoutAuditTest, TextsTooFaintToReadAndEmptyOnesAreLeftOut) {
    text(screen, "a_txt", "FIVE", 0, 0);
    // In the same place as "FIVE", so it would be an overlap if it were opaque enough to count.
    text(screen, "b_txt", "FADING", 0, 0).alpha = 0.05;
    text(screen, "c_txt", "", 0, 0);
    EXPECT_TRUE(faults().empty());
}

TEST(LayoutAuditPathTest, NamesTheNodeFromTheTopDown) {
    // The root has no name and does not appear in the path, which starts at the first named node
    // below it.
    Container root;
    auto frame = std::make_shared<Container>();
    frame->name = "client_mc";
    auto message = std::make_shared<TextField>();
    message->name = "message_txt";
    auto* raw = frame->addChild(message);
    root.addChild(frame);
    EXPECT_EQ(pathOf(*raw), "client_mc.message_txt");
}

}  // namespace
}  // namespace qs
