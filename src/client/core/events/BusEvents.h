#pragma once
// The general client events: the lobby shell, the army screens, the camera, the chest scenes and the profile.

#include <cstdint>
#include <string>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "client/core/events/CameraTarget.h"
#include "client/core/events/LobbyIdentifiers.h"
#include "records/army/SquadData.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/modes/BattleMode.h"

namespace Model::Configs {
class BattlepassTypeConfig;
class CurrencyConfig;
}  // namespace Model::Configs

namespace Meta::Managers {
enum class GoCriteriaType : int32_t;
}  // namespace Meta::Managers

namespace Battle {
class Unit;
}  // namespace Battle

namespace Client {

// At the start (true) and end (false) of a squad drag on the army screen.
class EventArmyDrag final : public Ember::ClassEvent {
public:
    EventArmyDrag(bool isBeginDrag, ::Meta::Army::SquadData squad, ::Client::DragSource dragSource)
        : isBeginDrag_(isBeginDrag), squad_(std::move(squad)), dragSource_(dragSource) {}
    ~EventArmyDrag() override;

    bool IsBeginDrag() const { return isBeginDrag_; }
    const ::Meta::Army::SquadData& Squad() const { return squad_; }
    ::Client::DragSource DragSource() const { return dragSource_; }

private:
    bool isBeginDrag_;
    ::Meta::Army::SquadData squad_;
    ::Client::DragSource dragSource_;
};

// The battle auto-test runner has set up the armies.
class EventAutoTestStart final : public Ember::ClassEvent {
public:
    EventAutoTestStart() = default;
    ~EventAutoTestStart() override;
};

// The avatar key the profile holds after a change.
class EventAvatarChanged final : public Ember::ClassEvent {
public:
    explicit EventAvatarChanged(std::string avatarId)
        : avatarId_(std::move(avatarId)) {}
    ~EventAvatarChanged() override;

    const std::string& AvatarId() const { return avatarId_; }

private:
    std::string avatarId_;
};

// The battle pass page was filled for this pass type.
class EventBattlePassPageOpened final : public Ember::ClassEvent {
public:
    explicit EventBattlePassPageOpened(const ::Model::Configs::BattlepassTypeConfig* battlepassType)
        : battlepassType_(battlepassType) {}
    ~EventBattlePassPageOpened() override;

    const ::Model::Configs::BattlepassTypeConfig* BattlepassType() const { return battlepassType_; }

private:
    const ::Model::Configs::BattlepassTypeConfig* battlepassType_;
};

// The pass offer placements changed.
class EventBattlePassPlacementsChanged final : public Ember::ClassEvent {
public:
    EventBattlePassPlacementsChanged() = default;
    ~EventBattlePassPlacementsChanged() override;
};

// The player followed a hint of the defeat popup.
class EventBattleResultDefeatOptionSelected final : public Ember::ClassEvent {
public:
    explicit EventBattleResultDefeatOptionSelected(::Meta::Managers::GoCriteriaType criteriaType)
        : criteriaType_(criteriaType) {}
    ~EventBattleResultDefeatOptionSelected() override;

    ::Meta::Managers::GoCriteriaType CriteriaType() const { return criteriaType_; }

private:
    ::Meta::Managers::GoCriteriaType criteriaType_;
};

// The battle service is about to apply the battle camera.
class EventBattleServiceBeforeApplyCamera final : public Ember::ClassEvent {
public:
    explicit EventBattleServiceBeforeApplyCamera(::Meta::Modes::BattleMode currentBattleMode)
        : currentBattleMode_(currentBattleMode) {}
    ~EventBattleServiceBeforeApplyCamera() override;

    ::Meta::Modes::BattleMode CurrentBattleMode() const { return currentBattleMode_; }

private:
    ::Meta::Modes::BattleMode currentBattleMode_;
};

// The inventory eye button, with the new visibility.
class EventButtonInventoryEyeClicked final : public Ember::ClassEvent {
public:
    explicit EventButtonInventoryEyeClicked(bool isVisible)
        : isVisible_(isVisible) {}
    ~EventButtonInventoryEyeClicked() override;

