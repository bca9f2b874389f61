/*
 * Sets up the economy services over the bundled config tables plus some test entries, and installs
 * them as process-wide state for one test. SetUp creates the WalletState, makes its locator the
 * parent of the client ServiceLocator and makes the state itself the source of Localization.
 * TearDown undoes both links before the state is destroyed. The currency helpers go through that
 * state, so they work only between SetUp and TearDown.
 */
#include "SharedControlsFixture.h"

#include <stdexcept>

#include "client/config/Globals.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIButtons.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/composition/Dependencies.h"
#include "meta/economy/PlayerWalletManager.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/state/MetaStateFixture.h"
#include "platform/Resource.h"
#include "records/army/PlayerData.h"

namespace UiTests {

namespace {

// Empty overrides let the pass be registered and resolved while its initialization touches no
// other service and experience given to it is dropped.
struct QuietPass final : Meta::Managers::BattlePassManager {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void AddExperience(int32_t) override {}
};
struct QuietArenaPass final : Meta::Managers::BattlePassArenaManager {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void AddExperience(int32_t) override {}
};

}  // namespace

void RegisterWalletServices(Meta::Core::ServiceLocation::IServiceLocator& locator,
                            Model::Configs::IConfigManager& configs,
                            const std::shared_ptr<Client::BufferedBusPublisher>& publisher) {
    // The pointer aliases an empty owner, so it has no reference count and never deletes configs.
    // The caller must keep configs alive for as long as the locator may hand it out.
    locator.Register<Model::Configs::IConfigManager>(
        std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), &configs));
    locator.Register<Meta::Core::Bus::IBusPublisher>(publisher);
    locator.Register<Meta::Managers::BattlePassManager>(std::make_shared<QuietPass>());
    locator.Register<Meta::Managers::BattlePassArenaManager>(std::make_shared<QuietArenaPass>());
    Meta::Dependencies::RegisterEconomy(locator);
    Meta::Dependencies::RegisterServerWallet(locator);
}

struct WalletState : MetaStateTesting::MetaState, Client::ILocalizationSource {
    WalletState() {
        config.SetTable("currency", R"({"gold": {"Key": "gold"}, "gems": {"Key": "gems"}})");
        // A text is found in two steps: this table maps a key to a text id, and the language file
        // below maps the id to the words. So "caption_you" gives "you_text", which gives "You". An
        // id has to be present in both places.
        config.SetTable("localization", R"({
            "battlefield_emberGlow_description": {"key": "battlefield_emberGlow_description", "value": "glow_text"},
            "battlefield_fog_description": {"key": "battlefield_fog_description", "value": "fog_text"},
            "caption_you": {"key": "caption_you", "value": "you_text"},
            "caption_neutral": {"key": "caption_neutral", "value": "neutral_text"},
            "caption_enemy": {"key": "caption_enemy", "value": "enemy_text"}})");
        config.SetFile("/localization/en.json", R"({"glow_text": "Glow {0}", "fog_text": "Fog", "you_text": "You",
            "neutral_text": "Neutral", "enemy_text": "Enemy"})");
        // The members config and publisher are declared further down, but their initializers have
        // already run when this body starts, so both can be passed on here.
        RegisterWalletServices(locator, *config.Manager(), publisher);
        clock->SetTimestamp(1'700'000'000);
    }

    // Again a pointer without ownership: it is valid only while this WalletState lives, so it must
    // not be kept past TearDown.
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override {
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager());
    }
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return nullptr; }

    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs", "en"};
    std::shared_ptr<Client::BufferedBusPublisher> publisher = std::make_shared<Client::BufferedBusPublisher>();
};

// Both are defined here because the header only forward-declares WalletState, and the unique_ptr
// needs the complete type to delete it.
SharedControlsFixture::SharedControlsFixture() = default;
SharedControlsFixture::~SharedControlsFixture() = default;

void SharedControlsFixture::SetUp() {
    UiFrameworkFixture::SetUp();
    Client::RegisterSharedControlTypes();
    Client::UIManager::RegisterOverlayClass<UIWindowTest>();
    Client::UIManager::RegisterOverlayClass<UIPopupTest>();
    Client::UIManager::RegisterSetupClass<UISetupTest>();
    wallet_ = std::make_unique<WalletState>();
    Client::ServiceLocator::Instance().SetParent(&wallet_->locator);
    // Globals takes the process's texts on its first read: let that happen before ours.
    static_cast<void>(Client::Globals::Instance());
    // A raw pointer is installed, so the source has to be switched back before wallet_ is reset.
    Client::Localization::SetProcessSource(wallet_.get());
}

void SharedControlsFixture::TearDown() {
    // Both process-wide links are cut first, since after the reset below they would point into
    // freed memory.
    Client::Localization::SetProcessSource(&Client::Globals::Instance());
    Client::ServiceLocator::Instance().SetParent(nullptr);
    wallet_.reset();
    UiFrameworkFixture::TearDown();
}

Platform::SceneNode& SharedControlsFixture::Instantiate(const std::string& name) {
    const auto resource = Engine().LoadResource("UI/Tests/" + name);
    // The cast of a null pointer is null too, so a resource that did not load and one that is not
    // a template end in the same exception, which carries the name.
    const auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(resource);
    if (!tmpl) throw std::runtime_error("no template " + name);
    return Engine().Instantiate(*tmpl, Core().WindowsRoot());
}

Platform::SceneNode& SharedControlsFixture::At(Platform::SceneNode& root, const std::string& path) {
    return NodeAt(root, path);
}

const Model::Configs::CurrencyConfig& SharedControlsFixture::Currency(const std::string& key) {
    // The looked-up item is dereferenced directly, so the key must be in the currency table, for
    // example "gold" or "gems".
    return *wallet_->config->CurrencyTable()->Item(key);
}

Model::Configs::IConfigManager& SharedControlsFixture::Configs() { return *wallet_->config.Manager(); }

void SharedControlsFixture::SetAmount(const std::string& key, int32_t amount) {
    // Writes to the saved dictionary itself and bypasses the wallet manager, which suits a
    // starting balance; use Add when a control is expected to react.
    auto& amounts = wallet_->Section<Meta::Managers::SaveData::PlayerData>().Wallet.WalletDictionary;
    amounts.SetItem(key, amount);
}

void SharedControlsFixture::Add(const std::string& key, int32_t amount) {
    wallet_->locator.GetInstance<Meta::Managers::IPlayerWalletManager>()->Add(Currency(key), amount, nullptr);
    // The publisher buffers events, so without this flush the change would be saved but listeners
    // would not hear of it before the test goes on.
    wallet_->publisher->Flush();
}

}  // namespace UiTests
