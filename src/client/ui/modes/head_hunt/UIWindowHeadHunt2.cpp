/*
 * Shows the head hunt window with its Normal and Hard cards, their countdowns and the reward
 * track. The window gives each card its mode and then refreshes it; the card asks the missions
 * manager whether that mode is available and shows one of two layouts. A click on battle goes to
 * MissionsManager2Client and then through a callback that closes the window. Cards redraw on the
 * manager's reset event, and the window's Start plays pending reward animations once the layout
 * has settled.
 */
#include "client/ui/modes/head_hunt/UIWindowHeadHunt2.h"

#include <mutex>
#include <utility>

#include "base/Format.h"
#include "client/config/ColorStructureConfigExtensions.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/player/ContentManagerClient.h"
#include "client/persistence/assets/ResourcesManager.h"
#include "client/ui/framework/IMissionsRewardsLine.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UISpellDescriptionInfo.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/ui/modes/head_hunt/MissionsManager2Client.h"
#include "client/util/Localization.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/battle/ColorConfig.h"
#include "config/battle/HeadHunt2LevelSetConfig.h"
#include "config/economy/AliasConfig.h"
#include "meta/modes/MissionsEvents.h"
#include "meta/modes/MissionsManager2.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/resources/ResourceTypes.h"
#include "records/modes/ModesCommands.h"

namespace Client::HeadHunt {
namespace {

using Meta::Modes::MissionsDifficultyMode;

template <class T>
std::shared_ptr<T> Resolve() {
    return ServiceLocator::Instance().GetInstance<T>();
}

// A label that is not bound or is already gone is skipped, so callers need no check of their own.
void SetText(const std::weak_ptr<Platform::Label>& label, const std::string& text) {
    if (auto target = label.lock()) target->SetText(text);
}

// A missing row gives an empty string, which clears the caption instead of leaving the previous
// text.
std::string Translated(const Model::Configs::LocalizationConfig* row) {
    return row != nullptr ? Localization::Get(row->Key()) : std::string();
}

// The result becomes part of a localization key, so its spelling must match the keys: Hard leads
// to "HeadHunt_desc_Hard". Anything but Hard counts as Normal.
const char* ModeName(MissionsDifficultyMode mode) { return mode == MissionsDifficultyMode::Hard ? "Hard" : "Normal"; }

}  // namespace

// ---- difficulty card

UIHeadHuntDifficulty2::UIHeadHuntDifficulty2() : UIBase(Platform::ComponentUpdates::Update) {}
UIHeadHuntDifficulty2::~UIHeadHuntDifficulty2() = default;

void UIHeadHuntDifficulty2::Initialize() {
    // The click handlers hold the card weakly, so a subscription does not prolong its life.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    // Wraps a method as a click handler. A component can still be held by a pointer after the
    // engine has dropped it, so IsAlive is asked as well as the lock; it receives null when the
    // lock fails, and one test covers both cases.
    const auto call = [self](void (UIHeadHuntDifficulty2::*method)()) {
        return [self, method] {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
                (static_cast<UIHeadHuntDifficulty2&>(*alive).*method)();
            }
        };
    };
    if (auto button = buttonBattle_.lock()) button->OnClick.Subscribe(call(&UIHeadHuntDifficulty2::ButtonBattleClicked));
    if (auto button = buttonInfo_.lock()) button->OnClick.Subscribe(call(&UIHeadHuntDifficulty2::ButtonInfoClicked));
    // Either lookup may leave a null pointer: without missions_ the card neither refreshes nor
    // counts down, and without client_ the battle button only runs its callback.
    missions_ = Resolve<Meta::Managers::Missions2::MissionsManager2>();
    client_ = Resolve<MissionsManager2Client>();
}

// The flag keeps repeated calls to one subscription, which a single Unsubscribe removes. Both must
// pass the same object and method for the pair to match.
void UIHeadHuntDifficulty2::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Meta::Managers::Missions2::EventMissionsManagerReset>(
        this, &UIHeadHuntDifficulty2::OnMissionsReset);
}

void UIHeadHuntDifficulty2::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Meta::Managers::Missions2::EventMissionsManagerReset>(
        this, &UIHeadHuntDifficulty2::OnMissionsReset);
}

// A reset can change availability as well as the numbers, so the layout is chosen again instead of
// only updating texts.
void UIHeadHuntDifficulty2::OnMissionsReset(const Meta::Managers::Missions2::EventMissionsManagerReset&) {
    RefreshContent();
}

// Only stores the mode; nothing on screen changes until RefreshContent runs.
void UIHeadHuntDifficulty2::SetContent(MissionsDifficultyMode mode) { mode_ = mode; }

