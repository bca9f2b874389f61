#pragma once
// The editor's assets for authoring campaign formations: a squad placed by its offset from
// the formation's centre, one formation's units and heroes, the store of every formation,
// and the marker of a group of formation objects in a scene. Nothing in the game reads them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/SettingsAssets.h"
#include "platform/Component.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

struct CampaignSquadInfoEditor {
    Platform::Vector3 OffsetFromCenter;
    std::string UnitKey;
    int32_t Level = 0;

    CampaignSquadInfoEditor() = default;
    CampaignSquadInfoEditor(Platform::Vector3 offset, std::string unitKey, int32_t level);

    // "OffsetFromCenter: (x, y, z), UnitKey: key, Level: level".
    std::string ToString() const;
    static const Platform::SerializedMembers<CampaignSquadInfoEditor>& Serialized();
};

class CampaignFormationConfig final : public BaseSettingsAsset {
public:
    ~CampaignFormationConfig() override;

    std::vector<CampaignSquadInfoEditor> Units;
    std::vector<CampaignSquadInfoEditor> Heroes;
    static const Platform::SerializedMembers<CampaignFormationConfig>& Serialized();
};

class FormationStorage final : public FixedPathSettingsAssetSingleton<FormationStorage> {
public:
    ~FormationStorage() override;

    const std::vector<std::shared_ptr<const CampaignFormationConfig>>& FormationConfigs() const { return formationConfigs_; }
    // Collects every formation asset of the project, which only the editor can.
    void Refresh();

    std::vector<std::shared_ptr<const CampaignFormationConfig>> formationConfigs_;
    static const Platform::SerializedMembers<FormationStorage>& Serialized();
};

class EditorFormationGroup final : public Platform::Component {
public:
    ~EditorFormationGroup() override;
    static const Platform::SerializedMembers<EditorFormationGroup>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CampaignSquadInfoEditor, "Client.CampaignSquadInfoEditor")
EMBER_TYPE_NAME(Client::CampaignFormationConfig, "Client.CampaignFormationConfig")
EMBER_TYPE_NAME(Client::FormationStorage, "Client.FormationStorage")
EMBER_TYPE_NAME(Client::EditorFormationGroup, "Client.EditorFormationGroup")
