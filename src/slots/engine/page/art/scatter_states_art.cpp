/*
 * Assembles symbol clips for games whose scatter has several looks. One function puts the
 * scatter's pictures on a timeline of still and win frames; the other builds the whole symbol clip
 * and places a ready-made scatter in the scatter's frame. Frame scripts start and stop the
 * pictures, so a caller just moves the states clip to a label.
 */
#include "slots/engine/page/art/scatter_states_art.h"

#include "art/art_parts.h"
#include "slots/engine/page/art/symbol_clip_art.h"

namespace qs {

std::shared_ptr<MovieClip> makeScatterStates(const AssetCatalogue& catalogue, const SlotArtLook& look,
                                             const std::vector<std::string>& images, int firstLabel) {
    const int frames = 2 * static_cast<int>(images.size());
    auto states = makeClip("symbol_mc", frames);
    states->mouseEnabled = false;
    MovieClip* raw = states.get();
    for (int index = 0; index < static_cast<int>(images.size()); ++index) {
        // Picture 1 has frames 3 and 4; with firstLabel 0 their labels are "f2" and "f3".
        const int still = 2 * index + 1;
        std::shared_ptr<MovieClip> picture = makeSymbolPicture(catalogue, look, images[index]);
        MovieClip* shown = picture.get();
        states->addTimelineChild(picture, still, still + 1);
        states->addLabel("f" + std::to_string(firstLabel + still - 1), still);
        states->addLabel("f" + std::to_string(firstLabel + still), still + 1);
        // Takes the picture back to rest if a win left it pulsing.
        states->addFrameScript(still, [shown] { shown->gotoAndStop(1); });
        // The states clip holds on the win frame while the picture pulses.
        states->addFrameScript(still + 1, [raw, shown] {
            raw->stop();
            shown->gotoAndPlay("f1");
        });
    }
    return states;
}

std::shared_ptr<MovieClip> makeSymbolClipWithScatter(const AssetCatalogue& catalogue, const SlotArtLook& look,
                                                     std::shared_ptr<MovieClip> scatter) {
    const SlotTables& tables = *look.tables;
    auto clip = makeClip("", tables.symbolCount);
    clip->mouseEnabled = false;
    for (int symbol = 0; symbol < tables.symbolCount; ++symbol) {
        // The clip passed in becomes a child itself, not a copy, so each symbol clip needs its own
        // scatter.
        std::shared_ptr<MovieClip> picture =
            symbol == tables.bonusSlotIndex
                ? scatter
                : makeSymbolPicture(catalogue, look, look.imageFolder + "/symbol_" + std::to_string(symbol));
        clip->addTimelineChild(picture, symbol + 1, symbol + 1);
    }
    return clip;
}

}  // namespace qs