// The temporary shared pointer ends with this statement, so the result does not keep the source
// alive. Callers use it at once and allow for null.
IDelayedRewardEmitSource* UIHeadHuntDifficulty2::DelayedRewardEmitSource() const {
    return delayedRewardEmitSource_.lock().get();
}

void UIHeadHuntDifficulty2::RefreshContent() {
    if (missions_ == nullptr) return;
    // Kept in a field because Update later needs to know which of the two layouts is showing.
    available_ = missions_->IsDifficultyAvailable(mode_);
    if (available_) {
        ShowAvailable();
    } else {
        ShowNotAvailable();
    }
}

// Uses the same cloud clock as RefreshTimerText, so the decision to show a countdown and the time
// it shows agree.
bool UIHeadHuntDifficulty2::IsTimerRunning() const {
    return missions_ != nullptr && missions_->IsTimerAvailable(mode_, Resolve<CloudTimeManager>()->Timestamp());
}

// Relies on RefreshContent having checked missions_.
void UIHeadHuntDifficulty2::ShowAvailable() {
    NodeActivation::SetActive(objectAvailable_, true);
    NodeActivation::SetActive(objectNotAvailable_, false);
    const auto* set = missions_->GetLevelSetConfig(mode_);
    // Without a level set the background and ribbon keep their last look, while the texts below
    // fall back: level 3 would read "3/0" with an empty title, against "3/20" for a set of 20
    // levels.
    if (set != nullptr) {
        if (auto image = imageBackground_.lock(); image && set->BackgroundRef() != nullptr) {
            image->SetSprite(ResourcesController::ResourcesManager::Instance().GetSprite(set->BackgroundRef()));
        }
        const auto* ribbon = set->RibbonTitleRef();
        // A row with an empty key counts as no ribbon, so no blank banner appears.
        const bool hasRibbon = ribbon != nullptr && !ribbon->Key().empty();
        NodeActivation::SetActive(objectRibbon_, hasRibbon);
        if (hasRibbon) {
            SetText(captionRibbon_, Translated(ribbon));
            if (auto image = imageRibbon_.lock()) {
                const auto* color = set->RibbonColorRef();
                image->SetColor(ColorStructureConfigExtensions::ToEngineColor(
                    color != nullptr ? color->ColorCode().get() : nullptr));
            }
        }
    }
    const int32_t level = missions_->GetDifficultyLevel(mode_);
    SetText(captionLevels_, Ember::Format("{0}/{1}", level, set != nullptr ? set->Levels().Count() : 0));
    // Both blocks are hidden first and only switched on by a matching reward; otherwise a level
    // without crystals would still show those of the previous refresh.
    NodeActivation::SetActive(objectRewardSoft_, false);
    NodeActivation::SetActive(objectRewardHard_, false);
    // Reward types other than money and crystals are not drawn. Counts are not added up: two money
    // rewards of 100 and 50 would leave 50 on the label.
    for (const auto& reward : missions_->GetRewardsForDifficulty(mode_, level)) {
        if (reward.MatchRewardType == Meta::Modes::MatchRewardType::Money) {
            SetText(captionRewardSoft_, std::to_string(reward.Count));
            NodeActivation::SetActive(objectRewardSoft_, true);
        } else if (reward.MatchRewardType == Meta::Modes::MatchRewardType::Crystals) {
            SetText(captionRewardHard_, std::to_string(reward.Count));
            NodeActivation::SetActive(objectRewardHard_, true);
        }
    }
    if (auto style = buttonBattleStyle_.lock()) style->SetStyle(UIButtonStyle::Gold);
    // Asked once, so that the visibility and the text rest on the same answer.
    const bool timer = IsTimerRunning();
    NodeActivation::SetActive(objectTimer_, timer);
    if (timer) RefreshTimerText(captionTimer_);
    SetText(captionTitle_, set != nullptr ? Translated(set->TitleRef()) : std::string());
}

// This layout has its own timer and title nodes, so the ones filled by ShowAvailable are left
// untouched; levels and rewards are not updated here.
void UIHeadHuntDifficulty2::ShowNotAvailable() {
    NodeActivation::SetActive(objectAvailable_, false);
    NodeActivation::SetActive(objectNotAvailable_, true);
    const bool timer = IsTimerRunning();
    NodeActivation::SetActive(objectTimerNotAvailable_, timer);
    if (timer) RefreshTimerText(captionTimerNotAvailable_);
    const auto* set = missions_->GetLevelSetConfig(mode_);
    SetText(captionTitleNotAvailable_, set != nullptr ? Translated(set->TitleRef()) : std::string());
}

