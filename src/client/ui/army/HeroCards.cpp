/*
 * Binds hero configs and live hero state to a hero card widget in three ways, and runs the popup
 * that chooses the active hero. The live controller draws everything from SetContent, then redraws
 * just the affected part when a bus event names its hero. The summary card keeps the numbers
 * handed to it and stays transparent until a fade is asked for. The popup makes a selectable card
 * for each found hero, notes taps, and sends the command that changes the active hero from Final.
 * Hero configs are held by address, so their tables must outlive these objects. Cards are reached
 * through weak pointers that are locked on each use.
 */
#include "client/ui/army/HeroCards.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "client/config/settings/GachaInfo.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "client/ui/army/UIWindowHeroInfo.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIManager.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/battle/HeroConfig.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/HeroTalentEvents.h"
#include "meta/army/HeroTalentService.h"
#include "meta/army/HeroesManager.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "records/army/ArmyCommands.h"

namespace Client {
namespace {

// Dereferences the locator's result at once, so the manager must be registered before a card is
// filled. The pointer is a temporary here: use the reference within the call, as the callers below
// do, instead of storing it.
Meta::Managers::HeroesManager& Heroes() {
    return *ServiceLocator::Instance().GetInstance<Meta::Managers::HeroesManager>();
}

std::shared_ptr<const Platform::Sprite> LoadSprite(const Model::Configs::ResourceBundleSpriteConfig* row) {
    return ServiceLocator::Instance().GetInstance<BundlesSpriteService>()->LoadSprite(row);
}

// A config without a name row gives an empty caption, unlike a missing icon, which makes Refresh
// throw.
std::string HeroName(const Model::Configs::HeroConfig& hero) {
    return hero.NameRef() != nullptr ? hero.NameRef()->Value() : std::string();
}

}  // namespace

// ---- UIHeroCardController

UIHeroCardController::UIHeroCardController() = default;
// The bus was given `this` for eight handlers, so a card destroyed while subscribed has to
// withdraw them first. Inside a destructor the virtual call resolves to this class's own
// Unsubscribe.
UIHeroCardController::~UIHeroCardController() {
    if (subscribed_) Unsubscribe();
}

void UIHeroCardController::SetContent(const Model::Configs::HeroConfig& hero, bool isFound) {
    // Only the address is kept, so the config row must live until the card is gone or gets another
    // hero.
    heroConfig_ = &hero;
    isFound_ = isFound;
    if (!defaultHeroDataSource_) defaultHeroDataSource_ = std::make_unique<DefaultHeroDataSource>();
    // Has to precede Refresh, which reads the data source for both the upgrade mark and the
    // progress.
    defaultHeroDataSource_->SetHeroConfig(&hero);
    Refresh();
}

// Does nothing until there is both a card and a hero. The icon is checked before the first setter,
// so a config without one throws with the hero's key and leaves the card as it was.
void UIHeroCardController::Refresh() {
    auto card = card_.lock();
    if (!card || heroConfig_ == nullptr) return;
    if (heroConfig_->IconRef() == nullptr)
        throw Ember::NullReferenceException("Property `IconRef` is null, unit: `" + heroConfig_->Key() + "`");
    card->SetHeroImage(LoadSprite(heroConfig_->IconRef()));
    card->SetFound(isFound_);
    card->SetRarity(RarityInfo::Instance()->GetRarity(heroConfig_->RarityIdRef()));
    card->SetName(HeroName(*heroConfig_));
    RefreshCornerFlag();
    RefreshUpgradeMark();
    RefreshProgress();
}

// New outranks Selected: a hero that is both new and active shows New, and turns to Selected when
// its new status ends and OnNewStatusChanged redraws the flag. With no active hero, a card that is
// not new shows None.
void UIHeroCardController::RefreshCornerFlag() {
    auto card = card_.lock();
    if (!card || heroConfig_ == nullptr) return;
    auto& heroes = Heroes();
    const auto& active = heroes.ActiveHeroKey();
    if (heroes.IsNew(heroConfig_->Key()))
        card->SetCornerFlag(UIHeroCard::CornerFlag::New);
    else if (active.has_value() && *active == heroConfig_->Key())
        card->SetCornerFlag(UIHeroCard::CornerFlag::Selected);
    else
        card->SetCornerFlag(UIHeroCard::CornerFlag::None);
}

void UIHeroCardController::RefreshUpgradeMark() {
    auto card = card_.lock();
    if (!card || heroConfig_ == nullptr) return;
    const auto talents = ServiceLocator::Instance().GetInstance<Meta::Managers::HeroTalentService>();
    const int32_t progress = Heroes().GetLevelProgress(heroConfig_->Key());
    // Either source lights the mark. The talent check runs first, so a waiting talent upgrade
    // settles the answer alone, and a progress of 0 never reaches the data source. The data source
    // exists whenever heroConfig_ is set, because SetContent provides both.
    const bool upgrade = talents->IsAnyHeroTalentUpgradeAvailable(heroConfig_->Key()) ||
                         (progress >= 1 && defaultHeroDataSource_->IsUpgradeAvailable(progress));
    card->SetIsUpgrade(upgrade);
}

void UIHeroCardController::RefreshProgress() {
    auto card = card_.lock();
    if (!card || heroConfig_ == nullptr) return;
    // A hero that is not found is drawn with no data source and zero progress; the manager is not
    // asked for its progress.
    if (isFound_)
        card->SetProgress(defaultHeroDataSource_.get(), Heroes().GetLevelProgress(heroConfig_->Key()));
    else
        card->SetProgress(nullptr, 0);
}

void UIHeroCardController::OnCardClicked() {
    if (heroConfig_ == nullptr) return;
    // Asks the manager again, since isFound_ holds the value of the last SetContent and the hero
    // may have been found after it.
    const bool found = Heroes().IsHeroFound(heroConfig_->Key());
    auto setup = std::make_shared<UISetupWindowHeroInfo>(
        heroConfig_, nullptr, found ? UIWindowHeroInfoMode::Default : UIWindowHeroInfoMode::JustInfo);
    UIManager::Instance()->ActivateWindow<UIWindowHeroInfo>(setup, ActivationSettings(false));
    // Read again after the activation call, so a new status cleared during that call disappears
    // from the card at once.
    RefreshCornerFlag();
}

// Compares keys, not addresses, so two config objects of the same hero match. A null on either
// side is no match.
bool UIHeroCardController::IsMine(const Model::Configs::HeroConfig* hero) const {
    return hero != nullptr && heroConfig_ != nullptr && hero->Key() == heroConfig_->Key();
}

// The flag makes a repeated call do nothing; without it the click and the bus handlers would be
// registered twice. An event added here needs its twin in Unsubscribe.
void UIHeroCardController::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    // When the card is already gone the token stays 0, which Unsubscribe reads as having no click
    // to withdraw.
    if (auto card = card_.lock()) clickToken_ = card->OnClick.Subscribe([this] { OnCardClicked(); });
    auto& bus = ServiceBus::Instance();
    using C = UIHeroCardController;
    bus.Subscribe<Meta::Managers::EventHeroActivated>(this, &C::OnActivated);
    bus.Subscribe<Meta::Managers::EventHeroDeactivated>(this, &C::OnDeactivated);
    bus.Subscribe<Meta::Managers::EventHeroUpgraded>(this, &C::OnUpgraded);
    bus.Subscribe<Meta::Managers::EventHeroProgressChanged>(this, &C::OnProgressChanged);
    bus.Subscribe<Meta::Managers::EventHeroFound>(this, &C::OnFound);
    bus.Subscribe<Meta::Managers::EventHeroNewStatusChanged>(this, &C::OnNewStatusChanged);
    bus.Subscribe<Meta::Managers::EventHeroTalentNewStatusChanged>(this, &C::OnTalentNewStatusChanged);
    bus.Subscribe<Meta::Managers::EventHeroTalentLevelChanged>(this, &C::OnTalentLevelChanged);
}

