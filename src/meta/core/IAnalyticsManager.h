#pragma once
// Moved below the config rows, which file payload fields and publish events too.
#include "services/IAnalyticsManager.h"