    bool IsVisible() const { return isVisible_; }

private:
    bool isVisible_;
};

// A camera move started (true) or ended (false).
class EventCameraLerp final : public Ember::ClassEvent {
public:
    EventCameraLerp(bool isInProgress, ::Client::CameraTarget target)
        : isInProgress_(isInProgress), target_(target) {}
    ~EventCameraLerp() override;

    bool IsInProgress() const { return isInProgress_; }
    ::Client::CameraTarget Target() const { return target_; }

private:
    bool isInProgress_;
    ::Client::CameraTarget target_;
};

// The bought-card presentation completed.
class EventCardBuyPopupClosed final : public Ember::ClassEvent {
public:
    EventCardBuyPopupClosed() = default;
    ~EventCardBuyPopupClosed() override;
};

// A delayed currency reward was recorded.
class EventCurrencyChangedDelayed final : public Ember::ClassEvent {
public:
    EventCurrencyChangedDelayed(const ::Model::Configs::CurrencyConfig* currency, int32_t changeCount, ::Meta::Economy::CurrencyChangeInfo currencyChangeInfo)
        : currency_(currency), changeCount_(changeCount), currencyChangeInfo_(std::move(currencyChangeInfo)) {}
    ~EventCurrencyChangedDelayed() override;

    const ::Model::Configs::CurrencyConfig* Currency() const { return currency_; }
    int32_t ChangeCount() const { return changeCount_; }
    const ::Meta::Economy::CurrencyChangeInfo& CurrencyChangeInfo() const { return currencyChangeInfo_; }

private:
    const ::Model::Configs::CurrencyConfig* currency_;
    int32_t changeCount_;
    ::Meta::Economy::CurrencyChangeInfo currencyChangeInfo_;
};

// A card presentation of bought or fused cards ended.
class EventGachaManagerFinished final : public Ember::ClassEvent {
public:
    EventGachaManagerFinished() = default;
    ~EventGachaManagerFinished() override;
};

// The chest-opening scene is about to start.
class EventGachaPrepare final : public Ember::ClassEvent {
public:
    EventGachaPrepare() = default;
    ~EventGachaPrepare() override;
};

// The chest-opening scene was shown or hidden.
class EventGachaVisibility final : public Ember::ClassEvent {
public:
    explicit EventGachaVisibility(bool isVisible)
        : isVisible_(isVisible) {}
    ~EventGachaVisibility() override;

    bool IsVisible() const { return isVisible_; }

private:
    bool isVisible_;
};

// The player's clan may have changed (joined, left, kicked): the clan id is to be asked again.
class EventClanMyClanChanged final : public Ember::ClassEvent {
public:
    EventClanMyClanChanged() = default;
    ~EventClanMyClanChanged() override;
};

// The lobby root is up: published once, a second after it starts.
class EventGameLoaded final : public Ember::ClassEvent {
public:
    EventGameLoaded() = default;
    ~EventGameLoaded() override;
};

// The hero points manager has its hero instance; owned by the battle.
class EventHeroChanged final : public Ember::ClassEvent {
public:
    explicit EventHeroChanged(::Battle::Unit* unit)
        : unit_(unit) {}
    ~EventHeroChanged() override;

    ::Battle::Unit* Unit() const { return unit_; }

private:
    ::Battle::Unit* unit_;
};

// The inventory panel was shown (true) or hidden (false).
class EventInventoryVisibility final : public Ember::ClassEvent {
public:
    explicit EventInventoryVisibility(bool isVisible)
        : isVisible_(isVisible) {}
    ~EventInventoryVisibility() override;

    bool IsVisible() const { return isVisible_; }

private:
    bool isVisible_;
};

// The nickname just applied, trimmed.
class EventNicknameChanged final : public Ember::ClassEvent {
public:
    explicit EventNicknameChanged(std::string nickname)
        : nickname_(std::move(nickname)) {}
    ~EventNicknameChanged() override;

