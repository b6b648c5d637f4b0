#pragma once

namespace qs {

class AssetCatalogue;
class PageRegistry;

// Registers the page of every routing step (the slot games, the lobby, the
// cards bonus and the gamble page) and the artwork those pages make by name.
void registerPages(PageRegistry& registry, AssetCatalogue& catalogue);

}  // namespace qs
