/*
 * Runs the shop's roulette window: it shows the wheel and its prizes, offers free and paid spins,
 * plays the roll and applies the reward. A finished purchase or a free-spin click sends a
 * call-for-rolls command, and StartRollSequence then needs a saved roll, starts the wheel and
 * saves to the server at the same time. Update advances the wheel, draws the landing target from
 * the saved roll and, once the wheel has landed, lets Complete apply the reward. RefreshButtons
 * reads two shared flags, one for a running transaction and one for a running roll, and hides the
 * buttons while either is set. A popup lists the chances of the current roulette, and
 * RegisterRouletteTypes makes the types known to the UI.
 */
#include "client/ui/shop/roulette/UIWindowRoulette.h"

#include <mutex>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/config/settings/AudioSettings.h"
#include "client/config/settings/UnitPresentationSettings.h"
#include "client/core/FindService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/IServerSave.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/core/TransactionSettings.h"
#include "client/core/events/TransactionEvents.h"
#include "client/features/audio/AudioManager.h"
#include "client/features/player/ContentManagerClient.h"
#include "client/features/roulette/RouletteServiceClient.h"
#include "client/net/NetworkExceptions.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/framework/IRouletteRewardsLine.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupNetworkError.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/framework/UISliderButtons.h"
#include "client/ui/shop/PurchaseButtons.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/shop/services/TransactionService.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ContentConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/economy/IRewardRoulette.h"
#include "config/economy/OfferCurrencyConfig.h"
#include "config/economy/RouletteConfig.h"
#include "config/economy/RouletteRollConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "meta/economy/ShopOffers.h"
#include "meta/progression/RouletteEvents.h"
#include "meta/progression/RouletteService.h"
#include "platform/EngineRandom.h"
#include "platform/IEngine.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "records/economy/EventTransactionCurrencyDelayed.h"
#include "records/progression/DelayedRewardEvents.h"
#include "records/progression/ProgressionCommands.h"
#include "records/progression/RouletteSaveData.h"
#include "services/AbstractInstanceEvent.h"
#include "services/economy/IPlayerWalletManager.h"
#include "services/economy/IRewardManager.h"

namespace Client {
namespace {

namespace Commands = Meta::CommandProcessor::Commands::Roulette;
using Meta::Progression::SpinCallSource;

// The function-local static creates the logger on the first call rather than at program start,
// when LogManager might not be ready yet.
std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.UIWindowRoulette");
    return logger;
}

// Looks the service up by type on each call. Code that needs one repeatedly keeps the pointer in a
// member, as Wallet() and Alias() do.
template <class T>
std::shared_ptr<T> Service() {
    return ServiceLocator::Instance().GetInstance<T>();
}

// Callers count on the command having taken effect when this returns: the spin handlers send a
// call for rolls and go straight on to StartRollSequence, which throws if no roll is saved.
template <class T>
void Process(const T& command) {
    ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(), command);
}

// A controller that is not assigned or is already gone is skipped, so a layout may leave some of
// the four out.
void SetVisible(const std::weak_ptr<UIRouletteBuySpinController>& controller, bool isVisible) {
    if (auto target = controller.lock()) target->SetButtonBuyVisible(isVisible);
}

// A null offer is passed on as well: the controller then removes its old button and leaves the
// slot empty.
void SetTarget(const std::weak_ptr<UIRouletteBuySpinController>& controller,
               const std::shared_ptr<Meta::Managers::BankOfferCurrency>& offer, const std::string& caption) {
    if (auto target = controller.lock()) target->SetContent(offer, caption);
}

}  // namespace

UISetupWindowRoulette::UISetupWindowRoulette() = default;
UISetupWindowRoulette::~UISetupWindowRoulette() = default;
UISetupPopupRouletteInfo::UISetupPopupRouletteInfo() = default;
// The config may be null; the popup's SetContent then returns false and shows no lines.
UISetupPopupRouletteInfo::UISetupPopupRouletteInfo(const Model::Configs::RouletteConfig* rouletteConfig)
    : RouletteConfig(rouletteConfig) {}
UISetupPopupRouletteInfo::~UISetupPopupRouletteInfo() = default;

// ----- ray

UIRouletteRay::UIRouletteRay() = default;
UIRouletteRay::~UIRouletteRay() = default;

// The reward is checked before the view, so a roll without one throws even on a ray that has no
// view to fill. The coefficient goes to the reward's view, which is how the multiply switch
// changes the prizes shown on the wheel.
void UIRouletteRay::SetContent(const Model::Configs::RouletteRollConfig& roll, int32_t multiplyCoeff) {
    const auto* reward = roll.RewardIdRef();
    if (reward == nullptr) throw Ember::GameDesignException("Roulette level config doesn't contains any rewards");
    if (auto view = reward_.lock()) reward->SetupView(*view, multiplyCoeff);
}

// Picks the start point in order of preference: the dedicated emit node, then the ray's own node,
// then the zero vector when there is neither. The z coordinate is dropped, since the result is a
// point in two dimensions.
Platform::Vector2 UIRouletteRay::EmitPoint() const {
    const Platform::SceneNode* node = emitPosition_.Get();
    if (node == nullptr) node = Node();
    if (node == nullptr) return {};
    const Platform::Vector3 position = node->GetTransform().Position();
    return {position.x, position.y};
}

// The strings, not the C++ member names, are the keys of the fields, so renaming a member is
// harmless while changing its string breaks the link to stored data. The table is built once, on
// the first call.
const Platform::SerializedMembers<UIRouletteRay>& UIRouletteRay::Serialized() {
    using T = UIRouletteRay;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::reward_>("_reward"), M::Member<&T::emitPosition_>("_emitPosition")};
    return members;
}

// ----- purchase button

UIRouletteBuySpinController::UIRouletteBuySpinController() = default;
// The bus was given a raw pointer to this controller, so the subscription has to end before the
// object does.
UIRouletteBuySpinController::~UIRouletteBuySpinController() { StopListening(); }

