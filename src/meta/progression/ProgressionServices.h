#pragma once
// The progression feature's services as the rule commands call them. Those not built yet fail
// loudly in every member; the built ones live in their own headers, included here.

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

namespace Meta::Managers {

}  // namespace Meta::Managers

