/*
 * Runs the two-tab window: it creates a page when first needed, shows it and hides the other, and
 * writes the season's caption and art from the current battle pass link. Opening goes through the
 * typed SetContent, which sets caption, art and page and then moves the tab bar; a tab click
 * enters at SetPage directly. An activation event renews caption and art without touching the
 * pages. Update polls the remaining season time and closes the window once it is used up. Services
 * are looked up on every use, and most paths simply do nothing when one is absent.
 */
#include "client/ui/shop/battle_pass/UIWindowBattlePassAndQuests.h"

#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FindService.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/arena/BattlePassClients.h"
#include "client/persistence/assets/ResourcesManager.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UISliderButtons.h"
#include "client/ui/shop/battle_pass/UIBattlePassPageContent.h"
#include "client/ui/shop/battle_pass/UIBattlePassQuestPageContent.h"
#include "client/ui/shop/currency/UICurrencyViewBattlePassExperience.h"
#include "client/util/Localization.h"
#include "client/util/format/TimeUtils.h"
#include "config/LocalizationConfig.h"
#include "config/economy/BattlepassLinkConfig.h"
#include "config/economy/BattlepassStyleConfig.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/BattlePassEvents.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client {
namespace {

// Looks the service up anew on each call instead of caching it, so no member holds on to a service
// between calls. The result can be empty and has to be tested before it is dereferenced.
template <class T>
std::shared_ptr<T> Service() {
    return FindService<T>(ServiceLocator::Instance());
}

// Makes the template's copy under the root and returns its component of type T.
template <class T>
std::shared_ptr<T> CreateFrom(const std::shared_ptr<const Platform::NodeTemplate>& original, Platform::SceneNode* root) {
    // An unset template gives an empty pointer and creates no node, which is why callers test the
    // page or popup again after creating it.
    if (!original) return nullptr;
    auto& node = Platform::Engine::Current()->Instantiate(*original, root);
    return node.GetComponent<T>();
}

// Collects the live children first and destroys them in a second pass, so that the list being
// walked cannot change underneath the loop. With three children of which one is already destroyed,
// two pointers are collected and Destroy runs twice.
void DestroyChildren(Platform::SceneNode* root) {
    if (root == nullptr) return;
    std::vector<Platform::SceneNode*> children;
    for (const auto& child : root->Children()) {
        if (!child->IsDestroyed()) children.push_back(child.get());
    }
    for (auto* child : children) Platform::Engine::Current()->Destroy(*child);
}

}  // namespace

// Asks the base class for Update calls, which the check for the season's end depends on.
UIWindowBattlePassAndQuests::UIWindowBattlePassAndQuests() : UIWindowBase(Platform::ComponentUpdates::Update) {}
// The bus was given this object's address, so the subscription has to end before the object does.
// Inside a destructor the virtual call resolves to this class's own Unsubscribe.
UIWindowBattlePassAndQuests::~UIWindowBattlePassAndQuests() {
    if (subscribed_) Unsubscribe();
}

void UIWindowBattlePassAndQuests::Initialize() {
    UIWindowBase::Initialize();
    // The tab index is cast straight to Page, and SetContent casts the other way, so the order of
    // the tabs has to match the enum's values. A click names no level and passes -1.
    if (auto tabs = tabBar_.lock()) tabs->OnSliderButtonClicked.Subscribe([this](int32_t index) {
        SetPage(static_cast<Page>(index), -1);
    });
    if (auto button = buttonInfo_.lock()) button->OnClick.Subscribe([this] { ShowInfoPopup(); });
}

bool UIWindowBattlePassAndQuests::SetContent(UISetupWindowBattlePassAndQuests& setup) {
    SetCaption();
    SetBackgroundArt();
    SetPage(setup.Page, setup.Level);
    if (auto tabs = tabBar_.lock()) {
        const auto index = static_cast<int32_t>(setup.Page);
        // The first opening puts the bar on its tab at once; later ones slide it there. The flag
        // is never reset here, so this holds for the lifetime of the window object.
        if (tabBarPlaced_) {
            tabs->SetIndexAnimated(index);
        } else {
            tabs->SetIndex(index);
            tabBarPlaced_ = true;
        }
    }
    return true;
}

