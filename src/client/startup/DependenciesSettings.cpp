#include "client/startup/DependenciesSettings.h"

#include <functional>
#include <memory>

#include "battle/content/IBattleConfigManagerDataProvider.h"
#include "battle/navigation/ILocationSkinService.h"
#include "client/battle/MetaLocationSkinService.h"
#include "client/battle/camera/CameraRegistration.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/views/AnimationsAtlas.h"
#include "client/battle/locations/LocationManager.h"
#include "client/battle/scene/TextureBakerData.h"
#include "client/config/settings/BattleConfigManagerClient.h"
#include "client/config/settings/CameraSettings.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/features/arena/UIPopupNewLeagueTransition.h"
#include "client/features/consent/OtherPlatformMembers.h"
#include "client/features/notifications/NotificationManager.h"
#include "client/features/notifications/Notificators.h"
#include "client/features/reminders/ModeReminderTypes.h"
#include "client/startup/DevkeysMenuHolder.h"
#include "client/startup/EntryPoint2.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/CoreCanvas.h"
#include "client/startup/managers/ManagerTypes.h"
#include "client/startup/modes/AutoBattleManager.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/army/HeroScreenTypes.h"
#include "client/ui/army/TroopScreenTypes.h"
#include "client/ui/army/UIInventoryPanel.h"
#include "client/ui/army/UIPopupFormations.h"
#include "client/ui/army/UIWindowTempleFuse.h"
#include "client/ui/modes/arena/ArenaBattlePopupTypes.h"
#include "client/ui/modes/arena/UILeaderboardMenu.h"
#include "client/ui/modes/boss/BossScreenTypes.h"
#include "client/ui/modes/expeditions/UIWindowExpeditions.h"
#include "client/ui/modes/head_hunt/UIWindowHeadHunt2.h"
#include "client/ui/modes/library/UIPopupsLibrary.h"
#include "client/ui/modes/library/UIWindowLibrary.h"
#include "client/ui/modes/library/UIWindowLibraryInfinityElement.h"
#include "client/ui/shop/services/CurrencyExtension.h"
#include "client/startup/modes/LibraryBattleService.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIManager.h"
#include "services/economy/IPlayerWalletManager.h"
#include "client/ui/modes/race/UIWindowRace.h"
#include "client/ui/screens/ScreenComponentTypes.h"
#include "client/ui/clans/ClanScreenTypes.h"
#include "client/ui/clans/chat/ClanChatTypes.h"
#include "client/ui/clans/mail/MailScreenTypes.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/roulette/UIWindowRoulette.h"
#include "client/ui/shop/battle_pass/BattlePassWindowTypes.h"
#include "client/ui/shop/battle_pass/UIWindowGloryRoad.h"
#include "client/ui/shop/pass_offers/PassOfferPopups.h"
#include "client/ui/shop/UIPopupLuckyCard.h"
#include "client/ui/shop/UIPopupBoxList.h"
#include "client/ui/shop/UIPopupBuyCards.h"
#include "client/ui/shop/promo/UIPopupPromoCode.h"
#include "client/ui/shop/subscription/SubscriptionWindows.h"
#include "client/ui/shop/passive/UIPopupPassiveReward.h"
#include "client/ui/shop/conversion/UIPopupCurrencyConversionConfirmation.h"
#include "client/ui/shop/premium/UIWindowPremiumCampaign.h"
#include "client/ui/shop/bank/UIWindowBank.h"
#include "client/ui/shop/one_time_offer/UIWindowOneTimeOffer.h"
#include "client/ui/shop/hero_offer/UIWindowHeroOffer.h"
#include "client/ui/shop/hero_offer/UIWindowHeroOfferGift.h"
#include "client/ui/shop/troops_offer/UIOfferTroops.h"
#include "client/battle/runtime/RuntimeTypes.h"
#include "platform/resources/ResourceTypes.h"

