// Must not compile: a placeholder without its argument.
#include "runtime/message.h"

qs::Message missing() { return qs::tr("WON %d AT %s", 10); }