void UIHeadHuntDifficulty2::RefreshTimerText(const std::weak_ptr<Platform::Label>& label) {
    // The time left is taken as seconds and converted to a TimeSpan for formatting: 90061 seconds
    // is 1 day, 1 hour, 1 minute and 1 second.
    const int64_t left = missions_->GetTimeLeft(mode_, Resolve<CloudTimeManager>()->Timestamp());
    SetText(label, TimeUtils::DaysStr3(std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(left)), true));
}

void UIHeadHuntDifficulty2::Update() {
    // The frame test comes before the timer test, so the clock and the manager are not asked on
    // the frames it rejects. Only the text changes here; the timer node is shown or hidden by
    // RefreshContent.
    if (missions_ == nullptr || !FrameCountHelper::IsFrame30() || !IsTimerRunning()) return;
    RefreshTimerText(available_ ? captionTimer_ : captionTimerNotAvailable_);
}

void UIHeadHuntDifficulty2::ButtonInfoClicked() {
    auto info = descriptionInfo_.lock();
    if (!info) return;
    info->SetContent(Localization::Get(std::string("HeadHunt_desc_") + ModeName(mode_)));
    info->SetVisibility(true);
    // The position is read at the moment of the click, so the triangle points to where the button
    // is now. Without the button the description still appears.
    if (auto button = buttonInfo_.lock(); button && button->Node() != nullptr) {
        info->SetTrianglePosition(button->Node()->GetTransform().Position());
    }
}

// The mission is selected before the callback, because the callback closes the window that this
// card belongs to. It runs even when SelectMission returned without switching the screen.
void UIHeadHuntDifficulty2::ButtonBattleClicked() {
    if (client_ != nullptr) client_->SelectMission(mode_);
    if (clickCallback_) clickCallback_();
}

const Platform::SerializedMembers<UIHeadHuntDifficulty2>& UIHeadHuntDifficulty2::Serialized() {
    using T = UIHeadHuntDifficulty2;
    using M = Platform::SerializedMembers<T>;
    // Built once, on first use. The strings are the names the layout data uses, so they must stay
    // as they are when a C++ member is renamed; the last one differs from the rest in having no
    // leading underscore.
    static const M members{M::Member<&T::objectAvailable_>("_objectAvailable"),
                           M::Member<&T::objectNotAvailable_>("_objectNotAvailable"),
                           M::Member<&T::captionLevels_>("_captionLevels"),
                           M::Member<&T::descriptionInfo_>("_descriptionInfo"),
                           M::Member<&T::imageBackground_>("_imageBackground"),
                           M::Member<&T::captionTitle_>("_captionTitle"),
                           M::Member<&T::captionTitleNotAvailable_>("_captionTitleNotAvailable"),
                           M::Member<&T::objectRibbon_>("_objectRibbon"),
                           M::Member<&T::captionRibbon_>("_captionRibbon"),
                           M::Member<&T::imageRibbon_>("_imageRibbon"),
                           M::Member<&T::objectTimer_>("_objectTimer"),
                           M::Member<&T::captionTimer_>("_captionTimer"),
                           M::Member<&T::objectTimerNotAvailable_>("_objectTimerNotAvailable"),
                           M::Member<&T::captionTimerNotAvailable_>("_captionTimerNotAvailable"),
                           M::Member<&T::buttonBattle_>("_buttonBattle"),
                           M::Member<&T::buttonBattleStyle_>("_buttonBattleStyle"),
                           M::Member<&T::buttonInfo_>("_buttonInfo"),
                           M::Member<&T::objectRewardSoft_>("_objectRewardSoft"),
                           M::Member<&T::captionRewardSoft_>("_captionRewardSoft"),
                           M::Member<&T::objectRewardHard_>("_objectRewardHard"),
                           M::Member<&T::captionRewardHard_>("_captionRewardHard"),
                           M::Member<&T::delayedRewardEmitSource_>("DelayedRewardEmitSource")};
    return members;
}

// ---- window

UISetupWindowHeadHunt2::UISetupWindowHeadHunt2() = default;
UISetupWindowHeadHunt2::~UISetupWindowHeadHunt2() = default;

UIWindowHeadHunt2::UIWindowHeadHunt2() = default;
UIWindowHeadHunt2::~UIWindowHeadHunt2() = default;

void UIWindowHeadHunt2::Initialize() {
    UIWindowBase<UISetupWindowHeadHunt2>::Initialize();
    missions_ = Resolve<Meta::Managers::Missions2::MissionsManager2>();
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
}

