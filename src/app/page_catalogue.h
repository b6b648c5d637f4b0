#pragma once

namespace qs {

class PageRegistry;

// Registers the page of every routing step: the six slot games, the lobby,
// the cards bonus and the gamble page.
void registerPages(PageRegistry& registry);

}  // namespace qs