// Undoes Subscribe step by step and may be called again without effect, which lets both the UI
// framework and the destructor use it. The card may have died in between, so its click is
// withdrawn only if it can still be locked.
void UIHeroCardController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (auto card = card_.lock(); card && clickToken_ != 0) card->OnClick.Unsubscribe(clickToken_);
    clickToken_ = 0;
    auto& bus = ServiceBus::Instance();
    using C = UIHeroCardController;
    bus.Unsubscribe<Meta::Managers::EventHeroActivated>(this, &C::OnActivated);
    bus.Unsubscribe<Meta::Managers::EventHeroDeactivated>(this, &C::OnDeactivated);
    bus.Unsubscribe<Meta::Managers::EventHeroUpgraded>(this, &C::OnUpgraded);
    bus.Unsubscribe<Meta::Managers::EventHeroProgressChanged>(this, &C::OnProgressChanged);
    bus.Unsubscribe<Meta::Managers::EventHeroFound>(this, &C::OnFound);
    bus.Unsubscribe<Meta::Managers::EventHeroNewStatusChanged>(this, &C::OnNewStatusChanged);
    bus.Unsubscribe<Meta::Managers::EventHeroTalentNewStatusChanged>(this, &C::OnTalentNewStatusChanged);
    bus.Unsubscribe<Meta::Managers::EventHeroTalentLevelChanged>(this, &C::OnTalentLevelChanged);
}

