#pragma once
// The premium pass offers button of the widget column; its model is made by the view and
// names the normal pass offers' in-app products.

#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIWidget.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class RewardPremiumBattlepassConfig;
}

namespace Client {

class UIButton;

class UIWidgetBattlePassOffer final : public UIWidget {
public:
    // An offer's config key and its reward.
    using Offer = std::pair<std::string, const Model::Configs::RewardPremiumBattlepassConfig*>;

    UIWidgetBattlePassOffer();
    ~UIWidgetBattlePassOffer() override;

    // The keys of the offers whose reward has the normal pass type, by the reward's extra
    // levels (stable), joined by "/".
    static std::string InappText(const std::vector<Offer>& offers, const std::optional<std::string>& normalTypeId);
    // The same over the shop's premium pass offers now.
    static std::string CurrentInappText();

    void Open() override;
    void OnTap();
    std::string WidgetTypeName() const override;

    static const Platform::SerializedMembers<UIWidgetBattlePassOffer>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;
    void TearDown() override;

private:
    Platform::NodeHandle content_;
    std::weak_ptr<UIButton> button_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIWidgetBattlePassOffer, "Client.UIWidgetBattlePassOffer")