bool UIWindowHeadHunt2::SetContent(UISetupWindowHeadHunt2&) {
    // The mode has to be set before the refresh, since it selects every value the card draws.
    if (auto card = normalCard_.lock()) {
        card->SetContent(MissionsDifficultyMode::Normal);
        card->RefreshContent();
    }
    if (auto card = hardCard_.lock()) {
        card->SetContent(MissionsDifficultyMode::Hard);
        card->RefreshContent();
    }
    const auto* alias = Resolve<Model::Configs::IConfigManager>()->Alias();
    // The visit is reported only when the alias row exists and names the head hunt content.
    if (alias != nullptr && alias->ContentHeadhuntIdRef() != nullptr) {
        ContentManagerClient::Visit(*alias->ContentHeadhuntIdRef());
    }
    // The cards keep this callback, so it holds the window weakly; a click that arrives after the
    // window has gone does nothing.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    const auto close = [self] {
        if (auto alive = self.lock(); Platform::IsAlive(alive.get())) static_cast<UIWindowHeadHunt2&>(*alive).Close();
    };
    if (auto card = normalCard_.lock()) card->SetClickCallback(close);
    if (auto card = hardCard_.lock()) card->SetClickCallback(close);
    // The track is reached through its interface. A dynamic_cast of null gives null, so an unbound
    // line and a component of another type are both skipped.
    if (auto* line = dynamic_cast<IMissionsRewardsLine*>(rewardsLine_.lock().get()); line && missions_) {
        // A track the layout cannot draw stays empty; the cards and the visit still count.
        try {
            line->SetMissionsLine(missions_->GetController());
        } catch (const std::exception& e) {
            Platform::Engine::Current()->LogError(Ember::Format("Head hunt reward track: {0}", e.what()));
        }
    }
    // Sent only while the manager does not yet count the current reset period as visited, so not
    // every opening issues a command.
    if (missions_ != nullptr && !missions_->IsVisitedOnResetTimer()) {
        ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                                 Meta::CommandProcessor::Commands::Missions2::Missions2VisitOnResetCommand());
    }
    return true;
}

// Start does not wait for the animation, so the task is dropped on purpose; the coroutine watches
// the window's life through the weak pointer.
void UIWindowHeadHunt2::Start() { static_cast<void>(PlayPendingRewards(weak_from_this())); }

// The weak pointer is passed by value and so lives in the coroutine's own frame. After each wait
// it has to be checked before any member is touched, because the window may have closed in
// between.
Tasks::Task<void> UIWindowHeadHunt2::PlayPendingRewards(std::weak_ptr<Platform::Component> self) {
    co_await Tasks::EndOfFrame();
    if (!Platform::IsAlive(self.lock().get())) co_return;
    // The fly-ins start from nodes on the cards, so the layout is rebuilt and another frame
    // allowed to end before their positions matter.
    if (auto root = layoutRoot_.lock()) Platform::LayoutRebuilder::RebuildNow(*root);
    co_await Tasks::EndOfFrame();
    if (!Platform::IsAlive(self.lock().get()) || missions_ == nullptr) co_return;
    // Without a fly-in service the rewards are simply not animated.
    auto flyIn = ICurrencyFlyIn::Current();
    if (flyIn == nullptr) co_return;
    // Each card is paired with its own placement, so normal rewards leave the normal card and hard
    // ones the hard card. A missing card or emit source skips only its own animation.
    if (auto card = normalCard_.lock(); card && card->DelayedRewardEmitSource() != nullptr) {
        flyIn->TryPlayAnimationEvent(missions_->MissionsNormalPlacement, *card->DelayedRewardEmitSource());
    }
    if (auto card = hardCard_.lock(); card && card->DelayedRewardEmitSource() != nullptr) {
        flyIn->TryPlayAnimationEvent(missions_->MissionsHardPlacement, *card->DelayedRewardEmitSource());
    }
}

const Platform::SerializedMembers<UIWindowHeadHunt2>& UIWindowHeadHunt2::Serialized() {
    using T = UIWindowHeadHunt2;
    using M = Platform::SerializedMembers<T>;
    // A member that the layout does not fill remains an empty weak pointer, which is why the code
    // above locks each one before use.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::buttonClose2_>("_buttonClose2"),
                           M::Member<&T::layoutRoot_>("_layoutRoot"),
                           M::Member<&T::normalCard_>("_normalCard"),
                           M::Member<&T::hardCard_>("_hardCard"),
                           M::Member<&T::rewardsLine_>("_rewardsLine")};
    return members;
}

void RegisterHeadHuntTypes() {
    static std::once_flag once;
    // Repeated or concurrent calls register the types once. If a registration throws, call_once
    // leaves the flag unset, and the next call runs the whole list again from the start.
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<UIHeadHuntDifficulty2>();
        ResourceTypes::Register<UIWindowHeadHunt2>();
        ResourceTypes::Register<UIDescriptionInfo>();
        UIManager::RegisterOverlayClass<UIWindowHeadHunt2>();
        UIManager::RegisterSetupClass<UISetupWindowHeadHunt2>();
    });
}

}  // namespace Client::HeadHunt