// The bus delivers these events for whichever hero changed, so each handler filters by hero first.
// Activation, deactivation and new status affect only the corner flag.
void UIHeroCardController::OnActivated(Meta::Managers::EventHeroActivated& event) {
    if (IsMine(event.HeroConfig)) RefreshCornerFlag();
}
void UIHeroCardController::OnDeactivated(Meta::Managers::EventHeroDeactivated& event) {
    if (IsMine(event.HeroConfig)) RefreshCornerFlag();
}
void UIHeroCardController::OnNewStatusChanged(Meta::Managers::EventHeroNewStatusChanged& event) {
    if (IsMine(event.HeroConfig)) RefreshCornerFlag();
}
void UIHeroCardController::OnUpgraded(Meta::Managers::EventHeroUpgraded& event) {
    if (IsMine(event.HeroConfig)) RefreshProgress();
}
void UIHeroCardController::OnFound(Meta::Managers::EventHeroFound& event) {
    if (IsMine(event.HeroSquadInfo)) RefreshProgress();
}
// Progress feeds two parts of the card, the progress display and the data source half of the
// upgrade mark, so both are redrawn.
void UIHeroCardController::OnProgressChanged(Meta::Managers::EventHeroProgressChanged& event) {
    if (!IsMine(event.HeroConfig)) return;
    RefreshProgress();
    RefreshUpgradeMark();
}
// Talent events name the hero by key in HeroId, not by config pointer, so the keys are compared
// here directly instead of through IsMine.
void UIHeroCardController::OnTalentNewStatusChanged(Meta::Managers::EventHeroTalentNewStatusChanged& event) {
    if (heroConfig_ != nullptr && event.HeroId == heroConfig_->Key()) RefreshUpgradeMark();
}
void UIHeroCardController::OnTalentLevelChanged(Meta::Managers::EventHeroTalentLevelChanged& event) {
    if (heroConfig_ != nullptr && event.HeroId == heroConfig_->Key()) RefreshUpgradeMark();
}

const Platform::SerializedMembers<UIHeroCardController>& UIHeroCardController::Serialized() {
    using M = Platform::SerializedMembers<UIHeroCardController>;
    // Built on the first call and shared by all instances. The string names the member
    // independently of its C++ identifier, so renaming the field does not by itself call for a new
    // string.
    static const M members{M::Member<&UIHeroCardController::card_>("_card")};
    return members;
}

// ---- UIHeroCardForSummary

UIHeroCardForSummary::UIHeroCardForSummary() = default;
UIHeroCardForSummary::~UIHeroCardForSummary() = default;

void UIHeroCardForSummary::SetContent(int32_t level, int32_t experienceForNextLevel,
                                      std::shared_ptr<const Platform::Sprite> icon, const std::string& heroName,
                                      const Rarity* rarity, bool isNew, int32_t /*heroShardTotal*/, int32_t maxLevel) {
    // Stored even when no card is attached, because the data source methods below answer from
    // these fields.
    level_ = level;
    maxLevel_ = maxLevel;
    experienceForNextLevel_ = experienceForNextLevel;
    if (auto card = card_.lock()) {
        card->SetHeroImage(std::move(icon));
        card->SetFound(true);
        card->SetName(heroName);
        card->SetLevel(level);
        card->SetRarity(rarity);
        card->SetCornerFlag(isNew ? UIHeroCard::CornerFlag::New : UIHeroCard::CornerFlag::None);
        card->SetProgress(nullptr, 0);
        card->SetIsUpgrade(false);
    }
    // Every fill ends transparent, whatever was visible before, so SetContentVisible(true) has to
    // follow to show the card.
    SetContentVisible(false);
}

void UIHeroCardForSummary::SetContentVisible(bool visible) {
    auto group = canvasGroup_.lock();
    if (!group) return;
    // The earlier fade must stop before the alpha is reset, or its next step would write over the
    // zero. Asking for visibility twice therefore restarts the fade from 0.
    fade_.Kill();
    group->SetAlpha(0.0f);
    if (!visible) return;
    // The tween callbacks hold the group weakly, so a running fade neither keeps it alive nor
    // touches it once it is gone; the getter then answers 0.
    std::weak_ptr<Platform::CanvasGroup> weak = group;
    fade_ = Platform::Tween::To(
        [weak] {
            auto g = weak.lock();
            return g ? g->Alpha() : 0.0f;
        },
        [weak](float alpha) {
            if (auto g = weak.lock()) g->SetAlpha(alpha);
        },
        1.0f, FadeTime);
    if (group->Node() != nullptr) fade_.SetLink(*group->Node());
}

