/*
 * Gives the formation authoring assets their member tables, a text form for a placed squad and the
 * collection of the project's formations. Each member table is a function-local static, built on
 * the first call and then shared by later callers.
 */
#include "client/config/settings/FormationAssets.h"

#include <initializer_list>
#include <utility>

#include "base/Format.h"
#include "client/util/AssetUtils.h"

namespace Client {

CampaignSquadInfoEditor::CampaignSquadInfoEditor(Platform::Vector3 offset, std::string unitKey, int32_t level)
    : OffsetFromCenter(offset), UnitKey(std::move(unitKey)), Level(level) {}

// An offset of (1, 0, -2.5) with key "archer" and level 3 reads "OffsetFromCenter: (1.00, 0.00,
// -2.50), UnitKey: archer, Level: 3".
std::string CampaignSquadInfoEditor::ToString() const {
    // The engine writes a vector with two decimals.
    const std::string offset =
        Ember::Format("({0:F2}, {1:F2}, {2:F2})", OffsetFromCenter.x, OffsetFromCenter.y, OffsetFromCenter.z);
    return Ember::Format("{0}: {1}, {2}: {3}, {4}: {5}", "OffsetFromCenter", offset, "UnitKey", UnitKey, "Level",
                         Level);
}

const Platform::SerializedMembers<CampaignSquadInfoEditor>& CampaignSquadInfoEditor::Serialized() {
    using M = Platform::SerializedMembers<CampaignSquadInfoEditor>;
    static const M members{
        M::Member<&CampaignSquadInfoEditor::OffsetFromCenter>("OffsetFromCenter"),
        M::Member<&CampaignSquadInfoEditor::UnitKey>("UnitKey"),
        M::Member<&CampaignSquadInfoEditor::Level>("Level"),
    };
    return members;
}

CampaignFormationConfig::~CampaignFormationConfig() = default;

const Platform::SerializedMembers<CampaignFormationConfig>& CampaignFormationConfig::Serialized() {
    using M = Platform::SerializedMembers<CampaignFormationConfig>;
    static const M members{
        M::Member<&CampaignFormationConfig::Units>("Units"),
        M::Member<&CampaignFormationConfig::Heroes>("Heroes"),
    };
    return members;
}

FormationStorage::~FormationStorage() = default;

// The found list replaces the old one whole, so entries added by hand do not survive a call, and a
// reference obtained earlier through FormationConfigs sees the new contents.
void FormationStorage::Refresh() {
    formationConfigs_ = AssetUtils::LoadAllFrom<const CampaignFormationConfig>("Assets");
}

const Platform::SerializedMembers<FormationStorage>& FormationStorage::Serialized() {
    using M = Platform::SerializedMembers<FormationStorage>;
    static const M members{M::Member<&FormationStorage::formationConfigs_>("_formationConfigs")};
    return members;
}

EditorFormationGroup::~EditorFormationGroup() = default;

const Platform::SerializedMembers<EditorFormationGroup>& EditorFormationGroup::Serialized() {
    using M = Platform::SerializedMembers<EditorFormationGroup>;
    // The component stores no fields; the empty list is typed so that the table is plainly built
    // from zero member declarations.
    static const M members{std::initializer_list<Platform::MemberDeclaration>{}};
    return members;
}

}  // namespace Client
