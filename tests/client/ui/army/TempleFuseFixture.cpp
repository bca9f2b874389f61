/*
 * Stocks a player, opens the fuse window over the lobby and reads back what the window shows and
 * what was sent. Squads, found troops and gold are written straight into the player's data, and
 * tests do this before Open so that the window is built from them. WindowAt and ViewOf go through
 * the current window and need it to be open. FusedIds looks at the journalled commands instead, so
 * it still works after the window has changed.
 */
#include "TempleFuseFixture.h"

#include <boost/json.hpp>
#include <functional>

#include "UiTestViews.h"
#include "base/Exceptions.h"
#include "client/core/CentralizedTimerService.h"
#include "client/ui/army/UIPopupFuse.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/services/PlayerWalletManagerClient.h"
#include "meta/army/PlayerSquadsManager.h"
#include "platform/ui/Label.h"
#include "records/army/PlayerData.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "services/economy/IPlayerWalletManager.h"

namespace ArmyTests {

TempleFuseFixture::TempleFuseFixture() = default;
TempleFuseFixture::~TempleFuseFixture() = default;

void TempleFuseFixture::SetUp() {
    // The base comes first because it provides meta_, which the next statement wraps.
    ScreensFixture::SetUp();
    // The device's wallet reads the balance at the server clock, outside commands too.
    meta_->Wrap<Meta::Managers::IPlayerWalletManager>(
        std::function<std::shared_ptr<Meta::Managers::IPlayerWalletManager>()>(
            [] { return std::make_shared<Client::Shop::PlayerWalletManagerClient>(); }));
    Client::RegisterTempleFuseTypes();
}

void TempleFuseFixture::TearDown() {
    // Popups close before the windows, and a frame lets the closing finish while the lobby is
    // still there. The timers are wiped after that, so none carries over into the next test.
    Client::UIManager::Instance()->CloseAllPopups();
    Client::UIManager::Instance()->CloseAllActiveWindows();
    RunFrames(1);
    Client::CentralizedTimerService::Wipe();
    ScreensFixture::TearDown();
}

Meta::Managers::PlayerSquadsManager& TempleFuseFixture::Squads() {
    return Get<Meta::Managers::PlayerSquadsManager>();
}

std::shared_ptr<Meta::Army::SquadData> TempleFuseFixture::Barracks(int32_t id, const std::string& troop,
                                                                   int32_t level) {
    auto squad = std::make_shared<Meta::Army::SquadData>(id, troop, level, -1);
    Squads().AddToInventory(squad);
    return squad;
}

std::shared_ptr<Meta::Army::SquadData> TempleFuseFixture::Field(int32_t id, const std::string& troop,
                                                                int32_t level, int32_t cell) {
    auto squad = std::make_shared<Meta::Army::SquadData>(id, troop, level, cell);
    // The cell is given twice, in the squad and in the call, and both must be the same.
    Squads().AddToBattlefield(squad, cell, false);
    return squad;
}

void TempleFuseFixture::Discover(const std::string& troop) {
    // Nothing checks for duplicates: a second call with the same troop lists it twice.
    Section<Meta::Managers::SaveData::PlayerSquadsSaveData>().FoundSquads.push_back(troop);
}

void TempleFuseFixture::GiveGold(int32_t amount) {
    auto& amounts = Section<Meta::Managers::SaveData::PlayerData>().Wallet.WalletDictionary;
    // The amount becomes the balance; it is not added to the gold already there.
    amounts.SetItem("gold", amount);
}

Client::UIWindowTempleFuse& TempleFuseFixture::Open() {
    try {
        Client::UIManager::Instance()->ActivateWindow<Client::UIWindowTempleFuse>(
            std::make_shared<Client::UISetupWindowTempleFuse>(), Client::ActivationSettings(false));
    } catch (const Ember::AggregateException& error) {
        // An aggregate's own text does not say which part failed, so the inner messages are
        // appended, as in "outer: first: second", and thrown as one plain error that the test log
        // can show.
        std::string text = error.what();
        for (const auto& inner : error.InnerExceptions()) {
            try {
                std::rethrow_exception(inner);
            } catch (const std::exception& e) {
                text += std::string(": ") + e.what();
            }
        }
        throw std::runtime_error(text);
    }
    RunFrames(2);
    auto* window = Window();
    if (window == nullptr)
        throw std::runtime_error("the fuse window did not open");
    return *window;
}

Client::UIWindowTempleFuse* TempleFuseFixture::Window() {
    // The raw pointer does not keep the window alive and is null once the window has closed, so
    // fetch it again after anything that may close it.
    return Client::UIManager::Instance()->FindWindow<Client::UIWindowTempleFuse>().get();
}

std::shared_ptr<Client::UIPopupFuse> TempleFuseFixture::Popup() {
    return Client::UIManager::Instance()->FindPopup<Client::UIPopupFuse>();
}

Platform::SceneNode& TempleFuseFixture::WindowAt(const std::string& path) {
    return UiTests::NodeAt(*Window()->Node(), path);
}

std::shared_ptr<Client::UITempleFuseSquadInfo> TempleFuseFixture::ViewOf(int32_t squadId) {
    // The window holds its tiles weakly, so expired ones are skipped, as are hidden tiles and
    // tiles without a squad. Tests that tap the result rely on the squad being shown.
    for (const auto& weak : Window()->SquadViews()) {
        auto view = weak.lock();
        if (view && view->Node()->ActiveInHierarchy() && view->Squad() && view->Squad()->Id == squadId)
            return view;
    }
    return nullptr;
}

std::vector<int32_t> TempleFuseFixture::Ids(
    const std::vector<std::shared_ptr<Meta::Army::SquadData>>& squads) {
    std::vector<int32_t> ids;
    for (const auto& squad : squads) {
        if (squad)
            ids.push_back(squad->Id);
    }
    return ids;
}

std::vector<int32_t> TempleFuseFixture::FusedIds() const {
    const auto text = FirstCommandData("FuseSquadsCommand");
    std::vector<int32_t> ids;
    // No such command gives an empty list; parsing the empty text would throw.
    if (text.empty()) return ids;
    const auto data = boost::json::parse(text);
    for (const auto& id : data.at("SquadIds").as_array()) ids.push_back(static_cast<int32_t>(id.as_int64()));
    return ids;
}

std::string TempleFuseFixture::Text(Platform::SceneNode& node) {
    return node.GetComponent<Platform::Label>()->Text();
}

bool TempleFuseFixture::Shown(Platform::SceneNode& node) {
    // False also when the node itself is active but a parent is hidden.
    return node.ActiveInHierarchy();
}

}  // namespace ArmyTests
