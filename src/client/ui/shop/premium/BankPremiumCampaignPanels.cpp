/*
 * Connects the bank's premium campaign panel to the campaign window. The page view stores a
 * placement and a redirect flag, and gives its panel a callback into itself; a press of the go
 * button runs that callback, which reports the click and opens the popup with the stored values.
 * The badge source is created with the page view, started on activation and torn down with the
 * view. Registration has to run before the resource system can know either view type.
 */
#include "client/ui/shop/premium/BankPremiumCampaignPanels.h"

#include <mutex>

#include "client/core/AnalyticsManager.h"
#include "client/features/reminders/OfferReminderSources.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/premium/UIWindowPremiumCampaign.h"
#include "config/economy/OfferPremiumCampaignConfig.h"
#include "config/economy/PlacementOfferPremiumCampaignConfig.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {

UIPanelPremiumCampaignView::UIPanelPremiumCampaignView() = default;
UIPanelPremiumCampaignView::~UIPanelPremiumCampaignView() = default;

// The handler reads onClick_ at the press, so an action set later, or replaced, takes effect
// without a new subscription; with no action set a press does nothing.
void UIPanelPremiumCampaignView::Initialize() {
    if (auto button = buttonGo_.lock()) {
        button->OnClick.Subscribe([this] {
            if (onClick_) onClick_();
        });
    }
}

const Platform::SerializedMembers<UIPanelPremiumCampaignView>& UIPanelPremiumCampaignView::Serialized() {
    using T = UIPanelPremiumCampaignView;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonGo_>("_buttonGo")};
    return members;
}

// Creating the source here means Activate and TearDown can use it without a null check.
UIPageBankPremiumCampaignView::UIPageBankPremiumCampaignView()
    : source_(std::make_shared<PremiumCampaignReminderSource>()) {}
UIPageBankPremiumCampaignView::~UIPageBankPremiumCampaignView() = default;

void UIPageBankPremiumCampaignView::Activate() {
    // Runs even when the reminder widget is gone, so that TearDown has a started source to stop.
    source_->Init();
    if (auto reminder = reminder_.lock()) reminder->SetContent(source_);
}

void UIPageBankPremiumCampaignView::TearDown() { source_->Tear(); }

void UIPageBankPremiumCampaignView::SetContent(const Model::Configs::PlacementOfferPremiumCampaignConfig* placement,
                                               bool allowRedirect) {
    // Held as a plain pointer, so the config must outlive this view or be replaced by another
    // call. The click reads both fields when it happens and sees the latest values.
    placement_ = placement;
    allowRedirect_ = allowRedirect;
    if (auto panel = panel_.lock()) panel->SetActionOnClick([this] { OnClick(); });
}

void UIPageBankPremiumCampaignView::OnClick() {
    // Without a placement or offer the event still goes out, with an empty inapp_id, and the popup
    // gets the null placement, which it shows as a benefit of 0.
    const auto* offer = placement_ != nullptr ? placement_->OfferIdRef() : nullptr;
    const auto& analytics = AnalyticsManager::Instance();
    analytics->TrackEvent("inapp_open", AnalyticsPayload{{"name", std::string("premium_campaign")},
                                                         {"screen", analytics->GetCurrentScreenForAnalytics()},
                                                         {"inapp_id", offer != nullptr ? offer->Key() : std::string()}});
    // A popup, so the bank stays open beneath it.
    UIManager::Instance()->ActivatePopup<UIWindowPremiumCampaign>(
        std::make_shared<UISetupWindowPremiumCampaign>(placement_, allowRedirect_));
}

const Platform::SerializedMembers<UIPageBankPremiumCampaignView>& UIPageBankPremiumCampaignView::Serialized() {
    using T = UIPageBankPremiumCampaignView;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::panel_>("_panel"), M::Member<&T::reminder_>("_reminder")};
    return members;
}

void RegisterBankPremiumCampaignPanelTypes() {
    static std::once_flag once;
    // The once flag makes repeated calls harmless, such as a direct one besides that from
    // RegisterPremiumCampaignTypes.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<UIPanelPremiumCampaignView>();
        Platform::ResourceTypes::Register<UIPageBankPremiumCampaignView>();
    });
}

}  // namespace Client
