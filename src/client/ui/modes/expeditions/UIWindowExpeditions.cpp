/*
 * Runs the expedition map window: it fills pools of faction and expedition elements from the
 * current global level and the service's expedition list, and places each at its configured map
 * slot. Taps on elements run commands, open popups or show hints, and the results are read back
 * from ExpeditionService. Service bus events lead either to a full rebuild or to an update of the
 * one element whose end time changed. An expedition element derives its whole look from a single
 * completion time compared with server time. Initialize must run before content is set, since it
 * resolves the services and builds the pools that the refresh methods read.
 */
#include "client/ui/modes/expeditions/UIWindowExpeditions.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/config/ColorStructureConfigExtensions.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/player/ContentManagerClient.h"
#include "client/features/tutorial/TutorialUIManager.h"
#include "client/persistence/assets/ResourcesManager.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/modes/expeditions/ExpeditionViewHelpers.h"
#include "client/ui/modes/expeditions/UIPopupExpeditionFaction.h"
#include "client/ui/modes/expeditions/UIPopupExpeditionGlobalProgress.h"
#include "client/ui/modes/expeditions/UIPopupExpeditionSelect.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/battle/ColorConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ExpeditionConfig.h"
#include "config/economy/ExpeditionFactionConfig.h"
#include "config/economy/ExpeditionGlobalLevelConfig.h"
#include "config/economy/ExpeditionMapSlotConfig.h"
#include "meta/army/HeroesManager.h"
#include "meta/modes/ExpeditionEvents.h"
#include "meta/modes/ExpeditionService.h"
#include "platform/Engine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "records/economy/EconomyCommands.h"
#include "records/modes/ModesCommands.h"

namespace Client::Expeditions {
namespace {

namespace Commands = Meta::CommandProcessor::Commands;

// Clicks and refreshes change expedition state by this route instead of writing to
// ExpeditionService. Callers read the service straight after it, so they rely on the command's
// effect being there when it returns.
template <class T>
void Process(const T& command) {
    ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(), command);
}

// Expedition end times are compared directly with this value, so both must use the same clock and
// unit. It is fetched anew on each call, so two checks in a row may straddle the end time.
int64_t ServerNow() { return Resolve<CloudTimeManager>()->Timestamp(); }

// Slot coordinates become the anchored position, so they are relative to the node's anchors under
// its pool root. Without a slot or a RectTransform the node stays where it is.
void PlaceAt(const Platform::SceneNode* node, const Model::Configs::ExpeditionMapSlotConfig* slot) {
    if (node == nullptr || slot == nullptr) return;
    if (auto rect = Platform::RectTransform::Of(*node)) {
        rect->SetAnchoredPosition({static_cast<float>(slot->CoordX()), static_cast<float>(slot->CoordY())});
    }
}

// The sprite is loaded only while the image still exists, so an unbound or destroyed image costs
// no load.
void SetSprite(const std::weak_ptr<Platform::Image>& image, const Model::Configs::ResourceBundleSpriteConfig* row) {
    if (auto target = image.lock()) target->SetSprite(IBundleSprites::Current()->LoadSprite(row));
}

// Gives null when there is no tutorial manager, so cleanup code can skip the cursor without asking
// for an instance during teardown.
TutorialUIManager* Tutorial() { return TutorialUIManager::HasInstance() ? TutorialUIManager::Instance() : nullptr; }

}  // namespace

// Both element kinds take their tint from here, so an expedition on the map matches the colour of
// its faction. A faction without a colour row passes null on to the conversion.
Platform::Color FactionColor(const Model::Configs::ExpeditionFactionConfig& faction) {
    const auto* color = faction.ColorRef();
    return ColorStructureConfigExtensions::ToEngineColor(color != nullptr ? color->ColorCode().get() : nullptr);
}

// ---- expedition element

UIWindowExpeditionsElementExpedition::UIWindowExpeditionsElementExpedition() = default;
// Unsubscribe returns at once when no token is held, so an element that was not subscribed, or has
// already been unsubscribed, can be destroyed the same way.
UIWindowExpeditionsElementExpedition::~UIWindowExpeditionsElementExpedition() { Unsubscribe(); }

