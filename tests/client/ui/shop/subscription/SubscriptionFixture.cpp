/*
 * Builds the surroundings the subscription tests run in and takes them down again: a meta at a
 * fixed time, the registered view types, a canvas, the transaction service and a recording fly-in.
 * SetUp makes the meta before the rest, because the texts are loaded into it. TearDown goes the
 * other way and closes the interface while the canvas, services and meta still exist. Subscribe
 * changes the meta directly through its VIP service, and At and Text let a test read the resulting
 * scene by path.
 */
#include "SubscriptionFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "client/core/CentralizedTimerService.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/services/TransactionService.h"
#include "client/ui/shop/subscription/SubscriptionWindows.h"
#include "client/util/Localization.h"
#include "config/battle/FixtureConfigManager.h"
#include "meta/economy/VipService.h"
#include "platform/ui/Label.h"

namespace ShopTests {

void SubscriptionFixture::SetUp() {
    ShopFixture::SetUp();
    meta_ = std::make_unique<ShopMeta>();
    meta_->SetNow(ShopMeta::Start);
    // The English texts, so captions read as a player sees them.
    std::ifstream texts(EMBER_SOURCE_DIR "/data/localization/en.json", std::ios::binary);
    std::stringstream read;
    read << texts.rdbuf();
    meta_->Fixture().SetFile("/localization/en.json", read.str());
    Client::RegisterFrameworkComponentTypes();
    Client::RegisterSharedControlTypes();
    RegisterShopViews();
    Client::RegisterSubscriptionTypes();
    canvas_ = &MakeCoreCanvas(Engine());
    service_ = std::make_shared<Client::Shop::TransactionService>();
    Client::ServiceLocator::Instance().Register<Client::Shop::TransactionService>(service_);
    flyIn_ = std::make_shared<Client::RecordingCurrencyFlyIn>();
    previousFlyIn_ = Client::ICurrencyFlyIn::Install(flyIn_);
}

void SubscriptionFixture::TearDown() {
    Client::UIManager::Instance()->CloseAllPopups();
    Client::UIManager::Instance()->CloseAllActiveWindows();
    Engine().Destroy(*canvas_);
    Client::CentralizedTimerService::Wipe();
    // This frame runs before the services and the meta go, so work still pending from the closing
    // can find them.
    RunFrames(1);
    Client::ICurrencyFlyIn::Install(previousFlyIn_);
    Client::ServiceLocator::Instance().Wipe();
    service_.reset();
    meta_.reset();
    ShopFixture::TearDown();
}

void SubscriptionFixture::Subscribe(const std::string& key, int32_t seconds) {
    auto clock = meta_->Locator().GetInstance<Client::ClientCommandTimeManager>();
    // The time is counted from ShopMeta::Start, even when a test has since moved the meta's clock
    // with SetNow.
    clock->SetCurrentTimestamp(ShopMeta::Start);
    // The clock is marked as executing only around the change, as it would be while a command
    // runs.
    clock->SetExecuting(true);
    meta_->Locator().GetInstance<Meta::Managers::VipService>()->AddSubscriptionDuration(key, seconds);
    clock->SetExecuting(false);
}

Platform::SceneNode& SubscriptionFixture::At(Platform::SceneNode& root, const std::string& path) {
    Platform::SceneNode* node = &root;
    size_t start = 0;
    // Takes one name per round: for "Panel/Go" the first round finds "Panel" and moves start to 6,
    // the second finds "Go" and stops. Only direct children are searched, and a missing name ends
    // the walk with null.
    while (node != nullptr && start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        Platform::SceneNode* next = nullptr;
        for (const auto& child : node->Children()) {
            // The search does not stop at a match, so of several children with the same name the
            // last one is taken.
            if (child->Name() == name) next = child.get();
        }
        node = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    EXPECT_NE(node, nullptr) << path;
    // A wrong path fails the test above, and the root is returned so that the caller still has a
    // valid reference.
    return node != nullptr ? *node : root;
}

std::string SubscriptionFixture::Text(Platform::SceneNode& root, const std::string& path) {
    auto label = At(root, path).GetComponent<Platform::Label>();
    return label != nullptr ? label->Text() : std::string();
}

}  // namespace ShopTests
