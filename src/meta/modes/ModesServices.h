#pragma once
// The game modes' services as the rule commands call them.

#include "meta/modes/BrambleSiegeService.h"
#include "meta/modes/LibraryService.h"
#include "services/IServiceLocator.h"