    const std::string& Nickname() const { return nickname_; }

private:
    std::string nickname_;
};

// The lobby page controller switched pages.
class EventPageSwitched final : public Ember::ClassEvent {
public:
    explicit EventPageSwitched(::Client::PageIdentifier pageIdentifier)
        : pageIdentifier_(pageIdentifier) {}
    ~EventPageSwitched() override;

    ::Client::PageIdentifier PageIdentifier() const { return pageIdentifier_; }

private:
    ::Client::PageIdentifier pageIdentifier_;
};

// The idle income store is full.
class EventPassiveRewardIsFull final : public Ember::ClassEvent {
public:
    EventPassiveRewardIsFull() = default;
    ~EventPassiveRewardIsFull() override;
};

// The offer placements changed.
class EventPlacementsChanged final : public Ember::ClassEvent {
public:
    EventPlacementsChanged() = default;
    ~EventPlacementsChanged() override;
};

// The arena revenge status changed: the revenge popup looks again.
class EventPvpVengeanceChanged final : public Ember::ClassEvent {
public:
    EventPvpVengeanceChanged() = default;
    ~EventPvpVengeanceChanged() override;
};

// A season number other than the last one seen arrived (also on the very first run).
class EventPvpSeasonExpired final : public Ember::ClassEvent {
public:
    EventPvpSeasonExpired(std::string seasonKey, int32_t seasonNumber)
        : SeasonKey(std::move(seasonKey)), SeasonNumber(seasonNumber) {}
    ~EventPvpSeasonExpired() override;

    std::string SeasonKey;
    int32_t SeasonNumber;
};

// Kept for the protocol; nothing publishes or receives it.
class EventPvpRewardClaimed final : public Ember::ClassEvent {
public:
    explicit EventPvpRewardClaimed(int32_t round) : Round(round) {}
    ~EventPvpRewardClaimed() override;

    int32_t Round;
};

// The arena rating after a battle.
class EventPlayerRatingChanged final : public Ember::ClassEvent {
public:
    explicit EventPlayerRatingChanged(int32_t currentPlayerRating)
        : currentPlayerRating_(currentPlayerRating) {}
    ~EventPlayerRatingChanged() override;

    int32_t CurrentPlayerRating() const { return currentPlayerRating_; }

private:
    int32_t currentPlayerRating_;
};

// The quests page was shown.
class EventQuestsPageOpened final : public Ember::ClassEvent {
public:
    EventQuestsPageOpened() = default;
    ~EventQuestsPageOpened() override;
};

// The player returned from the battle settings.
class EventReturnedFromBattleSettings final : public Ember::ClassEvent {
public:
    EventReturnedFromBattleSettings() = default;
    ~EventReturnedFromBattleSettings() override;
};

// The screen controller switched screens.
class EventScreenSwitched final : public Ember::ClassEvent {
public:
    explicit EventScreenSwitched(::Client::ScreenIdentifier screenIdentifier)
        : screenIdentifier_(screenIdentifier) {}
    ~EventScreenSwitched() override;

    ::Client::ScreenIdentifier ScreenIdentifier() const { return screenIdentifier_; }

private:
    ::Client::ScreenIdentifier screenIdentifier_;
};

// Declared for the protocol; nothing publishes it.
class EventArmyForCampaignLevelCreated final : public Ember::ClassEvent {
public:
    EventArmyForCampaignLevelCreated() = default;
    ~EventArmyForCampaignLevelCreated() override;
};

// Declared for the protocol; screens follow the localisation manager instead.
class EventLanguageChanged final : public Ember::ClassEvent {
public:
    EventLanguageChanged() = default;
    ~EventLanguageChanged() override;
};

// Declared for the protocol; nothing publishes it.
class EventUserExperienceChanged final : public Ember::ClassEvent {
public:
    explicit EventUserExperienceChanged(int32_t amount)
        : amount_(amount) {}
    ~EventUserExperienceChanged() override;

