/*
 * Shows one hero full screen with stats, upgrade price, spell, talent and skins, and turns the
 * player's taps into commands. SetContent selects the hero through SetHeroContent, gathers the
 * heroes the arrows step through and then applies the mode. Handlers that change a hero process a
 * command first and read the managers again afterwards, so the display follows the managers'
 * state. Most refresh methods dereference selectedHeroConfig_ and the managers fetched in
 * Initialize, so both must be set before they run. Showcase models and lobby backgrounds are
 * created when first needed and cached by key.
 */
#include "client/ui/army/UIWindowHeroInfo.h"

#include "client/ui/army/UIPopupHeroTalentInfo.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "client/config/settings/CameraHeroInfoSettings.h"
#include "client/config/settings/UnitPresentationSettings.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/framework/CameraHeroInfoController.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/SafeAreaComponents.h"
#include "client/ui/framework/SpellDescriptionContentCreation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIHeroShowcase.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UISpellDescriptionInfo.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/HeroTalentConfig.h"
#include "config/battle/IUnitStats.h"
#include "config/battle/LobbyBackgroundConfig.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/HeroSkinManager.h"
#include "meta/army/HeroTalentService.h"
#include "meta/army/HeroesManager.h"
#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "records/army/ArmyCommands.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {
namespace {

namespace Cmd = Meta::CommandProcessor::Commands::Heroes;

template <class T>
void Process(const T& command) {
    ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(), command);
}

// Layout parts are weak references; one that is missing or gone is passed over, here and in Bind.
void SetText(const std::weak_ptr<Platform::Label>& label, const std::string& text) {
    if (auto l = label.lock()) l->SetText(text);
}

template <class P>
void SetShown(const std::weak_ptr<P>& part, bool shown) {
    NodeActivation::SetActive(part, shown);
}

void Bind(const std::weak_ptr<UIButton>& button, std::function<void()> action) {
    if (auto b = button.lock()) b->OnClick.Subscribe(std::move(action));
}

// Null means the hero has no stats row for that level, which callers have to check.
const Model::Configs::IUnitStats* StatsAt(const Model::Configs::HeroConfig& hero, int32_t level) {
    Model::Configs::IUnitStats* stats = nullptr;
    if (hero.LevelStats().TryGetValue(level, stats)) return stats;
    return nullptr;
}

}  // namespace

UISetupWindowHeroInfo::UISetupWindowHeroInfo() = default;
// The pointers are stored as given, so the config rows must outlive the setup. A null hero is
// refused by SetContent; a null skin means the hero's currently selected one is shown.
UISetupWindowHeroInfo::UISetupWindowHeroInfo(const Model::Configs::HeroConfig* hero,
                                             const Model::Configs::HeroSkinConfig* skin, UIWindowHeroInfoMode mode)
    : TargetHero(hero), TargetHeroSkin(skin), Mode(mode) {}
UISetupWindowHeroInfo::~UISetupWindowHeroInfo() = default;

UIWindowHeroInfo::UIWindowHeroInfo() = default;
// The bus was given a raw pointer to this window, so a subscription left in place would call into
// a destroyed object.
UIWindowHeroInfo::~UIWindowHeroInfo() {
    if (subscribed_) Unsubscribe();
}

// The set is empty: this window lists no currencies of its own.
const CurrencyVisibilitySet* UIWindowHeroInfo::CurrencyVisibilityEntries() { return CurrencySet({}); }

// ---- lifecycle

void UIWindowHeroInfo::Initialize() {
    UIWindowBase<UISetupWindowHeroInfo>::Initialize();
    Bind(buttonBack_, [this] { Back(); });
    Bind(buttonStatsInfo_, [this] { ButtonStatsInfoClicked(); });
    Bind(buttonSelect_, [this] { ButtonSelectClicked(); });
    Bind(buttonPrevHero_, [this] { ButtonPrevHeroClicked(); });
    Bind(buttonNextHero_, [this] { ButtonNextHeroClicked(); });
    Bind(upgradeButton_, [this] { ButtonUpgradeHeroClicked(); });
    Bind(buttonModeInfo_, [this] { ButtonModeInfoClicked(); });
    Bind(buttonModeSkins_, [this] { ButtonModeSkinsClicked(); });
    auto& locator = ServiceLocator::Instance();
    // Fetched before any content arrives, because SetHeroContent and the refresh methods use the
    // managers without a null check. InitSkinMode adds the skin manager for the same reason.
    heroesManager_ = locator.GetInstance<Meta::Managers::HeroesManager>();
    heroTalentService_ = locator.GetInstance<Meta::Managers::HeroTalentService>();
    cameraController_ = std::make_unique<CameraHeroInfoController>(camera_, safeZone_, cameraHeroesSettings_);
    InitSkinMode();
    // The spell panel starts hidden; the tile callback set in RefreshActiveSpell opens it.
    SetShown(uiSpellDescriptionInfo_, false);
}

void UIWindowHeroInfo::Activate() {
    UIWindowBase<UISetupWindowHeroInfo>::Activate();
    // Content set before activation leaves the camera where it is, and the move happens here.
    // Content set while the window is active moves the camera from SetContent itself.
    isActivated_ = true;
    if (selectedHeroConfig_ != nullptr) cameraController_->Lerp(selectedHeroConfig_);
}