// Rebuilds the purchase button from scratch for the given offer. The window calls this again on
// refreshes, also while a purchase may just be ending, so pendingTransaction_ is left alone here:
// a new button does not make the controller forget the purchase it started.
void UIRouletteBuySpinController::SetContent(std::shared_ptr<Meta::Managers::BankOfferCurrency> offer,
                                             const std::string& caption) {
    // The old button lives in its own scene node; dropping the pointer alone would leave that node
    // on screen beside the new one. The button may have lost its node already, hence the second
    // check.
    if (button_ && button_->Node() != nullptr) Platform::Engine::Current()->Destroy(*button_->Node());
    button_.reset();
    toBuy_ = std::move(offer);
    // Stands before the early return, so a controller that gets no offer or has no root is
    // subscribed too.
    Listen();
    Platform::SceneNode* root = buttonRoot_.Get();
    if (!toBuy_ || root == nullptr) return;
    UniversalPurchaseButtonCreatorOptions options(caption, UIButtonStyle::Gold, UIButtonStyle::Gold, -1.0);
    auto data = std::make_shared<DefaultButtonInappDataProvider>(*toBuy_, this, options);
    const DefaultButtonInappAnalyticsDataProvider analytics(AnalyticsSource);
    button_ = UniversalPurchaseButtonCreator::Instance()->CreateButton(data, *root, &analytics);
    if (button_) button_->SetNotEnoughCurrencyMode(NotEnoughCurrencyMode::MoveToShop);
}

void UIRouletteBuySpinController::SetButtonBuyVisible(bool isVisible) { NodeActivation::SetActive(buttonRoot_, isVisible); }

// Reads the flag of the button root itself, so it answers what SetButtonBuyVisible last set. A
// missing root counts as not visible.
bool UIRouletteBuySpinController::IsButtonBuyVisible() const {
    const Platform::SceneNode* root = buttonRoot_.Get();
    return root != nullptr && root->ActiveSelf();
}

// Compares by identity, not by offer: two purchases of the same offer are different transactions.
// With no purchase pending, nothing matches.
bool UIRouletteBuySpinController::IsMyTransaction(const Shop::ITransaction& transaction) const {
    return pendingTransaction_ != nullptr && pendingTransaction_.get() == &transaction;
}

// Balance of the virtual spin currency, read before and after a purchase to learn how many spins
// it brought. Without such a currency in the aliases the balance is 0.
int32_t UIRouletteBuySpinController::VirtualSpins() {
    if (!currencyAlias_) currencyAlias_ = Service<Meta::Managers::CurrencyAlias>();
    auto* currency = currencyAlias_->RouletteSpinVirtual();
    if (currency == nullptr) return 0;
    return Service<Meta::Managers::IPlayerWalletManager>()->Get(*currency);
}

// Starts the purchase of the current offer and remembers what is needed to recognise its end: the
// transaction itself and the spin balance from before it. Without an offer nothing happens.
void UIRouletteBuySpinController::RunTransaction() {
    if (!toBuy_) return;
    // Has to be read before the transaction starts, because the purchase may change the balance
    // and the difference would then be lost.
    previousSpins_ = VirtualSpins();
    const auto* row = toBuy_->Config();
    // The amount is used just for the analytics item id; an offer without a config row is reported
    // with 0.
    const int32_t amount = row != nullptr ? row->CurrencyAmount() : 0;
    Shop::TransactionSettings settings(
        Shop::TransactionAnalyticsContents(std::string(AnalyticsCategory), Ember::Format(ItemIdFormat, amount),
                                           std::nullopt),
        true, true);
    pendingTransaction_ =
        Shop::TransactionHelperUI::RunTransactionFromButton(*Service<Shop::TransactionService>(), toBuy_, settings);
}

// From the first button on, until the controller goes: the window hides the whole block of
// buttons while a transaction runs, and the end of this controller's own purchase must still be heard.
void UIRouletteBuySpinController::Listen() {
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<EventTransactionEnded>(this, &UIRouletteBuySpinController::OnTransactionEnded);
}

void UIRouletteBuySpinController::StopListening() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<EventTransactionEnded>(this, &UIRouletteBuySpinController::OnTransactionEnded);
}

// The bus reports the end of all transactions, and several controllers listen at once, so each one
// first filters for its own.
void UIRouletteBuySpinController::OnTransactionEnded(EventTransactionEnded& event) {
    if (!event.Transaction() || !IsMyTransaction(*event.Transaction())) return;
    // Cleared before the event is raised: a handler that starts another purchase on this
    // controller would otherwise have its new transaction wiped afterwards.
    pendingTransaction_.reset();
    // Reports the gain, not the balance. With 2 virtual spins before the purchase and 12 now,
    // listeners receive 10.
    BuySpinsCompleted.Raise(VirtualSpins() - previousSpins_);
}

const Platform::SerializedMembers<UIRouletteBuySpinController>& UIRouletteBuySpinController::Serialized() {
    using T = UIRouletteBuySpinController;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonRoot_>("_buttonRoot")};
    return members;
}

// ----- window

UIWindowRoulette::UIWindowRoulette() : UIWindowBase(Platform::ComponentUpdates::Update) {}

// The bus and the tweens hold callbacks that reach into this window, so they are let go before its
// members are destroyed. The flag avoids a second Unsubscribe when the window was closed in the
// normal way.
UIWindowRoulette::~UIWindowRoulette() {
    if (subscribed_) Unsubscribe();
    tweener_.Kill(false);
    shakeTweener_.Kill(false);
    completeSequence_.Kill(false);
}

const CurrencyVisibilitySet* UIWindowRoulette::CurrencyVisibilityEntries() {
    return CurrencySet({CurrencyVisibilityEntry::Coins, CurrencyVisibilityEntry::Gems});
}

// Looked up on first use and kept. The result is dereferenced at once, so the wallet service must
// be registered before the first call; the same holds for Alias() and its service.
Meta::Managers::IPlayerWalletManager& UIWindowRoulette::Wallet() {
    if (!playerWallet_) playerWallet_ = Service<Meta::Managers::IPlayerWalletManager>();
    return *playerWallet_;
}

Meta::Managers::CurrencyAlias& UIWindowRoulette::Alias() {
    if (!currencyAlias_) currencyAlias_ = Service<Meta::Managers::CurrencyAlias>();
    return *currencyAlias_;
}

