/*
 * Builds the state that the expedition tests start from and gives them shortcuts for changing the
 * save, moving the clock and reading the scene. The helpers fall into two groups: some write to
 * the save or the managers, and the others look up live windows, popups and nodes by key or path.
 * Manager changes go through a buffered publisher, so listeners hear of them at a flush, and
 * screens then need frames to catch up. Lookups hand back null when nothing matches, while
 * OpenWindow throws.
 */
#include "ExpeditionsFixture.h"

#include <stdexcept>

#include "client/core/BufferedBusPublisher.h"
#include "client/core/CloudTimeManager.h"
#include "client/ui/framework/UIManager.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ExpeditionFactionConfig.h"
#include "meta/army/HeroesManager.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/progression/ContentManager.h"
#include "platform/ui/Label.h"
#include "records/modes/ExpeditionSaveData.h"

namespace ExpeditionTests {

using Meta::Managers::SaveData::Expeditions::ExpeditionSaveData;

// The base goes first because the services and the clock used here come from it. The journal is
// measured last, so whatever the unlocking and the first draw write lies below the mark and a test
// can count from there.
void ExpeditionsFixture::SetUp() {
    ScreensFixture::SetUp();
    Client::Expeditions::RegisterExpeditionTypes();
    // Install hands back the fly-in it replaces, which TearDown needs to put back.
    previousFlyIn_ = Client::ICurrencyFlyIn::Install(flyIn_);
    const auto* alias = Get<Model::Configs::IConfigManager>().Alias();
    Get<Meta::Managers::ContentManager>().Unlock(*alias->ContentExpeditionIdRef());
    Service().InitializeNewExpeditions();
    Flush();
    cloud_->UpdateManager();
    journalBefore_ = JournalSize();
}

void ExpeditionsFixture::TearDown() {
    // Restored before the base is torn down, so the recording fly-in of this test does not stay
    // installed for the next one.
    Client::ICurrencyFlyIn::Install(previousFlyIn_);
    ScreensFixture::TearDown();
}

Meta::Managers::ExpeditionService& ExpeditionsFixture::Service() { return Get<Meta::Managers::ExpeditionService>(); }

void ExpeditionsFixture::FindHero(const std::string& key) {
    Get<Meta::Managers::HeroesManager>().AddHeroCard(key, 1);
    Flush();
}

// Writes the run straight into the save, past the service: no command is journalled, nothing is
// flushed, and neither the hero nor the limit is checked. The end is an absolute second on the
// clock that Now() reads, such as Now() + 9000.
void ExpeditionsFixture::Run(const std::string& expedition, const std::string& task, const std::string& hero,
                             int64_t endTime) {
    Section<ExpeditionSaveData>().ActiveExpeditions.push_back(
        std::make_shared<Meta::Managers::SaveData::Expeditions::ExpeditionSaveDataActiveTask>(expedition, task, hero,
                                                                                              endTime));
}

// Keeps one entry per expedition. Marking task_scout_short and then task_scout_long for the same
// expedition gives one entry with two tasks, not two entries.
void ExpeditionsFixture::MarkCompleted(const std::string& expedition, const std::string& task) {
    auto& entries = Section<ExpeditionSaveData>().CompletedTasksOfExpeditions;
    for (const auto& entry : entries) {
        if (entry->ExpeditionId == expedition) {
            entry->ExpeditionTaskTypeCompleted.push_back(task);
            return;
        }
    }
    auto entry = std::make_shared<Meta::Managers::SaveData::Expeditions::ExpeditionSaveDataCompletedTask>();
    entry->ExpeditionId = expedition;
    entry->ExpeditionTaskTypeCompleted.push_back(task);
    entries.push_back(entry);
}

void ExpeditionsFixture::Flush() { Get<Client::BufferedBusPublisher>().Flush(); }

void ExpeditionsFixture::Advance(int64_t seconds) {
    RunFrames(1, static_cast<double>(seconds));
    cloud_->UpdateManager();
    // The long step is over by now; these ordinary frames let the views redraw from the updated
    // time.
    RunFrames(16);
}

int64_t ExpeditionsFixture::Now() { return cloud_->Timestamp(); }

Client::Expeditions::UIWindowExpeditions& ExpeditionsFixture::OpenWindow() {
    Client::UIManager::Instance()->ActivateWindow<Client::Expeditions::UIWindowExpeditions>(
        std::make_shared<Client::Expeditions::UISetupWindowExpeditions>());
    RunFrames(2);
    auto* window = Window();
    // Throwing here lets callers use the reference without a null check of their own.
    if (window == nullptr) throw std::runtime_error("the expeditions window did not open");
    return *window;
}

Client::Expeditions::UIWindowExpeditions* ExpeditionsFixture::Window() {
    return Client::UIManager::Instance()->FindWindow<Client::Expeditions::UIWindowExpeditions>().get();
}

std::shared_ptr<Client::Expeditions::UIWindowExpeditionsElementExpedition> ExpeditionsFixture::Element(
    const std::string& key) {
    // Needs an open window, since the result of Window() is used unchecked.
    for (const auto& element : Window()->ExpeditionElements()) {
        if (element->ExpeditionKey() == key) return element;
    }
    return nullptr;
}

std::shared_ptr<Client::Expeditions::UIWindowExpeditionsElementFaction> ExpeditionsFixture::Faction(
    const std::string& key) {
    for (const auto& element : Window()->FactionElements()) {
        // An element may have no faction set, so that is tested before its key is read.
        if (element->Faction() != nullptr && element->Faction()->Key() == key) return element;
    }
    return nullptr;
}

Client::Expeditions::UIPopupExpeditionSelect* ExpeditionsFixture::SelectPopup() {
    return Client::UIManager::Instance()->FindPopup<Client::Expeditions::UIPopupExpeditionSelect>().get();
}

namespace {

// Walks depth first and drops an inactive node with its whole subtree. Once a name matches, the
// flag is passed down, so a label at any depth below the hint node counts. The match is on part of
// the name, so a clone suffix does no harm.
void CollectHints(const Platform::SceneNode& node, bool inHint, std::vector<std::string>& out) {
    if (!node.ActiveInHierarchy()) return;
    const bool hint = inHint || node.Name().find("UIHintGradient") != std::string::npos;
    if (hint) {
        if (auto label = node.GetComponent<Platform::Label>(); label && !label->Text().empty()) {
            out.push_back(label->Text());
        }
    }
    for (const auto& child : node.Children()) CollectHints(*child, hint, out);
}

}  // namespace

std::vector<std::string> ExpeditionsFixture::Hints() const {
    std::vector<std::string> out;
    for (auto* root : const_cast<ExpeditionsFixture*>(this)->Engine().SceneRoots()) CollectHints(*root, false, out);
    return out;
}

// A node without a label reads as an empty string, the same as a label with no text.
std::string ExpeditionsFixture::TextAt(Platform::SceneNode& root, const std::string& path) {
    auto label = UiTests::NodeAt(root, path).GetComponent<Platform::Label>();
    return label ? label->Text() : std::string();
}

bool ExpeditionsFixture::ActiveAt(Platform::SceneNode& root, const std::string& path) {
    // False also when the node itself is on but a parent is off.
    return UiTests::NodeAt(root, path).ActiveInHierarchy();
}

}  // namespace ExpeditionTests
