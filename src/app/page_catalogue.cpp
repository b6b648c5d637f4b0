#include "app/page_catalogue.h"

#include "client/page_registry.h"

namespace qs {

void registerPages(PageRegistry& registry) {
    static_cast<void>(registry);
}

}  // namespace qs