// One-time set-up: finds the services, hands the serialized tuning to the wheel, connects the
// buttons and looks up the four offers. The serialized fields must be loaded by now, because the
// wheel gets a copy of their values and later changes to the fields do not reach it.
void UIWindowRoulette::Initialize() {
    UIWindowBase::Initialize();
    rouletteService_ = Service<Meta::Managers::RouletteService>();
    rouletteServiceClient_ = Service<RouletteServiceClient>();
    offerService_ = Service<Meta::Managers::OfferService>();
    // phase2DurationTransition_ is not part of the wheel's tuning; it counts only towards the
    // length of the arrow's shake in StartPhase1.
    Roulette::RouletteWheelTuning tuning;
    tuning.Phase1Duration = phase1Duration_;
    tuning.Phase1Amount = phase1Amount_;
    tuning.Phase1Ease = phase1Ease_;
    tuning.Phase2Duration = phase2Duration_;
    tuning.Phase2RotationSpeed = phase2RotationSpeed_;
    tuning.Phase2RotationSpeedSpeedup = phase2RotationSpeedSpeedup_;
    tuning.Phase3Duration = phase3Duration_;
    tuning.Phase3Count = phase3Count_;
    tuning.Phase3Ease = phase3Ease_;
    tuning.AudioPlaySectorDiff = audioPlaySectorDiff_;
    // Replaces the whole wheel, including its angle and phase, so this belongs before the first
    // Refresh or roll.
    wheel_ = Roulette::RouletteWheel(tuning);

    // The buttons and controllers belong to the window and go with it.
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
    // Both horseshoe controllers share one handler, because the number of spins arrives with the
    // event and the handler need not know which button was used. The gem pair below works the same
    // way.
    for (const auto* controller : {&buttonControllerSpinOfferHorseshoe1_, &buttonControllerSpinOfferHorseshoeMany_}) {
        if (auto target = controller->lock())
            target->BuySpinsCompleted.Subscribe([this](int32_t spins) { OnHorseshoeSpinsBought(spins); });
    }
    for (const auto* controller : {&buttonControllerSpinOfferGems1_, &buttonControllerSpinOfferGemsMany_}) {
        if (auto target = controller->lock())
            target->BuySpinsCompleted.Subscribe([this](int32_t spins) { OnGemSpinsBought(spins); });
    }
    if (auto button = buttonSpinFree_.lock()) button->OnClick.Subscribe([this] { OnFreeSpinClicked(); });
    if (auto button = buttonSpeedupRoulette_.lock()) button->OnClick.Subscribe([this] { OnSpeedupClicked(); });
    if (auto button = buttonShowPopup_.lock()) button->OnClick.Subscribe([this] { OnShowPopupClicked(); });
    if (auto slider = sliderMultiplyRolls_.lock()) {
        // The starting state is set before the handler is attached, so this cannot trigger
        // OnSwitchClicked while the window is still being set up.
        slider->SetState(false, false);
        slider->OnSliderButtonClicked.Subscribe([this](bool) { OnSwitchClicked(); });
    }
    captionSpinOnce_ = Localization::Get("caption_spin_once");

    // A roulette activated while the window is open keeps these until the next opening.
    const auto* config = rouletteServiceClient_ ? rouletteServiceClient_->CurrentRouletteConfig() : nullptr;
    if (config != nullptr && offerService_) {
        // A missing config row gives a null offer, which later leaves that controller without a
        // button instead of failing here.
        auto find = [this](const Model::Configs::OfferCurrencyConfig* row) {
            return row != nullptr ? offerService_->FindRegisteredOffer<Meta::Managers::BankOfferCurrency>(row->Key())
                                  : nullptr;
        };
        // Mind the names: the members ending in 10 are filled from the config's X5 references.
        horseshoe1_ = find(config->RouletteOfferHorseshoeIdRef());
        horseshoe10_ = find(config->RouletteX5OfferHorseshoeIdRef());
        gems1_ = find(config->RouletteOfferIdRef());
        gems10_ = find(config->RouletteX5OfferIdRef());
    }
}

// Fills the window on opening. A roll still saved from earlier is started before the visit is
// recorded, and its StartRollSequence hides the spin buttons that Refresh has just shown.
bool UIWindowRoulette::SetContent(UISetupWindowRoulette&) {
    Refresh();
    // Refresh has already closed the window in this case; stopping here keeps the rest from
    // working without a roulette.
    if (rouletteServiceClient_ == nullptr || rouletteServiceClient_->CurrentRouletteConfig() == nullptr) return true;
    // A roll left unfinished is played and applied now.
    if (rouletteService_->GetSavedRoll().has_value()) StartRollSequence();
    Process(Commands::RouletteMarkNewVisitedCommand());
    const auto* alias = Service<Model::Configs::IConfigManager>()->Alias();
    if (alias != nullptr && alias->ContentRouletteRef() != nullptr) ContentManagerClient::Visit(*alias->ContentRouletteRef());
    return true;
}

// Redraws everything from the current roulette, on opening and when another roulette is activated.
// The check at the top also protects the helpers: RefreshRays and RefreshHero use the service, and
// RefreshHero the config, without testing them again.
void UIWindowRoulette::Refresh() {
    if (rouletteServiceClient_ == nullptr || rouletteServiceClient_->CurrentRouletteConfig() == nullptr) {
        Close();
        return;
    }
    RefreshRewardsLine();
    RefreshRays();
    RefreshHero();
    RefreshBalance();
    if (auto timer = timerRouletteReset_.lock())
        timer->SetContent(Localization::Get("caption_roulette_reset_in"), rouletteServiceClient_->FinishAt());
    RefreshButtons();
    // Turns the wheel to the middle of the main reward's sector: index times sector size plus half
    // a sector. If a sector were 36 degrees wide and the index 2, the angle would be 72 + 18 = 90.
    wheel_.SetAngle(static_cast<float>(MainRewardId) * RouletteRaySize + RouletteRaySize / 2.0f);
    ApplyWheelAngle();
}

// Checks the service itself, since the spin-count event calls it directly and not just through
// Refresh.
void UIWindowRoulette::RefreshRewardsLine() {
    if (rouletteServiceClient_ == nullptr) return;
    if (auto* node = uiRewardsLine_.Get()) {
        // The field refers to a node, so the line is found by asking its components for the
        // interface; the first match is used.
        for (const auto& component : node->Components()) {
            if (auto* line = dynamic_cast<IRouletteRewardsLine*>(component.get())) {
                line->SetRouletteLine(rouletteServiceClient_->GetController());
                break;
            }
        }
    }
}

