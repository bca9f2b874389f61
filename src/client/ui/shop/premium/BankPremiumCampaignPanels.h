#pragma once
// The bank's premium campaign panel: a page view that opens the campaign window above the
// bank, over a passive panel whose go button runs the click it is given.

#include <functional>
#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class PlacementOfferPremiumCampaignConfig;
}

namespace Client {

class PremiumCampaignReminderSource;
class UIButton;
class UIReminder;

class UIPanelPremiumCampaignView final : public UIBase {
public:
    UIPanelPremiumCampaignView();
    ~UIPanelPremiumCampaignView() override;
    void SetActionOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }
    static const Platform::SerializedMembers<UIPanelPremiumCampaignView>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<UIButton> buttonGo_;
    std::function<void()> onClick_;
};

class UIPageBankPremiumCampaignView final : public UIBase {
public:
    UIPageBankPremiumCampaignView();
    ~UIPageBankPremiumCampaignView() override;
    // A placement of none still sets the click; the bank then hides the panel.
    void SetContent(const Model::Configs::PlacementOfferPremiumCampaignConfig* placement, bool allowRedirect);
    void OnClick();
    const std::shared_ptr<PremiumCampaignReminderSource>& ReminderSource() const { return source_; }
    static const Platform::SerializedMembers<UIPageBankPremiumCampaignView>& Serialized();

protected:
    void Activate() override;
    void TearDown() override;

private:
    std::weak_ptr<UIPanelPremiumCampaignView> panel_;
    std::weak_ptr<UIReminder> reminder_;
    // The view's own badge source, listening only while the view is shown.
    std::shared_ptr<PremiumCampaignReminderSource> source_;
    const Model::Configs::PlacementOfferPremiumCampaignConfig* placement_ = nullptr;
    bool allowRedirect_ = false;
};

void RegisterBankPremiumCampaignPanelTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UIPanelPremiumCampaignView, "Client.UIPanelPremiumCampaignView")
EMBER_TYPE_NAME(Client::UIPageBankPremiumCampaignView, "Client.UIPageBankPremiumCampaignView")
