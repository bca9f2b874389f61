/*
 * Sets up a headless engine with a UI manager, input and texts for tests of the currency bar, and
 * replaces the rewards and the wallet behind it. The recording rewards hold delayed rewards by
 * placement and log what is taken from them, while the wallet answers from a plain map. The test
 * overlays carry a currency set or log where icons are sent and land. Set-up swaps process-wide
 * instances and keeps the former ones, which tear-down puts back, so the two must stay in step.
 * LayoutFixture does the same for a single layout and installs the UI only on request.
 */
#include "CurrencyBarFixture.h"

#include <algorithm>
#include <stdexcept>

#include "client/config/Globals.h"
#include "client/core/EngineTaskPump.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/Task.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIHintGradient.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "platform/render/RenderSettings.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/CoreCanvasStandIn.h"
#include "support/SceneSearch.h"
#include "platform/IEngine.h"

namespace CurrencyBarTests {

using Meta::Managers::SaveData::Reward::RewardManagerSaveDataArenaRatingPoints;
using Meta::Managers::SaveData::Reward::RewardManagerSaveDataBattlepassPoints;
using Meta::Managers::SaveData::Reward::RewardManagerSaveDataCurrency;

namespace {

// The three kinds of reward each have a ChangeCount of their own, so the kind is found by casting.
// The result is a reference, which lets callers lower the count in place. The last cast is on a
// reference: a reward of a fourth kind throws std::bad_cast.
int32_t& ChangeCountOf(Meta::Managers::IRewardManager::DelayedReward& reward) {
    if (auto* currency = dynamic_cast<RewardManagerSaveDataCurrency*>(&reward)) return currency->ChangeCount;
    if (auto* points = dynamic_cast<RewardManagerSaveDataBattlepassPoints*>(&reward)) return points->ChangeCount;
    return dynamic_cast<RewardManagerSaveDataArenaRatingPoints&>(reward).ChangeCount;
}

// Makes the smallest template an overlay can be created from: a rectangle and the overlay
// component. The components are given as functions, so every instance gets objects of its own. The
// casts give both functions the base type as their result.
template <class T>
std::shared_ptr<const Platform::NodeTemplate> OverlayTemplate(const std::string& name) {
    auto original = std::make_shared<Platform::NodeTemplate>();
    original->Name = name;
    original->Components.emplace_back([] { return std::static_pointer_cast<Platform::Component>(std::make_shared<Platform::RectTransform>()); });
    original->Components.emplace_back([] { return std::static_pointer_cast<Platform::Component>(std::make_shared<T>()); });
    return original;
}

// The rectangle an emulated target hands out, one per key, under the node.
std::shared_ptr<Platform::RectTransform> KeyTarget(Platform::Component& owner, const std::string& key) {
    auto* node = owner.Node();
    for (const auto& child : node->Children()) {
        // A key asked for again gets the rectangle made the first time, so all icons flying to one
        // key share a target.
        if (child->Name() == key) return Platform::RectTransform::Of(*child);
    }
    auto& engine = *Platform::Engine::Current();
    auto& created = engine.CreateNode(key);
    engine.SetParent(created, node, false);
    auto rect = std::make_shared<Platform::RectTransform>();
    engine.AddComponent(created, rect);
    return rect;
}

}  // namespace

// Follows a path such as "Bar/Soft" from parent to direct child, taking the first child of that
// name at each level. The root's own name is not part of the path. A part that isn't found throws
// with the full path, so callers never get a null node.
Platform::SceneNode& NodeBelow(Platform::SceneNode& root, const std::string& path) {
    Platform::SceneNode* node = &root;
    size_t start = 0;
    while (node != nullptr) {
        const size_t end = path.find('/', start);
        // For "Bar/Soft" the first round cuts out "Bar" (start 0, end 3). The second starts at 4,
        // finds no further slash and takes the rest, "Soft".
        const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const auto& children = node->Children();
        const auto found = std::find_if(children.begin(), children.end(), [&part](const auto& c) { return c->Name() == part; });
        node = found != children.end() ? found->get() : nullptr;
        // The last part has been looked up: node is now the result, or null if it was missing. A
        // part missing earlier ends the loop through its condition instead.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (node == nullptr) throw std::runtime_error("no node " + path);
    return *node;
}

RecordingRewards::~RecordingRewards() = default;

void RecordingRewards::GetDelayedRewards(const Meta::Core::PlacementTokenPtr& token,
                                         std::vector<std::shared_ptr<DelayedReward>>& result) {
    // The caller's vector may be a reused one, so what it held before is dropped, even when
    // nothing matches.
    result.clear();
    for (const auto& reward : Pending) {
        if (reward->GetPlacement() == token) result.push_back(reward);
    }
}

// Compares addresses, not contents: two rewards of the same currency and amount remain two
// different rewards.
bool RecordingRewards::IsPending(const DelayedReward& reward) const {
    return std::any_of(Pending.begin(), Pending.end(), [&reward](const auto& held) { return held.get() == &reward; });
}

// Takes a part off the reward, which stays pending even when its count reaches zero;
// CompleteTransaction is what removes it. With 10 pending, a piece of 4 logs "piece 4" and leaves
// 6, and completing then logs "complete 6". A reward no longer pending is ignored and not logged.
void RecordingRewards::CompleteEachPiece(DelayedReward& reward, int32_t amount) {
    if (!IsPending(reward)) return;
    Log.push_back("piece " + std::to_string(amount));
    ChangeCountOf(reward) -= amount;
    if (OnPiece) OnPiece(amount);
}

void RecordingRewards::CompleteTransaction(DelayedReward& reward) {
    if (!IsPending(reward)) return;
    // Kept before the count is cleared, because the log and OnPiece both need it.
    const int32_t rest = ChangeCountOf(reward);
    Log.push_back("complete " + std::to_string(rest));
    ChangeCountOf(reward) = 0;
    // When the pieces have already used up the count there is no rest to report, though "complete
    // 0" is still logged.
    if (OnPiece && rest > 0) OnPiece(rest);
    // Comes last because it may release the last owner of the reward, after which the reference
    // must not be used. From here on a second completion finds nothing pending and does nothing.
    std::erase_if(Pending, [&reward](const auto& held) { return held.get() == &reward; });
}

// The pending list and the caller share one object, so a test can watch the count go down on the
// reward it got back.
std::shared_ptr<RewardManagerSaveDataCurrency> RecordingRewards::AddCurrency(const Model::Configs::CurrencyConfig& currency,
                                                                             int32_t amount,
                                                                             const Meta::Core::PlacementTokenPtr& placement) {
    auto reward = std::make_shared<RewardManagerSaveDataCurrency>(&currency, currency.Key(), amount, placement, std::nullopt);
    Pending.push_back(reward);
    return reward;
}

// The pass type is set separately, as the constructor takes just the amount and the placement.
std::shared_ptr<RewardManagerSaveDataBattlepassPoints> RecordingRewards::AddPassPoints(
    int32_t amount, const Meta::Core::PlacementTokenPtr& placement, const std::string& passType) {
    auto reward = std::make_shared<RewardManagerSaveDataBattlepassPoints>(amount, placement);
    reward->BattlePassType = passType;
    Pending.push_back(reward);
    return reward;
}

std::shared_ptr<RewardManagerSaveDataArenaRatingPoints> RecordingRewards::AddArenaRating(
    int32_t amount, const Meta::Core::PlacementTokenPtr& placement) {
    auto reward = std::make_shared<RewardManagerSaveDataArenaRatingPoints>(amount, placement);
    Pending.push_back(reward);
    return reward;
}

FixedWallet::~FixedWallet() = default;

// Balances are found by the address of the currency's config, so a test must use entries of the
// same config manager that the bar reads. A currency nobody listed counts as 0.
int32_t FixedWallet::Get(const Model::Configs::CurrencyConfig& currency) {
    const auto found = Amounts.find(&currency);
    return found != Amounts.end() ? found->second : 0;
}

KindEmitSource::~KindEmitSource() = default;
UISetupCurrencyTest::~UISetupCurrencyTest() = default;
UIWindowCurrencyTest::~UIWindowCurrencyTest() = default;
UIPopupCurrencyTest::~UIPopupCurrencyTest() = default;
UIPopupLuckyCardStandIn::~UIPopupLuckyCardStandIn() = default;
UIWindowEmulatedTest::~UIWindowEmulatedTest() = default;
PageEmulatedTest::~PageEmulatedTest() = default;

// Keeps the setup's set as it came, including an empty optional, so a test can also open an
// overlay that names no set.
bool UIWindowCurrencyTest::SetContent(UISetupCurrencyTest& setup) {
    set_ = setup.Set;
    return true;
}

bool UIPopupCurrencyTest::SetContent(UISetupCurrencyTest& setup) {
    set_ = setup.Set;
    return true;
}

// The target is handed out with or without a log. With one, the entries show in what order targets
// were asked for and icons landed.
std::shared_ptr<Platform::RectTransform> UIWindowEmulatedTest::GetTarget(const std::string& key) {
    if (Log != nullptr) Log->push_back("target " + key);
    return KeyTarget(*this, key);
}

void UIWindowEmulatedTest::OnPieceCompleted(const std::optional<std::string>& key) {
    // A piece that lands without a key is logged as "-", which keeps it in the sequence.
    if (Log != nullptr) Log->push_back("landed " + key.value_or("-"));
}

std::shared_ptr<Platform::RectTransform> PageEmulatedTest::GetTarget(const std::string& key) {
    // The "page" prefix tells a page's calls from those of its window when both write to one log.
    if (Log != nullptr) Log->push_back("page target " + key);
    return KeyTarget(*this, key);
}

void PageEmulatedTest::OnPieceCompleted(const std::optional<std::string>& key) {
    if (Log != nullptr) Log->push_back("page landed " + key.value_or("-"));
}

// Gives a test overlay an empty list of serialized members. The list is built once, on the first
// call, and every later call returns the same one.
#define EMPTY_MEMBERS(T)                                                     \
    const Platform::SerializedMembers<T>& T::Serialized() {                  \
        static const Platform::SerializedMembers<T> members{};               \
        return members;                                                      \
    }
EMPTY_MEMBERS(UIWindowCurrencyTest)
EMPTY_MEMBERS(UIPopupCurrencyTest)
EMPTY_MEMBERS(UIPopupLuckyCardStandIn)
EMPTY_MEMBERS(UIWindowEmulatedTest)

// ---- the fixture

FixtureTexts::~FixtureTexts() = default;

std::shared_ptr<Model::Configs::IConfigManager> FixtureTexts::ConfigManager() const {
    // Uses the aliasing constructor with an empty owner: the pointer leads to configs_ but never
    // deletes it. The config manager has to outlive every copy handed out here.
    return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), configs_);
}

