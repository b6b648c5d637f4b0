/*
 * Checks the display tree from input to drawing: pointer events find an object and run its
 * handlers, keys go through a list of listeners, frames step the clips, and the tree is flattened
 * into draw commands. The fixture joins a stage to an event loop on a manual clock, so time moves
 * only when a test advances it. The last tests cover the asset catalogue, which makes clips by
 * name and reports unknown names, and the size read from an SVG text.
 */
#include "runtime/stage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/asset_catalogue.h"
#include "runtime/movie_clip.h"
#include "runtime/shape.h"
#include "runtime/text_field.h"

namespace qs {
namespace {

// The members depend on each other in this order: the loop refers to the clock and the stage to
// the loop, so each must be declared after the one it uses.
struct StageFixture : ::testing::Test {
    ManualClock clock;
    EventLoop loop{clock};
    Stage stage{loop, 800, 600};
    std::vector<std::string> log;

    // Puts a 100 x 50 box on the stage, its top left corner at (bx, by), whose handlers write
    // "name:event" to the log. A later button lies over an earlier one.
    std::shared_ptr<Shape> button(const std::string& buttonName, double bx, double by) {
        auto shape = std::make_shared<Shape>();
        shape->name = buttonName;
        shape->rect(0, 0, 100, 50, Fill::solid(rgb(0x336699)));
        shape->x = bx;
        shape->y = by;
        shape->onPointerDown = [this, buttonName] { log.push_back(buttonName + ":down"); };
        shape->onClick = [this, buttonName] { log.push_back(buttonName + ":click"); };
        shape->onPointerOut = [this, buttonName] { log.push_back(buttonName + ":out"); };
        stage.addChild(shape);
        return shape;
    }
    void send(PointerEvent::Kind kind, double px, double py) { stage.pointer({kind, px, py}); }
};

TEST_F(StageFixture, DownAndUpOnTheSameObjectIsAClick) {
    button("a", 10, 10);
    send(PointerEvent::Kind::down, 20, 20);
    send(PointerEvent::Kind::up, 30, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"a:down", "a:click"}));
}

TEST_F(StageFixture, AReleaseElsewhereAfterARollOutIsNotAClick) {
    button("a", 10, 10);
    button("b", 300, 10);
    send(PointerEvent::Kind::down, 20, 20);
    // (200, 200) lies on neither button, so the pressed one hears that the pointer left it. The
    // release over b then gives no click, since b was never pressed.
    send(PointerEvent::Kind::move, 200, 200);
    send(PointerEvent::Kind::up, 310, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"a:down", "a:out"}));
}

TEST_F(StageFixture, TheTopmostObjectTakesThePointerAndHiddenOnesNone) {
    auto lower = button("lower", 0, 0);
    auto upper = button("upper", 50, 0);
    // The boxes span 0 to 100 and 50 to 150 across, so x = 60 lies on both and only their order
    // decides.
    send(PointerEvent::Kind::down, 60, 10);
    EXPECT_EQ(log.back(), "upper:down");
    upper->visible = false;
    send(PointerEvent::Kind::down, 60, 10);
    EXPECT_EQ(log.back(), "lower:down");
}

TEST_F(StageFixture, ChildrenWithoutHandlersPassEventsToTheirAncestor) {
    auto clip = std::make_shared<MovieClip>();
    clip->x = 100;
    clip->y = 100;
    // The face is 10 wide, doubled by the clip and moved by 100, so it spans 100 to 120: 119 hits
    // it and 121 misses.
    clip->scaleX = clip->scaleY = 2;
    auto face = std::make_shared<Shape>();
    face->rect(0, 0, 10, 10, Fill::solid(rgb(0xff0000)));
    clip->addChild(face);
    // Only the clip has a handler. The pointer meets the face, which has none, and the click must
    // climb to its parent.
    clip->onClick = [this] { log.push_back("clip:click"); };
    clip->buttonMode = true;
    stage.addChild(clip);
    send(PointerEvent::Kind::move, 119, 119);
    EXPECT_TRUE(stage.wantsHandCursor());
    send(PointerEvent::Kind::down, 119, 119);
    send(PointerEvent::Kind::up, 119, 119);
    send(PointerEvent::Kind::down, 121, 119);  // outside the scaled 20x20 face
    send(PointerEvent::Kind::up, 121, 119);
    EXPECT_EQ(log, (std::vector<std::string>{"clip:click"}));
    EXPECT_FALSE(stage.wantsHandCursor());
}