void UIWindowExpeditionsElementExpedition::Initialize() {
    expeditionService_ = Resolve<Meta::Managers::ExpeditionService>();
    heroesManager_ = Resolve<Meta::Managers::HeroesManager>();
    CallWhileAlive(buttonExpedition_, *this, &UIWindowExpeditionsElementExpedition::ButtonExpeditionClicked);
    CallWhileAlive(buttonClaim_, *this, &UIWindowExpeditionsElementExpedition::ButtonClaimClicked);
    // Expiry of the countdown reruns RefreshState, which moves the element from in progress to
    // completed without waiting for a tap or a service event.
    if (auto timer = timer_.lock()) {
        CallWhileAlive(timer->OnTimerExpired, *this, &UIWindowExpeditionsElementExpedition::RefreshState);
    }
}

// Listens for any popup closing, because a popup opened from the map may have changed what this
// element should show. The held token makes a second call a no-op. It needs shared_from_this, so
// the element must already be owned by a shared_ptr.
void UIWindowExpeditionsElementExpedition::Subscribe() {
    if (popupClosedToken_) return;
    std::weak_ptr<Platform::Component> self = shared_from_this();
    const auto manager = UIManager::Instance();
    // Kept weakly so Unsubscribe goes to the same manager that issued the token, and does nothing
    // to it if that manager is already gone.
    popupManager_ = manager;
    popupClosedToken_ = manager->OnPopupDeactivated.Subscribe([self](UIOverlayBase&) {
        // The callback holds only a weak reference, so the subscription does not keep the element
        // alive. The second test covers a component whose memory still exists but which the
        // platform already counts as destroyed.
        if (auto alive = self.lock(); Platform::IsAlive(alive.get())) {
            auto& element = static_cast<UIWindowExpeditionsElementExpedition&>(*alive);
            // A subscribed element may not have content yet, and RefreshIcon reads expedition_
            // without a check of its own.
            if (element.expedition_ == nullptr) return;
            element.RefreshState();
            element.RefreshIcon();
        }
    });
}

void UIWindowExpeditionsElementExpedition::Unsubscribe() {
    if (!popupClosedToken_) return;
    if (auto manager = popupManager_.lock()) manager->OnPopupDeactivated.Unsubscribe(*popupClosedToken_);
    popupClosedToken_.reset();
    popupManager_.reset();
}

// Removes the tutorial cursor only if this element placed it. The flag is cleared first, so a
// repeated call does not destroy a cursor that someone else has set since.
void UIWindowExpeditionsElementExpedition::TearDown() {
    if (pointerPlaced_) {
        pointerPlaced_ = false;
        if (auto* tutorial = Tutorial()) tutorial->DestroyCursor();
    }
}

// An element without content yields an empty string. The static gives the returned reference
// something lasting to point at.
const std::string& UIWindowExpeditionsElementExpedition::ExpeditionKey() const {
    static const std::string none;
    return expedition_ != nullptr ? expedition_->Key() : none;
}

// With an end time of 1000, server time 999 is in progress and 1000 is completed. An end time of 0
// is neither, which is how an expedition that has not been started is told apart.
bool UIWindowExpeditionsElementExpedition::IsInProgress() const { return ServerNow() < completionTime_; }

// The lower bound of 1 keeps an unstarted expedition, whose end time is 0, from counting as
// finished just because server time is past 0.
bool UIWindowExpeditionsElementExpedition::IsCompleted() const {
    return completionTime_ >= 1 && ServerNow() >= completionTime_;
}

// The temporary shared_ptr is gone on return, so the raw pointer does not keep the source alive.
// Use it at once, check it for null, and do not store it.
IDelayedRewardEmitSource* UIWindowExpeditionsElementExpedition::EmitSource() const { return emitSource_.lock().get(); }

// Binds a pooled element to an expedition. Only the config's address is kept, so the config must
// outlive its use here. Both fields have to be set before the refresh calls, which take everything
// they show from them.
void UIWindowExpeditionsElementExpedition::SetContent(const Model::Configs::ExpeditionConfig& expedition,
                                                      int64_t endTime) {
    expedition_ = &expedition;
    completionTime_ = endTime;
    RefreshState();
    if (auto timer = timer_.lock()) timer->SetContent("", endTime);
    RefreshIcon();
    if (auto image = imageColored_.lock(); image && expedition.FactionIdRef() != nullptr) {
        image->SetColor(FactionColor(*expedition.FactionIdRef()));
    }
}

// Updates the time of an element that already shows the right expedition, leaving its config, tint
// and position alone. SetContent must have run before, because RefreshIcon dereferences
// expedition_.
void UIWindowExpeditionsElementExpedition::SetContentDuration(int64_t endTime) {
    completionTime_ = endTime;
    RefreshState();
    if (auto timer = timer_.lock()) timer->SetContent("", endTime);
    RefreshIcon();
}

