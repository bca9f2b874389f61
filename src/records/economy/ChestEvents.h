#pragma once
// What the chest services publish when a chest is opened or one of its cards is picked.

#include <cstdint>
#include <string>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"
#include "records/economy/LuckyCardMeta.h"

namespace Model::Configs {
class CampaignChestConfig;
class CardChestConfig;
class TroopsConfig;
class ExpeditionFactionConfig;
}  // namespace Model::Configs

namespace Meta::Economy {
class IChestService;
}

namespace Meta::Managers {

class EventCampaignChestOpen final : public Ember::ClassEvent {
public:
    EventCampaignChestOpen(const Model::Configs::CampaignChestConfig* chestConfig, int32_t count)
        : ChestConfig(chestConfig), Count(count) {}

    const Model::Configs::CampaignChestConfig* ChestConfig;
    int32_t Count;
};

// A card chest's troop was granted, with the lucky modifier drawn and the lucky points it gave.
class EventCardChestDrop final : public Ember::ClassEvent {
public:
    EventCardChestDrop(const Model::Configs::CardChestConfig* cardChestConfig,
                       const Model::Configs::TroopsConfig* troopsConfig, float luckyModifier, int32_t luckyPoints)
        : CardChestConfig(cardChestConfig),
          TroopsConfig(troopsConfig),
          LuckyModifier(luckyModifier),
          LuckyPoints(luckyPoints) {}

    const Model::Configs::CardChestConfig* CardChestConfig;
    const Model::Configs::TroopsConfig* TroopsConfig;
    float LuckyModifier;
    int32_t LuckyPoints;
};

// A card chest was opened, after its drop.
class EventLuckyChestOpened final : public Ember::ClassEvent {
public:
    explicit EventLuckyChestOpened(const Model::Configs::CardChestConfig* config) : Config(config) {}

    const Model::Configs::CardChestConfig* Config;
};

class EventLuckyChestPick final : public Ember::ClassEvent {
public:
    explicit EventLuckyChestPick(int32_t option) : Option(option) {}

    int32_t Option;
};

// A lucky chest was opened; the client opens its card pick.
class EventLuckyChestRewardClaimCall final : public Ember::ClassEvent {
public:
    EventLuckyChestRewardClaimCall(Economy::IChestService* chestService, Economy::LuckyCardMeta meta)
        : ChestService(chestService), Meta(std::move(meta)) {}

    Economy::IChestService* ChestService;
    Economy::LuckyCardMeta Meta;
};

class EventExpeditionRewardFactionSelected final : public Ember::ClassEvent {
public:
    EventExpeditionRewardFactionSelected(const Model::Configs::ExpeditionFactionConfig* faction,
                                         std::string rewardId, int32_t rewardValue)
        : Faction(faction), RewardId(std::move(rewardId)), RewardValue(rewardValue) {}

    // Null when the faction is unknown.
    const Model::Configs::ExpeditionFactionConfig* Faction;
    // The picked card's level row key.
    std::string RewardId;
    // What was paid for the card.
    int32_t RewardValue;
};

// A faction chest was claimed; the client opens its card pick.
class EventExpeditionRewardFactionClaimCall final : public Ember::ClassEvent {
public:
    EventExpeditionRewardFactionClaimCall(Economy::IChestService* expeditionChestService,
                                          Economy::LuckyCardMeta luckyCardMeta)
        : ExpeditionChestService(expeditionChestService), LuckyCardMeta(std::move(luckyCardMeta)) {}

    Economy::IChestService* ExpeditionChestService;
    Economy::LuckyCardMeta LuckyCardMeta;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::EventCampaignChestOpen, "Meta.Managers.EventCampaignChestOpen")
EMBER_TYPE_NAME(Meta::Managers::EventCardChestDrop, "Meta.Managers.EventCardChestDrop")
EMBER_TYPE_NAME(Meta::Managers::EventLuckyChestOpened, "Meta.Managers.EventLuckyChestOpened")
EMBER_TYPE_NAME(Meta::Managers::EventLuckyChestPick, "Meta.Managers.EventLuckyChestPick")
EMBER_TYPE_NAME(Meta::Managers::EventLuckyChestRewardClaimCall,
                "Meta.Managers.EventLuckyChestRewardClaimCall")
EMBER_TYPE_NAME(Meta::Managers::EventExpeditionRewardFactionSelected,
                "Meta.Managers.EventExpeditionRewardFactionSelected")
EMBER_TYPE_NAME(Meta::Managers::EventExpeditionRewardFactionClaimCall,
                "Meta.Managers.EventExpeditionRewardFactionClaimCall")
