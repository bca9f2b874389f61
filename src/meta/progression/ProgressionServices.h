#pragma once
// The progression feature's services as the rule commands call them, in one include; each
// lives in its own header.

#include <cstdint>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/GloryRoadService.h"
#include "meta/progression/RaceService.h"
#include "meta/progression/SchedulerService.h"
#include "meta/progression/TroopsAcquireData.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class ContentConfig;
}

