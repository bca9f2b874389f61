#pragma once
// The currency bar over stand-ins: the bundled game data, a wallet of fixed amounts, a reward
// manager that records each piece and completion, a lobby set in code, a core canvas with the
// UI manager, and the bar from its layout under the canvas. Tweens run on the frame's fixed dt.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/framework/CurrencyVisibilityEntry.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/IHasEmulatedCurrencyTarget.h"
#include "client/ui/framework/LobbyScreens.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/ui/shop/currency/UICurrency.h"
#include "client/util/ILocalizationSource.h"
#include "records/economy/RewardManagerSaveData.h"
#include "services/ServiceLocatorCore.h"
#include "services/economy/IPlayerWalletManager.h"
#include "services/economy/IRewardManager.h"
#include "support/HeadlessEngineFixture.h"

namespace Model::Configs {
class CurrencyConfig;
}
namespace Model::Configs::Testing {
class FixtureConfigManager;
}
namespace Meta::Managers {
class CurrencyAlias;
}
namespace Client::Tasks {
class EngineTaskPump;
}
namespace Platform {
class EventSystem;
class Input;
class RenderState;
}  // namespace Platform

namespace CurrencyBarTests {

// Pending rewards in the order given; each piece and completion is logged as
// "piece <n>" and "complete <rest>", and a completed reward leaves the list.
class RecordingRewards final : public Meta::Managers::IRewardManager {
public:
    ~RecordingRewards() override;
    void AddCurrencyDelayed(const Model::Configs::CurrencyConfig&, int32_t, Meta::Core::PlacementTokenPtr,
                            const Meta::Economy::CurrencyChangeInfo&) override {}
    void AddBattlePassPointsDelayed(const std::string&, int32_t, Meta::Core::PlacementTokenPtr) override {}
    void GetDelayedRewards(const Meta::Core::PlacementTokenPtr& token,
                           std::vector<std::shared_ptr<DelayedReward>>& result) override;
    void CompleteEachPiece(DelayedReward& reward, int32_t amount) override;
    void CompleteTransaction(DelayedReward& reward) override;

    std::shared_ptr<Meta::Managers::SaveData::Reward::RewardManagerSaveDataCurrency> AddCurrency(
        const Model::Configs::CurrencyConfig& currency, int32_t amount, const Meta::Core::PlacementTokenPtr& placement);
    std::shared_ptr<Meta::Managers::SaveData::Reward::RewardManagerSaveDataBattlepassPoints> AddPassPoints(
        int32_t amount, const Meta::Core::PlacementTokenPtr& placement, const std::string& passType = "");
    std::shared_ptr<Meta::Managers::SaveData::Reward::RewardManagerSaveDataArenaRatingPoints> AddArenaRating(
        int32_t amount, const Meta::Core::PlacementTokenPtr& placement);
    bool IsPending(const DelayedReward& reward) const;