void UIWindowExpeditionsElementExpedition::RefreshIcon() {
    // The faction icon belongs to unstarted expeditions only. Once an end time is set the hero is
    // shown, and stays shown after completion until a refresh brings an end time below 1.
    const bool showFaction = completionTime_ < 1;
    NodeActivation::SetActive(objectFaction_, showFaction);
    NodeActivation::SetActive(objectHero_, !showFaction);
    if (showFaction) {
        if (const auto* faction = expedition_->FactionIdRef()) SetSprite(imageFactionIcon_, faction->IconRef());
        return;
    }
    const auto* hero = expeditionService_->GetHeroOfExpedition(*expedition_);
    SetSprite(imageHero_, hero != nullptr ? hero->IconRef() : nullptr);
}

// Recomputes the timer, the completed marker and the tutorial pointer from the current server
// time. It can be called repeatedly and does nothing before content is set.
void UIWindowExpeditionsElementExpedition::RefreshState() {
    if (expedition_ == nullptr) return;
    const bool inProgress = IsInProgress();
    const bool completed = IsCompleted();
    if (auto timer = timer_.lock()) timer->SetVisibility(inProgress);
    NodeActivation::SetActive(objectCompleted_, completed);
    // The pointer asks for a tap, so it is wanted only on a tutorial expedition that can be
    // started or claimed. While one is running there is nothing to do, and the pointer is taken
    // away.
    if (!expedition_->IsTutorial() || inProgress) {
        // Only the pointer this element placed: another element's stays where it points.
        if (pointerPlaced_) {
            pointerPlaced_ = false;
            if (auto* tutorial = Tutorial()) tutorial->DestroyCursor();
        }
        return;
    }
    auto* tutorial = TutorialUIManager::Instance();
    if (tutorial == nullptr || Node() == nullptr) return;
    Platform::SceneNode* target = Node();
    // A finished expedition points at its claim button. An unstarted one, or one whose claim
    // button is missing, points at the element itself.
    if (completed) {
        if (auto claim = buttonClaim_.lock(); claim && claim->Node() != nullptr) target = claim->Node();
    }
    tutorial->Set(Node(), target);
    pointerPlaced_ = true;
}

// The checks run from the element's own state outwards: finished, running, no heroes owned, no
// hero free, limit reached. The first match decides the reaction, so with every hero busy and the
// limit also reached the player sees the hero hint, not the count hint.
void UIWindowExpeditionsElementExpedition::ButtonExpeditionClicked() {
    if (expedition_ == nullptr) return;
    if (IsCompleted()) {
        ButtonClaimClicked();
    } else if (IsInProgress()) {
        UIManager::Instance()->ShowHint(Localization::Get("caption_expedition_in_progress"));
    } else if (!heroesManager_->IsAnyHeroFound()) {
        UIManager::Instance()->ShowHint(Localization::Get("caption_expedition_no_heroes"));
    } else if (expeditionService_->IsAnyHeroAvailable()) {
        if (expeditionService_->IsExpeditionLimitReached()) {
            UIManager::Instance()->ShowHint(Localization::Get("caption_expeditions_limit_reached_count"));
        } else {
            UIManager::Instance()->ActivatePopup<UIPopupExpeditionSelect>(
                std::make_shared<UISetupPopupExpeditionSelect>(expedition_));
        }
    } else {
        UIManager::Instance()->ShowHint(Localization::Get("caption_expeditions_limit_reached_hero"));
    }
}

// Also reached from a tap on the body of a finished expedition. The command does not write
// completionTime_ here; a new end time arrives through SetContent or SetContentDuration, which the
// window calls while handling events.
void UIWindowExpeditionsElementExpedition::ButtonClaimClicked() {
    if (expedition_ == nullptr) return;
    Process(Commands::Expeditions::ExpeditionCompleteCommand(expedition_->Key()));
    RefreshState();
}

const Platform::SerializedMembers<UIWindowExpeditionsElementExpedition>&
UIWindowExpeditionsElementExpedition::Serialized() {
    using T = UIWindowExpeditionsElementExpedition;
    using M = Platform::SerializedMembers<T>;
    // The strings are the names under which the serialized data fills these fields, so a renamed
    // field must keep its string or the data must change with it. The table is built once, on
    // first use.
    static const M members{M::Member<&T::objectFaction_>("_objectFaction"),
                           M::Member<&T::imageColored_>("_imageColored"),
                           M::Member<&T::imageFactionIcon_>("_imageFactionIcon"),
                           M::Member<&T::objectHero_>("_objectHero"),
                           M::Member<&T::imageHero_>("_imageHero"),
                           M::Member<&T::timer_>("_timer"),
                           M::Member<&T::objectCompleted_>("_objectCompleted"),
                           M::Member<&T::buttonExpedition_>("_buttonExpedition"),
                           M::Member<&T::buttonClaim_>("_buttonClaim"),
                           M::Member<&T::emitSource_>("_emitSource")};
    return members;
}

