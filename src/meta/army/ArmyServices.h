#pragma once
// The army feature's services as the rule commands call them, each in its own header.

#include <cstdint>
#include <string>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/HeroSkinManager.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/LocationSkinService.h"
#include "meta/army/SquadsManager.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class CampaignLocationSkinConfig;
class HeroConfig;
class HeroSkinConfig;
class TroopsConfig;
}  // namespace Model::Configs