// Loads one layout from the test resources and connects it to the caller's services. The locator
// is referred to and not owned, so it must live until TearDown clears the parent.
void LayoutFixture::Attach(Meta::Core::ServiceLocation::IServiceLocator& locator, Model::Configs::IConfigManager* configs,
                           const std::string& layout) {
    Client::RegisterShopAssetTypes();
    Client::RegisterFrameworkComponentTypes();
    Client::RegisterSharedControlTypes();
    Client::ServiceLocator::Instance().SetParent(&locator);
    texts_ = std::make_unique<FixtureTexts>(configs);
    // The first call creates Globals, which takes over the process's texts as it does so. It
    // therefore has to come before the test's texts are set, or it would replace them.
    static_cast<void>(Client::Globals::Instance());
    Client::Localization::SetProcessSource(texts_.get());
    const auto original = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/" + layout));
    // The cast also gives null for a resource that is not a node template, so both cases end here
    // with the layout's name.
    if (original == nullptr) throw std::runtime_error("no layout " + layout);
    root_ = &Engine().Instantiate(*original, nullptr);
}

LayoutFixture::LayoutFixture() = default;
LayoutFixture::~LayoutFixture() = default;

// Adds what a layout test needs to open windows and hints. Call it at most once in a test: a
// second call would store the test's own instances as the previous ones and lose those that
// TearDown should restore.
void LayoutFixture::InstallUI() {
    // Tells TearDown that there are previous instances to put back. Without it the stored pointers
    // were never filled.
    uiInstalled_ = true;
    previousRender_ = Platform::RenderState::Install(nullptr);
    previousInput_ = Platform::Input::Install(std::make_shared<Platform::Input>());
    previousEvents_ = Platform::EventSystem::Install(std::make_shared<Platform::EventSystem>());
    previousManager_ = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    pump_ = std::make_unique<Client::Tasks::EngineTaskPump>(engine_);
    Client::RegisterFrameworkComponentTypes();
    Client::RegisterSharedControlTypes();
    Platform::ResourceTypes::Register<UIWindowCurrencyTest>();
    Client::UIManager::RegisterOverlayClass<UIWindowCurrencyTest>();
    Engine().AddResource("UI/UIWindowCurrencyTest", OverlayTemplate<UIWindowCurrencyTest>("UIWindowCurrencyTest"));
    TestSupport::MakeCoreCanvas(Engine());
    Client::UIManager::Instance()->Initialize();
}