// ---- faction element

UIWindowExpeditionsElementFaction::UIWindowExpeditionsElementFaction() = default;
UIWindowExpeditionsElementFaction::~UIWindowExpeditionsElementFaction() = default;

void UIWindowExpeditionsElementFaction::Initialize() {
    expeditionService_ = Resolve<Meta::Managers::ExpeditionService>();
    CallWhileAlive(buttonElement_, *this, &UIWindowExpeditionsElementFaction::ButtonElementClicked);
    CallWhileAlive(buttonClaim_, *this, &UIWindowExpeditionsElementFaction::ButtonClaimClicked);
    CallWhileAlive(buttonLocked_, *this, &UIWindowExpeditionsElementFaction::ButtonLockedClicked);
}

// faction_ is set first because the refresh methods dereference it, and the lock state comes
// before RefreshProgress because that method reads locked_.
void UIWindowExpeditionsElementFaction::SetContent(const Model::Configs::ExpeditionFactionConfig& faction,
                                                   bool unlocked) {
    faction_ = &faction;
    if (auto image = imageColored_.lock()) image->SetColor(FactionColor(faction));
    SetLockedMode(!unlocked);
    RefreshProgress();
    RefreshIcon();
    RefreshMapArt();
}

// This shows the progress object for every unlocked faction, even one whose reward is ready.
// RefreshProgress has to follow to hide it again, otherwise the bar and the claim button would
// appear together.
void UIWindowExpeditionsElementFaction::SetLockedMode(bool locked) {
    locked_ = locked;
    NodeActivation::SetActive(objectProgress_, !locked);
    for (const auto& object : objectsLocked_) NodeActivation::SetActive(object, locked);
    for (const auto& object : objectsUnlocked_) NodeActivation::SetActive(object, !locked);
}

// Must use the same comparison as RefreshProgress, so that a tap claims exactly when the claim
// button is on display.
bool UIWindowExpeditionsElementFaction::IsReached() const {
    return faction_ != nullptr && expeditionService_->GetCurrentFactionProgress(*faction_) >= faction_->RewardRequired();
}

// Shows either the progress bar or the claim button. Progress 3 of 5 gives the text 3/5, a fill of
// 0.6 and no claim button; at 5 of 5 the bar is hidden and the button appears. A locked faction
// shows neither.
void UIWindowExpeditionsElementFaction::RefreshProgress() {
    auto claim = buttonClaim_.lock();
    if (locked_) {
        NodeActivation::SetActive(objectProgress_, false);
        if (claim) claim->SetVisibility(false);
        return;
    }
    const int32_t progress = expeditionService_->GetCurrentFactionProgress(*faction_);
    const int32_t required = faction_->RewardRequired();
    const bool reached = progress >= required;
    if (auto caption = captionProgress_.lock()) caption->SetText(Ember::Format("{0}/{1}", progress, required));
    if (auto fill = imageProgressFill_.lock()) {
        // A requirement of 0 would divide by zero, so the bar is drawn full instead.
        fill->SetFillAmount(required > 0 ? static_cast<float>(progress) / static_cast<float>(required) : 1.0f);
    }
    NodeActivation::SetActive(objectProgress_, !reached);
    if (claim) claim->SetVisibility(reached);
}

// A missing icon is logged rather than thrown, so one bad config row does not stop the rest of the
// map from being built.
void UIWindowExpeditionsElementFaction::RefreshIcon() {
    if (faction_->IconRef() == nullptr) {
        Platform::Engine::Current()->LogError("Icon of faction [ " + faction_->Key() + " ] is null");
        return;
    }
    SetSprite(imageIcon_, faction_->IconRef());
}

