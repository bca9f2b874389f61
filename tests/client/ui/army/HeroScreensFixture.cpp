/*
 * Gives hero screen tests a running client UI over real asset bundles, plus shortcuts to prepare
 * hero and wallet state. Setup builds on the base fixture, fills the bundle folder and registers
 * the asset services that read it; teardown closes the UI before the base fixture goes. The
 * opening helpers share one path: activate through the UI manager, run two frames, then throw if
 * something was logged or the screen is absent. A test therefore sets up its state first, opens a
 * screen next, and only then looks up nodes or text in it.
 */
#include "HeroScreensFixture.h"

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "UiTestViews.h"
#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "client/core/CentralizedTimerService.h"
#include "client/persistence/assets/AssetDeliveryService.h"
#include "client/persistence/assets/BundlesSpriteService.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/ui/army/HeroScreenTypes.h"
#include "client/ui/framework/UIHintGradient.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/services/PlayerWalletManagerClient.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "meta/army/HeroTalentService.h"
#include "meta/army/HeroesManager.h"
#include "platform/Resource.h"
#include "platform/resources/AssetBundles.h"
#include "platform/ui/Label.h"
#include "records/army/PlayerData.h"
#include "services/economy/IPlayerWalletManager.h"

namespace ArmyTests {
namespace {

// The UI manager's failure with its inner ones, as one readable error.
template <class F>
void Unwrapped(F&& open) {
    // Only the aggregate is translated; other exceptions pass through unchanged. The text must be
    // built inside the handler, because std::current_exception() is empty outside it.
    try {
        open();
    } catch (const Ember::AggregateException&) {
        throw std::runtime_error(Ember::ExceptionText(std::current_exception()));
    }
}

}  // namespace

HeroScreensFixture::HeroScreensFixture() = default;
HeroScreensFixture::~HeroScreensFixture() = default;

void HeroScreensFixture::SetUp() {
    ScreensFixture::SetUp();
    meta_->Wrap<Meta::Managers::IPlayerWalletManager>(
        std::function<std::shared_ptr<Meta::Managers::IPlayerWalletManager>()>(
            [] { return std::make_shared<Client::Shop::PlayerWalletManagerClient>(); }));
    Client::RegisterHeroScreenTypes();
    // The models, backgrounds and portraits come from their bundles.
    previousBundles_ = Platform::AssetBundles::Install(nullptr);
    // The parent folder has to exist first: the recursive copy creates the bundle's own directory
    // but not the ones above it.
    std::filesystem::create_directories(Platform::AssetBundles::Folder());
    // Without an overwrite option the copy throws if a target file already exists, so the folder
    // must not hold these bundles when a test starts.
    for (const char* bundle : {"heroes", "lobby", "icons", "locations"}) {
        std::filesystem::copy(std::filesystem::path(EMBER_SOURCE_DIR "/data/bundles") / bundle,
                              Platform::AssetBundles::Folder() / bundle, std::filesystem::copy_options::recursive);
    }
    // Installed only after the copy, so the new object never sees a half-filled folder.
    Platform::AssetBundles::Install(std::make_shared<Platform::AssetBundles>());
    // An aliasing pointer built on an empty owner: it points at the manager but neither counts nor
    // deletes it. Ownership stays with config_, which must outlive every service using this
    // pointer.
    const std::shared_ptr<Model::Configs::IConfigManager> configs(std::shared_ptr<void>{}, config_.Manager());
    meta_->Register<Client::AssetDeliveryService>(
        std::make_shared<Client::AssetDeliveryService>(Client::GameDataSource([configs] { return configs; })));
    meta_->Register<Client::BundlesTemplateService>(std::make_shared<Client::BundlesTemplateService>());
    meta_->Register<Client::BundlesSpriteService>(std::make_shared<Client::BundlesSpriteService>());
}

void HeroScreensFixture::TearDown() {
    for (const auto& handle : made_) {
        // A handle yields null once its node is gone, so a test may destroy an instantiated node
        // itself.
        if (auto* node = handle.Get()) Engine().Destroy(*node);
    }
    Client::UIManager::Instance()->CloseAllPopups();
    Client::UIManager::Instance()->CloseAllActiveWindows();
    // One frame lets the closing and destroying requested above take effect while the base
    // fixture's services still exist.
    RunFrames(1);
    Client::CentralizedTimerService::Wipe();
    ScreensFixture::TearDown();
    // Put back last, so the base teardown still runs with this test's bundles installed.
    Platform::AssetBundles::Install(previousBundles_);
}

Meta::Managers::HeroesManager& HeroScreensFixture::Heroes() { return Get<Meta::Managers::HeroesManager>(); }
Meta::Managers::HeroTalentService& HeroScreensFixture::Talents() { return Get<Meta::Managers::HeroTalentService>(); }

// Turns an unknown key into an exception naming it, so callers can use the reference without a
// null check.
const Model::Configs::HeroConfig& HeroScreensFixture::Hero(const std::string& key) {
    auto* hero = Heroes().GetHeroConfig(key);
    if (hero == nullptr) throw std::runtime_error("no hero " + key);
    return *hero;
}

// Adding the hero with 0 cards makes the entry that the next calls change. Level 1 needs no call,
// and the shards are written last, straight into the saved data: Find("ash_mage", 2, 30) leaves
// level 2 with progress 30.
void HeroScreensFixture::Find(const std::string& key, int32_t level, int32_t shards) {
    Heroes().AddHeroCard(key, 0);
    if (level > 1) Heroes().SetLevel(key, level, false);
    Heroes().Data().SetLevelProgress(key, shards);
}

void HeroScreensFixture::GiveGold(int32_t amount) {
    // Sets the saved amount rather than adding to it: two calls with 100 leave 100. The wallet
    // manager is bypassed, so this is a starting state and not a transaction.
    Section<Meta::Managers::SaveData::PlayerData>().Wallet.WalletDictionary.SetItem("gold", amount);
}

Client::UIWindowHeroInfo& HeroScreensFixture::OpenWindow(const std::string& key, Client::UIWindowHeroInfoMode mode) {
    // Errors logged earlier are not blamed on this window. With 2 before and 3 after, errors[2] is
    // the first new one and goes into the exception.
    const size_t errorsBefore = ConsoleErrors().size();
    Unwrapped([&] {
        Client::UIManager::Instance()->ActivateWindow<Client::UIWindowHeroInfo>(
            std::make_shared<Client::UISetupWindowHeroInfo>(&Hero(key), nullptr, mode), Client::ActivationSettings(false));
    });
    // The frames run before the check, so errors from the window's first updates count as well as
    // those from its activation.
    RunFrames(2);
    const auto errors = ConsoleErrors();
    if (errors.size() > errorsBefore) throw std::runtime_error("the hero window logged: " + errors[errorsBefore]);
    auto* window = Window();
    if (window == nullptr) throw std::runtime_error("the hero window did not open");
    return *window;
}

Client::UIWindowHeroInfo* HeroScreensFixture::Window() {
    // The raw pointer does not own the window and is null when none is found; don't keep it across
    // a close.
    return Client::UIManager::Instance()->FindWindow<Client::UIWindowHeroInfo>().get();
}

Client::UIPopupHeroTalentInfo& HeroScreensFixture::OpenTalentPopup(const std::string& talentKey) {
    auto configs = Locator().GetInstance<Model::Configs::IConfigManager>();
    Model::Configs::HeroTalentConfig* talent = nullptr;
    // An unknown key stops here, before the UI is touched.
    if (!configs->HeroTalentTable()->TryGetValue(talentKey, talent)) throw std::runtime_error("no talent " + talentKey);
    const size_t errorsBefore = ConsoleErrors().size();
    Unwrapped([&] {
        Client::UIManager::Instance()->ActivatePopup<Client::UIPopupHeroTalentInfo>(
            std::make_shared<Client::UISetupPopupHeroTalentInfo>(talent), Client::ActivationSettings(false));
    });
    RunFrames(2);
    const auto errors = ConsoleErrors();
    if (errors.size() > errorsBefore) throw std::runtime_error("the talent popup logged: " + errors[errorsBefore]);
    auto* popup = TalentPopup();
    if (popup == nullptr) throw std::runtime_error("the talent popup did not open");
    return *popup;
}

Client::UIPopupHeroTalentInfo* HeroScreensFixture::TalentPopup() {
    return Client::UIManager::Instance()->FindPopup<Client::UIPopupHeroTalentInfo>().get();
}

Client::UIPopupAvailableHeroes& HeroScreensFixture::OpenChoicePopup() {
    const size_t errorsBefore = ConsoleErrors().size();
    Unwrapped([&] {
        Client::UIManager::Instance()->ActivatePopup<Client::UIPopupAvailableHeroes>(
            std::make_shared<Client::UISetupPopupAvailableHeroes>(), Client::ActivationSettings(false));
    });
    RunFrames(2);
    const auto errors = ConsoleErrors();
    if (errors.size() > errorsBefore) throw std::runtime_error("the choice popup logged: " + errors[errorsBefore]);
    auto* popup = ChoicePopup();
    if (popup == nullptr) throw std::runtime_error("the choice popup did not open");
    return *popup;
}

Client::UIPopupAvailableHeroes* HeroScreensFixture::ChoicePopup() {
    return Client::UIManager::Instance()->FindPopup<Client::UIPopupAvailableHeroes>().get();
}

Platform::SceneNode& HeroScreensFixture::WindowAt(const std::string& path) {
    // Needs an open window, as the result of Window() is dereferenced directly; call OpenWindow
    // first.
    return UiTests::NodeAt(*Window()->Node(), path);
}

Platform::SceneNode& HeroScreensFixture::PopupAt(Platform::SceneNode& popup, const std::string& path) {
    // The search starts at the node passed in, so the same helper serves both the talent and the
    // choice popup.
    return UiTests::NodeAt(popup, path);
}

Platform::SceneNode& HeroScreensFixture::Instantiate(const std::string& templatePath) {
    // The cast also gives null for a resource of another type, so that case ends in the same error
    // as a missing one.
    auto original = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource(templatePath));
    if (!original) throw std::runtime_error("no template " + templatePath);
    auto& node = Engine().Instantiate(*original, canvas_.Get());
    // Recorded for TearDown, which destroys whatever is left.
    made_.push_back(node.Handle());
    return node;
}

// The node must carry a Label itself; its children are not searched.
std::string HeroScreensFixture::Text(Platform::SceneNode& node) { return node.GetComponent<Platform::Label>()->Text(); }

std::string HeroScreensFixture::HintText() {
    // The hint needs some frames after the tap or call that triggers it before it can be found.
    RunFrames(3);
    const auto hints = Platform::FindComponentsOfType<Client::UIHintGradient>(Engine());
    // The text is returned only when exactly one hint exists. Otherwise the result is a count such
    // as "0 hints" or "2 hints", so a failed comparison shows what was on screen.
    return hints.size() == 1u ? UiTests::NodeAt(*hints[0]->Node(), "Text").GetComponent<Platform::Label>()->Text()
                              : std::to_string(hints.size()) + " hints";
}

}  // namespace ArmyTests