void UIWindowHeroInfo::TearDown() {
    UIWindowBase<UISetupWindowHeroInfo>::TearDown();
    // Content set after this waits for the next Activate before the camera moves.
    isActivated_ = false;
}

void UIWindowHeroInfo::Subscribe() {
    UIWindowBase<UISetupWindowHeroInfo>::Subscribe();
    // The base call runs each time, but the flag keeps the handler from being registered on the
    // bus twice. Unsubscribe mirrors this, so the destructor can rely on the flag.
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Meta::Managers::EventHeroProgressChanged>(this,
                                                                               &UIWindowHeroInfo::OnHeroProgressChanged);
}

void UIWindowHeroInfo::Unsubscribe() {
    UIWindowBase<UISetupWindowHeroInfo>::Unsubscribe();
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Meta::Managers::EventHeroProgressChanged>(
        this, &UIWindowHeroInfo::OnHeroProgressChanged);
}

void UIWindowHeroInfo::Final() {
    UIWindowBase<UISetupWindowHeroInfo>::Final();
    // The follower gives up the model it shows before the cached ones are destroyed below.
    if (auto follower = follower_.lock()) follower->Release(true);
    if (auto showcase = showcase_.lock()) showcase->Invalidate();
    // The other cached models have no parent: they go with the window.
    auto& engine = *Platform::Engine::Current();
    for (const auto& [key, weak] : currentSkinsCache_) {
        // The cache holds weak references, so an entry may have expired or its node may already be
        // destroyed; such entries must not be destroyed again.
        if (auto model = weak.lock(); model && model->Node() != nullptr && !model->IsDestroyed())
            engine.Destroy(*model->Node());
    }
    currentSkinsCache_.clear();
    currentSkinInstance_.reset();
}

void UIWindowHeroInfo::OnHeroProgressChanged(Meta::Managers::EventHeroProgressChanged& event) {
    // Compared by key, not by pointer. Progress of a hero other than the one shown is ignored, and
    // for the shown hero just the talent tile is redrawn.
    if (selectedHeroConfig_ != nullptr && event.HeroConfig != nullptr && event.HeroConfig->Key() == selectedHeroConfig_->Key())
        SetTalents();
}

// ---- content

bool UIWindowHeroInfo::SetContent(UISetupWindowHeroInfo& setup) {
    // Checked before anything changes, so a refused setup leaves the previous hero in place.
    if (setup.TargetHero == nullptr) throw Ember::ArgumentNullException("TargetHero");
    SetHeroContent(*setup.TargetHero, setup.TargetHeroSkin);
    heroes_.clear();
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    // The arrows step through found heroes with an order of zero or more, in table order. A
    // negative order keeps a hero out of the list even if it has been found.
    for (const auto& [key, hero] : *configs->HeroTable()) {
        if (hero != nullptr && hero->Order() >= 0 && heroesManager_->IsHeroFound(hero->Key())) heroes_.push_back(hero);
    }
    // Must come before RefreshArrows, which reads currentInfoMode_ to decide whether the arrows
    // fit the mode.
    SetMode(setup.Mode);
    RefreshArrows();
    if (isActivated_) cameraController_->Lerp(selectedHeroConfig_);
    return true;
}

void UIWindowHeroInfo::SetHeroContent(const Model::Configs::HeroConfig& hero, const Model::Configs::HeroSkinConfig* skin) {
    // Runs first, while currentSkinInstance_ still refers to the model of the previous hero.
    HideCurrentModel();
    selectedHeroConfig_ = &hero;
    // Created once and kept by the window. The level bar receives a plain pointer to it in
    // RefreshLevel, so it must not be replaced while the bar uses it.
    if (!defaultHeroDataSource_) defaultHeroDataSource_ = std::make_unique<DefaultHeroDataSource>();
    defaultHeroDataSource_->SetHeroConfig(&hero);
    // Null on arrow navigation, in which case RefreshSkin asks the skin manager instead.
    selectedHeroSkin_ = skin;
    // Opening a hero clears its new marker. The check avoids sending a command for heroes that no
    // longer carry one.
    if (heroesManager_->IsNew(hero.Key())) Process(Cmd::HeroesSetIsNewCommand(hero.Key()));
    RefreshContent();
}

// Redraws every panel for the selected hero. It runs after a change of hero and after an upgrade
// click, so each step has to cope with being repeated for the same hero.
void UIWindowHeroInfo::RefreshContent() {
    if (auto header = uiHeroHeader_.lock()) header->SetHero(*selectedHeroConfig_);
    RefreshSkin();
    RefreshLevel();
    RefreshActiveMarker();
    RefreshStats();
    RefreshPrice();
    RefreshActiveSpell();
    SetTalents();
    RefreshSelectButton();
}

void UIWindowHeroInfo::RefreshSkin() {
    if (selectedHeroSkin_ != nullptr) {
        // A requested skin is used once. It is cleared so that a later refresh, for instance after
        // an upgrade, shows the skin selected in the manager instead of going back to the request.
        const auto* pending = selectedHeroSkin_;
        selectedHeroSkin_ = nullptr;
        ShowSkin(*pending);
        return;
    }
    if (const auto* skin = heroSkinManager_->GetSelectedHeroSkin(*selectedHeroConfig_)) ShowSkin(*skin);
}