// Gives reward number i to ray number i. While the multiply switch is on, the rays show their
// rewards with MultiplyCoeff, otherwise with 1; a missing slider counts as off. This changes what
// is displayed, not the roll itself.
void UIWindowRoulette::RefreshRays() {
    const auto slider = sliderMultiplyRolls_.lock();
    const int32_t coeff = slider && slider->IsOn() ? MultiplyCoeff : 1;
    for (int32_t order = 0; order < RouletteRaysCount; ++order) {
        const auto& roll = rouletteServiceClient_->GetOrderedReward(order);
        // The layout may hold fewer rays than there are rewards; the surplus rewards are simply
        // not drawn.
        if (static_cast<size_t>(order) >= rouletteRays_.size()) continue;
        if (auto ray = rouletteRays_[static_cast<size_t>(order)].lock()) ray->SetContent(roll, coeff);
    }
}

// Shows the roulette's hero as a model that a follower camera renders into a texture for the
// image.
void UIWindowRoulette::RefreshHero() {
    // Switched off first, so that an early return below leaves no picture of an earlier roulette's
    // hero behind.
    if (auto image = heroImage_.lock()) image->SetEnabled(false);
    const auto* hero = rouletteServiceClient_->CurrentRouletteConfig()->HeroIdRef();
    const auto* skin = hero != nullptr ? hero->PrimarySkinIdRef() : nullptr;
    auto follower = heroFollower_.lock();
    if (skin == nullptr || !follower) return;
    // Without the bundles (tests, tools) the wheel shows no hero.
    auto templates = FindService<BundlesTemplateService>(ServiceLocator::Instance());
    if (!templates) return;
    auto original = templates->LoadSceneNode(skin->ShowcaseTemplateRef());
    if (!original) return;
    auto& node = Platform::Engine::Current()->Instantiate(*original, nullptr);
    auto model = node.GetComponent<ShowcaseObject>();
    // This method runs again when a roulette is activated, so the previous model is released
    // before the follower takes the new one.
    follower->Release(true);
    follower->SetContent(node);
    heroModelInstance_ = model;
    if (auto image = heroImage_.lock()) {
        // The texture is fetched after the follower has its content, and the image is enabled
        // last, once it has something to show.
        image->SetRenderTexture(follower->GetRenderTexture());
        image->SetEnabled(true);
    }
    // A template without this component is still displayed; just the muting and the scale reset
    // are skipped.
    if (model) {
        model->DisableAudioPlayer();
        model->SetPivotScale(1.0f, 1.0f, 1.0f);
    }
}

// Shows the horseshoe balance, or 0 when the aliases name no such currency.
void UIWindowRoulette::RefreshBalance() {
    auto* spins = Alias().RouletteSpin();
    if (auto caption = rouletteCurrencyCaption_.lock())
        caption->SetText(std::to_string(spins != nullptr ? Wallet().Get(*spins) : 0));
}

// Decides which buttons are shown from the current state alone, so handlers can call it at any
// time without passing on what changed. Code that changes one of the two flags has to call it
// afterwards, or the buttons keep their old state.
void UIWindowRoulette::RefreshButtons() {
    const auto slider = sliderMultiplyRolls_.lock();
    // Returning here also leaves the purchase buttons untouched, so they are not destroyed and
    // rebuilt while a transaction or a roll runs.
    if (isTransactionInProgress_ || isRouletteActive_) {
        NodeActivation::SetActive(objectButtons_, false);
        if (slider) slider->SetEnabled(false);
        return;
    }
    NodeActivation::SetActive(objectButtons_, true);
    if (slider) slider->SetEnabled(true);

    auto* spins = Alias().RouletteSpin();
    const int32_t horseshoes = spins != nullptr ? Wallet().Get(*spins) : 0;
    // Stays false if the offer, its row or its price currency is missing. The pack is tested
    // against its own price, for example 9 needed with 12 in the wallet, in whatever currency the
    // offer names, not against the horseshoe count read above.
    bool canAffordPack = false;
    if (horseshoe10_ != nullptr && horseshoe10_->Config() != nullptr) {
        const auto* row = horseshoe10_->Config();
        canAffordPack = row->PriceCurrencyIdRef() != nullptr &&
                        Wallet().Has(*row->PriceCurrencyIdRef(), row->PriceCurrencyAmount());
    }
    const auto buttons = Roulette::ChooseRouletteButtons(rouletteServiceClient_->IsFreeRollAvailable(),
                                                         slider && slider->IsOn(), horseshoes, canAffordPack);
    if (auto button = buttonSpinFree_.lock()) button->SetVisibility(buttons.Free);
    NodeActivation::SetActive(sliderMultiplyRollsObject_, buttons.MultiplySwitch);
    SetVisible(buttonControllerSpinOfferHorseshoe1_, buttons.Horseshoe1);
    SetVisible(buttonControllerSpinOfferHorseshoeMany_, buttons.Horseshoe10);
    SetVisible(buttonControllerSpinOfferGems1_, buttons.Gems1);
    SetVisible(buttonControllerSpinOfferGemsMany_, buttons.Gems10);
    // Rebuilding destroys and creates scene nodes, so it is skipped when the chooser does not ask
    // for it; the visibility set above is applied either way.
    if (!buttons.RebuildPurchases) return;
    SetTarget(buttonControllerSpinOfferHorseshoe1_, horseshoe1_, captionSpinOnce_);
    SetTarget(buttonControllerSpinOfferHorseshoeMany_, horseshoe10_, captionSpinOnce_);
    SetTarget(buttonControllerSpinOfferGems1_, gems1_, captionSpinOnce_);
    SetTarget(buttonControllerSpinOfferGemsMany_, gems10_, captionSpinOnce_);
}

// Names the roulette by key, server id and signature, and asks for the given number of spins.
// Callers follow it with StartRollSequence, which relies on the command having left a saved roll.
void UIWindowRoulette::CallForRolls(int32_t spins, std::string itemId, SpinCallSource source) {
    Process(Commands::RouletteCallForRollsCommand(rouletteServiceClient_->RouletteKey(),
                                                  rouletteServiceClient_->ServerRouletteId(),
                                                  rouletteServiceClient_->Signature(), spins, std::move(itemId), source));
}