// Reads the first hint in the scene. An empty result means there is no hint or that the hint has
// no node named Text, so it can't tell the two apart.
std::string LayoutFixture::HintText() {
    const auto hints = Platform::FindComponentsOfType<Client::UIHintGradient>(Engine());
    if (hints.empty()) return "";
    auto* text = TestSupport::FindDescendant(*hints.front()->Node(), "Text");
    return text != nullptr ? text->GetComponent<Platform::Label>()->Text() : "";
}

void LayoutFixture::TearDown() {
    if (root_ != nullptr) {
        // Destroyed first, with a frame to carry it out, while the UI manager and the services the
        // layout may use are still installed.
        Engine().Destroy(*root_);
        RunFrames(1);
    }
    if (uiInstalled_) {
        Client::UIManager::Install(previousManager_);
        pump_.reset();
        // Tasks still queued run now, before the bus is wiped and the engine goes, so none is left
        // over for the next test.
        Client::Tasks::TaskScheduler::Main().RunPending();
        Client::ServiceBus::Instance().Wipe();
        Platform::EventSystem::Install(previousEvents_);
        Platform::Input::Install(previousInput_);
        Platform::RenderState::Install(previousRender_);
    }
    // texts_ dies with the fixture, so the process has to stop using it here. The same goes for
    // the locator on the next line.
    Client::Localization::SetProcessSource(&Client::Globals::Instance());
    Client::ServiceLocator::Instance().SetParent(nullptr);
    HeadlessEngineFixture::TearDown();
}

