#pragma once

#include "runtime/asset_catalogue.h"
#include "runtime/movie_clip.h"
#include "slots/engine/page/art/slot_art_look.h"

#include <memory>

namespace qs {

// The pieces of Tombaleth's artwork, one builder each.

// Colours of the tomb: sandstone, lapis, turquoise and gold.
inline constexpr Color tombGold = rgb(0xf3cd5c);
inline constexpr Color tombTurquoise = rgb(0x4fe0d0);
inline constexpr Color tombLapis = rgb(0x1c2f7a);
inline constexpr Color tombSand = rgb(0xc9a46a);

// "TombalethSlot": frame s + 1 shows symbol s; its picture clip rests on
// frame 1 and has the labels "f1" (win animation, played), "f2" (dimmed,
// still), "f3" (marked; still, or glowing when played) and "f4" (the spread
// bonus symbol's win animation, played).
std::shared_ptr<MovieClip> makeTombalethSymbolClip(const AssetCatalogue& catalogue, const SlotArtLook& look);

// bonus_book_mc: frames 1..50 the book appears and opens over the reels with
// bonus_sym_mc on its pages (frame 1 + symbol; played, it cycles through the
// symbols); from frame 51 it carries itself to rest in the corner, where
// book_mc (the small book with symbol_mc, frame 1 + 3 x symbol, and book_txt)
// stays on its last frame.
std::shared_ptr<MovieClip> makeTombalethBookClip(const AssetCatalogue& catalogue);

// background_mc: the frame round the reels in eight parts (left_mc,
// right_mc, top_mc, bottom_mc, sep0_mc..sep3_mc). Frame 1 of each is the
// base look; from "f1" it turns to the free-games look, shown at rest on its
// last frame. top_mc also flares from "f0" (the book opens) and "f2" (the
// symbol is chosen).
std::shared_ptr<MovieClip> makeTombalethFrame();

// "TombalethPayTable": the nine symbols' pays and the book's, with a field
// "slot_S_N_txt" for every paying count; no doubled pays.
std::shared_ptr<MovieClip> makeTombalethPayTable(const AssetCatalogue& catalogue, const SlotArtLook& look);

}  // namespace qs
