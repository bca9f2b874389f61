/*
 * Shows one lobby placement as a widget and gives the widget back once the placement is no longer
 * available. SetContent stores the placement and the release callback, picks the graphics, fills
 * the countdown, badge and discount, and ends by creating the widget model. After that a tap goes
 * to analytics and then to the placement's own click action, while Update polls availability and
 * calls the callback. TearDown removes the model but only hides a template icon, so a later
 * SetContent with the same template can use it again. The placement is held as a raw pointer and
 * must outlive its use here.
 */
#include "client/ui/screens/UIWidgetOfferOfPlacement.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceLocator.h"
#include "client/features/widgets/Widget.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIReminder.h"
#include "client/util/format/TimeUtils.h"
#include "config/economy/IPlacementOffer.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {

namespace {

void SetNodeActive(Platform::SceneNode* node, bool active) {
    if (node != nullptr) Platform::Engine::Current()->SetActive(*node, active);
}

}  // namespace

Platform::SceneNode& WidgetIconInstance::Show(const std::shared_ptr<const Platform::NodeTemplate>& iconTemplate,
                                              Platform::SceneNode* root) {
    const auto engine = Platform::Engine::Current();
    if (iconTemplate == template_) {
        // A matching template is not enough: when the handle no longer yields a node, the code
        // falls through and instantiates a new one.
        if (auto* kept = instance_.Get()) {
            engine->SetActive(*kept, true);
            return *kept;
        }
    }
    // A pooled widget goes through many placements: the earlier icon goes with its template.
    if (auto* previous = instance_.Get()) engine->Destroy(*previous);
    // Holding the template also keeps its address from being reused, so the pointer comparison
    // above cannot take a new template for the old one.
    template_ = iconTemplate;
    auto& made = engine->Instantiate(*iconTemplate, root);
    instance_ = made.Handle();
    return made;
}

// Only deactivates the node; the template and the handle stay, which is what lets Show bring the
// same instance back.
void WidgetIconInstance::Hide() {
    if (auto* instance = instance_.Get()) Platform::Engine::Current()->SetActive(*instance, false);
}

UIWidgetOfferOfPlacement::UIWidgetOfferOfPlacement() : UIWidget(Platform::ComponentUpdates::Update) {}
UIWidgetOfferOfPlacement::~UIWidgetOfferOfPlacement() = default;

std::string UIWidgetOfferOfPlacement::WidgetTypeName() const { return DeclaredName<UIWidgetOfferOfPlacement>(); }

const Platform::SerializedMembers<UIWidgetOfferOfPlacement>& UIWidgetOfferOfPlacement::Serialized() {
    using T = UIWidgetOfferOfPlacement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::button_>("_button"),
                           M::Member<&T::portrait_>("_portrait"),
                           M::Member<&T::root_>("_root"),
                           M::Member<&T::uiCloudTimerBackground_>("_uiCloudTimerBackground"),
                           M::Member<&T::uiCloudTimer_>("_uiCloudTimer"),
                           M::Member<&T::uiReminderLike_>("_uiReminderLike"),
                           M::Member<&T::objectDiscount_>("_objectDiscount"),
                           M::Member<&T::captionDiscount_>("_captionDiscount")};
    return members;
}

void UIWidgetOfferOfPlacement::Initialize() {
    // The button is a weak reference: a widget without one simply gets no tap handler.
    if (auto button = button_.lock()) button->OnClick.Subscribe([this] { OnTap(); });
}

// Until SetContent has run there is no placement: the name and type are then nullopt, while the
// in-app id and the sort value are empty strings.
std::optional<std::string> UIWidgetOfferOfPlacement::GetAnalyticsName() const {
    return placement_ != nullptr ? std::optional<std::string>(placement_->AnalyticsKey()) : std::nullopt;
}
std::optional<std::string> UIWidgetOfferOfPlacement::GetAnalyticsType() const {
    return placement_ != nullptr ? std::optional<std::string>(placement_->AnalyticsType()) : std::nullopt;
}
std::string UIWidgetOfferOfPlacement::GetAnalyticsInappId() const {
    return placement_ != nullptr ? placement_->AnalyticsInappId() : std::string();
}
std::string UIWidgetOfferOfPlacement::GetSortValue() const {
    return placement_ != nullptr ? placement_->Key() : std::string();
}

