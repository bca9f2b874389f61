// The army power label with its tooltip, the merge sign and the inventory count over the
// device's meta; the power comes from a stand-in cache.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SquadCardMeta.h"
#include "TestNodes.h"
#include "UiFrameworkFixture.h"
#include "client/core/IArmyPowerCache.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/UIArmyIndicators.h"
#include "client/ui/framework/UIButton.h"
#include "meta/army/MergeService.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/SquadEvents.h"
#include "platform/SceneNode.h"
#include "platform/ui/Label.h"

namespace UiTests {
namespace {

// Holds the one number the label can read. The tests write Power directly, so a caption that shows
// a new value proves that the view asked the cache again after the event instead of keeping an
// earlier answer.
class FixedPower final : public Client::IArmyPowerCache {
public:
    int32_t GetCachedPower() override { return Power; }
    int32_t Power = 0;
};

// Each test builds its own nodes under an inactive root, wires the component to its parts,
// activates the root and then drives it by publishing squad events on the process-wide bus.
class ArmyIndicatorsTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        nodes_ = std::make_unique<UiTests::TestNodes>(Engine());
        // The army starts with a single squad, id 77. The second test relies on this: the
        // inventory count begins at 1 and the squad is looked up again by that id.
        meta_ = std::make_unique<SquadCardMeta>(Meta::Army::SquadData{77, "footman", 1, -1});
        Client::ServiceLocator::Instance().Register<Client::IArmyPowerCache>(power_);
    }
    // The nodes go first, while the locator and the meta still exist, so no component in the scene
    // outlives the services it was built over. The base teardown comes last because the nodes live
    // in its engine.
    void TearDown() override {
        nodes_->DestroyAll();
        Client::ServiceLocator::Instance().Wipe();
        meta_.reset();
        UiFrameworkFixture::TearDown();
    }
    Platform::SceneNode& Node(const std::string& name, Platform::SceneNode* parent = nullptr) {
        return nodes_->Node(name, parent);
    }
    template <class C>
    std::shared_ptr<C> Add(Platform::SceneNode& node) {
        return nodes_->Add<C>(node);
    }
    template <class E>
    void Publish(E event) {
        Client::ServiceBus::Instance().Publish(event);
    }

    std::unique_ptr<SquadCardMeta> meta_;
    std::shared_ptr<FixedPower> power_ = std::make_shared<FixedPower>();
    std::unique_ptr<UiTests::TestNodes> nodes_;
};

TEST_F(ArmyIndicatorsTest, ThePowerLabelFollowsTheSquadEventsWhileShown) {
    power_->Power = 12345;
    auto& root = Node("Power");
    // The root stays inactive while the parts are added and handed over. Activation at the end of
    // the set-up is then the first moment the component can show something, with caption, button
    // and tooltip already in place.
    Engine().SetActive(root, false);
    auto& viewNode = Node("View", &root);
    auto caption = Add<Platform::Label>(Node("Caption", &viewNode));
    auto button = Add<Client::UIButton>(Node("Button", &viewNode));
    auto& tooltipNode = Node("Tooltip", &viewNode);
    auto tooltip = Add<Client::UISimplePopup>(tooltipNode);
    auto view = Add<Client::UIArmyPowerInfoView>(viewNode);
    view->SetParts(caption, button, tooltip);
    auto info = Add<Client::UIArmyPowerInfo>(root);
    info->SetView(view);
    Engine().SetActive(root, true);
    // No event has been published yet, so activation alone fills the caption. Digits are grouped
    // in threes with a space: 12345 becomes "12 345".
    EXPECT_EQ(caption->Text(), "12 345");
    EXPECT_EQ(tooltip->OpenButton(), button) << "a tap on the button is not a tap outside the tooltip";
    // The tooltip is switched off by hand first, so that the click is what makes it active in the
    // next check.
    Engine().SetActive(tooltipNode, false);
    button->PerformNormalClick();
    EXPECT_TRUE(tooltipNode.ActiveSelf());

    // One squad event with the power the cache holds when it is published. Each step uses a
    // different power, so a missed event would leave the previous number in the caption.
    struct Step {
        std::function<void()> publish;
        int32_t power;
    };
    for (const auto& step : {Step{[&] { Publish(Meta::Managers::EventSquadsChangedInventory()); }, 7},
                             Step{[&] { Publish(Meta::Managers::EventSquadsChangedBattlefield()); }, 8},
                             Step{[&] { Publish(Meta::Managers::EventSquadUpgraded(nullptr, nullptr, false)); }, 9},
                             Step{[&] { Publish(Meta::Managers::EventSquadUpgradedMergeAll({}, {})); }, 1000}}) {
        // The power must change before the event goes out, because the caption is checked straight
        // after publishing, with no frame in between.
        power_->Power = step.power;
        step.publish();
        EXPECT_EQ(caption->Text(), step.power == 1000 ? "1 000" : std::to_string(step.power));
    }
    Engine().SetActive(root, false);
    // The cache now says 5, but a hidden view must ignore the event and keep the "1 000" of the
    // last step.
    power_->Power = 5;
    Publish(Meta::Managers::EventSquadsChangedInventory());
    EXPECT_EQ(caption->Text(), "1 000") << "nothing while hidden";
}

TEST_F(ArmyIndicatorsTest, TheMergeSignAndTheInventoryCountFollowTheArmy) {
    auto& root = Node("Army");
    Engine().SetActive(root, false);
    auto& sign = Node("Sign", &root);
    auto merge = Add<Client::UIHighlightCanMerge>(root);
    merge->SetSign(&sign);
    auto count = Add<Platform::Label>(Node("Count", &root));
    auto inventory = Add<Client::UIInventoryArmyCount>(root);
    inventory->SetCaption(count);
    Engine().SetActive(root, true);
    auto& mergeService = *meta_->Locator().GetInstance<Meta::Managers::MergeService>();
    // The expected value is taken from the merge service instead of being written down, so this
    // line checks only that the sign agrees with the service on activation.
    EXPECT_EQ(sign.ActiveSelf(), mergeService.IsMergeAvailable());
    EXPECT_EQ(count->Text(), "1");

    meta_->FillBattlefield();
    Publish(Meta::Managers::EventSquadsChangedInventory());
    EXPECT_TRUE(mergeService.IsMergeAvailable()) << "footmen of one level merge";
    EXPECT_TRUE(sign.ActiveSelf());
    // Removing squad 77 takes the count from 1 to 0 even though the battlefield was filled before,
    // so the caption counts the inventory alone.
    meta_->Squads().RemoveFromInventory(meta_->Squads().FindInInventory(77));
    Publish(Meta::Managers::EventSquadsChangedInventory());
    EXPECT_EQ(count->Text(), "0");
}

}  // namespace
}  // namespace UiTests