// Starts at the layout's root, so Attach must have run.
Platform::SceneNode& LayoutFixture::Find(const std::string& path) { return NodeBelow(*root_, path); }

CurrencyBarFixture::CurrencyBarFixture() = default;
CurrencyBarFixture::~CurrencyBarFixture() = default;

// Builds the full setting from the bottom up: engine, process-wide instances, services, texts,
// types and templates, canvas, and the UI manager's start. The bar itself is left to MakeBar, so a
// test can change balances or add rewards first.
void CurrencyBarFixture::SetUp() {
    HeadlessEngineFixture::SetUp();
    previousRender_ = Platform::RenderState::Install(nullptr);
    previousInput_ = Platform::Input::Install(std::make_shared<Platform::Input>());
    previousEvents_ = Platform::EventSystem::Install(std::make_shared<Platform::EventSystem>());
    previousManager_ = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    pump_ = std::make_unique<Client::Tasks::EngineTaskPump>(engine_);
    previousLobby_ = Client::ILobbyScreens::Install(lobby_);

    // The game's own config files from the source tree, so currencies and their roles are the real
    // ones.
    config_ = std::make_unique<Model::Configs::Testing::FixtureConfigManager>(EMBER_SOURCE_DIR "/data/configs", "en");
    // Points to the manager without owning it; config_ remains the owner.
    locator_.Register<Model::Configs::IConfigManager>(
        std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config_->Manager()));
    locator_.Register<Meta::Managers::CurrencyAlias>();
    // The locator shares the fixture's own objects, so what a test puts into rewards_ or wallet_
    // is what the bar reads.
    locator_.Register<Meta::Managers::IRewardManager>(rewards_);
    locator_.Register<Meta::Managers::IPlayerWalletManager>(wallet_);
    Client::ServiceLocator::Instance().SetParent(&locator_);
    texts_ = std::make_unique<FixtureTexts>(config_->Manager());
    // Globals takes the process's texts on its first read: let that happen before ours.
    static_cast<void>(Client::Globals::Instance());
    Client::Localization::SetProcessSource(texts_.get());

    Client::RegisterFrameworkComponentTypes();
    Client::RegisterSharedControlTypes();
    Client::RegisterShopAssetTypes();
    Platform::ResourceTypes::Register<UIWindowCurrencyTest>();
    Platform::ResourceTypes::Register<UIPopupCurrencyTest>();
    Platform::ResourceTypes::Register<UIPopupLuckyCardStandIn>();
    Platform::ResourceTypes::Register<UIWindowEmulatedTest>();
    Client::UIManager::RegisterOverlayClass<UIWindowCurrencyTest>();
    Client::UIManager::RegisterOverlayClass<UIPopupCurrencyTest>();
    Client::UIManager::RegisterOverlayClass<UIPopupLuckyCardStandIn>();
    Client::UIManager::RegisterOverlayClass<UIWindowEmulatedTest>();
    // An overlay needs three things before it can open: its component type, its overlay class, and
    // a template under "UI/" and its name. An overlay added to these tests needs all three as
    // well.
    Engine().AddResource("UI/UIWindowCurrencyTest", OverlayTemplate<UIWindowCurrencyTest>("UIWindowCurrencyTest"));
    Engine().AddResource("UI/UIPopupCurrencyTest", OverlayTemplate<UIPopupCurrencyTest>("UIPopupCurrencyTest"));
    Engine().AddResource("UI/UIPopupLuckyCard", OverlayTemplate<UIPopupLuckyCardStandIn>("UIPopupLuckyCard"));
    Engine().AddResource("UI/UIWindowEmulatedTest", OverlayTemplate<UIWindowEmulatedTest>("UIWindowEmulatedTest"));
    // Kept as the parent for the bar that MakeBar creates.
    canvas_ = TestSupport::MakeCoreCanvas(Engine()).Node();
    Client::UIManager::Instance()->Initialize();

    const auto& alias = Alias();
    // Only these two have a balance; the wallet answers 0 for the rest until a test adds them.
    wallet_->Amounts[alias.Soft()] = 8000;
    wallet_->Amounts[alias.Hard()] = 25500;
}

