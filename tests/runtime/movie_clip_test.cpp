/*
 * Tests the movie clip's timeline and the container tree it builds on. Frames count from 1, and
 * the tests call advanceFrame by hand where a running program would do so for each displayed
 * frame. Moving to a frame, by playing or by a jump, brings its scripts, animators and timeline
 * children up to date. The container tests cover lookup by path, drawing order and moving a child
 * between parents.
 */
#include "runtime/movie_clip.h"

#include <gtest/gtest.h>

#include "runtime/text_field.h"

namespace qs {
namespace {

// A new clip stands on frame 1, so the first advance shows 2, and after frame 3 it wraps to 1.
TEST(MovieClip, PlaysOneFramePerDisplayFrameAndWraps) {
    MovieClip clip(3);
    clip.play();
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        clip.advanceFrame();
        seen.push_back(clip.currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
}

TEST(MovieClip, FrameScriptsStopAndJumpBackToALabel) {
    // Frames 1..30: "f1" at 10 loops 10..25, like a looping win animation.
    MovieClip clip(30);
    clip.addLabel("f1", 10);
    clip.stopAt(1);
    clip.addFrameScript(25, [&] { clip.gotoAndPlay("f1"); });
    clip.gotoAndStop(1);
    // The clip is stopped, so this advance must leave it on frame 1.
    clip.advanceFrame();
    EXPECT_EQ(clip.currentFrame(), 1);
    clip.gotoAndPlay("f1");
    EXPECT_EQ(clip.currentLabel(), "f1");
    // Fifteen advances lead from 10 to 25, whose script jumps back within the same advance, so the
    // clip is seen on 10 and still playing.
    for (int i = 0; i < 15; ++i) {
        clip.advanceFrame();
    }
    EXPECT_EQ(clip.currentFrame(), 10);  // 25 jumped back
    EXPECT_TRUE(clip.isPlaying());
}

TEST(MovieClip, GotoClampsFramesAndIgnoresUnknownLabels) {
    MovieClip clip(5);
    clip.gotoAndStop(9);
    EXPECT_EQ(clip.currentFrame(), 5);
    clip.gotoAndStop(0);
    EXPECT_EQ(clip.currentFrame(), 1);
    // An unknown label changes neither the frame nor the stopped state. frameOfLabel answers 0 for
    // it, which cannot be a real frame.
    clip.gotoAndPlay("missing");
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(clip.frameOfLabel("missing"), 0);
}

TEST(MovieClip, TimelineChildrenExistOnlyOverTheirSpanInDeclaredOrder) {
    MovieClip clip(6);
    auto back = std::make_shared<TextField>();
    back->name = "back_txt";
    auto front = std::make_shared<TextField>();
    front->name = "front_txt";
    // Both ends of a span count: back is there on frames 1 to 4 and front on 3 to 6, so frame 3
    // holds both and frame 5 only front.
    clip.addTimelineChild(back, 1, 4);
    clip.addTimelineChild(front, 3, 6);
    clip.gotoAndStop(2);
    EXPECT_NE(clip.getChildByName("back_txt"), nullptr);
    EXPECT_EQ(clip.getChildByName("front_txt"), nullptr);
    clip.gotoAndStop(3);
    ASSERT_EQ(clip.numChildren(), 2u);
    EXPECT_EQ(clip.childAt(0)->name, "back_txt");
    EXPECT_EQ(clip.childAt(1)->name, "front_txt");
    clip.gotoAndStop(5);
    EXPECT_EQ(clip.getChildByName("back_txt"), nullptr);
    EXPECT_EQ(front->parent(), &clip);
}

TEST(MovieClip, AnimatorsRestyleForEveryFrameChange) {
    MovieClip clip(4);
    clip.addFrameAnimator([&](int frame) { clip.scaleX = frame * 0.25; });
    // The animator has already run for frame 1 when it is added, without waiting for a frame
    // change.
    EXPECT_DOUBLE_EQ(clip.scaleX, 0.25);
    clip.gotoAndStop(3);
    EXPECT_DOUBLE_EQ(clip.scaleX, 0.75);
}

TEST(Container, FindsDescendantsByDottedPath) {
    Container root;
    auto page = std::make_shared<Container>();
    page->name = "page";
    auto message = std::make_shared<MovieClip>();
    message->name = "message_mc";
    auto text = std::make_shared<TextField>();
    text->name = "message_txt";
    message->addChild(text);
    page->addChild(message);
    root.addChild(page);
    EXPECT_EQ(root.find("page.message_mc.message_txt"), text.get());
    EXPECT_EQ(root.findAs<MovieClip>("page.message_mc"), message.get());
    // A missing step in the middle gives null, and so does a path that goes on below a text field.
    EXPECT_EQ(root.find("page.nothing.message_txt"), nullptr);
    EXPECT_EQ(root.find("page.message_mc.message_txt.deeper"), nullptr);
}

TEST(Container, BringToTopAndReparent) {
    Container a, b;
    auto one = std::make_shared<Container>();
    auto two = std::make_shared<Container>();
    a.addChild(one);
    a.addChild(two);
    // The last index is the top, so `one` moves from 0 to 1.
    a.bringToTop(one.get());
    EXPECT_EQ(a.childAt(1), one.get());
    // Adding a child to a second container takes it out of the first, which then answers null when
    // asked to remove it.
    b.addChild(one);
    EXPECT_EQ(a.numChildren(), 1u);
    EXPECT_EQ(one->parent(), &b);
    EXPECT_EQ(a.removeChild(one.get()), nullptr);
}

}  // namespace
}  // namespace qs