void UIWindowExpeditionsElementFaction::RefreshMapArt() {
    if (faction_->MapSlotIconRef() == nullptr) {
        Platform::Engine::Current()->LogError("MapSlotIcon of faction [ " + faction_->Key() + " ] is null");
        return;
    }
    auto engine = Platform::Engine::Current();
    // Elements come from a pool, so one may still carry the art of the faction it showed before.
    // The handle is cleared right after, so that a failed load does not leave it naming a
    // destroyed node.
    if (auto* previous = mapArt_.Get()) engine->Destroy(*previous);
    mapArt_ = {};
    const auto art =
        ResourcesController::ResourcesManager::Instance().LoadTemplate<Platform::NodeTemplate>(faction_->MapSlotIconRef());
    if (art) mapArt_ = engine->Instantiate(*art, artRoot_.Get()).Handle();
}

// Works out the lock state again from the current global level instead of reusing the flag given
// to SetContent. It leaves the icon and map art untouched, as the faction itself has not changed.
void UIWindowExpeditionsElementFaction::RefreshContent() {
    if (faction_ == nullptr) return;
    const auto& availability = expeditionService_->GetCurrentGlobalLevel().ExpeditionAvailability();
    // A faction that the level does not list ends up with 0 and is treated as locked, just like
    // one listed with a count of 0.
    int32_t count = 0;
    availability.TryGetValue(faction_->Key(), count);
    SetLockedMode(count <= 0);
    RefreshProgress();
}

void UIWindowExpeditionsElementFaction::ButtonElementClicked() {
    if (faction_ == nullptr) return;
    // With the reward ready, a tap anywhere on the element claims it; otherwise the tap opens the
    // faction's popup.
    if (IsReached()) {
        ButtonClaimClicked();
        return;
    }
    UIManager::Instance()->ActivatePopup<UIPopupExpeditionFaction>(
        std::make_shared<UISetupPopupExpeditionFaction>(faction_));
}

void UIWindowExpeditionsElementFaction::ButtonClaimClicked() {
    if (faction_ == nullptr) return;
    Process(Commands::Expedition::ExpeditionChestOpenLuckyCommand(faction_->Key()));
    RefreshContent();
}

// Tells the player the lowest global level that offers this faction. With counts of 0, 0 and 2 at
// levels 1, 2 and 3, the hint names level 3.
void UIWindowExpeditionsElementFaction::ButtonLockedClicked() {
    if (faction_ == nullptr) return;
    std::vector<const Model::Configs::ExpeditionGlobalLevelConfig*> levels;
    if (const auto* table = Resolve<Model::Configs::IConfigManager>()->ExpeditionGlobalLevelTable()) {
        for (auto&& entry : *table) levels.push_back(entry.second);
    }
    // The search below stops at the first match, so the levels must be in ascending order whatever
    // order the table yields them in.
    std::stable_sort(levels.begin(), levels.end(), [](const auto* a, const auto* b) { return a->Level() < b->Level(); });
    for (const auto* level : levels) {
        int32_t count = 0;
        if (level->ExpeditionAvailability().TryGetValue(faction_->Key(), count) && count > 0) {
            UIManager::Instance()->ShowHint(
                Ember::Format(Localization::Get("caption_expeditions_level_required_humans"), level->Level()));
            return;
        }
    }
    // Reached when no level ever gives this faction an expedition, or when the level table is
    // absent. Either one is a config error, not a state the player can get into by playing.
    throw Ember::GameDesignException("No level for unlock faction can be found. Required faction: [ " +
                                     faction_->Key() + " ]");
}

const Platform::SerializedMembers<UIWindowExpeditionsElementFaction>& UIWindowExpeditionsElementFaction::Serialized() {
    using T = UIWindowExpeditionsElementFaction;
    using M = Platform::SerializedMembers<T>;
    // As with the expedition element, each string has to agree with the name in the serialized
    // data, including those of the two object lists.
    static const M members{M::Member<&T::imageColored_>("_imageColored"),
                           M::Member<&T::imageIcon_>("_imageIcon"),
                           M::Member<&T::artRoot_>("_artRoot"),
                           M::Member<&T::imageProgressFill_>("_imageProgressFill"),
                           M::Member<&T::captionProgress_>("_captionProgress"),
                           M::Member<&T::objectProgress_>("_objectProgress"),
                           M::Member<&T::objectsLocked_>("_objectsLocked"),
                           M::Member<&T::objectsUnlocked_>("_objectsUnlocked"),
                           M::Member<&T::buttonElement_>("_buttonElement"),
                           M::Member<&T::buttonClaim_>("_buttonClaim"),
                           M::Member<&T::buttonLocked_>("_buttonLocked")};
    return members;
}

// ---- window

UISetupWindowExpeditions::UISetupWindowExpeditions() = default;
UISetupWindowExpeditions::~UISetupWindowExpeditions() = default;

