#pragma once
// The two rule sets for the stats between two level rows at a power coefficient, chosen once
// by the game constants: the old and the new balance. Both are stateless.

#include "config/battle/ForcedStatValues.h"
#include "config/battle/IUnitStats.h"
#include "math/F64.h"

namespace Battle {

class IArmyStatValuesInterpolator {
public:
    virtual ~IArmyStatValuesInterpolator() = default;
    // coef is 0 at levelConf1 and 1 at levelConf2, not clamped.
    virtual ::Model::Configs::ForcedStatValues Interpolate(const ::Model::Configs::IUnitStats& levelConf1,
                                                           const ::Model::Configs::IUnitStats& levelConf2,
                                                           FixMath::F64 powNeed, FixMath::F64 coef) const = 0;
};

class ArmyStatValuesInterpolatorOldBalance final : public IArmyStatValuesInterpolator {
public:
    ::Model::Configs::ForcedStatValues Interpolate(const ::Model::Configs::IUnitStats& levelConf1,
                                                   const ::Model::Configs::IUnitStats& levelConf2, FixMath::F64 powNeed,
                                                   FixMath::F64 coef) const override;
};

class ArmyStatValuesInterpolatorNewBalance final : public IArmyStatValuesInterpolator {
public:
    ::Model::Configs::ForcedStatValues Interpolate(const ::Model::Configs::IUnitStats& levelConf1,
                                                   const ::Model::Configs::IUnitStats& levelConf2, FixMath::F64 powNeed,
                                                   FixMath::F64 coef) const override;
};

}  // namespace Battle
