#pragma once
// For the offer rows' .cpp files: the declaration walks the rows the shared members' references
// yield, so their types must be complete where it is defined.

#include "config/economy/ActionOfferConfig.h"
#include "config/economy/AnalyticsCategoryConfig.h"
#include "config/economy/CounterConfig.h"
#include "config/economy/CriteriaConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/SkuConfig.h"
