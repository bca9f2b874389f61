#pragma once
// The panel the card-bought scene shows over the drawn card; the scene polls it to know when
// the player is done with the card.

#include <cstdint>

#include "base/TypeName.h"
#include "client/features/gacha/GachaSceneGameControllerBuyCard.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class CardChestConfig;
class TroopsConfig;
}  // namespace Model::Configs

namespace Client {

class UICardBought : public Platform::Component, public IGachaManagerUICard {
public:
    UICardBought();
    ~UICardBought() override;

    // A new card: not completed again.
    void SetContent(const Model::Configs::CardChestConfig* cardChestConfig,
                    const Model::Configs::TroopsConfig* troopsConfig, float luckyModifier, int32_t luckyPoints);
    bool IsCompleted() const override { return isCompleted_; }
    // Publishes EventCardBuyPopupClosed on the change to completed only.
    void Complete();

    int32_t StarsCount() const { return starsCount_; }
    const Model::Configs::TroopsConfig* TroopsConfig() const { return troopsConfig_; }
    // The lucky bonus shown: the modifier truncated, only above 1.
    int32_t LuckyBonus() const { return luckyBonus_; }
    int32_t LuckyPointsAdded() const { return luckyPoints_; }

    static const Platform::SerializedMembers<UICardBought>& Serialized();

private:
    int32_t starsCount_ = 0;
    const Model::Configs::TroopsConfig* troopsConfig_ = nullptr;
    int32_t luckyBonus_ = 0;
    int32_t luckyPoints_ = 0;
    bool isCompleted_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UICardBought, "Client.UICardBought")
