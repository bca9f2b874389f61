#include "client/ui/shop/UICardBought.h"

#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "config/economy/CardChestConfig.h"

namespace Client {

UICardBought::UICardBought() = default;
UICardBought::~UICardBought() = default;

const Platform::SerializedMembers<UICardBought>& UICardBought::Serialized() {
    static const Platform::SerializedMembers<UICardBought> members{};
    return members;
}

void UICardBought::SetContent(const Model::Configs::CardChestConfig* cardChestConfig,
                              const Model::Configs::TroopsConfig* troopsConfig, float luckyModifier,
                              int32_t luckyPoints) {
    starsCount_ = cardChestConfig != nullptr ? cardChestConfig->Stars() : 0;
    troopsConfig_ = troopsConfig;
    const auto bonus = static_cast<int32_t>(luckyModifier);
    luckyBonus_ = bonus > 1 ? bonus : 0;
    luckyPoints_ = luckyPoints;
    isCompleted_ = false;
}

void UICardBought::Complete() {
    if (isCompleted_) {
        return;
    }
    isCompleted_ = true;
    EventCardBuyPopupClosed event;
    ServiceBus::Instance().Publish(event);
}

}  // namespace Client