// Runs after one of the horseshoe purchases has ended, with the number of spins gained. For 10
// spins the item id becomes spin_roulette_10_horseshoe_currency.
void UIWindowRoulette::OnHorseshoeSpinsBought(int32_t spins) {
    CallForRolls(spins, Ember::Format("spin_roulette_{0}_horseshoe_currency", spins), SpinCallSource::Horseshoe);
    StartRollSequence();
}

// Same path as for horseshoes; the item id and the source differ, so the two ways of paying stay
// distinguishable.
void UIWindowRoulette::OnGemSpinsBought(int32_t spins) {
    CallForRolls(spins, Ember::Format("spin_roulette_{0}_hard_currency", spins), SpinCallSource::HardCurrency);
    StartRollSequence();
}

// No purchase is involved, so the spin count is the fixed RollOnce instead of a balance
// difference.
void UIWindowRoulette::OnFreeSpinClicked() {
    CallForRolls(RollOnce, FreeSpinItemId, SpinCallSource::Free);
    StartRollSequence();
}

// Affects the wheel alone; the arrow's shake keeps the duration it was given in StartPhase1.
void UIWindowRoulette::OnSpeedupClicked() { wheel_.Speedup(); }

void UIWindowRoulette::OnShowPopupClicked() {
    UIManager::Instance()->ActivatePopup<UIPopupRouletteInfo>(
        std::make_shared<UISetupPopupRouletteInfo>(rouletteServiceClient_->CurrentRouletteConfig()));
}

// The switch decides both which buttons are offered and how the rewards on the rays are
// multiplied, so both are redrawn.
void UIWindowRoulette::OnSwitchClicked() {
    RefreshButtons();
    RefreshRays();
}

// Plays the roll that is already saved; it does not ask for a new one. That is why the spin
// handlers, the opening of the window and the retry after a failed save can all use it. It throws
// if there is no saved roll, since the wheel would have nowhere to land.
void UIWindowRoulette::StartRollSequence() {
    if (!rouletteService_ || !rouletteService_->GetSavedRoll().has_value())
        throw Ember::InvalidOperationException(NoSavedRollMessage);
    // A shake that was cut short can leave the arrow tilted, so it is straightened before the next
    // shake starts from its current rotation.
    if (auto* arrow = rouletteArrow_.Get()) arrow->GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
    StartPhase1();
    // Has to follow StartPhase1, which sets isRouletteActive_; called earlier, it would leave the
    // buttons visible during the roll.
    RefreshButtons();
    // Not awaited, so the wheel starts turning while the server save is still under way.
    Tasks::Forget(SaveRoll(), Logger(), "The roulette roll's save");
}