UIWindowExpeditions::UIWindowExpeditions() = default;
// The bus was given a raw pointer to this window, so a window destroyed while subscribed must be
// taken off it first.
UIWindowExpeditions::~UIWindowExpeditions() {
    if (subscribed_) Unsubscribe();
}

void UIWindowExpeditions::Initialize() {
    UIWindowBase<UISetupWindowExpeditions>::Initialize();
    expeditionService_ = Resolve<Meta::Managers::ExpeditionService>();
    // A pool exists only if its template is bound. The refresh methods test for this, so a window
    // without templates still shows its captions and timer.
    if (factionTemplate_) {
        poolFactions_ = std::make_unique<ComponentObjectPoolSceneNodeUI<UIWindowExpeditionsElementFaction>>(
            factionTemplate_, factionsRoot_.Get());
    }
    if (expeditionTemplate_) {
        poolExpeditions_ = std::make_unique<ComponentObjectPoolSceneNodeUI<UIWindowExpeditionsElementExpedition>>(
            expeditionTemplate_, expeditionsRoot_.Get());
    }
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
    if (auto button = buttonInfo_.lock()) button->OnClick.Subscribe([this] { OpenInfo(); });
    if (auto button = buttonGlobalLevel_.lock()) button->OnClick.Subscribe([this] { OpenGlobalProgress(); });
}

void UIWindowExpeditions::OpenInfo() {
    UIManager::Instance()->ActivatePopup<UIPopupLongText>(std::make_shared<UISetupPopupLongText>(
        Localization::Get("caption_expedition_rules"), Localization::Get("caption_expeditions_rules_desc"),
        "info_expedition"));
}

void UIWindowExpeditions::OpenGlobalProgress() {
    UIManager::Instance()->ActivatePopup<UIPopupExpeditionGlobalProgress>(
        std::make_shared<UISetupPopupExpeditionGlobalProgress>(&expeditionService_->GetCurrentGlobalLevel(),
                                                                expeditionService_->GetNextGlobalLevel()));
}

void UIWindowExpeditions::Activate() {
    UIWindowBase<UISetupWindowExpeditions>::Activate();
    // Seeing the map counts as seeing the day's reset.
    Process(Meta::CommandProcessor::Commands::Expeditions::ExpeditionMarkResetViewedCommand());
}

// The flag guards only the bus registrations, so calling this twice does not deliver each event
// twice. The base class call runs each time.
void UIWindowExpeditions::Subscribe() {
    UIWindowBase<UISetupWindowExpeditions>::Subscribe();
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::Managers::EventExpeditionsUpdated>(this, &UIWindowExpeditions::OnExpeditionsUpdated);
    bus.Subscribe<Meta::Managers::EventExpeditionStarted>(this, &UIWindowExpeditions::OnExpeditionStarted);
    bus.Subscribe<Meta::Managers::EventExpeditionCompleted>(this, &UIWindowExpeditions::OnExpeditionCompleted);
}

// Mirrors Subscribe: an event added there needs its counterpart here, or the bus keeps a pointer
// to the window after it is closed.
void UIWindowExpeditions::Unsubscribe() {
    UIWindowBase<UISetupWindowExpeditions>::Unsubscribe();
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::Managers::EventExpeditionsUpdated>(this, &UIWindowExpeditions::OnExpeditionsUpdated);
    bus.Unsubscribe<Meta::Managers::EventExpeditionStarted>(this, &UIWindowExpeditions::OnExpeditionStarted);
    bus.Unsubscribe<Meta::Managers::EventExpeditionCompleted>(this, &UIWindowExpeditions::OnExpeditionCompleted);
}

// The setup object carries nothing that is read here; all content comes from the service. The
// expedition content is marked as visited only when the alias config names it.
bool UIWindowExpeditions::SetContent(UISetupWindowExpeditions&) {
    RefreshContent();
    const auto* alias = Resolve<Model::Configs::IConfigManager>()->Alias();
    if (alias != nullptr && alias->ContentExpeditionIdRef() != nullptr) {
        ContentManagerClient::Visit(*alias->ContentExpeditionIdRef());
    }
    return true;
}

