// Compiles: the counterpart of the two that must not.
#include "runtime/message.h"

qs::Message right() { return qs::tr("WON %d AT %s", 10, "ONDAVIRA"); }
