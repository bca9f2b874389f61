/*
 * Builds a small banner layer by hand over a headless engine and gives tests the means to drive
 * it. A test changes the scripted quest or race data through a helper that also publishes the
 * matching bus event; the notifiers then read the scripted source and the manager shows banners
 * under the root node. Setup installs process-wide hooks for the texts and the battle and gacha
 * checks, and teardown has to clear them, since they point into the fixture. BuildLayer is
 * virtual, so a derived fixture can supply another layer and keep the rest.
 */
#include "BannersFixture.h"

#include <fstream>
#include <iterator>

#include "client/config/Globals.h"
#include "client/core/ServiceBus.h"
#include "client/net/responses/RaceResponses.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "config/battle/FixtureConfigManager.h"
#include "meta/progression/QuestEvents.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Client::Testing {

ScriptedQuests::~ScriptedQuests() = default;

// The returned address serves as a non-null token for "eligible"; unknown and ineligible quests
// both give null. Map entries do not move, so it holds until the entry is erased.
const void* ScriptedQuests::FindEligible(const std::string& questId) {
    const auto found = quests.find(questId);
    return found != quests.end() && found->second.Eligible ? &found->second : nullptr;
}

// Expects a known id, as after FindEligible; map::at throws std::out_of_range for any other.
IQuestNotificationSource::Now ScriptedQuests::Read(const std::string& questId) {
    const auto& quest = quests.at(questId);
    return {quest.Progress, quest.Target, quest.Title, quest.GachaIsNotVisible};
}

ScriptedRaces::~ScriptedRaces() = default;

// An unknown race is a normal answer here, unlike an unknown quest: it gives an empty optional.
std::optional<IRaceNotificationSource::Now> ScriptedRaces::Read(const std::string& raceId) {
    const auto found = races.find(raceId);
    if (found == races.end()) return std::nullopt;
    return found->second;
}

// The bundled game texts, in English.
struct BannersFixture::Texts : ILocalizationSource {
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override {
        // Built from an empty owner, so this pointer owns nothing and never deletes the manager.
        // It is valid only as long as this object lives.
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager());
    }
    std::shared_ptr<ILocalizationManager> LocalizationManager() const override { return nullptr; }
    Texts() {
        std::ifstream in(EMBER_SOURCE_DIR "/data/localization/en.json", std::ios::binary);
        // The member config is declared further down but is already constructed when this body
        // runs, so the bundled English text can be laid over the fixture folder's files.
        config.SetFile("/localization/en.json", std::string(std::istreambuf_iterator<char>(in), {}));
    }
    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs", "en"};
};

void BannersFixture::SetUp() {
    HeadlessEngineFixture::SetUp();
    texts_ = std::make_shared<Texts>();
    // Made first: the program's Globals install themselves as the texts' source.
    Globals::Instance();
    Localization::SetProcessSource(texts_.get());
    // The lambdas read the flags on each call, so a test can flip battle_ midway and the next
    // check sees it. They capture this and must be cleared before the fixture goes.
    NotificationConditions::SetChecks([this] { return battle_; }, [this] { return gacha_; });
    BuildLayer();
    RunFrames(1, Dt);
}

void BannersFixture::BuildLayer() {
    auto engine = Platform::Engine::Current();

    auto& layer = engine->CreateNode("NotificationCanvas");
    canvas_ = std::make_shared<Platform::Canvas>();
    engine->AddComponent(layer, canvas_);
    auto raycaster = std::make_shared<Platform::GraphicRaycaster>();
    engine->AddComponent(layer, raycaster);
    engine->AddComponent(layer, std::make_shared<Platform::RectTransform>());
    auto& root = engine->CreateNode("Root");
    engine->SetParent(root, &layer, false);
    root_ = std::make_shared<Platform::RectTransform>();
    // Anchors from 0 to 1 with no size delta stretch the root over its whole parent.
    root_->SetAnchorMin({0.0f, 0.0f});
    root_->SetAnchorMax({1.0f, 1.0f});
    root_->SetSizeDelta({0.0f, 0.0f});
    engine->AddComponent(root, root_);

    auto& managerNode = engine->CreateNode("NotificationManager");
    manager_ = std::make_shared<NotificationManager>();
    // The views are handed over before the component joins its node, so it has them from its first
    // engine callback on. The notifiers below get their scripted sources in the same order.
    manager_->SetViews(canvas_, raycaster, root_);
    engine->AddComponent(managerNode, manager_);

    auto& quests = engine->CreateNode("NotificatorDailyQuest");
    auto questNotifier = std::make_shared<NotificatorDailyQuest>();
    questNotifier->Setup(nullptr, quests_);
    engine->AddComponent(quests, questNotifier);
    auto& races = engine->CreateNode("NotificatorRace");
    auto raceNotifier = std::make_shared<NotificatorRace>();
    raceNotifier->Setup(nullptr, races_);
    engine->AddComponent(races, raceNotifier);
}

void BannersFixture::TearDown() {
    // Running tweens go first, while the nodes they move still exist.
    Platform::Tween::KillAll();
    manager_.reset();
    NotificationConditions::SetChecks(nullptr, nullptr);
    // Localization was given a raw pointer, so it is cleared before texts_ is released at the very
    // end.
    Localization::SetProcessSource(nullptr);
    HeadlessEngineFixture::TearDown();
    texts_.reset();
}

// The scripted value changes before the event goes out, so a notifier that reads the source while
// handling it sees the new progress. The event takes the new value before the previous one, the
// reverse of this method. An unknown id is still published.
void BannersFixture::QuestProgress(const std::string& questId, int32_t previous, int32_t now) {
    if (auto found = quests_->quests.find(questId); found != quests_->quests.end()) found->second.Progress = now;
    ServiceBus::Instance().Publish(Meta::Managers::EventQuestProgressChanged(questId, now, previous));
}

// Adds to the stored points first, then publishes only the increment: 30 stored and 12 added means
// the source reads 42 while the response says 12. An unknown race is published too, which lets
// tests check that it is ignored.
void BannersFixture::RacePoints(const std::string& raceId, int32_t added) {
    if (auto found = races_->races.find(raceId); found != races_->races.end()) found->second.CurrentPoints += added;
    Net::NetRacePointsIncrementResponse response;
    response.RaceId = raceId;
    response.Points = added;
    ServiceBus::Instance().Publish(response);
}

bool BannersFixture::LayerOn() const { return canvas_->Enabled(); }

// Depth-first: a child's whole subtree is searched before its next sibling. The starting node
// itself is not compared.
Platform::SceneNode* BannersFixture::FindChild(Platform::SceneNode& node, const std::string& name) {
    for (const auto& child : node.Children()) {
        if (child->Name() == name) return child.get();
        if (auto* found = FindChild(*child, name)) return found;
    }
    return nullptr;
}

// Looks only at direct children of the banner root and skips inactive ones, so a view that is kept
// but switched off does not count. root_ must already be set.
std::vector<Platform::SceneNode*> BannersFixture::Shown(const std::string& name) const {
    std::vector<Platform::SceneNode*> shown;
    for (const auto& child : root_->Node()->Children()) {
        if (child->Name() == name && child->ActiveSelf()) shown.push_back(child.get());
    }
    return shown;
}

}  // namespace Client::Testing