void UIWindowHeroInfo::RefreshLevel() {
    auto header = uiHeroHeader_.lock();
    // A hero not yet found is presented at level 1, the same level ShownLevel returns for it.
    if (!heroesManager_->IsHeroFound(selectedHeroConfig_->Key())) {
        if (header) header->SetLevel(1);
        return;
    }
    if (header) header->SetLevel(heroesManager_->GetLevel(selectedHeroConfig_->Key()));
    if (auto bar = uiHeroLevelSlider_.lock()) {
        bar->SetDataSource(defaultHeroDataSource_.get());
        bar->SetExperience(heroesManager_->GetLevelProgress(selectedHeroConfig_->Key()));
    }
}

void UIWindowHeroInfo::RefreshActiveMarker() {
    // There may be no active hero at all; the key is compared only when it has a value.
    const auto& active = heroesManager_->ActiveHeroKey();
    NodeActivation::SetActive(objectSelected_, active.has_value() && *active == selectedHeroConfig_->Key());
}

void UIWindowHeroInfo::RefreshSelectButton() {
    const auto& active = heroesManager_->ActiveHeroKey();
    const bool isActive = active.has_value() && *active == selectedHeroConfig_->Key();
    // For a found hero this is the opposite of the marker in RefreshActiveMarker: either it is
    // active and marked, or it can be selected.
    SetShown(buttonSelect_, heroesManager_->IsHeroFound(selectedHeroConfig_->Key()) && !isActive);
}

// Level used for stats, spell and the level table, limited to the number of stats rows the hero
// has.
int32_t UIWindowHeroInfo::ShownLevel() const {
    if (!heroesManager_->IsHeroFound(selectedHeroConfig_->Key())) return 1;
    // At least 1, so that std::clamp gets a valid range even when the hero has no rows. With 10
    // rows a level of 12 is shown as 10.
    const int32_t count = std::max<int32_t>(1, selectedHeroConfig_->LevelStats().Count());
    return std::clamp(heroesManager_->GetLevel(selectedHeroConfig_->Key()), 1, count);
}

void UIWindowHeroInfo::RefreshStats() {
    const auto& hero = *selectedHeroConfig_;
    const bool canUpgrade = heroesManager_->CanBeUpgrade(hero);
    const auto price = heroesManager_->GetUpgradePrice(hero);
    const auto wallet = ServiceLocator::Instance().GetInstance<Meta::Managers::IPlayerWalletManager>();
    // Without a currency there is no balance to ask for, so such a price is affordable only at
    // zero or below. The test also keeps a null currency from being dereferenced.
    const bool affordable = price.Currency == nullptr ? price.Amount <= 0 : wallet->Has(*price.Currency, price.Amount);
    if (const auto* stats = StatsAt(hero, ShownLevel())) {
        SetText(healthText_, NumFormatExtensions::ToStringLeadingSpaces(stats->Health()));
        SetText(defenseText_, NumFormatExtensions::ToStringLeadingSpaces(stats->Defense()));
        SetText(damageText_, NumFormatExtensions::ToStringLeadingSpaces(stats->Attack()));
    }
    // An upgrade that isn't possible hides the button, while one that is merely too expensive
    // leaves it visible but gray. With a price of 500 and 300 in the wallet the button is shown,
    // gray, with its toggle off.
    SetShown(upgradeButton_, canUpgrade);
    if (auto style = upgradeButtonStyleSwitcher_.lock())
        style->SetStyle(canUpgrade && affordable ? UIButtonStyle::Gold : UIButtonStyle::Gray);
    if (auto toggle = upgradeButtonToggle_.lock()) toggle->SetState(canUpgrade && affordable);
}

void UIWindowHeroInfo::LocalizationChanged(const std::string& language) {
    UIWindowBase::LocalizationChanged(language);
    // The free caption is set from code and has to be fetched again in the new language. The check
    // covers a language change before any hero was set.
    if (selectedHeroConfig_ != nullptr) RefreshPrice();
}

void UIWindowHeroInfo::RefreshPrice() {
    auto price = heroesManager_->GetUpgradePrice(*selectedHeroConfig_);
    // A hero not yet found has no upgrade price of its own here: the amount comes from the layout
    // value upgradePriceNotFoundHeroes_, the currency from the free upgrade price.
    if (!heroesManager_->IsHeroFound(selectedHeroConfig_->Key()))
        price = {heroesManager_->FreeUpgradePrice().Currency, upgradePriceNotFoundHeroes_};
    // An amount of exactly zero swaps the price for the free caption, so one of the two parts is
    // shown and the other hidden. An amount of 50 shows the price with its currency.
    const bool free = price.Amount == 0;
    SetShown(upgradePrice_, !free);
    SetShown(upgradePriceFree_, free);
    if (!free) {
        if (auto reward = upgradePrice_.lock()) reward->SetContent(price.Currency, price.Amount);
    } else {
        SetText(upgradePriceFree_, Localization::Get("Free_Button_Name"));
    }
}