// Rebuilds the whole window, releasing and refilling both pools. Use RefreshExpedition when only
// one end time has changed.
void UIWindowExpeditions::RefreshContent() {
    if (auto timer = timerReset_.lock()) {
        timer->SetContent(Localization::Get("caption_refresh_in"), expeditionService_->GetResetTs());
    }
    RefreshCaptionSimultaneous();
    const auto& level = expeditionService_->GetCurrentGlobalLevel();
    // At global level 0 the badge is hidden, although its caption is still written.
    NodeActivation::SetActive(objectGlobalLevel_, level.Level() > 0);
    if (auto caption = captionGlobalLevel_.lock()) caption->SetText(std::to_string(level.Level()));
    RefreshFactions();
    RefreshExpeditions();
}

// Two running expeditions at a level that allows three end the caption with 2/3. It is separate
// from RefreshContent so that a started expedition can update the count without a rebuild.
void UIWindowExpeditions::RefreshCaptionSimultaneous() {
    if (auto caption = captionSimultaneous_.lock()) {
        caption->SetText(Ember::Format("{0} {1}/{2}", Localization::Get("caption_simultaneous_expeditions"),
                                       expeditionService_->GetActiveExpeditionsCount(),
                                       expeditionService_->GetCurrentGlobalLevel().SimultaneousExpeditions()));
    }
}

// Each faction listed by the current level gets an element, also those with a count of 0, which
// appear locked. Factions the level does not list are not on the map.
void UIWindowExpeditions::RefreshFactions() {
    if (!poolFactions_) return;
    // Old elements go back before new ones are taken, so the pool can hand the same ones out again
    // instead of growing with each refresh.
    for (const auto& element : factions_) poolFactions_->Release(element);
    factions_.clear();
    const auto* table = Resolve<Model::Configs::IConfigManager>()->ExpeditionFactionTable();
    for (auto&& [id, count] : expeditionService_->GetCurrentGlobalLevel().ExpeditionAvailability()) {
        Model::Configs::ExpeditionFactionConfig* faction = nullptr;
        if (table == nullptr || !table->TryGetValue(id, faction) || faction == nullptr) {
            throw Ember::GameDesignException("No faction with id [ " + id + " ] found");
        }
        auto element = poolFactions_->Get();
        // Recorded before it is filled, so that if a later step throws, the next refresh still
        // finds the element and returns it to the pool.
        factions_.push_back(element);
        element->SetContent(*faction, count > 0);
        PlaceAt(element->Node(), faction->MapSlotIdRef());
    }
}

void UIWindowExpeditions::RefreshExpeditions() {
    // Has to run before GetExpeditions is read below, so that the list reflects the command's
    // result. It runs even when there is no pool to draw with.
    Process(Meta::CommandProcessor::Commands::Expeditions::ExpeditionGenerateGetCommand());
    if (!poolExpeditions_) return;
    for (const auto& element : expeditions_) poolExpeditions_->Release(element);
    expeditions_.clear();
    const auto* table = Resolve<Model::Configs::IConfigManager>()->ExpeditionTable();
    for (auto&& [key, endTime] : expeditionService_->GetExpeditions()) {
        Model::Configs::ExpeditionConfig* expedition = nullptr;
        // A key known to the service but not to the config cannot be drawn. The throw ends the
        // loop, leaving the elements added so far in expeditions_ for the next refresh to release.
        if (table == nullptr || !table->TryGetValue(key, expedition) || expedition == nullptr) {
            throw Ember::GameDesignException("No expedition with id [ " + key + " ] found");
        }
        auto element = poolExpeditions_->Get();
        expeditions_.push_back(element);
        element->SetContent(*expedition, endTime);
        PlaceAt(element->Node(), expedition->MapSlotIdRef());
    }
}

// Updates a single element in place, so the others keep their state. A key that is no longer in
// the service's list, or has no element on the map, is ignored.
void UIWindowExpeditions::RefreshExpedition(const std::string& expeditionKey) {
    Process(Meta::CommandProcessor::Commands::Expeditions::ExpeditionGenerateGetCommand());
    int64_t endTime = 0;
    if (!expeditionService_->GetExpeditions().TryGetValue(expeditionKey, endTime)) return;
    if (auto element = FindElement(expeditionKey)) element->SetContentDuration(endTime);
}

// A linear search over the elements now on the map; null means the expedition is not displayed.
std::shared_ptr<UIWindowExpeditionsElementExpedition> UIWindowExpeditions::FindElement(
    const std::string& expeditionKey) const {
    for (const auto& element : expeditions_) {
        if (element->ExpeditionKey() == expeditionKey) return element;
    }
    return nullptr;
}

// Returns a copy of the list, so a later refresh does not alter it under the caller. The elements
// themselves are pooled, though, and after a refresh may show a different expedition.
std::vector<std::shared_ptr<UIWindowExpeditionsElementExpedition>> UIWindowExpeditions::ExpeditionElements() const {
    return expeditions_;
}

