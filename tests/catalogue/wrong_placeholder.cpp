// Must not compile: %d takes a whole number, not a text.
#include "runtime/message.h"

qs::Message wrong() { return qs::tr("WON %d", "ten"); }