void UIWindowBattlePassAndQuests::SetContent(const std::shared_ptr<AbstractUISetup>& setup) {
    // The cast yields null both for an empty setup and for one of another type; the window then
    // keeps what it shows.
    if (auto* typed = dynamic_cast<UISetupWindowBattlePassAndQuests*>(setup.get())) SetContent(*typed);
}

void UIWindowBattlePassAndQuests::SetCaption() {
    const auto manager = Service<Meta::Managers::BattlePassManager>();
    // Without a manager both labels keep their old text. With a manager but no link or title, the
    // season name is emptied instead, so the name of an earlier season does not linger.
    if (manager == nullptr) return;
    if (auto label = captionSeasonNumber_.lock()) {
        // If the localized caption is "Season" and the current id is 7, the label reads "Season
        // 7".
        label->SetText(Ember::Format("{0} {1}", Localization::Get(SeasonCaptionKey), manager->CurrentId()));
    }
    const auto* link = manager->CurrentBattlepassLink();
    if (auto label = captionSeasonName_.lock()) {
        const auto* title = link != nullptr ? link->Title_LocalizedRef() : nullptr;
        label->SetText(title != nullptr ? title->Value() : std::string());
    }
}

void UIWindowBattlePassAndQuests::SetBackgroundArt() {
    const auto manager = Service<Meta::Managers::BattlePassManager>();
    const auto* link = manager != nullptr ? manager->CurrentBattlepassLink() : nullptr;
    const auto* style = link != nullptr ? link->StyleIdRef() : nullptr;
    // Leaving before anything is destroyed keeps the present art when the manager, the link or its
    // style is missing.
    if (style == nullptr) return;
    auto art = ResourcesController::ResourcesManager::Instance().LoadTemplate<Platform::NodeTemplate>(style->BackgroundIdRef());
    // One art at a time: every opening and activation would otherwise add another copy.
    DestroyChildren(backgroundArtRoot_.Get());
    if (art) Platform::Engine::Current()->Instantiate(*art, backgroundArtRoot_.Get());
}

void UIWindowBattlePassAndQuests::RefreshVisuals() {
    SetCaption();
    SetBackgroundArt();
}

// Only the rewards page uses targetLevel; for quests it has no effect. Each case hides the other
// page only if it exists, so switching never creates a page just to hide it.
void UIWindowBattlePassAndQuests::SetPage(Page page, int32_t targetLevel) {
    switch (page) {
        case Page::Quests:
            if (!questsPage_) questsPage_ = CreateFrom<UIBattlePassQuestPageContent>(questsPageTemplate_, pageRoot_.Get());
            if (rewardsPage_) rewardsPage_->SetVisibility(false);
            if (questsPage_) questsPage_->SetVisibility(true);
            break;
        case Page::Rewards: {
            if (!rewardsPage_) rewardsPage_ = CreateFrom<UIBattlePassPageContent>(rewardsPageTemplate_, pageRoot_.Get());
            if (questsPage_) questsPage_->SetVisibility(false);
            // Has to be read before currentPage_ is overwritten at the end. Going from quests to
            // rewards gives false; choosing rewards again while it is showing gives true, and the
            // page is told so.
            const bool isAlreadyOpen = currentPage_ == Page::Rewards;
            if (rewardsPage_) {
                rewardsPage_->SetVisibility(true);
                rewardsPage_->SetContent(Service<Meta::Managers::BattlePassManager>().get(), targetLevel, isAlreadyOpen);
            }
            break;
        }
        default:
            // Page::None ends up here too. The throw comes before the assignment below, so
            // currentPage_ keeps its former value.
            throw Ember::ArgumentOutOfRangeException("page");
    }
    currentPage_ = page;
}