TEST_F(StageFixture, AClickHandlerMayRemoveItsOwnObject) {
    auto shape = button("gone", 0, 0);
    DisplayObject* raw = shape.get();
    // The handler keeps a raw pointer: a shared one stored inside the shape would make it own
    // itself, and it would never be freed.
    shape->onClick = [this, raw] { stage.removeChild(raw); };
    // Once the test lets go of its own reference, the handler removes the shape from the stage
    // while it is still running out of that shape. The stage has to keep the object alive until
    // the handler returns.
    shape.reset();
    send(PointerEvent::Kind::down, 5, 5);
    send(PointerEvent::Kind::up, 5, 5);
    EXPECT_EQ(stage.numChildren(), 0u);
}

TEST_F(StageFixture, DisplayFramesStepPlayingClipsOnTheStage) {
    auto clip = std::make_shared<MovieClip>(10);
    stage.addChild(clip);
    clip->play();
    int enterFrames = 0;
    clip->onEnterFrame = [&] { ++enterFrames; };
    // Three frames fall into these 100 ms, which take the clip from frame 1 to frame 4.
    loop.advance(100);  // frames at 33, 66, 100
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(enterFrames, 3);
}

// A frame steps the children present when it began, in order, skipping those
// a handler took away before their turn and none it added.
TEST(ContainerFrames, HandlersMayChangeTheChildrenWhileAFrameStepsThem) {
    struct Case {
        const char* what;
        // What b does during its own turn, given the parent being stepped, the five shapes a to e,
        // and a second container that is not stepped.
        std::function<void(Container&, std::vector<std::shared_ptr<Shape>>&, Container&)> change;
        std::string stepped;
    };
    // A walk by index over the live list would fail here. When b removes a, the list becomes b c d
    // and index 2 is d, so c would be missed; when b puts e in front, index 2 is b again. What
    // counts is whether a child belongs to the parent when its turn comes: c is stepped after
    // being taken out and put back, but not after moving to the other container.
    const std::vector<Case> cases = {
        {"nothing", [](auto&, auto&, auto&) {}, "abcd"},
        {"b removes itself", [](Container& c, auto& kids, auto&) { c.removeChild(kids[1].get()); }, "abcd"},
        {"b removes c", [](Container& c, auto& kids, auto&) { c.removeChild(kids[2].get()); }, "abd"},
        {"b removes a, already stepped", [](Container& c, auto& kids, auto&) { c.removeChild(kids[0].get()); },
         "abcd"},
        {"b adds e", [](Container& c, auto& kids, auto&) { c.addChildAt(kids[4], 0); }, "abcd"},
        {"b brings c to the top", [](Container& c, auto& kids, auto&) { c.bringToTop(kids[2].get()); }, "abcd"},
        {"b removes them all", [](Container& c, auto&, auto&) { c.removeChildren(); }, "ab"},
        {"b moves c elsewhere", [](auto&, auto& kids, Container& other) { other.addChild(kids[2]); }, "abd"},
        {"b takes c out and puts it back", [](Container& c, auto& kids, auto&) { c.addChild(c.removeChild(kids[2].get())); },
         "abcd"},
        {"b changes it twice", [](Container& c, auto& kids, auto&) {
             c.removeChild(kids[2].get());
             c.removeChild(kids[3].get());
         }, "ab"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Container parent;
        Container other;
        std::vector<std::shared_ptr<Shape>> kids;
        std::string stepped;
        for (char id : std::string("abcde")) {
            auto kid = std::make_shared<Shape>();
            kid->onEnterFrame = [&stepped, id] { stepped += id; };
            kids.push_back(kid);
        }
        // Only a to d become children; e stays out until a case adds it.
        for (std::size_t i = 0; i < 4; ++i) {
            parent.addChild(kids[i]);
        }
        // This replaces b's plain handler. It notes b before making the change, so b shows up even
        // in the case that removes every child.
        kids[1]->onEnterFrame = [&, id = 'b'] {
            stepped += id;
            test.change(parent, kids, other);
        };
        parent.advanceFrame();
        EXPECT_EQ(stepped, test.stepped);
    }
}

TEST_F(StageFixture, DrawListFollowsTreeOrderVisibilityAlphaAndClip) {
    auto layer = std::make_shared<Container>();
    layer->x = 100;
    layer->clipRect = RectF{0, 0, 50, 50};
    layer->alpha = 0.5;
    auto inside = std::make_shared<Shape>();
    inside->rect(0, 0, 80, 80, Fill::solid(rgb(0x00ff00)));
    layer->addChild(inside);
    auto hidden = std::make_shared<Shape>();
    hidden->rect(0, 0, 10, 10, Fill::solid(rgb(0x0000ff)));
    hidden->visible = false;
    layer->addChild(hidden);
    stage.addChild(layer);
    auto label = std::make_shared<TextField>("hello", TextStyle{}, 120, 30);
    label->y = 300;
    stage.addChild(label);

    DrawList list;
    stage.buildDrawList(list);
    ASSERT_EQ(list.commands.size(), 2u);
    const DrawCommand& square = list.commands[0];
    EXPECT_EQ(square.kind, DrawCommand::Kind::image);
    // The destination keeps the full 80 x 80 of the shape, moved by the layer's x of 100. The 50 x
    // 50 limit travels beside it as a clip, also in stage coordinates, and the cutting is left to
    // whoever draws the list.
    EXPECT_EQ(square.destination, (RectF{100, 0, 80, 80}));
    EXPECT_TRUE(square.clipped);
    EXPECT_EQ(square.clip, (RectF{100, 0, 50, 50}));
    // The shape's own alpha was left alone; the half comes from the layer above it.
    EXPECT_DOUBLE_EQ(square.alpha, 0.5);
    EXPECT_EQ(list.commands[1].kind, DrawCommand::Kind::text);
    EXPECT_EQ(list.commands[1].destination, (RectF{0, 300, 120, 30}));
}

// The return value says whether a listener took the key. The dialog, added last, takes Escape but
// lets Left through to the game; once it is removed, Escape reaches the game as well.
TEST_F(StageFixture, KeysGoToTheNewestListenerFirstUntilOneTakesThem) {
    using Heard = std::pair<std::string, Key>;
    std::vector<Heard> heard;
    auto game = stage.addKeyListener([&](const KeyEvent& event) {
        heard.emplace_back("game", event.key);
        return true;
    });
    auto dialog = stage.addKeyListener([&](const KeyEvent& event) {
        heard.emplace_back("dialog", event.key);
        return event.key == Key::escape;
    });
    stage.key({KeyEvent::Kind::down, Key::escape, false});
    stage.key({KeyEvent::Kind::down, Key::left, false});
    stage.removeListener(dialog);
    stage.key({KeyEvent::Kind::down, Key::escape, false});
    EXPECT_EQ(heard, (std::vector<Heard>{
                         {"dialog", Key::escape}, {"dialog", Key::left}, {"game", Key::left}, {"game", Key::escape}}));
    // The listener refers to heard, a local of this test, while the stage belongs to the fixture
    // and lives longer.
    stage.removeListener(game);
}

TEST(AssetCatalogue, UnknownNamesAreErrorsThatNameThem) {
    AssetCatalogue catalogue;
    catalogue.registerClip("KnownClip", [] { return std::make_shared<MovieClip>(3); });
    auto made = catalogue.create("KnownClip");
    EXPECT_EQ(made->className, "KnownClip");
    EXPECT_NE(catalogue.create("KnownClip"), made);  // a fresh clip each time
    try {
        catalogue.create("OndaviraSlotX");
        FAIL();
    } catch (const UnknownAssetError& error) {
        EXPECT_NE(std::string(error.what()).find("OndaviraSlotX"), std::string::npos);
    }
    EXPECT_THROW(catalogue.sound("SoundNothing"), UnknownAssetError);
    EXPECT_THROW(catalogue.image("ui/nothing"), UnknownAssetError);
    // The name is known here, but the clip it makes is no TextField: a wrong type is reported with
    // the same error as an unknown name.
    EXPECT_THROW(catalogue.createAs<TextField>("KnownClip"), UnknownAssetError);
}

TEST(AssetCatalogue, SvgDesignSizeComesFromWidthHeightOrViewBox) {
    auto sized = makeSvgImage("a", "<svg xmlns=\"x\" width=\"100\" height=\"50\"></svg>");
    EXPECT_DOUBLE_EQ(sized->width(), 100);
    EXPECT_DOUBLE_EQ(sized->height(), 50);
    // The 3 of stroke-width must not be taken for a width, so attribute names have to match whole.
    // The numbers of a viewBox may be parted by commas, spaces or both.
    auto boxed = makeSvgImage("b", "<svg stroke-width=\"3\" viewBox=\"0, 0, 30 40\"></svg>");
    EXPECT_DOUBLE_EQ(boxed->width(), 30);
    EXPECT_DOUBLE_EQ(boxed->height(), 40);
}

}  // namespace
}  // namespace qs
