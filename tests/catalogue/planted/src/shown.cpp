// A planted source for the catalogue test: one text the catalogue lacks,
// one it translates, and one shown without its marker.
#include "runtime/message.h"

qs::Message translated() { return qs::tr("YOU WIN!"); }
qs::Message planted() { return qs::tr("A PLANTED TEXT"); }
const char* unmarked() { return "AN UNMARKED TEXT"; }