void CurrencyBarFixture::TearDown() {
    // A test that never called MakeBar has no bar to destroy.
    if (bar_ != nullptr) {
        Engine().Destroy(*bar_);
        RunFrames(1);
    }
    Client::UIManager::Install(previousManager_);
    // The pump goes before the last tasks are run by hand, and the bus is wiped after them, as
    // they may still send events.
    pump_.reset();
    Client::Tasks::TaskScheduler::Main().RunPending();
    Client::Localization::SetProcessSource(&Client::Globals::Instance());
    Client::ServiceLocator::Instance().SetParent(nullptr);
    Client::ServiceBus::Instance().Wipe();
    Client::ILobbyScreens::Install(previousLobby_);
    Platform::EventSystem::Install(previousEvents_);
    Platform::Input::Install(previousInput_);
    Platform::RenderState::Install(previousRender_);
    HeadlessEngineFixture::TearDown();
}

Meta::Managers::CurrencyAlias& CurrencyBarFixture::Alias() { return *locator_.GetInstance<Meta::Managers::CurrencyAlias>(); }

// Turns a short role name into the config entry the alias gives for it, so tests need no real
// currency keys. An unknown role and an alias without an entry both leave null and throw with the
// role's name.
const Model::Configs::CurrencyConfig& CurrencyBarFixture::Currency(const std::string& role) {
    auto& alias = Alias();
    const Model::Configs::CurrencyConfig* found = nullptr;
    if (role == "soft") found = alias.Soft();
    if (role == "hard") found = alias.Hard();
    if (role == "medal") found = alias.HuntMedal();
    if (role == "talent") found = alias.TalentCurrency();
    if (role == "keys") found = alias.LibraryCurrency();
    if (role == "troops") found = alias.TroopsChest();
    if (role == "spins") found = alias.RouletteSpin();
    if (role == "badges") found = alias.BadgesX2();
    if (found == nullptr) throw std::runtime_error("no currency " + role);
    return *found;
}

// Creates the bar from its real layout under the canvas. bar_ holds a single bar, the one TearDown
// destroys, so make one per test.
Client::UICurrency& CurrencyBarFixture::MakeBar() {
    const auto original = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/UICurrency"));
    if (original == nullptr) throw std::runtime_error("no bar layout");
    bar_ = &Engine().Instantiate(*original, canvas_);
    auto bar = bar_->GetComponent<Client::UICurrency>();
    // Notes each sound instead of playing it, and is set before the first frame so that none is
    // missed. It refers to the fixture, which outlives the bar.
    bar->SetSoundPlayer([this](const std::shared_ptr<const Client::AudioClipsGroup>&) { sounds_.push_back("coins"); });
    RunFrames(1);
    return *bar;
}