void UIWindowHeroInfo::RefreshActiveSpell() {
    auto spell = activeSpell_.lock();
    if (!spell) return;
    const int32_t level = ShownLevel();
    const auto* stats = StatsAt(*selectedHeroConfig_, level);
    const auto* ability = stats != nullptr ? stats->ActiveAbility() : nullptr;
    if (ability == nullptr) return;
    if (auto info = uiSpellDescriptionInfo_.lock()) info->SetOpenButton(spell->Button());
    // Copied into a local so the callback captures the hero, level and ability this tile was
    // filled with. It then describes that spell even if selectedHeroConfig_ has changed by the
    // time of the tap.
    const auto* hero = selectedHeroConfig_;
    // The callback is handed to the tile itself; a strong pointer captured in it could make the
    // tile keep itself alive.
    std::weak_ptr<UIPopupHeroesElementSpell> weakSpell = spell;
    spell->SetContent(*ability, level, false, [this, ability, hero, level, weakSpell] {
        auto info = uiSpellDescriptionInfo_.lock();
        if (!info) return;
        const auto content = SpellDescriptionContentCreation::GetSpellDescriptionContent(
            *ability, *hero, level, SpellDescriptionContentCreationSettings());
        info->SetVisibility(true);
        info->SetContent(content);
        // The panel's pointer is aimed at the tile, provided the tile still exists when it is
        // tapped.
        if (auto tile = weakSpell.lock(); tile && tile->Node() != nullptr)
            info->SetTrianglePosition(tile->Node()->GetTransform().Position());
    });
}

// Fills the talent tile, or hides it for a null talent. The separator is changed only when
// touchSeparator is set, which SetTalents does for its fallback path.
void UIWindowHeroInfo::ShowTalent(const Model::Configs::HeroTalentConfig* talent, bool touchSeparator) {
    // Kept in a member because the tap handler reads it later: the popup opens for the talent
    // stored at the time of the tap, and a null one opens nothing.
    firstHeroTalentConfig_ = talent;
    auto tile = uiPopupHeroesElementTalentController_.lock();
    SetShown(tile ? std::weak_ptr<UIPopupHeroesElementTalentController>(tile)
                  : std::weak_ptr<UIPopupHeroesElementTalentController>(),
             talent != nullptr);
    if (touchSeparator) NodeActivation::SetActive(objectSeparator_, talent != nullptr);
    if (talent == nullptr || !tile) return;
    tile->SetContent(*talent, [this] {
        if (firstHeroTalentConfig_ == nullptr) return;
        auto setup = std::make_shared<UISetupPopupHeroTalentInfo>(firstHeroTalentConfig_);
        UIManager::Instance()->ActivatePopup<UIPopupHeroTalentInfo>(setup);
    });
}

void UIWindowHeroInfo::SetTalents() {
    const auto& key = selectedHeroConfig_->Key();
    // Preview for a hero that isn't found or has no talent entries: the first available talent, or
    // a hidden tile and separator if there is none.
    const auto unfound = [&] {
        const auto& available = heroTalentService_->GetHeroTalentsAvailable(key);
        ShowTalent(available.empty() ? nullptr : available.front(), true);
    };
    if (!heroesManager_->IsHeroFound(key)) {
        unfound();
        return;
    }
    const auto infos = heroTalentService_->GetHeroTalentInfoAll(key);
    if (infos.empty()) {
        unfound();
        return;
    }
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    Model::Configs::HeroTalentConfig* talent = nullptr;
    // An empty key in the first entry, or one missing from the table, leaves no talent to show.
    // The pointer is set back to null so that the outcome doesn't depend on what a failed lookup
    // wrote to it.
    if (infos.front().Key.empty() || !configs->HeroTalentTable()->TryGetValue(infos.front().Key, talent)) talent = nullptr;
    ShowTalent(talent, false);
}

// ---- modes and navigation

void UIWindowHeroInfo::SwitchGroups(UIWindowHeroInfoMode mode) {
    // The order must follow the numeric values of the modes, 1 to 4, because the mode minus one is
    // the index used below. Initial has no group and is handled in SetMode before this call.
    const std::vector<Platform::NodeHandle>* groups[] = {&modeDefault_, &modeJustInfo_, &modeSkin_, &modeJustSkin_};
    // All groups are switched off before the chosen one is switched on. A node listed in several
    // groups therefore ends up visible whenever the chosen group contains it.
    for (const auto* group : groups) {
        for (const auto& node : *group) NodeActivation::SetActive(node, false);
    }
    for (const auto& node : *groups[static_cast<int32_t>(mode) - 1]) NodeActivation::SetActive(node, true);
}

void UIWindowHeroInfo::SetMode(UIWindowHeroInfoMode mode) {
    switch (mode) {
        case UIWindowHeroInfoMode::Initial:
            // The old mode is stored before it is overwritten. Initial is only recorded; the
            // visible groups stay as they are.
            prevInfoMode_ = currentInfoMode_;
            currentInfoMode_ = mode;
            return;
        case UIWindowHeroInfoMode::Default:
        case UIWindowHeroInfoMode::JustInfo:
        case UIWindowHeroInfoMode::Skin:
        case UIWindowHeroInfoMode::JustSkin:
            prevInfoMode_ = currentInfoMode_;
            currentInfoMode_ = mode;
            SwitchGroups(mode);
            return;
    }
    // A value outside the known modes ends here with the stored modes and the groups unchanged.
    throw Ember::ArgumentOutOfRangeException("infoMode");
}