// Saves the roll to the server and then tells either the wheel or OnSaveFailed about the outcome.
Tasks::Task<void> UIWindowRoulette::SaveRoll() {
    // The window may close while the save runs; it is looked at again only through this.
    auto self = std::static_pointer_cast<UIWindowRoulette>(shared_from_this());
    auto save = Service<IServerSave>();
    // The exception is stored instead of handled in the catch block, so success and failure both
    // pass the same check below that the window still exists. A missing save service is turned
    // into an exception to take the same path.
    std::exception_ptr failure;
    try {
        if (!save) throw Ember::InvalidOperationException("No save service for the roulette roll");
        co_await save->SaveAllToServerAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    // The shared pointer keeps the object in memory, but its scene node may have been destroyed
    // during the wait; the result is then dropped, whether good or bad.
    if (!Platform::IsAlive(self.get())) co_return;
    if (failure) {
        self->OnSaveFailed(failure);
        co_return;
    }
    // Reached after a successful save only, so the wheel is not told of a finished sync when the
    // save failed.
    self->wheel_.SyncFinished();
    Platform::Trace::Write("roulette", "roll saved");
}

// Stops the wheel first, so it does not land and apply a reward for a roll that was not saved. The
// stored exception is then rethrown to sort it by type: a network failure offers retry or close,
// others are logged as errors.
void UIWindowRoulette::OnSaveFailed(std::exception_ptr failure) {
    StopAnimation();
    try {
        std::rethrow_exception(failure);
    } catch (const NetworkException& error) {
        Logger()->Warning(std::string("The roulette roll's save failed: ") + error.what());
        // The first callback repeats the sequence from the wind-up with the same saved roll, so a
        // retry calls for no further spins. The second closes the window. isRouletteActive_ stays
        // set meanwhile, which keeps the spin buttons hidden behind the popup.
        UIManager::Instance()->ActivatePopup<UIPopupNetworkError>(std::make_shared<UISetupPopupNetworkError>(
            [alive = std::weak_ptr<Platform::Component>(shared_from_this()), this] {
                // The popup can outlive the window, so the callback holds a weak pointer and also
                // asks whether the component is still alive before it uses this.
                if (auto window = alive.lock(); window && Platform::IsAlive(window.get())) StartRollSequence();
            },
            [alive = std::weak_ptr<Platform::Component>(shared_from_this()), this] {
                if (auto window = alive.lock(); window && Platform::IsAlive(window.get())) Close();
            },
            std::string(), false));
    } catch (const std::exception& error) {
        Logger()->Error(std::string("The roulette roll's save failed: ") + error.what());
    } catch (...) {
        Logger()->Error("The roulette roll's save failed");
    }
}

// Marks the roll as active, shakes the arrow and starts the wheel. The flag stays set until
// Complete has applied the reward.
void UIWindowRoulette::StartPhase1() {
    isRouletteActive_ = true;
    // After a retry an earlier shake might still exist, and two shakes would fight over the same
    // arrow.
    shakeTweener_.Kill(false);
    if (auto* arrow = rouletteArrow_.Get()) {
        // The shake is one tween across the whole roll, so its length is the sum of the phases.
        // With 1, 2, 0.5 and 4 seconds it lasts 7.5.
        const float duration = phase1Duration_ + phase2Duration_ + phase2DurationTransition_ + phase3Duration_;
        shakeTweener_ = Platform::Tween::ShakeRotation(arrow->GetTransform(), duration, animationArrowShakeAmount_,
                                                       animationArrowShakeVibrato_, animationArrowShakeRandomness_, true);
    }
    wheel_.StartRoll();
    Platform::Trace::Write("roulette", "wind-up");
}

// Turns the saved reward's position into the angle to land on. The reward is already settled by
// the saved roll; the random offset just varies where the wheel comes to rest. A roll that has
// vanished since the start is an error.
void UIWindowRoulette::StartPhase3() {
    const auto& saved = rouletteService_->GetSavedRoll();
    if (!saved.has_value()) throw Ember::InvalidOperationException(NoSavedRollMessage);
    wheel_.SetLandingTarget(Roulette::RouletteWheel::LandingTarget(
        saved->OrderedReward, phase3Count_,
        Platform::EngineRandom::Range(Roulette::RouletteWheel::LandingOffsetMin,
                                      Roulette::RouletteWheel::LandingOffsetMax)));
}

// Applies the reward after the landing, waits for the configured pause and then brings the buttons
// back, unless another event refreshes them sooner.
void UIWindowRoulette::Complete() {
    completeSequence_.Kill(false);
    completeSequence_ = Platform::Tween::Sequence();
    // The sequence runs over several frames and may fire after the window is gone, so the
    // callbacks test this weak pointer before they touch this.
    auto alive = std::weak_ptr<Platform::Component>(shared_from_this());
    completeSequence_
        .AppendCallback([this, alive] {
            if (alive.expired()) return;
            Process(Commands::RouletteApplySavedRewardCommand(rouletteServiceClient_->RouletteKey(),
                                                              rouletteServiceClient_->ServerRouletteId(),
                                                              rouletteServiceClient_->Signature()));
            // Cleared after the command, so currency events raised while it runs are still ignored
            // by OnCurrencyChanged and the buttons do not reappear before the pause.
            isRouletteActive_ = false;
        })
        .AppendInterval(animationPauseBetween_)
        .AppendCallback([this, alive] {
            if (!alive.expired()) RefreshButtons();
        });
    // Ties the sequence to the window's node in addition to the weak pointer checks.
    if (Platform::SceneNode* node = Node()) completeSequence_.SetLink(*node);
}

// Killing completeSequence_ can stop the reward command from being sent. The roll then remains
// saved, and SetContent plays it again at the next opening.
void UIWindowRoulette::StopAnimation() {
    wheel_.Stop();
    shakeTweener_.Kill(false);
    completeSequence_.Kill(false);
}

// The wheel object owns the angle and the scene node just mirrors it, as a rotation about the z
// axis. Without a node nothing is drawn, but the roll goes on.
void UIWindowRoulette::ApplyWheelAngle() {
    if (auto* wheel = rouletteTransform_.Get())
        wheel->GetTransform().SetLocalEulerAngles(Platform::Vector3{0.0f, 0.0f, wheel_.Angle()});
}

// Moves the wheel on by one frame and reacts to what the step reports. The order matters: a
// landing target is set before the next step needs it, and the reward follows after the final
// angle has been drawn.
void UIWindowRoulette::Update() {
    // Read before Advance, because the step that ends the roll may already leave the wheel idle;
    // checked afterwards, the final angle would not be drawn.
    const bool moving = wheel_.Phase() != Roulette::RouletteWheelPhase::Idle;
    const auto frame = wheel_.Advance(Platform::Time::DeltaTime(), Platform::Time::RealtimeSinceStartup());
    if (frame.FreeSpinStarted) Platform::Trace::Write("roulette", "free spin");
    // The target is drawn as the landing begins, from the roll saved then.
    if (frame.LandingStarted) {
        StartPhase3();
        Platform::Trace::Write("roulette", "landing");
    }
    if (moving) ApplyWheelAngle();
    // The tick sound is optional: without a clip or an audio manager the wheel turns silently.
    if (frame.Tick && rouletteAudio_) {
        if (auto audio = FindService<AudioManager>(ServiceLocator::Instance())) audio->PlaySFX(rouletteAudio_);
    }
    if (frame.Landed) {
        Platform::Trace::Write("roulette", "landed at " + std::to_string(static_cast<int32_t>(wheel_.Angle())));
        Complete();
    }
}

// Any key other than the one for roulette spins, the empty one included, leads to the badge
// target.
std::shared_ptr<Platform::RectTransform> UIWindowRoulette::GetTarget(const std::string& key) {
    return key == EmulatingTargetConstants::RouletteSpins ? rouletteCurrencyTarget_.lock()
                                                          : badgesX2CurrencyTarget_.lock();
}

// Brings the shown balance up to date and shakes the counter that belongs to the key.
// OnCurrencyChanged skips its refresh during a roll, so this is where the balance catches up.
void UIWindowRoulette::OnPieceCompleted(const std::optional<std::string>& key) {
    RefreshBalance();
    // Several pieces can arrive in quick succession; the running shake is ended first, so that two
    // of them do not change the same scale at once.
    tweener_.Kill(true);
    auto target = GetTarget(key.value_or(std::string()));
    if (!target || target->Node() == nullptr) return;
    tweener_ = Platform::Tween::ShakeScale(target->Node()->GetTransform(), 0.3f, Platform::Vector3{1.0f, 1.0f, 1.0f},
                                           10, 90.0f, true);
    auto alive = std::weak_ptr<Platform::Component>(shared_from_this());
    tweener_.OnComplete([this, alive] {
        if (alive.expired()) return;
        if (auto counter = rouletteCurrencyTarget_.lock(); counter && counter->Node() != nullptr)
            counter->Node()->GetTransform().SetLocalScale(Platform::Vector3{1.0f, 1.0f, 1.0f});
        // The balance may now allow other buttons than before, so they are chosen again once the
        // shake has ended.
        RefreshButtons();
    });
}

// The flag keeps a repeated call from registering the handlers twice. The list has to match the
// one in Unsubscribe, because the bus gets a raw pointer to the window and an entry left behind
// would call into a destroyed object.
void UIWindowRoulette::Subscribe() {
    UIWindowBase::Subscribe();
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::BusEvents::EventCurrencyChanged>(this, &UIWindowRoulette::OnCurrencyChanged);
    bus.Subscribe<Meta::Managers::EventRouletteSpinsCountChanged>(this, &UIWindowRoulette::OnSpinsCountChanged);
    bus.Subscribe<Meta::BusEvents::EventRouletteDelayedReward>(this, &UIWindowRoulette::OnDelayedReward);
    bus.Subscribe<Meta::BusEvents::EventTransactionCurrencyDelayed>(this, &UIWindowRoulette::OnTransactionCurrencyDelayed);
    bus.Subscribe<EventTransactionStarted>(this, &UIWindowRoulette::OnTransactionStarted);
    bus.Subscribe<EventTransactionEnded>(this, &UIWindowRoulette::OnTransactionEnded);
    bus.Subscribe<Meta::Managers::EventRouletteActivated>(this, &UIWindowRoulette::OnRouletteActivated);
    bus.Subscribe<Meta::BusEvents::EventNewDay>(this, &UIWindowRoulette::OnNewDay);
}

// Also called by the destructor if the window is still subscribed; the flag makes a second call
// harmless for the handlers below.
void UIWindowRoulette::Unsubscribe() {
    UIWindowBase::Unsubscribe();
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::EventCurrencyChanged>(this, &UIWindowRoulette::OnCurrencyChanged);
    bus.Unsubscribe<Meta::Managers::EventRouletteSpinsCountChanged>(this, &UIWindowRoulette::OnSpinsCountChanged);
    bus.Unsubscribe<Meta::BusEvents::EventRouletteDelayedReward>(this, &UIWindowRoulette::OnDelayedReward);
    bus.Unsubscribe<Meta::BusEvents::EventTransactionCurrencyDelayed>(this,
                                                                      &UIWindowRoulette::OnTransactionCurrencyDelayed);
    bus.Unsubscribe<EventTransactionStarted>(this, &UIWindowRoulette::OnTransactionStarted);
    bus.Unsubscribe<EventTransactionEnded>(this, &UIWindowRoulette::OnTransactionEnded);
    bus.Unsubscribe<Meta::Managers::EventRouletteActivated>(this, &UIWindowRoulette::OnRouletteActivated);
    bus.Unsubscribe<Meta::BusEvents::EventNewDay>(this, &UIWindowRoulette::OnNewDay);
}

// Releases the hero model and stops the wheel and tweens before the base class tears down, so no
// animation works on nodes that are going away.
void UIWindowRoulette::TearDown() {
    if (auto follower = heroFollower_.lock()) follower->Release(true);
    heroModelInstance_.reset();
    StopAnimation();
    UIWindowBase::TearDown();
}

// Ignored during a roll, so the balance and buttons do not give away the reward before the
// animation does. The null check matters for the comparison below: a null event currency would
// equal an alias that is not configured.
void UIWindowRoulette::OnCurrencyChanged(Meta::BusEvents::EventCurrencyChanged& event) {
    if (isRouletteActive_ || event.CurrencyType == nullptr) return;
    if (event.CurrencyType == Alias().RouletteSpin()) {
        RefreshBalance();
        RefreshButtons();
    } else if (event.CurrencyType == Alias().Hard()) {
        // Gems are not part of the balance shown by RefreshBalance, but they can affect which
        // buttons are right.
        RefreshButtons();
    }
}

void UIWindowRoulette::OnSpinsCountChanged(Meta::Managers::EventRouletteSpinsCountChanged&) { RefreshRewardsLine(); }

// Lets the reward fly in from the ray that won it. An index outside the ray list, or a ray that is
// gone, means no animation is requested here.
void UIWindowRoulette::OnDelayedReward(Meta::BusEvents::EventRouletteDelayedReward& event) {
    if (event.RayIndex < 0 || static_cast<size_t>(event.RayIndex) >= rouletteRays_.size()) return;
    auto ray = rouletteRays_[static_cast<size_t>(event.RayIndex)].lock();
    if (ray) ICurrencyFlyIn::Current()->TryPlayAnimationEvent(event.Token, *ray);
}

// Currency held back by a transaction is applied right away for its placement, without the fly-in
// that wheel rewards get.
void UIWindowRoulette::OnTransactionCurrencyDelayed(Meta::BusEvents::EventTransactionCurrencyDelayed& event) {
    if (auto rewards = Service<Meta::Managers::IRewardManager>()) rewards->ApplyByPlacement(event.Placement);
}

// Reacts to any transaction in the client, not just to those started from this window's buttons.
void UIWindowRoulette::OnTransactionStarted(EventTransactionStarted&) {
    isTransactionInProgress_ = true;
    RefreshButtons();
}

// The buying controller hears the same event and may start a roll from it. Both orders end well:
// if the roll came first, isRouletteActive_ keeps the buttons hidden here; if not,
// StartRollSequence hides them again.
void UIWindowRoulette::OnTransactionEnded(EventTransactionEnded&) {
    isTransactionInProgress_ = false;
    RefreshButtons();
}

void UIWindowRoulette::OnRouletteActivated(Meta::Managers::EventRouletteActivated&) {
    // Switched off before Refresh, so the new roulette's rays and buttons are drawn without the
    // multiplier.
    if (auto slider = sliderMultiplyRolls_.lock()) slider->SetState(false, false);
    Refresh();
}

// The free roll may become available with the new day, and RefreshButtons asks for it afresh.
void UIWindowRoulette::OnNewDay(Meta::BusEvents::EventNewDay&) { RefreshButtons(); }

// The order of the entries stored under _rouletteRays matters: entry i shows reward i and is also
// the ray that RayIndex i refers to.
const Platform::SerializedMembers<UIWindowRoulette>& UIWindowRoulette::Serialized() {
    using T = UIWindowRoulette;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::animationArrowShakeAmount_>("_animationArrowShakeAmount"),
                           M::Member<&T::animationArrowShakeVibrato_>("_animationArrowShakeVibrato"),
                           M::Member<&T::animationArrowShakeRandomness_>("_animationArrowShakeRandomness"),
                           M::Member<&T::animationPauseBetween_>("_animationPauseBetween"),
                           M::Member<&T::rouletteAudio_>("_rouletteAudio"),
                           M::Member<&T::audioPlaySectorDiff_>("_audioPlaySectorDiff"),
                           M::Member<&T::phase1Duration_>("_phase1Duration"),
                           M::Member<&T::phase1Amount_>("_phase1Amount"),
                           M::Member<&T::phase1Ease_>("_phase1Ease"),
                           M::Member<&T::phase2Duration_>("_phase2Duration"),
                           M::Member<&T::phase2RotationSpeed_>("_phase2RotationSpeed"),
                           M::Member<&T::phase2DurationTransition_>("_phase2DurationTransition"),
                           M::Member<&T::phase3Duration_>("_phase3Duration"),
                           M::Member<&T::phase3Count_>("_phase3Count"),
                           M::Member<&T::phase3Ease_>("_phase3Ease"),
                           M::Member<&T::phase2RotationSpeedSpeedup_>("_phase2RotationSpeedSpeedup"),
                           M::Member<&T::buttonClose2_>("_buttonClose2"),
                           M::Member<&T::rouletteTransform_>("_rouletteTransform"),
                           M::Member<&T::rouletteArrow_>("_rouletteArrow"),
                           M::Member<&T::rouletteRays_>("_rouletteRays"),
                           M::Member<&T::uiRewardsLine_>("_uiRewardsLine"),
                           M::Member<&T::rouletteCurrencyCaption_>("_rouletteCurrencyCaption"),
                           M::Member<&T::rouletteCurrencyTarget_>("_rouletteCurrencyTarget"),
                           M::Member<&T::badgesX2CurrencyTarget_>("_badgesX2CurrencyTarget"),
                           M::Member<&T::timerRouletteReset_>("_timerRouletteReset"),
                           M::Member<&T::objectButtons_>("_objectButtons"),
                           M::Member<&T::buttonSpinFree_>("_buttonSpinFree"),
                           M::Member<&T::buttonControllerSpinOfferHorseshoe1_>("_buttonControllerSpinOfferHorseshoe1"),
                           M::Member<&T::buttonControllerSpinOfferHorseshoeMany_>(
                               "_buttonControllerSpinOfferHorseshoeMany"),
                           M::Member<&T::buttonControllerSpinOfferGems1_>("_buttonControllerSpinOfferGems1"),
                           M::Member<&T::buttonControllerSpinOfferGemsMany_>("_buttonControllerSpinOfferGemsMany"),
                           M::Member<&T::buttonSpeedupRoulette_>("_buttonSpeedupRoulette"),
                           M::Member<&T::buttonShowPopup_>("_buttonShowPopup"),
                           M::Member<&T::sliderMultiplyRolls_>("_sliderMultiplyRolls"),
                           M::Member<&T::sliderMultiplyRollsObject_>("_sliderMultiplyRollsObject"),
                           M::Member<&T::heroImage_>("_heroImage"),
                           M::Member<&T::heroFollower_>("_heroFollower")};
    return members;
}

