#pragma once
// The purchase of a formation slot: its price and number, paid through the formation client.
// The price button refuses the click while the wallet cannot pay and runs its own redirect.

#include <memory>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class PlayerFormationConfig;
}
namespace Platform {
class Label;
}

namespace Client {

class UIButton;
class UIButtonCurrencyPrice;

struct UISetupPopupFormationsBuy : AbstractUISetup {
    explicit UISetupPopupFormationsBuy(const Model::Configs::PlayerFormationConfig* formationConfigToBuy = nullptr);
    ~UISetupPopupFormationsBuy() override;
    std::string_view TypeName() const override { return "UISetupPopupFormationsBuy"; }

    const Model::Configs::PlayerFormationConfig* FormationConfigToBuy;
};

class UIPopupFormationsBuy : public UIPopupBase<UISetupPopupFormationsBuy> {
public:
    static constexpr const char* AnalyticsSource = "formation_buy";

    UIPopupFormationsBuy();
    ~UIPopupFormationsBuy() override;

    // Closes on success; a refusal is shown as a hint and the popup stays.
    void BuyClick();

    static const Platform::SerializedMembers<UIPopupFormationsBuy>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupFormationsBuy& setup) override;

private:
    std::weak_ptr<Platform::Label> captionConfirmation_;
    std::weak_ptr<UIButton> buttonCancel_;
    std::weak_ptr<UIButtonCurrencyPrice> buttonCurrencyPrice_;
    const Model::Configs::PlayerFormationConfig* config_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UISetupPopupFormationsBuy, "Client.UISetupPopupFormationsBuy")
EMBER_TYPE_NAME(Client::UIPopupFormationsBuy, "Client.UIPopupFormationsBuy")
