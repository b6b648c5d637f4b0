/*
 * Checks which parts of a frame have to be repainted when one plan of blits follows another. The
 * helpers build plans of 400 by 300, damageBetween compares two of them, and the resulting
 * rectangles are turned into text so that a failure can be read. Further tests cover joining areas
 * down to a limit and growing them around stretched copies. The order of the rectangles is part of
 * each expected result.
 */
#include "platform/sdl/frame_damage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qs {
namespace {

// The serial identifies the texture: the same target with another serial counts as a changed copy.
Blit blit(std::uint64_t serial, SDL_Rect target, Uint8 alpha = 255) {
    Blit made;
    made.serial = serial;
    made.target = target;
    made.alpha = alpha;
    return made;
}

// The target stays whole and the clip limits what shows, so damage is expected only within the
// clip.
Blit clippedBlit(std::uint64_t serial, SDL_Rect target, SDL_Rect clip) {
    Blit made = blit(serial, target);
    made.clipped = true;
    made.clip = clip;
    return made;
}

// Marks the whole target as opaque, which lets it hide changes in the copies below it.
Blit opaqueBlit(std::uint64_t serial, SDL_Rect target) {
    Blit made = blit(serial, target);
    made.opaque = RectSet(target);
    return made;
}

// A copy that changes only the pixels of `ink` (the rest of it fully transparent).
Blit inkedBlit(std::uint64_t serial, SDL_Rect target, std::vector<SDL_Rect> ink, Uint8 alpha = 255) {
    Blit made = blit(serial, target, alpha);
    made.inkBounded = true;
    for (const SDL_Rect& part : ink) {
        made.ink.add(part);
    }
    return made;
}

// A frame opaque in four strips around a see-through hole, as a tile's rim.
Blit rimBlit(std::uint64_t serial) {
    Blit made = blit(serial, {100, 100, 100, 60});
    for (const SDL_Rect strip : {SDL_Rect{100, 100, 100, 10}, SDL_Rect{100, 150, 100, 10}, SDL_Rect{100, 110, 10, 40},
                                 SDL_Rect{190, 110, 10, 40}}) {
        made.opaque.add(strip);
    }
    return made;
}

// Blits are listed from bottom to top, so a later one covers those before it.
FramePlan planOf(std::vector<Blit> blits, Color background = rgb(0x000000)) {
    FramePlan plan;
    plan.width = 400;
    plan.height = 300;
    plan.background = background;
    plan.blits = std::move(blits);
    return plan;
}

// Writes each area as "[x y w h]"; no areas give an empty string, which is how the table says that
// nothing changed.
std::string text(const std::vector<SDL_Rect>& areas) {
    std::string out;
    for (const SDL_Rect& area : areas) {
        out += "[" + std::to_string(area.x) + " " + std::to_string(area.y) + " " + std::to_string(area.w) + " " +
               std::to_string(area.h) + "]";
    }
    return out;
}

// Copies shared by the cases; left and right lie far apart, so damage to one cannot touch the
// other.
const Blit backdrop = blit(1, {0, 0, 400, 300});
const Blit left = blit(2, {10, 10, 50, 50});
const Blit right = blit(3, {300, 200, 40, 40});

struct DamageCase {
    const char* what;
    FramePlan before;
    FramePlan after;
    std::string areas;
};

TEST(FrameDamage, CoversExactlyTheCopiesThatChanged) {
    // To trace the rim case: the glow covers 90, 90 to 210, 170 and the rim's outline 100, 100 to
    // 200, 160. The four bands outside the rim are damaged, and so is the hole of 80 by 40 at 110,
    // 110. Only opaque copies that are unchanged and lie above the change take anything away.
    const std::vector<DamageCase> cases{
        {"nothing changed", planOf({backdrop, left, right}), planOf({backdrop, left, right}), ""},
        {"one copy moved: where it was and where it is",
         planOf({backdrop, left, right}), planOf({backdrop, blit(2, {100, 10, 50, 50}), right}),
         "[10 10 50 50][100 10 50 50]"},
        {"overlapping old and new places join", planOf({backdrop, left}), planOf({backdrop, blit(2, {30, 10, 50, 50})}),
         "[10 10 70 50]"},
        {"another texture in the same place", planOf({backdrop, left, right}), planOf({backdrop, blit(9, left.target), right}),
         "[10 10 50 50]"},
        {"only the alpha changed", planOf({backdrop, left}), planOf({backdrop, blit(2, left.target, 128)}), "[10 10 50 50]"},
        {"a copy added between others", planOf({backdrop, left, right}),
         planOf({backdrop, left, blit(7, {200, 100, 20, 20}), right}), "[200 100 20 20]"},
        {"a copy removed", planOf({backdrop, left, right}), planOf({backdrop, right}), "[10 10 50 50]"},
        {"a clip narrowed: the old clipped area",
         planOf({clippedBlit(4, {0, 0, 100, 100}, {0, 0, 100, 50})}),
         planOf({clippedBlit(4, {0, 0, 100, 100}, {0, 0, 100, 20})}), "[0 0 100 50]"},
        {"the part outside the frame is not damage", planOf({backdrop}), planOf({backdrop, blit(8, {380, 290, 50, 50})}),
         "[380 290 20 10]"},
        {"another background: all of it", planOf({backdrop}), planOf({backdrop}, rgb(0x102030)), "[0 0 400 300]"},
        {"what an unchanged opaque copy above hides is no damage: the ring around it",
         planOf({backdrop, blit(5, {100, 100, 100, 60}), opaqueBlit(6, {110, 110, 80, 40})}),
         planOf({backdrop, blit(5, {100, 100, 100, 60}, 90), opaqueBlit(6, {110, 110, 80, 40})}),
         "[100 100 100 10][100 150 100 10][100 110 10 40][190 110 10 40]"},
        {"an opaque copy below hides nothing",
         planOf({backdrop, opaqueBlit(6, {110, 110, 80, 40}), blit(5, {100, 100, 100, 60})}),
         planOf({backdrop, opaqueBlit(6, {110, 110, 80, 40}), blit(5, {100, 100, 100, 60}, 90)}), "[100 100 100 60]"},
        {"a copy that changed damages only where it is inked",
         planOf({backdrop, inkedBlit(5, {100, 100, 100, 60}, {{120, 100, 60, 5}, {100, 105, 100, 50}})}),
         planOf({backdrop, inkedBlit(5, {100, 100, 100, 60}, {{120, 100, 60, 5}, {100, 105, 100, 50}}, 90)}),
         "[120 100 60 5][100 105 100 50]"},
        {"a copy removed damages only its ink",
         planOf({backdrop, inkedBlit(5, {100, 100, 100, 60}, {{120, 110, 20, 20}}), right}),
         planOf({backdrop, right}), "[120 110 20 20]"},
        {"a frame's opaque strips hide the glow under them; its hole shows it",
         planOf({backdrop, blit(5, {90, 90, 120, 80}), rimBlit(6)}),
         planOf({backdrop, blit(5, {90, 90, 120, 80}, 90), rimBlit(6)}),
         "[90 90 120 10][90 100 10 60][110 110 80 40][200 100 10 60][90 160 120 10]"},
        {"an opaque copy that moved hides nothing",
         planOf({backdrop, blit(5, {100, 100, 100, 60}), opaqueBlit(6, {110, 110, 80, 40})}),
         planOf({backdrop, blit(5, {100, 100, 100, 60}, 90), opaqueBlit(6, {111, 110, 80, 40})}), "[100 100 100 60]"},
    };
    for (const DamageCase& damage : cases) {
        EXPECT_EQ(text(damageBetween(damage.before, damage.after)), damage.areas) << damage.what;
    }
}

TEST(FrameDamage, AnotherSizeDamagesTheWholeFrame) {
    FramePlan larger = planOf({backdrop});
    // The areas must cover the new size, 500 by 300, not the old one.
    larger.width = 500;
    EXPECT_EQ(text(damageBetween(planOf({backdrop}), larger)), "[0 0 500 300]");
}

TEST(FrameDamage, TooManyAreasJoinWhereThatAddsTheFewestPixels) {
    std::vector<SDL_Rect> areas;
    // Eight areas step down a diagonal, the last at 280, 210. They are already at the limit, so
    // the ninth forces exactly one join.
    for (int i = 0; i < 8; ++i) {
        areas.push_back({i * 40, i * 30, 10, 10});
    }
    // Its left edge meets the last area's right edge, so their bounding box of 20 by 10 holds just
    // the 200 pixels they had together.
    areas.push_back({290, 210, 10, 10});  // beside the last one: joined, no pixel added
    mergeAreas(areas, 8);
    EXPECT_EQ(text(areas), "[0 0 10 10][40 30 10 10][80 60 10 10][120 90 10 10][160 120 10 10][200 150 10 10]"
                           "[240 180 10 10][280 210 20 10]");
    // With a limit of one, the result is the box around everything: from 0, 0 to 300, 220.
    mergeAreas(areas, 1);
    EXPECT_EQ(text(areas), "[0 0 300 220]");
}

TEST(FrameDamage, AreasGrowToHoldTheStretchedCopiesTheyCut) {
    // Only the clipped part counts, which ends at 180, 140 here.
    Blit stretched = clippedBlit(5, {100, 100, 80, 60}, {100, 100, 80, 40});
    stretched.scaled = true;
    // The second stretched copy is reached only once the first has grown the area.
    Blit further = blit(6, {170, 130, 60, 60});
    further.scaled = true;
    const FramePlan plan = planOf({backdrop, stretched, further, left});
    // The first area ends at 110, 110 and cuts the first stretched copy, so it grows to 180, 140.
    // That now reaches the second copy at 170, 130, and the area grows again to 230, 190, which
    // makes 140 by 100. The other area touches only unscaled copies and stays as it is.
    std::vector<SDL_Rect> areas{{90, 90, 20, 20}, {10, 10, 5, 5}};
    includeStretchedWhole(areas, plan);
    EXPECT_EQ(text(areas), "[90 90 140 100][10 10 5 5]");
}

}  // namespace
}  // namespace qs
