/*
 * Makes the settings classes known to the resource store and hands the localization code its
 * settings getter, all inside one function that does its work once per process. Later, the
 * singleton templates load an asset through the engine and cast it to the requested type, which
 * relies on that type having been registered here. One type also gets an attribute in the
 * reflection registry, which the bundled singleton reads to find its asset. The function therefore
 * has to run before the first settings asset is read.
 */
#include "client/config/settings/SettingsAssetTypes.h"

#include <memory>
#include <mutex>

#include "client/config/settings/AudioSettings.h"
#include "client/config/settings/BattleConfigManagerClient.h"
#include "client/config/settings/CameraHeroInfoSettings.h"
#include "client/config/settings/CameraSettings.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/config/settings/ConfigManagerOverrider.h"
#include "client/config/settings/FormationAssets.h"
#include "client/config/settings/GachaInfo.h"
#include "client/config/settings/PlayerAbilitySettings.h"
#include "client/config/settings/SpecialAttackEffectSettings.h"
#include "client/config/settings/StyleAssets.h"
#include "client/config/settings/TroopsAcquireSourceContents.h"
#include "client/config/settings/UIAssets.h"
#include "client/config/settings/UIStyleSettings.h"
#include "client/config/settings/UnitPresentationSettings.h"
#include "client/util/Localization.h"
#include "client/util/TypeRegistry.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

void RegisterSettingsAssetTypes() {
    static std::once_flag once;
    // Concurrent callers wait here until the running registration ends, so none returns with half
    // the list in place. If the lambda throws, the flag stays unset and the next call starts again
    // from the first line.
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        // Passes the address of Get rather than its result, so the choice of when to read the
        // settings lies with Localization.
        Localization::SetAutonomousSource(&AutonomousLocalizationSettings::Get);
        // A new settings asset type needs its own line in this list, and its header included
        // above.
        ResourceTypes::Register<UIConstants>();
        ResourceTypes::Register<BattlePassStyles>();
        ResourceTypes::Register<ShakingEffectSettings>();
        ResourceTypes::Register<UIBannerStyleSwitcherContents>();
        ResourceTypes::Register<UIButtonStyleSwitcherContents>();
        ResourceTypes::Register<UIBattleReportStyles>();
        ResourceTypes::Register<UIFactionContents>();
        ResourceTypes::Register<UIInventoryContentsSounds>();
        ResourceTypes::Register<AudioClipsGroup>();
        ResourceTypes::Register<AudioClipSettings>();
        ResourceTypes::Register<UISquadFoundContents>();
        ResourceTypes::Register<UIRewardContents>();
        ResourceTypes::Register<BattleResultHintContents>();
        ResourceTypes::Register<TroopsAcquireSourceContents>();
        ResourceTypes::Register<MaterialsForSquadInfos>();
        ResourceTypes::Register<ClanChatEmojis>();
        ResourceTypes::Register<ClanFlagStyles>();
        ResourceTypes::Register<PvpSettings>();
        ResourceTypes::Register<FactionHeaders>();
        ResourceTypes::Register<HintsCollection>();
        ResourceTypes::Register<Products>();
        ResourceTypes::Register<ShadowsForSquads>();
        ResourceTypes::Register<DevResizedImages>();
        ResourceTypes::Register<AutonomousLocalizationSettings>();
        ResourceTypes::Register<RarityInfo>();
        ResourceTypes::Register<AudioHeroesShowcase>();
        ResourceTypes::Register<HeroShowcaseAudioPlayer>();
        ResourceTypes::Register<TroopSquadCellPatternStorage>();
        ResourceTypes::Register<HeroSFXStorage>();
        ResourceTypes::Register<ShowcaseObject>();
        ResourceTypes::Register<VFXProjectileConfig>();
        ResourceTypes::Register<PlayerAbilityFlagSettings>();
        ResourceTypes::Register<PlayerAbilityUseHeroSettings>();
        ResourceTypes::Register<PlayerAbilityAutoUse>();
        ResourceTypes::Register<EffectAbilityType>();
        ResourceTypes::Register<CameraSettingsKey>();
        ResourceTypes::Register<FixedCameraSettingsProvider>();
        ResourceTypes::Register<CampaignCameraSettingsProvider>();
        ResourceTypes::Register<ConfigArmyFieldTutorial>();
        ResourceTypes::Register<CameraSettingsItem>();
        ResourceTypes::Register<CameraSettings>();
        ResourceTypes::Register<ConfigManagerOverrider>();
        ResourceTypes::Register<BattleConfigManagerClient>();
        ResourceTypes::Register<CampaignFormationConfig>();
        ResourceTypes::Register<FormationStorage>();
        ResourceTypes::Register<EditorFormationGroup>();
        ResourceTypes::Register<AssassinTeleportSettings>();
        ResourceTypes::Register<SummonSettings>();
        // For a type loaded through it, BundledSettingsAssetSingleton::Instance finds this
        // attribute by type and throws when it is missing, so the store registration alone is not
        // enough. AssetPath is the name it then asks the asset delivery for.
        Reflection::TypeRegistry::Shared()
            .Register<MaterialsForSquadInfos>("Client")
            .Attribute(std::make_shared<BundledSettingsAssetAttribute>(MaterialsForSquadInfos::BundleKey,
                                                                       MaterialsForSquadInfos::AssetPath));
        ResourceTypes::Register<CameraHeroInfoSettings>();
    });
}

}  // namespace Client