    int32_t Amount() const { return amount_; }

private:
    int32_t amount_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventArmyDrag, "Client.EventArmyDrag")
EMBER_TYPE_NAME(Client::EventAutoTestStart, "Client.EventAutoTestStart")
EMBER_TYPE_NAME(Client::EventAvatarChanged, "Client.EventAvatarChanged")
EMBER_TYPE_NAME(Client::EventClanMyClanChanged, "Client.EventClanMyClanChanged")
EMBER_TYPE_NAME(Client::EventBattlePassPageOpened, "Client.EventBattlePassPageOpened")
EMBER_TYPE_NAME(Client::EventBattlePassPlacementsChanged, "Client.EventBattlePassPlacementsChanged")
EMBER_TYPE_NAME(Client::EventBattleResultDefeatOptionSelected, "Client.EventBattleResultDefeatOptionSelected")
EMBER_TYPE_NAME(Client::EventBattleServiceBeforeApplyCamera, "Client.EventBattleServiceBeforeApplyCamera")
EMBER_TYPE_NAME(Client::EventButtonInventoryEyeClicked, "Client.EventButtonInventoryEyeClicked")
EMBER_TYPE_NAME(Client::EventCameraLerp, "Client.EventCameraLerp")
EMBER_TYPE_NAME(Client::EventCardBuyPopupClosed, "Client.EventCardBuyPopupClosed")
EMBER_TYPE_NAME(Client::EventCurrencyChangedDelayed, "Client.EventCurrencyChangedDelayed")
EMBER_TYPE_NAME(Client::EventGachaManagerFinished, "Client.EventGachaManagerFinished")
EMBER_TYPE_NAME(Client::EventGachaPrepare, "Client.EventGachaPrepare")
EMBER_TYPE_NAME(Client::EventGachaVisibility, "Client.EventGachaVisibility")
EMBER_TYPE_NAME(Client::EventGameLoaded, "Client.EventGameLoaded")
EMBER_TYPE_NAME(Client::EventHeroChanged, "Client.EventHeroChanged")
EMBER_TYPE_NAME(Client::EventInventoryVisibility, "Client.EventInventoryVisibility")
EMBER_TYPE_NAME(Client::EventNicknameChanged, "Client.EventNicknameChanged")
EMBER_TYPE_NAME(Client::EventPageSwitched, "Client.EventPageSwitched")
EMBER_TYPE_NAME(Client::EventPassiveRewardIsFull, "Client.EventPassiveRewardIsFull")
EMBER_TYPE_NAME(Client::EventPlacementsChanged, "Client.EventPlacementsChanged")
EMBER_TYPE_NAME(Client::EventPvpVengeanceChanged, "Client.EventPvpVengeanceChanged")
EMBER_TYPE_NAME(Client::EventPvpSeasonExpired, "Client.EventPvpSeasonExpired")
EMBER_TYPE_NAME(Client::EventPvpRewardClaimed, "Client.EventPvpRewardClaimed")
EMBER_TYPE_NAME(Client::EventPlayerRatingChanged, "Client.EventPlayerRatingChanged")
EMBER_TYPE_NAME(Client::EventQuestsPageOpened, "Client.EventQuestsPageOpened")
EMBER_TYPE_NAME(Client::EventReturnedFromBattleSettings, "Client.EventReturnedFromBattleSettings")
EMBER_TYPE_NAME(Client::EventScreenSwitched, "Client.EventScreenSwitched")
EMBER_TYPE_NAME(Client::EventArmyForCampaignLevelCreated, "Client.EventArmyForCampaignLevelCreated")
EMBER_TYPE_NAME(Client::EventLanguageChanged, "Client.EventLanguageChanged")
EMBER_TYPE_NAME(Client::EventUserExperienceChanged, "Client.EventUserExperienceChanged")
