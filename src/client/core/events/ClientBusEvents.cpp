// Key functions of the client bus events.
#include "client/core/events/AbilityEvents.h"
#include "client/core/events/AdEvents.h"
#include "client/core/events/AuthEvents.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/LocalNotificationEvents.h"
#include "client/core/events/LocalizationEvents.h"
#include "client/core/events/LocationSkinEvents.h"
#include "client/core/events/PromoCodeEvents.h"
#include "client/core/events/QuestNotificationEvents.h"
#include "client/core/events/TempleFuseEvents.h"
#include "client/core/events/TransactionEvents.h"
#include "client/core/events/VirtualKeyboardEvents.h"
#include "client/core/events/WindowEvents.h"

namespace Client {

// Each destructor is declared in its header without a body and defaulted here. It is the one
// virtual function these classes declare themselves, so under the Itanium C++ ABI it is the key
// function: the vtable and type information are emitted in this object file alone, not in every
// file that includes the header. Without its line, code that constructs the event fails to link.
// This one also destroys the squad held by value.
EventArmyDrag::~EventArmyDrag() = default;
EventAutoTestStart::~EventAutoTestStart() = default;
// Frees the event's own copy of the avatar key, so a reference from AvatarId() is valid only as
// long as the event.
EventAvatarChanged::~EventAvatarChanged() = default;
// The config is held as a raw pointer, so destroying the event leaves the config itself alone.
EventBattlePassPageOpened::~EventBattlePassPageOpened() = default;
EventBattlePassPlacementsChanged::~EventBattlePassPlacementsChanged() = default;
EventBattleResultDefeatOptionSelected::~EventBattleResultDefeatOptionSelected() = default;
EventBattleServiceBeforeApplyCamera::~EventBattleServiceBeforeApplyCamera() = default;
EventButtonInventoryEyeClicked::~EventButtonInventoryEyeClicked() = default;
EventCameraLerp::~EventCameraLerp() = default;
EventCardBuyPopupClosed::~EventCardBuyPopupClosed() = default;
// Destroys the change info held by value; the currency config behind the raw pointer is not
// deleted.
EventCurrencyChangedDelayed::~EventCurrencyChangedDelayed() = default;
EventGachaManagerFinished::~EventGachaManagerFinished() = default;
EventGachaPrepare::~EventGachaPrepare() = default;
EventGachaVisibility::~EventGachaVisibility() = default;
EventGameLoaded::~EventGameLoaded() = default;
EventClanMyClanChanged::~EventClanMyClanChanged() = default;
// The unit is not deleted here, since the event only borrows it from the battle.
EventHeroChanged::~EventHeroChanged() = default;
EventInventoryVisibility::~EventInventoryVisibility() = default;
EventNicknameChanged::~EventNicknameChanged() = default;
EventPageSwitched::~EventPageSwitched() = default;
EventPassiveRewardIsFull::~EventPassiveRewardIsFull() = default;
EventPlacementsChanged::~EventPlacementsChanged() = default;
EventPvpVengeanceChanged::~EventPvpVengeanceChanged() = default;
// SeasonKey is a public string member and goes with the event; a reader that needs it later has to
// copy it.
EventPvpSeasonExpired::~EventPvpSeasonExpired() = default;
EventPvpRewardClaimed::~EventPvpRewardClaimed() = default;
EventPlayerRatingChanged::~EventPlayerRatingChanged() = default;
EventQuestsPageOpened::~EventQuestsPageOpened() = default;
EventReturnedFromBattleSettings::~EventReturnedFromBattleSettings() = default;
EventScreenSwitched::~EventScreenSwitched() = default;
// An event that nothing publishes still needs its definition, or the first code to construct one
// would not link.
EventArmyForCampaignLevelCreated::~EventArmyForCampaignLevelCreated() = default;
EventLanguageChanged::~EventLanguageChanged() = default;
EventUserExperienceChanged::~EventUserExperienceChanged() = default;
// The classes from here down are not declared in BusEvents.h. A destructor can be defined only
// where its class is complete, so the other event headers have to stay included above.
EventWindowRacePageSwitched::~EventWindowRacePageSwitched() = default;
EventVirtualKeyboardClosed::~EventVirtualKeyboardClosed() = default;
EventVirtualKeyboardDone::~EventVirtualKeyboardDone() = default;
EventVirtualKeyboardHeightChanged::~EventVirtualKeyboardHeightChanged() = default;
EventTransactionStarted::~EventTransactionStarted() = default;
EventTransactionEnded::~EventTransactionEnded() = default;
EventTransactionFailed::~EventTransactionFailed() = default;
EventSquadsFused::~EventSquadsFused() = default;
EventCardsFusedPopupClosed::~EventCardsFusedPopupClosed() = default;
EventPromoCodeActivated::~EventPromoCodeActivated() = default;
EventPromoCodeActivationFailed::~EventPromoCodeActivationFailed() = default;
EventPromoCodePopup::~EventPromoCodePopup() = default;
EventLobbySkinUpdated::~EventLobbySkinUpdated() = default;
EventLocalNotificationAvailability::~EventLocalNotificationAvailability() = default;
EventLocalNotificationSet::~EventLocalNotificationSet() = default;
EventLocalNotificationReceived::~EventLocalNotificationReceived() = default;
EventLocalNotificationUserIntent::~EventLocalNotificationUserIntent() = default;
EventTutorialAbilityUsed::~EventTutorialAbilityUsed() = default;
EventHandshakeClientVersionIsInvalid::~EventHandshakeClientVersionIsInvalid() = default;
EventHandshakeServerIsUnavailable::~EventHandshakeServerIsUnavailable() = default;
EventAdsBattleEndClicked::~EventAdsBattleEndClicked() = default;
EventAdsWatchedWithCoinsAfterBattle::~EventAdsWatchedWithCoinsAfterBattle() = default;
EventAdsWatched::~EventAdsWatched() = default;
EventTermLocalizationMissing::~EventTermLocalizationMissing() = default;
EventTermLocalized::~EventTermLocalized() = default;
EventNotificationCall::~EventNotificationCall() = default;
EventNotificationCallSpeedup::~EventNotificationCallSpeedup() = default;
// A new event that declares its destructor without a body gets one line in this list. The order of
// the lines is free, but a second definition in another source file is a duplicate symbol.
EventNotificationCallCompleted::~EventNotificationCallCompleted() = default;

}  // namespace Client