// The placement must not be null, since LoadIcon reads it at once. LoadIcon may throw, and as it
// runs first, no widget model is created for a placement without graphics.
void UIWidgetOfferOfPlacement::SetContent(const Model::Configs::IPlacementLobby* placement,
                                          ReleaseAction releaseAction) {
    placement_ = placement;
    releaseAction_ = std::move(releaseAction);
    LoadIcon();

    auto& locator = ServiceLocator::Instance();
    const int64_t end = placement_->GetRemainingTime(locator);
    // Zero or less means no countdown: the background is hidden and the timer's content is left
    // untouched.
    SetNodeActive(uiCloudTimerBackground_.Get(), end > 0);
    if (end > 0) {
        if (auto timer = uiCloudTimer_.lock()) timer->SetContent("", end);
    }
    if (auto badge = uiReminderLike_.lock()) badge->SetContent(placement_);

    // The discount is an optional interface of the placement. The node is switched both ways,
    // because a pooled widget may still show the discount of its previous placement. An amount of
    // 30 reads "30%".
    const auto* discount = dynamic_cast<const Model::Configs::IPlacementDiscount*>(placement_);
    SetNodeActive(objectDiscount_.Get(), discount != nullptr);
    if (discount != nullptr) {
        if (auto caption = captionDiscount_.lock()) caption->SetText(Ember::Format("{0}%", discount->DiscountAmount()));
    }
    // Comes last, so the analytics and sort getters already answer for the new placement when the
    // model is made.
    SetupWidget();
}

void UIWidgetOfferOfPlacement::LoadIcon() {
    auto& locator = ServiceLocator::Instance();
    // The sprite is tried first; a missing service or a failed load is no error yet and falls
    // through to the template.
    if (const auto* icon = placement_->GetLobbyIcon()) {
        auto sprites = locator.GetInstance<BundlesSpriteService>();
        if (auto sprite = sprites ? sprites->LoadSprite(icon) : nullptr) {
            if (auto portrait = portrait_.lock()) {
                portrait->SetSprite(sprite);
                SetNodeActive(portrait->Node(), true);
            }
            // The root may still hold the icon of an earlier placement; hiding it keeps the two
            // kinds of picture from showing together.
            SetNodeActive(root_.Get(), false);
            return;
        }
    }
    if (const auto* lobbyTemplate = placement_->GetLobbyTemplate()) {
        auto templates = locator.GetInstance<BundlesTemplateService>();
        if (auto loaded = templates ? templates->LoadSceneNode(lobbyTemplate) : nullptr) {
            if (auto portrait = portrait_.lock()) SetNodeActive(portrait->Node(), false);
            SetNodeActive(root_.Get(), true);
            icon_.Show(loaded, root_.Get());
            return;
        }
    }
    throw Ember::ArgumentException("No lobby graphics found for " + placement_->Key());
}

void UIWidgetOfferOfPlacement::SetupWidget() {
    auto widgets = ServiceLocator::Instance().GetInstance<WidgetsService>();
    // Without the service the widget still shows its content, only without a model.
    if (!widgets) return;
    SetWidget(&widgets->AddMadeWidget<WidgetOfferOfPlacement>(*this));
}

void UIWidgetOfferOfPlacement::RemoveWidget() {
    // The model pointer is cleared even when the service is gone, so a second call does nothing.
    if (GetWidget() == nullptr) return;
    if (auto widgets = ServiceLocator::Instance().GetInstance<WidgetsService>()) widgets->RemoveWidget(GetWidget());
    SetWidget(nullptr);
}

void UIWidgetOfferOfPlacement::OnTap() {
    if (placement_ == nullptr) return;
    const auto& analytics = AnalyticsManager::Instance();
    // Tracked before Open, so the current screen is read before the click action can change it.
    // Open itself sends no event.
    analytics->TrackEvent("inapp_open", {{"name", placement_->AnalyticsKey()},
                                         {"screen", analytics->GetCurrentScreenForAnalytics()},
                                         {"inapp_id", placement_->AnalyticsInappId()}});
    Open();
}

void UIWidgetOfferOfPlacement::Open() {
    if (placement_ != nullptr) placement_->ClickAction(ServiceLocator::Instance());
}

void UIWidgetOfferOfPlacement::Update() {
    if (placement_ == nullptr || !FrameCountHelper::IsFrame30()) return;
    const auto* cooldown = dynamic_cast<const Model::Configs::IPlacementLobbyCooldown*>(placement_);
    const auto* offer = dynamic_cast<const Model::Configs::IPlacementOffer*>(placement_);
    // Only a placement with both interfaces can be released from here; others are left alone.
    if (cooldown == nullptr || offer == nullptr) return;
    auto clock = ServiceLocator::Instance().GetInstance<CloudTimeManager>();
    if (!clock) return;
    if (!offer->IsAvailableForWidget(ServiceLocator::Instance(), clock->Timestamp()) && releaseAction_) {
        // Kept as the last step, because the callback may tear this widget down.
        releaseAction_(*this);
    }
}

void UIWidgetOfferOfPlacement::TearDown() {
    RemoveWidget();
    icon_.Hide();
}

}  // namespace Client