namespace Client::Entry {

void RegisterAssetTypes() {
    RegisterSettingsAssetTypes();
    RegisterSharedControlTypes();
    RegisterFrameworkComponentTypes();
    RegisterScreenComponentTypes();
    RegisterModeReminderTypes();
    RegisterCameraTypes();
    RegisterShopAssetTypes();
    Arena::RegisterArenaTypes();
    RegisterBattleViewAssetTypes();
    RegisterEffectTypes();
    RegisterBattleRuntimeTypes();
    RegisterSceneEffectTypes();
    RegisterManagerTypes();
    Consent::RegisterConsentTypes();
    Expeditions::RegisterExpeditionTypes();
    RegisterLibraryTypes();
    RegisterLibraryWindowTypes();
    auto& libraryHooks = LibraryWindowHooks::Current();
    libraryHooks.StartCurrentLevel = [] {
        if (auto battles = ServiceLocator::Instance().GetInstance<Managers::LibraryBattleService>())
            battles->StartCurrentLevel();
    };
    libraryHooks.IsOverLimit = [](const Model::Configs::CurrencyConfig& currency, int32_t amount) {
        auto wallet = ServiceLocator::Instance().GetInstance<Meta::Managers::IPlayerWalletManager>();
        return wallet != nullptr && Shop::CurrencyExtension::IsOverLimit(currency, amount, *wallet);
    };
    libraryHooks.ConfirmConversion = [](const Model::Configs::CurrencyConfig* currency, int32_t amount,
                                        std::function<void()> confirm) {
        UIManager::Instance()->ActivatePopup<UIPopupCurrencyConversionConfirmation>(
            std::make_shared<UISetupPopupCurrencyConversionConfirmation>(currency, amount, std::move(confirm)));
    };
    RegisterTempleFuseTypes();
    RegisterArmySetupTypes();
    Arena::RegisterArenaBattlePopupTypes();
    RegisterFormationTypes();
    RegisterHeroScreenTypes();
    Arena::RegisterArenaBoardAndRewardTypes();
    Race::RegisterRaceTypes();
    Boss::RegisterBossScreenTypes();
    RegisterTroopScreenTypes();
    RegisterClanScreenTypes();
    RegisterMailScreenTypes();
    RegisterClanChatTypes();
    RegisterRouletteTypes();
    HeadHunt::RegisterHeadHuntTypes();
    RegisterBattlePassWindowTypes();
    RegisterGloryRoadWindowTypes();
    RegisterPassOfferTypes();
    RegisterLuckyCardTypes();
    RegisterBoxListTypes();
    RegisterBuyCardsTypes();
    RegisterPromoCodeTypes();
    RegisterSubscriptionTypes();
    RegisterPassiveRewardTypes();
    RegisterCurrencyConversionTypes();
    RegisterPremiumCampaignTypes();
    RegisterBankTypes();
    RegisterOneTimeOfferTypes();
    RegisterHeroOfferTypes();
    RegisterHeroOfferGiftTypes();
    RegisterTroopsOfferTypes();
    // The lobby scene's own components.
    Platform::ResourceTypes::Register<CoreCanvas>();
    Platform::ResourceTypes::Register<Startup::EntryPoint2>();
    Platform::ResourceTypes::Register<NotificationManager>();
    Platform::ResourceTypes::Register<NotificatorDailyQuest>();
    Platform::ResourceTypes::Register<NotificatorRace>();
    Platform::ResourceTypes::Register<DevkeysMenuHolder>();
    Platform::ResourceTypes::Register<Managers::AutoBattleManager>();
}

void RegisterCameraSettings(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    locator.Register<ICameraSettings>(std::function<std::shared_ptr<ICameraSettings>()>(&CameraSettings::Create));
}

void RegisterLocationManager(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    RegisterBattleLocations(locator);
    // Answered from the meta's skin service of the player's state.
    locator.Register<Battle::ILocationSkinService>(std::function<std::shared_ptr<Battle::ILocationSkinService>()>(
        [&locator] {
            return std::make_shared<MetaLocationSkinService>(
                locator.GetInstance<Meta::Managers::LocationSkinService>());
        }));
}

void RegisterBattleConfigManager(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    // Loaded when the first registry reads a document, after the asset types are known.
    locator.Register<Battle::IBattleConfigManagerDataProvider>(
        std::function<std::shared_ptr<Battle::IBattleConfigManagerDataProvider>()>(
            [] { return BattleConfigManagerClient::Instance(); }));
}

}  // namespace Client::Entry
