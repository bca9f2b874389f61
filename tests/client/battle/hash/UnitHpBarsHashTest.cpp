// The sandbox's health bars on the client side of the harness: one bar over every unit from
// its creation to its disposal, rising numbers for the hits and heals, and no step's hash moves.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HashTestFixture.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Unit.h"
#include "client/battle/runtime/RuntimeTypes.h"
#include "client/battle/runtime/UIUnitHpBar.h"
#include "client/core/ServiceBus.h"
#include "platform/Engine.h"
#include "platform/resources/Assets.h"

namespace Client::Tests {
namespace {

// The bars as the test battle panel makes them with its HP switch on.
class BarsOverUnits {
public:
    // The bus is handed this object's address, so a panel must exist before the run whose units it
    // should cover, and the destructor has to drop the same two handlers before that address dies.
    BarsOverUnits() {
        root_ = &Platform::Engine::Current()->CreateNode("HpBars");
        ServiceBus::Instance().Subscribe<Battle::EventUnitCreated>(this, &BarsOverUnits::OnCreated);
        ServiceBus::Instance().Subscribe<Battle::EventUnitDisposed>(this, &BarsOverUnits::OnDisposed);
    }
    ~BarsOverUnits() {
        ServiceBus::Instance().Unsubscribe<Battle::EventUnitCreated>(this, &BarsOverUnits::OnCreated);
        ServiceBus::Instance().Unsubscribe<Battle::EventUnitDisposed>(this, &BarsOverUnits::OnDisposed);
    }
    // Rising numbers shown now, over every bar.
    int32_t NumbersShown() const {
        // Goes from each bar to its child named "Numbers" and counts that node's active children.
        // Inactive children add nothing, so the result is what is visible at this moment and not a
        // running total.
        int32_t shown = 0;
        for (const auto& [unit, bar] : bars_) {
            if (bar->Node() == nullptr) continue;
            for (const auto& child : bar->Node()->Children()) {
                if (child->Name() != "Numbers") continue;
                for (const auto& number : child->Children()) shown += number->ActiveSelf() ? 1 : 0;
            }
        }
        return shown;
    }
    int32_t Made = 0;
    int32_t Removed = 0;

private:
    void OnCreated(const Battle::EventUnitCreated& e) {
        if (e.Unit == nullptr) return;
        // The player group gets its own template, and a unit of any other group gets the enemy
        // one.
        const char* path = e.Unit->Group == Battle::CharacterGroup::Player ? "dev/TestBattleHpBarPlayer"
                                                                           : "dev/TestBattleHpBarEnemy";
        auto engine = Platform::Engine::Current();
        auto original = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine->LoadResource(path));
        auto bar = engine->Instantiate(*original, root_).GetComponent<UIUnitHpBar>();
        bar->SetModel(e.Unit);
        bars_[e.Unit] = bar;
        ++Made;
    }
    // A unit without an entry is ignored, so Removed counts bars that were really destroyed. The
    // node is destroyed before the erase because it is reached through the map entry.
    void OnDisposed(const Battle::EventUnitDisposed& e) {
        auto found = bars_.find(e.Unit);
        if (found == bars_.end()) return;
        Platform::Engine::Current()->Destroy(*found->second->Node());
        bars_.erase(found);
        ++Removed;
    }

    Platform::SceneNode* root_ = nullptr;
    // The unit's address serves as a key and is not followed. Dropping the entry on disposal keeps
    // a later unit at the same address from being tied to the old bar.
    std::map<const Battle::Unit*, std::shared_ptr<UIUnitHpBar>> bars_;
};

class UnitHpBarsHashTest : public HashTestFixture {
protected:
    // The bar templates are loaded by path during play, so the component types are registered
    // before a run starts.
    void SetUp() override {
        HashTestFixture::SetUp();
        Platform::RegisterPlatformUiComponentTypes();
        RegisterBattleRuntimeTypes();
    }
};

TEST_F(UnitHpBarsHashTest, BarsOverEveryUnitLeaveEveryStepsHashAsItWas) {
    // The baseline run is over before any bar handler is subscribed, so its hashes come from a
    // battle without bars.
    const HashRun bare = BattleHashHarness::Play("campaign_valley", {0.02}, 16, 4000);
    ASSERT_TRUE(bare.ClientDone);

    BarsOverUnits bars;
    int32_t mostNumbers = 0;
    // Keeps the highest count of a single sample. With 0, 3 and 1 numbers showing in three samples
    // the result is 3, where a sum would count a lingering number again in each sample.
    const HashRun run = BattleHashHarness::Play("campaign_valley", {0.02}, 16, 4000, [&](int32_t) {
        mostNumbers = std::max(mostNumbers, bars.NumbersShown());
    });
    ASSERT_TRUE(run.ClientDone);
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    // Matching the headless hashes alone would not compare the two client runs, so the run with
    // bars is also held against the bare one, step by step.
    EXPECT_EQ(run.Client.StepHashes, bare.Client.StepHashes);
    EXPECT_GT(bars.Made, 0);
    EXPECT_GT(bars.Removed, 0) << "the fallen lose their bars";
    EXPECT_GT(mostNumbers, 0) << "hits rose as numbers";
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Client::Tests