void UIWindowBattlePassAndQuests::ShowInfoPopup() {
    if (!infoPopup_) {
        infoPopup_ = CreateFrom<UISimplePopup>(infoPopupTemplate_, infoPopupRoot_.Get());
        // Done only on creation: it puts the new popup at the origin of its root, whatever
        // position the template had.
        if (infoPopup_ && infoPopup_->Node() != nullptr) {
            infoPopup_->Node()->GetTransform().SetLocalPosition(Platform::Vector3{0.0f, 0.0f, 0.0f});
        }
    }
    if (!infoPopup_) return;
    // The text is fetched at each showing, not just on creation, so the reused popup follows the
    // localization in force at that moment.
    infoPopup_->SetContent(Localization::Get(PopupMessageKey));
    infoPopup_->SetVisibility(true);
}

void UIWindowBattlePassAndQuests::ClearEffects() {
    // Only the rewards page takes part in effects; before its first use there is nothing to clear
    // or play.
    if (rewardsPage_) rewardsPage_->ClearEffects();
}

void UIWindowBattlePassAndQuests::PlayEffects() {
    if (rewardsPage_) rewardsPage_->PlayEffects();
}

// The key is ignored: every request is answered with the experience bar's target, or with null
// once the bar is gone.
std::shared_ptr<Platform::RectTransform> UIWindowBattlePassAndQuests::GetTarget(const std::string&) {
    auto bar = experienceBar_.lock();
    return bar ? bar->DelayedItemTarget() : nullptr;
}

void UIWindowBattlePassAndQuests::OnPieceCompleted(const std::optional<std::string>&) {}

void UIWindowBattlePassAndQuests::Update() {
    // Limits the service lookups and the time check to the frames the helper picks out. If either
    // service is missing the window stays open; otherwise a remaining time of 1 keeps it open,
    // while 0 or a negative value closes it.
    if (!FrameCountHelper::IsFrame30()) return;
    const auto client = Service<Arena::BattlePassServiceClient>();
    const auto clock = Service<CloudTimeManager>();
    if (client == nullptr || clock == nullptr) return;
    if (client->GetRemainingTime(clock->Timestamp()).count() <= 0) Close();
}

void UIWindowBattlePassAndQuests::OnActivated(Meta::BusEvents::BattlePass::EventBattlePassActivated&) {
    SetCaption();
    SetBackgroundArt();
}

void UIWindowBattlePassAndQuests::Subscribe() {
    UIWindowBase::Subscribe();
    // The base class is called every time, but this window's own handler is registered at most
    // once, so repeated calls do not make OnActivated run twice per event.
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Meta::BusEvents::BattlePass::EventBattlePassActivated>(
        this, &UIWindowBattlePassAndQuests::OnActivated);
}

void UIWindowBattlePassAndQuests::Unsubscribe() {
    UIWindowBase::Unsubscribe();
    // Mirrors the guard in Subscribe, which makes a second call, such as the one from the
    // destructor, harmless for the bus registration.
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Meta::BusEvents::BattlePass::EventBattlePassActivated>(
        this, &UIWindowBattlePassAndQuests::OnActivated);
}

const Platform::SerializedMembers<UIWindowBattlePassAndQuests>& UIWindowBattlePassAndQuests::Serialized() {
    using T = UIWindowBattlePassAndQuests;
    using M = Platform::SerializedMembers<T>;
    // Built once, on the first call, and shared by all windows of this class. It pairs each field
    // with the name used for it in serialized data, so a field can be renamed freely while its
    // string has to stay. The close button is inherited from the base class. The created pages,
    // the popup, the current page and the two flags are left out because they are runtime state.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::captionSeasonNumber_>("_captionSeasonNumber"),
                           M::Member<&T::captionSeasonName_>("_captionSeasonName"),
                           M::Member<&T::backgroundArtRoot_>("_backgroundArtRoot"),
                           M::Member<&T::experienceBar_>("_experienceBar"),
                           M::Member<&T::pageRoot_>("_pageRoot"),
                           M::Member<&T::rewardsPageTemplate_>("_rewardsPageTemplate"),
                           M::Member<&T::questsPageTemplate_>("_questsPageTemplate"),
                           M::Member<&T::buttonInfo_>("_buttonInfo"),
                           M::Member<&T::tabBar_>("_tabBar"),
                           M::Member<&T::infoPopupTemplate_>("_infoPopupTemplate"),
                           M::Member<&T::infoPopupRoot_>("_infoPopupRoot")};
    return members;
}

}  // namespace Client
