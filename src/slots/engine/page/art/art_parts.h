#pragma once

// The slot pages' art builders are the shared ones.
#include "art/art_parts.h"
