#pragma once
// The vector, colour and angle types live below core, so that input and the
// other low modules need nothing of core.
#include "platform/math/Math.h"
