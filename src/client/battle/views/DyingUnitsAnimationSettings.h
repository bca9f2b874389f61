/*
 * Holds authored values beside lookup sets built from them: the two id vectors are the serialized
 * form, Init copies them into sets, and the exclusion queries read the sets alone.
 */
#pragma once
// How killed units' bodies sink: the sinking time, the depth, and the units left standing.

#include <set>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/SettingsAssets.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class DyingUnitsAnimationSettings final : public FixedPathSettingsAssetSingleton<DyingUnitsAnimationSettings> {
public:
    ~DyingUnitsAnimationSettings() override;
    void Init() override;

    float Duration() const { return duration_; }
    float TargetY() const { return targetY_; }
    const std::set<std::string>& ExcludedTroops() const { return excludedTroopsSet_; }
    const std::set<std::string>& ExcludedHeroes() const { return excludedHeroesSet_; }
    // The id is tested against both sets, so a match in either one excludes the unit; before Init
    // has run both are empty and the answer is false for every id.
    bool IsExcluded(const std::string& unitId) const {
        return excludedTroopsSet_.contains(unitId) || excludedHeroesSet_.contains(unitId);
    }

    float duration_ = 1.0f;
    float targetY_ = -1.25f;
    std::vector<std::string> excludedTroops_;
    std::vector<std::string> excludedHeroes_;

    static const Platform::SerializedMembers<DyingUnitsAnimationSettings>& Serialized();

private:
    std::set<std::string> excludedTroopsSet_;
    std::set<std::string> excludedHeroesSet_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::DyingUnitsAnimationSettings, "Client.DyingUnitsAnimationSettings")