void UIWindowHeroInfo::Back() {
    // Going from Default to Skin stores Default as the previous mode. The first Back returns to
    // Default and stores Skin as the previous mode, so the second Back closes the window.
    if (prevInfoMode_ == UIWindowHeroInfoMode::Default || prevInfoMode_ == UIWindowHeroInfoMode::JustInfo) {
        SetMode(prevInfoMode_);
        return;
    }
    Close();
}

void UIWindowHeroInfo::ButtonModeInfoClicked() { SetMode(UIWindowHeroInfoMode::Default); }

void UIWindowHeroInfo::ButtonModeSkinsClicked() {
    SetMode(UIWindowHeroInfoMode::Skin);
    FillSkins(*selectedHeroConfig_);
}

void UIWindowHeroInfo::RefreshArrows() {
    // Arrows need a found hero, one of the two information modes and at least two heroes in the
    // list. The result depends on the mode, so this must run after the mode is set.
    const bool shown = heroesManager_->IsHeroFound(selectedHeroConfig_->Key()) &&
                       (currentInfoMode_ == UIWindowHeroInfoMode::Default ||
                        currentInfoMode_ == UIWindowHeroInfoMode::JustInfo) &&
                       heroes_.size() > 1;
    SetShown(buttonPrevHero_, shown);
    SetShown(buttonNextHero_, shown);
}

// Steps through heroes_ and wraps at both ends, then shows the new hero in a mode that suits it.
void UIWindowHeroInfo::SelectNextHero(int32_t direction) {
    if (heroes_.empty()) return;
    const auto found = std::find(heroes_.begin(), heroes_.end(), selectedHeroConfig_);
    // A hero outside the list counts as position -1. Stepping forward gives 0, the first hero;
    // stepping back gives -2, which wraps to the last.
    int32_t index = (found == heroes_.end() ? -1 : static_cast<int32_t>(found - heroes_.begin())) + direction;
    const auto count = static_cast<int32_t>(heroes_.size());
    // With three heroes, going back from index 0 gives -1 and wraps to 2; going forward from 2
    // gives 3 and wraps to 0.
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    const auto* hero = heroes_[static_cast<size_t>(index)];
    SetHeroContent(*hero, nullptr);
    // In skin mode the player stays on the skins, so the list is refilled for the new hero.
    // Otherwise the mode is chosen anew by whether the hero has been found.
    if (currentInfoMode_ == UIWindowHeroInfoMode::Skin) {
        FillSkins(*hero);
    } else {
        SetMode(heroesManager_->IsHeroFound(hero->Key()) ? UIWindowHeroInfoMode::Default
                                                         : UIWindowHeroInfoMode::JustInfo);
        // SetMode has just stored the mode of the previous hero here. Resetting it makes Back
        // close the window after browsing instead of stepping back to that mode.
        prevInfoMode_ = UIWindowHeroInfoMode::Initial;
        RefreshArrows();
    }
    cameraController_->Lerp(hero);
}

bool UIWindowHeroInfo::IsMaxLevel() { return heroesManager_->IsMaxLevel(*selectedHeroConfig_); }

void UIWindowHeroInfo::ButtonUpgradeHeroClicked() {
    // The null check has to come first, since IsMaxLevel dereferences the selected hero.
    if (selectedHeroConfig_ == nullptr || IsMaxLevel()) return;
    const auto& hero = *selectedHeroConfig_;
    const auto price = heroesManager_->GetUpgradePrice(hero);
    const auto wallet = ServiceLocator::Instance().GetInstance<Meta::Managers::IPlayerWalletManager>();
    // Checked again at the moment of the click, because the balance may have changed since
    // RefreshStats styled the button.
    const bool affordable = price.Currency == nullptr ? price.Amount <= 0 : wallet->Has(*price.Currency, price.Amount);
    if (heroesManager_->CanBeUpgrade(hero) && affordable) {
        Process(Cmd::HeroesUpgradeLevelCommand(hero.Key()));
        auto follower = follower_.lock();
        auto* shown = follower ? follower->GetSceneNode() : nullptr;
        if (upgradeEffect_ && shown != nullptr) {
            auto& engine = *Platform::Engine::Current();
            // Placed under the parent of the displayed model, with zero offset and no rotation, so
            // that it appears where the model stands.
            auto& effect = engine.Instantiate(*upgradeEffect_, shown->Parent());
            effect.GetTransform().SetLocalPosition({});
            effect.GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
            auto handle = effect.Handle();
            // The delayed call captures a handle and not the window or a node pointer. If the
            // effect has been destroyed in the meantime, the handle yields null and nothing
            // happens.
            Platform::Tween::DelayedCall(UpgradeEffectLifetime, [handle] {
                if (auto* node = handle.Get()) Platform::Engine::Current()->Destroy(*node);
            });
        }
        // The appear animation again.
        if (auto model = currentSkinInstance_.lock()) {
            model->SetVisibility(false);
            model->SetVisibility(true);
        }
    }
    // Runs after a refused upgrade as well, which brings the price and the button style back in
    // line with the current balance.
    RefreshContent();
}

