#pragma once
// Which template shows which effect on a unit, and the pivot an effect uses instead of its
// own key.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/battle/views/EffectViews.h"
#include "client/config/settings/SettingsAssets.h"
#include "platform/Resource.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class EffectViewStorage final : public FixedPathSettingsAssetSingleton<EffectViewStorage> {
public:
    using Templates = EffectsSerializableDictionary<std::string, std::shared_ptr<const Platform::NodeTemplate>>;
    using PivotOverrides = EffectsSerializableDictionary<std::string, std::string>;

    static constexpr int32_t PrewarmCount = 10;

    ~EffectViewStorage() override;
    // Prewarms a pool of ten per template.
    void Init() override;

    const Templates& EffectViewTemplates() const { return effectViewTemplates_; }
    const PivotOverrides& EffectPivotsOverride() const { return effectPivotsOverride_; }
    std::shared_ptr<const Platform::NodeTemplate> FindTemplate(const std::string& key) const;
    const std::string* FindPivotOverride(const std::string& key) const;

    Templates effectViewTemplates_;
    PivotOverrides effectPivotsOverride_;

    static const Platform::SerializedMembers<EffectViewStorage>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EffectViewStorage, "Client.EffectViewStorage")
