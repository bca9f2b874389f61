/*
 * Checks a pass type text against the two types the alias row names and hands it back unchanged,
 * so a caller can check and use it in one expression.
 */
#include "config/economy/OfferPassPayouts.h"

#include "base/Exceptions.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/BattlepassTypeConfig.h"
#include "config/economy/OfferPayouts.h"

namespace Model::Configs::Detail {

std::string RequireBattlePassType(IOffer::Locator& serviceLocator, const std::string& type) {
    const AliasConfig& alias = OfferAlias(serviceLocator);
    if (type == alias.BattlepassNormalTypeId() || type == alias.BattlepassArenaTypeId()) return type;
    throw Ember::ArgumentException("Invalid battle pass type: " + type);
}

}  // namespace Model::Configs::Detail
