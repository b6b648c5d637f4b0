#pragma once

namespace qs {

class AssetCatalogue;

// Synthesises every sound of the recipe tables (on up to `threads` threads,
// well under a second in all) and registers each in the catalogue under its
// asset name. Run once at start-up.
void registerSounds(AssetCatalogue& catalogue, unsigned threads = 4);

}  // namespace qs