// ----- chances popup

UIProbabilityElement::UIProbabilityElement() = default;
UIProbabilityElement::~UIProbabilityElement() = default;

void UIProbabilityElement::SetContent(const std::string& caption, const std::string& percent) {
    if (auto label = captionReward_.lock()) label->SetText(caption);
    if (auto label = captionPercent_.lock()) label->SetText(percent);
}

const Platform::SerializedMembers<UIProbabilityElement>& UIProbabilityElement::Serialized() {
    using T = UIProbabilityElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::captionReward_>("_captionReward"),
                           M::Member<&T::captionPercent_>("_captionPercent")};
    return members;
}

UIPopupRouletteInfo::UIPopupRouletteInfo() = default;
UIPopupRouletteInfo::~UIPopupRouletteInfo() = default;

void UIPopupRouletteInfo::Initialize() { UIPopupBase::Initialize(); }

// Lists the chances of all rolls that belong to the given roulette. Old lines are removed before
// the checks, so a refused set-up leaves no outdated chances behind. A roulette without matching
// rolls gives an empty list and still returns true.
bool UIPopupRouletteInfo::SetContent(UISetupPopupRouletteInfo& setup) {
    for (const auto& line : lines_) {
        if (line && line->Node() != nullptr) Platform::Engine::Current()->Destroy(*line->Node());
    }
    lines_.clear();
    if (setup.RouletteConfig == nullptr || !probabilityTemplate_) return false;
    const auto* table = Service<Model::Configs::IConfigManager>()->RouletteRollTable();
    if (table == nullptr) return false;
    std::vector<const Model::Configs::RouletteRollConfig*> rows;
    int32_t total = 0;
    // A first pass collects the rows and their total weight, because a single chance cannot be
    // worked out until the total is known. With weights 1, 3 and 6 the total is 10, and the second
    // row's share is 3 out of 10.
    for (auto&& entry : *table) {
        // The table holds the rolls of all roulettes; the link id picks out those of this one.
        if (entry.second->RouletteRollLinkId() != setup.RouletteConfig->RouletteRollLinkId()) continue;
        rows.push_back(entry.second);
        total += entry.second->Weight();
    }
    for (const auto* row : rows) {
        auto& node = Platform::Engine::Current()->Instantiate(*probabilityTemplate_, gridProbability_.Get());
        auto line = node.GetComponent<UIProbabilityElement>();
        if (!line) continue;
        const auto* reward = row->RewardIdRef();
        // A roll without a reward keeps its line with an empty caption, so its share of the total
        // stays visible.
        line->SetContent(reward != nullptr ? Localization::Get(reward->CaptionKey()) : std::string(),
                         Roulette::FormatRouletteChance(row->Weight(), total));
        // Switched on after the texts are set, which also lets the template itself stay inactive
        // in the layout.
        NodeActivation::SetActive(&node, true);
        // Kept so that the next SetContent can destroy these nodes.
        lines_.push_back(std::move(line));
    }
    return true;
}

const Platform::SerializedMembers<UIPopupRouletteInfo>& UIPopupRouletteInfo::Serialized() {
    using T = UIPopupRouletteInfo;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::gridProbability_>("_gridProbability"),
                           M::Member<&T::probabilityTemplate_>("_probabilityTemplate")};
    return members;
}

// Must run before the window or the popup is opened, since the UI finds them through these
// registrations. call_once lets several callers, even on different threads, ask for it while the
// work is done a single time.
void RegisterRouletteTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<UIRouletteRay>();
        ResourceTypes::Register<UIRouletteBuySpinController>();
        ResourceTypes::Register<UIWindowRoulette>();
        ResourceTypes::Register<UIProbabilityElement>();
        ResourceTypes::Register<UIPopupRouletteInfo>();
        // The retry popup of a failed roll save; registering it again elsewhere changes nothing.
        ResourceTypes::Register<UIPopupNetworkError>();
        UIManager::RegisterOverlayClass<UIWindowRoulette>();
        UIManager::RegisterOverlayClass<UIPopupRouletteInfo>();
        UIManager::RegisterSetupClass<UISetupWindowRoulette>();
        UIManager::RegisterSetupClass<UISetupPopupRouletteInfo>();
    });
}

}  // namespace Client