// Starts at the bar's root, so MakeBar must have run.
Platform::SceneNode& CurrencyBarFixture::BarNode(const std::string& path) { return NodeBelow(*bar_, path); }

// Looks at the node's own switch, so the answer does not depend on whether a parent is hidden.
bool CurrencyBarFixture::Shown(const std::string& name) { return BarNode("Bar/" + name + "/Contents").ActiveSelf(); }

std::string CurrencyBarFixture::Caption(const std::string& name) {
    for (const auto& path : {"Bar/" + name + "/Contents/Amount", "Bar/" + name + "/Contents/Experience"}) {
        // A cell has its text under Amount or under Experience. NodeBelow throws for a missing
        // path, and that exception is what moves the loop on to the second name; if both are
        // missing, the error below names the cell.
        try {
            return BarNode(path).GetComponent<Platform::Label>()->Text();
        } catch (const std::runtime_error&) {
        }
    }
    throw std::runtime_error("no caption " + name);
}

template <class T>
std::shared_ptr<T> CurrencyBarFixture::OpenOverlay(bool popup) {
    // Opens the overlay with an empty setup and looks it up again by type, in the popups or the
    // windows as asked. The result is null if it did not open.
    auto& manager = *Client::UIManager::Instance();
    if (popup) {
        manager.ActivatePopup<T>(std::make_shared<UISetupCurrencyTest>(), Client::ActivationSettings(false));
        return manager.FindPopup<T>();
    }
    manager.ActivateWindow<T>(std::make_shared<UISetupCurrencyTest>(), Client::ActivationSettings(false));
    return manager.FindWindow<T>();
}

// The template's body is in this source file, so other files can link only against the types
// listed here. A test that opens another overlay type needs a line for it.
template std::shared_ptr<UIWindowEmulatedTest> CurrencyBarFixture::OpenOverlay<UIWindowEmulatedTest>(bool);
template std::shared_ptr<UIPopupLuckyCardStandIn> CurrencyBarFixture::OpenOverlay<UIPopupLuckyCardStandIn>(bool);

void CurrencyBarFixture::OpenWindow(std::optional<Client::CurrencyVisibilitySet> set) {
    Client::UIManager::Instance()->ActivateWindow<UIWindowCurrencyTest>(std::make_shared<UISetupCurrencyTest>(set),
                                                                        Client::ActivationSettings(false));
}

void CurrencyBarFixture::OpenPopup(std::optional<Client::CurrencyVisibilitySet> set) {
    Client::UIManager::Instance()->ActivatePopup<UIPopupCurrencyTest>(std::make_shared<UISetupCurrencyTest>(set),
                                                                      Client::ActivationSettings(false));
}

// The times and positions are fixed, so a test can count frames against them: a move takes 0.4 s
// and icons start 0.1 s apart. The two values left to the test are the amount for one icon and the
// largest number of icons.
std::shared_ptr<Client::CurrencyWidgetAnimation> CurrencyBarFixture::Animation(float perIcon, int32_t maxIcons) {
    auto animation = std::make_shared<Client::CurrencyWidgetAnimation>();
    animation->ParticleAmountPerElement = perIcon;
    animation->ParticleMaxCount = maxIcons;
    animation->ParticleFadeTime = 0.1f;
    animation->ParticleGenerationInterval = 0.1f;
    animation->ParticleMovementTime = 0.4f;
    animation->ParticleMovementTimeMod = 1.0f;
    animation->TargetHidePosition = {0.0f, 200.0f};
    animation->TargetShowPosition = {0.0f, -60.0f};
    animation->TargetTime = 0.2f;
    return animation;
}

// Copies just the texts, so a test can compare them after the engine has logged more.
std::vector<std::string> CurrencyBarFixture::ConsoleLines() const {
    std::vector<std::string> lines;
    for (const auto& line : engine_->ConsoleLines()) lines.push_back(line.Text);
    return lines;
}

}  // namespace CurrencyBarTests