    std::vector<std::shared_ptr<DelayedReward>> Pending;
    std::vector<std::string> Log;
    // Raised on every piece and on a completion's rest, with the amount.
    std::function<void(int32_t)> OnPiece;
};

// Amounts set by the test; a landed piece of a pending reward adds to what is shown.
class FixedWallet final : public Meta::Managers::IPlayerWalletManager {
public:
    ~FixedWallet() override;
    int32_t Get(const Model::Configs::CurrencyConfig& currency) override;
    void Add(const Model::Configs::CurrencyConfig&, int32_t, const Meta::Economy::CurrencyChangeInfo*) override {}
    std::map<const Model::Configs::CurrencyConfig*, int32_t> Amounts;
};

// An emit source with one point per kind: (kind index, 0).
class KindEmitSource final : public Client::IDelayedRewardEmitSource {
public:
    ~KindEmitSource() override;
    Platform::Vector2 GetEmitSoftPosition() const override { return Point(0); }
    Platform::Vector2 GetEmitHardPosition() const override { return Point(1); }
    Platform::Vector2 GetEmitBattlePassPointsPosition() const override { return Point(2); }
    Platform::Vector2 GetEmitTroopChestPosition() const override { return Point(3); }
    Platform::Vector2 GetEmitHeroChestPosition() const override { return Point(4); }
    Platform::Vector2 GetEmitHuntMedalPosition() const override { return Point(5); }
    Platform::Vector2 GetEmitTalentCurrencyPosition() const override { return Point(6); }
    mutable std::vector<int> Asked;

private:
    Platform::Vector2 Point(int kind) const {
        Asked.push_back(kind);
        return {static_cast<float>(kind) * 100.0f, 0.0f};
    }
};

class UISetupCurrencyTest final : public Client::AbstractUISetup {
public:
    explicit UISetupCurrencyTest(std::optional<Client::CurrencyVisibilitySet> set = std::nullopt) : Set(set) {}
    ~UISetupCurrencyTest() override;
    std::string_view TypeName() const override { return "UISetupCurrencyTest"; }
    std::optional<Client::CurrencyVisibilitySet> Set;
};

// Overlays whose currency set the setup gives; the emulated one also takes reward icons and
// logs "target <key>" and "landed <key>".
class UIWindowCurrencyTest final : public Client::UIWindowBase<UISetupCurrencyTest> {
public:
    ~UIWindowCurrencyTest() override;
    const Client::CurrencyVisibilitySet* CurrencyVisibilityEntries() override { return set_ ? &*set_ : nullptr; }
    static const Platform::SerializedMembers<UIWindowCurrencyTest>& Serialized();

protected:
    bool SetContent(UISetupCurrencyTest& setup) override;

private:
    std::optional<Client::CurrencyVisibilitySet> set_;
};

class UIPopupCurrencyTest final : public Client::UIPopupBase<UISetupCurrencyTest> {
public:
    ~UIPopupCurrencyTest() override;
    const Client::CurrencyVisibilitySet* CurrencyVisibilityEntries() override { return set_ ? &*set_ : nullptr; }
    static const Platform::SerializedMembers<UIPopupCurrencyTest>& Serialized();

protected:
    bool SetContent(UISetupCurrencyTest& setup) override;

private:
    std::optional<Client::CurrencyVisibilitySet> set_;
};

class UIPopupLuckyCardStandIn final : public Client::UIPopupBase<UISetupCurrencyTest> {
public:
    ~UIPopupLuckyCardStandIn() override;
    static const Platform::SerializedMembers<UIPopupLuckyCardStandIn>& Serialized();

protected:
    bool SetContent(UISetupCurrencyTest&) override { return true; }
};

class UIWindowEmulatedTest final : public Client::UIWindowBase<UISetupCurrencyTest>,
                                   public Client::IHasEmulatedCurrencyTarget {
public:
    ~UIWindowEmulatedTest() override;
    std::shared_ptr<Platform::RectTransform> GetTarget(const std::string& key) override;
    void OnPieceCompleted(const std::optional<std::string>& key) override;
    static const Platform::SerializedMembers<UIWindowEmulatedTest>& Serialized();
    std::vector<std::string>* Log = nullptr;

protected:
    bool SetContent(UISetupCurrencyTest&) override { return true; }
};

// A lobby page that takes rewards on its own target.
class PageEmulatedTest final : public Client::UIBase, public Client::IHasEmulatedCurrencyTarget {
public:
    ~PageEmulatedTest() override;
    std::shared_ptr<Platform::RectTransform> GetTarget(const std::string& key) override;
    void OnPieceCompleted(const std::optional<std::string>& key) override;
    std::vector<std::string>* Log = nullptr;
};

// The node at the path ("A/B") below the root; throws when there is none.
Platform::SceneNode& NodeBelow(Platform::SceneNode& root, const std::string& path);

// The texts of a config manager.
class FixtureTexts final : public Client::ILocalizationSource {
public:
    explicit FixtureTexts(Model::Configs::IConfigManager* configs) : configs_(configs) {}
    ~FixtureTexts() override;
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override;
    std::shared_ptr<Client::ILocalizationManager> LocalizationManager() const override { return nullptr; }

private:
    Model::Configs::IConfigManager* configs_;
};

// One view from a test layout ("UI/Tests/<name>") over a meta world's locator and texts.
class LayoutFixture : public TestSupport::HeadlessEngineFixture {
protected:
    LayoutFixture();
    ~LayoutFixture() override;
    void Attach(Meta::Core::ServiceLocation::IServiceLocator& locator, Model::Configs::IConfigManager* configs,
                const std::string& layout);
    void TearDown() override;
    // A node below the root by its path ("A/B").
    Platform::SceneNode& Find(const std::string& path);
    // The UI manager over a core canvas, with input and the task pump, for views that open
    // windows or hints; the test window type is registered. Undone at tear-down.
    void InstallUI();
    // The text of the hint on screen, "" when none has loaded.
    std::string HintText();