void UIWindowHeroInfo::ButtonSelectClicked() {
    // Processed before the two refreshes, because both compare against the active hero key held by
    // the manager.
    Process(Cmd::HeroesSetActiveCommand(selectedHeroConfig_->Key()));
    RefreshActiveMarker();
    RefreshSelectButton();
}

void UIWindowHeroInfo::ButtonStatsInfoClicked() {
    auto info = uiStatsDescriptionInfo_.lock();
    if (info && selectedHeroConfig_ != nullptr) {
        info->SetVisibility(true);
        std::vector<UIStatsDescriptionInfo::LevelStats> rows;
        for (const auto& [level, stats] : selectedHeroConfig_->LevelStats()) {
            // One row per level that has stats, so the panel gets the whole table; ShownLevel is
            // passed along to tell it which level the hero is at.
            if (stats != nullptr) rows.push_back({level, stats->Health(), stats->Defense(), stats->Attack()});
        }
        info->SetContent(rows, ShownLevel());
        if (auto* target = statsTarget_.Get()) info->SetTrianglePosition(target->GetTransform().Position());
    }
    // Reported on every click, even when the layout has no stats panel to open.
    MetricsWrapper::Instance().ReportEvent("hero_ability_info_click");
}

// ---- skins

void UIWindowHeroInfo::InitSkinMode() {
    // A layout without the element template gets no pool. RebuildSkinElements and SkinElements
    // both check for that and leave the list empty.
    if (template_) pool_ = std::make_unique<ComponentObjectPoolSceneNodeUI<UIWindowHeroSkinElement>>(template_, root_.Get());
    heroSkinManager_ = ServiceLocator::Instance().GetInstance<Meta::Managers::HeroSkinManager>();
    Bind(buttonSkinPrev_, [this] { ButtonSkinPrevClicked(); });
    Bind(buttonSkinNext_, [this] { ButtonSkinNextClicked(); });
}

void UIWindowHeroInfo::FillSkins(const Model::Configs::HeroConfig& hero) {
    // Stored first because RebuildSkinElements takes the hero from this member, including when
    // TrySelectSkin calls it later.
    heroConfig_ = &hero;
    currentSkins_.clear();
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    for (const auto& [key, skin] : *configs->HeroSkinTable()) {
        if (skin != nullptr && skin->HeroId() == hero.Key()) currentSkins_.push_back(skin);
    }
    RebuildSkinElements();
    // Reaching the threshold exactly already turns on scrolling, the size fitter and the two skin
    // arrows; one skin fewer turns them all off.
    const bool scrolls = static_cast<int32_t>(currentSkins_.size()) >= SkinsCountThreshold;
    if (auto scroll = scrollRect_.lock()) scroll->SetEnabled(scrolls);
    if (auto fitter = contentSizeFitter_.lock()) fitter->SetEnabled(scrolls);
    // With the fitter disabled, a size it set for a longer list could remain, so the root's size
    // delta is put back to zero.
    if (!scrolls) {
        if (auto* root = root_.Get()) {
            if (auto rect = Platform::RectTransform::Of(*root)) rect->SetSizeDelta({0.0f, 0.0f});
        }
    }
    SetShown(buttonSkinPrev_, scrolls);
    SetShown(buttonSkinNext_, scrolls);
    // Brings the model in line with the selection, whatever skin was on display before the list
    // was filled.
    if (const auto* skin = heroSkinManager_->GetSelectedHeroSkin(hero)) ShowSkin(*skin);
}

std::vector<std::shared_ptr<UIWindowHeroSkinElement>> UIWindowHeroInfo::SkinElements() {
    std::vector<std::shared_ptr<UIWindowHeroSkinElement>> elements;
    if (!pool_) return elements;
    for (const auto& element : pool_->EnumerateActive()) elements.push_back(element);
    // The order in which the pool lists its elements isn't relied on; sorting by sibling index
    // gives the order of the nodes in the layout.
    std::sort(elements.begin(), elements.end(), [](const auto& a, const auto& b) {
        return a->Node()->SiblingIndex() < b->Node()->SiblingIndex();
    });
    return elements;
}

void UIWindowHeroInfo::RebuildSkinElements() {
    if (!pool_ || heroConfig_ == nullptr) return;
    // Elements are rebuilt from scratch each time, so states such as Selected move to another skin
    // without tracking the old element.
    pool_->ReleaseAll(true);
    const auto* selected = heroSkinManager_->GetSelectedHeroSkin(*heroConfig_);
    for (const auto* skin : currentSkins_) {
        auto element = pool_->Get();
        if (!element) continue;
        // The first match decides: selected, then new, then unlocked or primary, otherwise locked.
        // A skin that is both new and unlocked is therefore shown as new, and the primary skin
        // counts as available even without an unlock.
        auto state = UIWindowHeroSkinElementState::Locked;
        if (skin == selected)
            state = UIWindowHeroSkinElementState::Selected;
        else if (heroSkinManager_->IsNewSkin(*skin))
            state = UIWindowHeroSkinElementState::New;
        else if (heroSkinManager_->IsSkinUnlocked(*skin) || skin->Key() == heroConfig_->PrimarySkinId())
            state = UIWindowHeroSkinElementState::Default;
        element->SetContent(*skin, heroConfig_->RarityIdRef(), state,
                            [this](const Model::Configs::HeroSkinConfig& tapped) { TrySelectSkin(tapped); });
    }
}