std::vector<std::shared_ptr<UIWindowExpeditionsElementFaction>> UIWindowExpeditions::FactionElements() const {
    return factions_;
}

void UIWindowExpeditions::OnExpeditionsUpdated(Meta::Managers::EventExpeditionsUpdated&) { RefreshContent(); }

// The count caption is refreshed even when the event names no expedition, since the number of
// active ones may have changed all the same.
void UIWindowExpeditions::OnExpeditionStarted(Meta::Managers::EventExpeditionStarted& event) {
    if (event.Expedition != nullptr) RefreshExpedition(event.Expedition->Key());
    RefreshCaptionSimultaneous();
}

void UIWindowExpeditions::OnExpeditionCompleted(Meta::Managers::EventExpeditionCompleted& event) {
    if (event.Expedition == nullptr) return;
    auto element = FindElement(event.Expedition->Key());
    if (!element) return;
    // The reward animation must start before RefreshContent, which returns this element to the
    // pool and may give it to another expedition elsewhere on the map.
    if (auto* source = element->EmitSource()) {
        ICurrencyFlyIn::Current()->TryPlayAnimationEvent(Meta::Managers::ExpeditionService::ExpeditionsRewardPlacement(),
                                                         *source);
    }
    RefreshContent();
}

const Platform::SerializedMembers<UIWindowExpeditions>& UIWindowExpeditions::Serialized() {
    using T = UIWindowExpeditions;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::timerReset_>("_timerReset"),
                           M::Member<&T::captionSimultaneous_>("_captionSimultaneous"),
                           M::Member<&T::buttonClose2_>("_buttonClose2"),
                           M::Member<&T::buttonInfo_>("_buttonInfo"),
                           M::Member<&T::objectGlobalLevel_>("_objectGlobalLevel"),
                           M::Member<&T::captionGlobalLevel_>("_captionGlobalLevel"),
                           M::Member<&T::buttonGlobalLevel_>("_buttonGlobalLevel"),
                           M::Member<&T::factionsRoot_>("_factionsRoot"),
                           M::Member<&T::factionTemplate_>("_factionTemplate"),
                           M::Member<&T::expeditionsRoot_>("_expeditionsRoot"),
                           M::Member<&T::expeditionTemplate_>("_expeditionTemplate")};
    return members;
}

// Makes the window, its elements and its popups known to the resource loader and the UI manager,
// and must run before any of them is loaded or opened. Repeated calls do nothing, unless the first
// one threw, in which case call_once tries again.
void RegisterExpeditionTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterTutorialTypes();
        using Platform::ResourceTypes;
        ResourceTypes::Register<UIWindowExpeditionsElementExpedition>();
        ResourceTypes::Register<UIWindowExpeditionsElementFaction>();
        ResourceTypes::Register<UIWindowExpeditions>();
        ResourceTypes::Register<UIExpeditionRibbon>();
        ResourceTypes::Register<UIPopupExpeditionFaction>();
        ResourceTypes::Register<UIPopupExpeditionSelectDuration>();
        ResourceTypes::Register<UIPopupExpeditionSelectHero>();
        ResourceTypes::Register<UIPopupExpeditionSelect>();
        ResourceTypes::Register<UIPopupExpeditionGlobalProgressLevel>();
        ResourceTypes::Register<UIPopupExpeditionGlobalProgressRequirements>();
        ResourceTypes::Register<UIPopupExpeditionGlobalProgress>();
        // The level views' small info popup; the framework leaves it to its users.
        ResourceTypes::Register<UISimplePopup>();
        // Each overlay registered here has its setup class registered below. A new popup needs
        // both entries as well as its resource type above.
        UIManager::RegisterOverlayClass<UIWindowExpeditions>();
        UIManager::RegisterOverlayClass<UIPopupExpeditionFaction>();
        UIManager::RegisterOverlayClass<UIPopupExpeditionSelect>();
        UIManager::RegisterOverlayClass<UIPopupExpeditionGlobalProgress>();
        UIManager::RegisterSetupClass<UISetupWindowExpeditions>();
        UIManager::RegisterSetupClass<UISetupPopupExpeditionFaction>();
        UIManager::RegisterSetupClass<UISetupPopupExpeditionSelect>();
        UIManager::RegisterSetupClass<UISetupPopupExpeditionGlobalProgress>();
    });
}

}  // namespace Client::Expeditions