    Platform::SceneNode* root_ = nullptr;

private:
    std::unique_ptr<FixtureTexts> texts_;
    bool uiInstalled_ = false;
    std::shared_ptr<Client::UIManager> previousManager_;
    std::shared_ptr<Platform::RenderState> previousRender_;
    std::shared_ptr<Platform::Input> previousInput_;
    std::shared_ptr<Platform::EventSystem> previousEvents_;
    std::unique_ptr<Client::Tasks::EngineTaskPump> pump_;
};

class CurrencyBarFixture : public TestSupport::HeadlessEngineFixture {
protected:
    CurrencyBarFixture();
    ~CurrencyBarFixture() override;
    void SetUp() override;
    void TearDown() override;

    const Model::Configs::CurrencyConfig& Currency(const std::string& role);
    Meta::Managers::CurrencyAlias& Alias();
    // The bar from its layout under the canvas, after one frame.
    Client::UICurrency& MakeBar();
    Platform::SceneNode& BarNode(const std::string& path);
    template <class T>
    std::shared_ptr<T> View(const std::string& name) {
        return BarNode("Bar/" + name).GetComponent<T>();
    }
    bool Shown(const std::string& name);
    std::string Caption(const std::string& name);
    void OpenWindow(std::optional<Client::CurrencyVisibilitySet> set);
    void OpenPopup(std::optional<Client::CurrencyVisibilitySet> set);
    template <class T>
    std::shared_ptr<T> OpenOverlay(bool popup);
    // Every animation of the bar replaced by one with these icon settings.
    static std::shared_ptr<Client::CurrencyWidgetAnimation> Animation(float perIcon, int32_t maxIcons);
    std::vector<std::string> ConsoleLines() const;

    std::unique_ptr<Model::Configs::Testing::FixtureConfigManager> config_;
    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    std::shared_ptr<RecordingRewards> rewards_ = std::make_shared<RecordingRewards>();
    std::shared_ptr<FixedWallet> wallet_ = std::make_shared<FixedWallet>();
    std::shared_ptr<Client::FixedLobbyScreens> lobby_ = std::make_shared<Client::FixedLobbyScreens>();
    Meta::Core::PlacementTokenPtr placement_ = std::make_shared<const Meta::Core::PlacementToken>();
    KindEmitSource source_;
    std::vector<std::string> sounds_;
    Platform::SceneNode* canvas_ = nullptr;
    Platform::SceneNode* bar_ = nullptr;

private:
    std::unique_ptr<FixtureTexts> texts_;
    std::shared_ptr<Client::ILobbyScreens> previousLobby_;
    std::shared_ptr<Client::UIManager> previousManager_;
    std::shared_ptr<Platform::RenderState> previousRender_;
    std::shared_ptr<Platform::Input> previousInput_;
    std::shared_ptr<Platform::EventSystem> previousEvents_;
    std::unique_ptr<Client::Tasks::EngineTaskPump> pump_;
};

}  // namespace CurrencyBarTests

EMBER_TYPE_NAME(CurrencyBarTests::UISetupCurrencyTest, "Tests.UISetupCurrencyTest")
EMBER_TYPE_NAME(CurrencyBarTests::UIWindowCurrencyTest, "Tests.UIWindowCurrencyTest")
EMBER_TYPE_NAME(CurrencyBarTests::UIPopupCurrencyTest, "Tests.UIPopupCurrencyTest")
EMBER_TYPE_NAME(CurrencyBarTests::UIPopupLuckyCardStandIn, "Client.UIPopupLuckyCard")
EMBER_TYPE_NAME(CurrencyBarTests::UIWindowEmulatedTest, "Tests.UIWindowEmulatedTest")
EMBER_TYPE_NAME(CurrencyBarTests::PageEmulatedTest, "Tests.PageEmulatedTest")