// The arguments of Level and Bounds are ignored, as the card knows one level and one span. With 40
// experience needed, Bounds gives (0, 40) for any level, and IsUpgradeAvailable is false at 39 and
// true at 40.
int32_t UIHeroCardForSummary::Level(int32_t /*experience*/) { return level_; }
std::pair<int32_t, int32_t> UIHeroCardForSummary::Bounds(int32_t /*level*/) { return {0, experienceForNextLevel_}; }
bool UIHeroCardForSummary::IsUpgradeAvailable(int32_t experience) { return experience >= experienceForNextLevel_; }
// A level above the maximum counts as the maximum too.
bool UIHeroCardForSummary::IsMaxLevel() { return level_ >= maxLevel_; }

const Platform::SerializedMembers<UIHeroCardForSummary>& UIHeroCardForSummary::Serialized() {
    using M = Platform::SerializedMembers<UIHeroCardForSummary>;
    static const M members{M::Member<&UIHeroCardForSummary::card_>("_card"),
                           M::Member<&UIHeroCardForSummary::canvasGroup_>("_canvasGroup")};
    return members;
}

// ---- UIHeroCardForSelect

UIHeroCardForSelect::UIHeroCardForSelect() = default;
UIHeroCardForSelect::~UIHeroCardForSelect() = default;

void UIHeroCardForSelect::Initialize() {
    if (auto card = card_.lock()) {
        // The callback is looked up at the moment of the click, so SetContent may run after
        // Initialize and may replace it. A click that comes before any SetContent finds an empty
        // function and is dropped; calling it would throw.
        card->OnClick.Subscribe([this] {
            if (clickCallback_) clickCallback_(*this);
        });
    }
}

// Resets the corner flag, so SetHeroActive has to come after it. The level is read once from the
// manager and this class has no bus handlers, so a later level change shows only after another
// fill.
void UIHeroCardForSelect::SetContent(const Model::Configs::HeroConfig& hero, ClickCallback callback) {
    heroConfig_ = &hero;
    clickCallback_ = std::move(callback);
    auto card = card_.lock();
    if (!card) return;
    card->SetHeroImage(LoadSprite(hero.IconRef()));
    card->SetFound(true);
    card->SetName(HeroName(hero));
    card->SetRarity(RarityInfo::Instance()->GetRarity(hero.RarityIdRef()));
    card->SetLevel(true, Heroes().GetLevel(hero.Key()));
    card->SetCount(false, 0);
    card->SetIsUpgrade(false);
    card->SetCornerFlag(UIHeroCard::CornerFlag::None);
}

void UIHeroCardForSelect::SetHeroActive(bool isActive) {
    if (auto card = card_.lock())
        card->SetCornerFlag(isActive ? UIHeroCard::CornerFlag::Selected : UIHeroCard::CornerFlag::None);
}

const Platform::SerializedMembers<UIHeroCardForSelect>& UIHeroCardForSelect::Serialized() {
    using M = Platform::SerializedMembers<UIHeroCardForSelect>;
    static const M members{M::Member<&UIHeroCardForSelect::card_>("_card")};
    return members;
}

// ---- UIPopupAvailableHeroes

UISetupPopupAvailableHeroes::UISetupPopupAvailableHeroes() = default;
UISetupPopupAvailableHeroes::~UISetupPopupAvailableHeroes() = default;

UIPopupAvailableHeroes::UIPopupAvailableHeroes() = default;
UIPopupAvailableHeroes::~UIPopupAvailableHeroes() = default;

void UIPopupAvailableHeroes::Initialize() {
    UIPopupBase<UISetupPopupAvailableHeroes>::Initialize();
    // Kept for the popup's life because SetContent and Final both dereference it.
    heroesManager_ = ServiceLocator::Instance().GetInstance<Meta::Managers::HeroesManager>();
}