void UIWindowHeroInfo::TrySelectSkin(const Model::Configs::HeroSkinConfig& skin) {
    const auto* hero = selectedHeroConfig_;
    // The primary skin can be chosen without an unlock, the same rule RebuildSkinElements uses for
    // its states. A locked skin gives a hint and changes nothing.
    if (!heroSkinManager_->IsSkinUnlocked(skin) && skin.Key() != hero->PrimarySkinId()) {
        UIManager::Instance()->ShowHint(Localization::Get("skin_is_locked"));
        return;
    }
    // The command goes before the rebuild, which asks the manager for the selected skin to place
    // the mark.
    Process(Meta::CommandProcessor::Commands::HeroesSkins::HeroesSkinsSelectCommand(hero->Key(), skin.Key()));
    RebuildSkinElements();
    ShowSkin(skin);
}

void UIWindowHeroInfo::TrySelectNextSkin(int32_t direction) {
    if (selectedHeroConfig_ == nullptr) return;
    std::vector<const Model::Configs::HeroSkinConfig*> ordered;
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    // Collected from the table rather than taken from currentSkins_, since that list is filled
    // only by FillSkins and isn't sorted by order.
    for (const auto& [key, skin] : *configs->HeroSkinTable()) {
        if (skin != nullptr && skin->HeroId() == selectedHeroConfig_->Key()) ordered.push_back(skin);
    }
    if (ordered.empty()) return;
    // A stable sort keeps skins of equal order in table order, so stepping through them follows
    // the same sequence every time.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) { return a->Order() < b->Order(); });
    const auto found = std::find_if(ordered.begin(), ordered.end(),
                                    [&](const auto* skin) { return skin->Key() == currentSkinKey_; });
    // The position comes from the skin on display. If that skin isn't among this hero's, it counts
    // as -1: next gives the first skin, previous wraps to the last.
    int32_t index = (found == ordered.end() ? -1 : static_cast<int32_t>(found - ordered.begin())) + direction;
    const auto count = static_cast<int32_t>(ordered.size());
    // With four skins, next from index 3 gives 4 and wraps to 0; previous from 0 gives -1 and
    // wraps to 3.
    if (index >= count) index = 0;
    if (index < 0) index = count - 1;
    // Goes through the same path as a tap on an element, so the lock check and the select command
    // apply here too.
    TrySelectSkin(*ordered[static_cast<size_t>(index)]);
}

void UIWindowHeroInfo::HideCurrentModel() {
    if (auto model = currentSkinInstance_.lock()) model->SetVisibility(false);
}

// Hands the model to the follower, makes it visible and then connects it with the showcase.
// ShowSkin uses it for new and cached models alike.
void UIWindowHeroInfo::ShowModel(ShowcaseObject& model) {
    auto follower = follower_.lock();
    if (follower && model.Node() != nullptr) follower->SetContent(*model.Node());
    model.SetVisibility(true);
    if (auto showcase = showcase_.lock())
        showcase->SetContent(std::static_pointer_cast<ShowcaseObject>(model.shared_from_this()), follower);
}

// Displays a skin without selecting it: the background first, then a cached or freshly created
// model.
void UIWindowHeroInfo::ShowSkin(const Model::Configs::HeroSkinConfig& skin) {
    ShowLobbyBackground(skin);
    // The key alone isn't enough, since the model may have been destroyed since; an expired
    // instance goes on to be created again.
    if (skin.Key() == currentSkinKey_ && currentSkinInstance_.lock()) return;
    HideCurrentModel();
    auto cached = currentSkinsCache_.find(skin.Key());
    // An expired cache entry is treated like a missing one, and the new model then replaces it
    // under the same key.
    std::shared_ptr<ShowcaseObject> model = cached != currentSkinsCache_.end() ? cached->second.lock() : nullptr;
    if (!model) {
        // The image is off while the new model is being created and comes back once it has the
        // follower's texture. If loading throws, it stays off.
        if (auto raw = rawImage_.lock()) raw->SetEnabled(false);
        auto templates = ServiceLocator::Instance().GetInstance<BundlesTemplateService>();
        auto original = templates->LoadSceneNode(skin.ShowcaseTemplateRef());
        if (!original) throw Ember::NullReferenceException("Showcase template of skin " + skin.Key());
        auto& node = Platform::Engine::Current()->Instantiate(*original, nullptr);
        model = node.GetComponent<ShowcaseObject>();
        if (!model) throw Ember::NullReferenceException("ShowcaseObject of skin " + skin.Key());
        currentSkinsCache_[skin.Key()] = model;
        // Must precede the texture lookup below, because this is where the follower is given the
        // new model.
        ShowModel(*model);
        if (auto raw = rawImage_.lock()) {
            if (auto follower = follower_.lock()) raw->SetRenderTexture(follower->GetRenderTexture());
            raw->SetEnabled(true);
        }
    } else {
        ShowModel(*model);
    }
    // Recorded last: an exception above leaves the previous key and instance in place, so the
    // failed skin isn't taken for the current one.
    currentSkinInstance_ = model;
    currentSkinKey_ = skin.Key();
}

void UIWindowHeroInfo::ShowLobbyBackground(const Model::Configs::HeroSkinConfig& skin) {
    const auto* background = skin.LobbyBackgroundIdRef();
    // A skin without a background of its own leaves the current one standing.
    if (background == nullptr) return;
    const std::string key = background->Key();
    auto found = lobbyCache_.find(key);
    // A cached handle can outlive its node, so a null result counts as a miss and the background
    // is created again under the same key.
    if (found == lobbyCache_.end() || found->second.Get() == nullptr) {
        auto templates = ServiceLocator::Instance().GetInstance<BundlesTemplateService>();
        auto original = templates->LoadSceneNode(background->LobbyTemplateRef());
        if (!original) throw Ember::NullReferenceException("Lobby background " + key);
        auto& node = Platform::Engine::Current()->Instantiate(*original, lobbyRoot_.Get());
        node.GetTransform().SetLocalPosition({});
        node.GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
        found = lobbyCache_.insert_or_assign(key, node.Handle()).first;
    }
    // Skins that share a background key resolve to the same node, and nothing is toggled between
    // them. Otherwise the old background is switched off and the new one on; the old one stays
    // cached for a later return.
    if (found->second.Get() != currentLobbyInstance_.Get()) {
        NodeActivation::SetActive(currentLobbyInstance_, false);
        NodeActivation::SetActive(found->second, true);
        currentLobbyInstance_ = found->second;
    }
}

const Platform::SerializedMembers<UIWindowHeroInfo>& UIWindowHeroInfo::Serialized() {
    using T = UIWindowHeroInfo;
    using M = Platform::SerializedMembers<T>;
    // Built once, on the first call. The strings are the serialized member names and must match
    // the layout data, whatever the C++ members are called.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::modeDefault_>("_modeDefault"),
                           M::Member<&T::modeJustInfo_>("_modeJustInfo"),
                           M::Member<&T::modeSkin_>("_modeSkin"),
                           M::Member<&T::modeJustSkin_>("_modeJustSkin"),
                           M::Member<&T::uiHeroHeader_>("_uiHeroHeader"),
                           M::Member<&T::uiHeroLevelSlider_>("_uiHeroLevelSlider"),
                           M::Member<&T::healthText_>("_healthText"),
                           M::Member<&T::defenseText_>("_defenseText"),
                           M::Member<&T::damageText_>("_damageText"),
                           M::Member<&T::upgradeButton_>("_upgradeButton"),
                           M::Member<&T::upgradeButtonStyleSwitcher_>("_upgradeButtonStyleSwitcher"),
                           M::Member<&T::upgradeButtonToggle_>("_upgradeButtonToggle"),
                           M::Member<&T::upgradePrice_>("_upgradePrice"),
                           M::Member<&T::upgradePriceFree_>("_upgradePriceFree"),
                           M::Member<&T::buttonSelect_>("_buttonSelect"),
                           M::Member<&T::objectSelected_>("_objectSelected"),
                           M::Member<&T::buttonModeInfo_>("_buttonModeInfo"),
                           M::Member<&T::buttonModeSkins_>("_buttonModeSkins"),
                           M::Member<&T::buttonStatsInfo_>("_buttonStatsInfo"),
                           M::Member<&T::buttonPrevHero_>("_buttonPrevHero"),
                           M::Member<&T::buttonNextHero_>("_buttonNextHero"),
                           M::Member<&T::buttonBack_>("_buttonBack"),
                           M::Member<&T::activeSpell_>("_activeSpell"),
                           M::Member<&T::uiPopupHeroesElementTalentController_>("_uiPopupHeroesElementTalentController"),
                           M::Member<&T::objectSeparator_>("_objectSeparator"),
                           M::Member<&T::uiStatsDescriptionInfo_>("_uiStatsDescriptionInfo"),
                           M::Member<&T::statsTarget_>("_statsTarget"),
                           M::Member<&T::uiSpellDescriptionInfo_>("_uiSpellDescriptionInfo"),
                           M::Member<&T::showcase_>("_showcase"),
                           M::Member<&T::follower_>("_follower"),
                           M::Member<&T::rawImage_>("_rawImage"),
                           M::Member<&T::camera_>("_camera"),
                           M::Member<&T::safeZone_>("_safeZone"),
                           M::Member<&T::cameraHeroesSettings_>("_cameraHeroesSettings"),
                           M::Member<&T::upgradeEffect_>("_upgradeEffect"),
                           M::Member<&T::lobbyRoot_>("_lobbyRoot"),
                           M::Member<&T::root_>("_root"),
                           M::Member<&T::template_>("_template"),
                           M::Member<&T::scrollRect_>("_scrollRect"),
                           M::Member<&T::contentSizeFitter_>("_contentSizeFitter"),
                           M::Member<&T::buttonSkinPrev_>("_buttonSkinPrev"),
                           M::Member<&T::buttonSkinNext_>("_buttonSkinNext"),
                           M::Member<&T::upgradePriceNotFoundHeroes_>("_upgradePriceNotFoundHeroes")};
    return members;
}

}  // namespace Client