bool UIPopupAvailableHeroes::SetContent(UISetupPopupAvailableHeroes& /*setup*/) {
    const auto active = heroesManager_->ActiveHeroKey();
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    auto& engine = *Platform::Engine::Current();
    for (const auto& [key, hero] : *configs->HeroTable()) {
        // Null rows and heroes not yet found get no card, and without a template none are made at
        // all.
        if (hero == nullptr || !heroesManager_->IsHeroFound(hero->Key()) || !elementTemplate_) continue;
        auto& node = engine.Instantiate(*elementTemplate_, foundHeroesTarget_.Get());
        auto card = node.GetComponent<UIHeroCardForSelect>();
        if (!card) throw Ember::NullReferenceException("UIHeroCardForSelect of the card template");
        card->SetContent(*hero, [this](UIHeroCardForSelect& tapped) { OnHeroClick(tapped); });
        card->SetHeroActive(active.has_value() && *active == hero->Key());
        heroesCards_[hero->Key()] = card;
    }
    // Preselecting the active hero lets Final recognise an untouched popup as no change. The
    // lookup with at() throws if that hero got no card, so the active hero has to be among the
    // found ones.
    if (active.has_value() && !active->empty()) selectedUIElement_ = heroesCards_.at(*active);
    // The limit itself still fits: with a limit of 9, nine cards stay fixed, and a tenth turns on
    // scrolling and both gradients.
    scrollEnabled_ = static_cast<int32_t>(heroesCards_.size()) > maxElementsWithoutScroll_;
    if (auto scroll = scroll_.lock()) {
        scroll->SetEnabled(scrollEnabled_);
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    NodeActivation::SetActive(topGradientImage_, scrollEnabled_);
    NodeActivation::SetActive(bottomGradientImage_, scrollEnabled_);
    return true;
}

// The fraction f is the share of the content over which a gradient fades. For a height of 400 it
// is 80 / 400 = 0.2, so position 0.1 gives bottom 0.1 / 0.2 = 0.5 and top 0.9 / 0.2, clamped to 1.
// At position 1 the top gradient is gone and the bottom one is full.
std::pair<float, float> UIPopupAvailableHeroes::GradientAlphas(float contentHeight, float position) {
    const float f = contentHeight > 0.0f ? std::clamp(MaxGradientOpacity / contentHeight, 0.0f, 1.0f) : 0.0f;
    // An empty content gives f = 0, which must not reach the divisions below.
    if (f == 0.0f) return {0.0f, 0.0f};
    return {std::clamp(position / f, 0.0f, 1.0f), std::clamp((1.0f - position) / f, 0.0f, 1.0f)};
}

void UIPopupAvailableHeroes::Update() {
    UIPopupBase<UISetupPopupAvailableHeroes>::Update();
    // SetContent has switched both gradients off in this case, so there is nothing to update.
    if (!scrollEnabled_) return;
    auto scroll = scroll_.lock();
    if (!scroll) return;
    auto content = scroll->Content();
    const float height = content ? content->GetRect().height : 0.0f;
    const auto [bottom, top] = GradientAlphas(height, scroll->VerticalNormalizedPosition());
    if (auto image = bottomGradientImage_.lock()) image->SetColor({1.0f, 1.0f, 1.0f, bottom});
    if (auto image = topGradientImage_.lock()) image->SetColor({1.0f, 1.0f, 1.0f, top});
}

void UIPopupAvailableHeroes::OnHeroClick(UIHeroCardForSelect& card) {
    // Clearing comes first because the tapped card may be the one already selected; in the reverse
    // order it would end up without its flag.
    if (auto previous = selectedUIElement_.lock()) previous->SetHeroActive(false);
    selectedUIElement_ = std::static_pointer_cast<UIHeroCardForSelect>(card.shared_from_this());
    card.SetHeroActive(true);
    Close();
}

// The choice becomes a command here and not on the tap, so OnHeroClick only has to record it. No
// command is sent when nothing is selected, the selected card no longer exists, or the selection
// is already the active hero.
void UIPopupAvailableHeroes::Final() {
    UIPopupBase<UISetupPopupAvailableHeroes>::Final();
    auto chosen = selectedUIElement_.lock();
    if (!chosen || chosen->HeroConfig() == nullptr) return;
    const auto& active = heroesManager_->ActiveHeroKey();
    if (active.has_value() && *active == chosen->HeroConfig()->Key()) return;
    ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                             Meta::CommandProcessor::Commands::Heroes::HeroesSetActiveCommand(
                                                 chosen->HeroConfig()->Key()));
}

const Platform::SerializedMembers<UIPopupAvailableHeroes>& UIPopupAvailableHeroes::Serialized() {
    using T = UIPopupAvailableHeroes;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::elementTemplate_>("_elementTemplate"),
                           M::Member<&T::foundHeroesTarget_>("_foundHeroesTarget"),
                           M::Member<&T::scroll_>("_scroll"),
                           M::Member<&T::topGradientImage_>("_topGradientImage"),
                           M::Member<&T::bottomGradientImage_>("_bottomGradientImage"),
                           M::Member<&T::maxElementsWithoutScroll_>("_maxElementsWithoutScroll")};
    return members;
}

}  // namespace Client
