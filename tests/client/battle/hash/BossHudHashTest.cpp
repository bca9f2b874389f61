// The fight panel's boss part on the client side of the harness: in the kraken record the panel
// builds one icon per boss ability marked for the battle UI, each with its own material that
// follows the ability's cooldown and flashes while the boss swings it; the tentacle counter
// counts the eaten units; a boss level-up rebuilds the icons; and every step hashes as the
// headless one.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HashTestFixture.h"
#include "battle/combat/AbilityManager.h"
#include "battle/combat/AttackMachineState.h"
#include "battle/combat/AttackState.h"
#include "battle/combat/TentacleMachineState.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/world/BusEvents.h"
#include "battle/world/Unit.h"
#include "client/core/IBossBattleStarter.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/screens/ScreenComponentTypes.h"
#include "client/ui/screens/UIFightPanel.h"
#include "config/battle/AbilityInfoConfig.h"
#include "config/battle/AbilityTentacleConfig.h"
#include "config/battle/BossConfig.h"
#include "config/battle/IAbility.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/ui/Label.h"
#include "support/CoreCanvasStandIn.h"

namespace Client::Tests {
namespace {

// The boss client as the panel asks it: the battle's boss and its row.
class BattleBoss final : public IBossBattleStarter {
public:
    explicit BattleBoss(Meta::Core::ServiceLocation::IServiceLocator& locator) : locator_(locator) {}
    ~BattleBoss() override;
    void StartBattle() override {}
    void SetupForBattle(bool, bool) override {}
    Battle::Unit* CurrentBattleBossUnit() const override {
        return locator_.GetInstance<Battle::BattleBossManager>()->UnitBoss();
    }
    const Model::Configs::BossConfig* CurrentBattleBossConfig() const override {
        const Battle::Unit* boss = CurrentBattleBossUnit();
        return boss ? dynamic_cast<const Model::Configs::BossConfig*>(boss->Config.get()) : nullptr;
    }

private:
    Meta::Core::ServiceLocation::IServiceLocator& locator_;
};
BattleBoss::~BattleBoss() = default;

Platform::SceneNode* Child(Platform::SceneNode& node, const std::string& name) {
    for (const auto& child : node.Children()) {
        if (child->Name() == name) return child.get();
    }
    return nullptr;
}

class BossHudHashTest : public HashTestFixture {};

TEST_F(BossHudHashTest, TheKrakensFlaggedAbilitiesGetAnIconEachThatFollowsItsCooldownAndSwing) {
    RegisterSharedControlTypes();
    RegisterFrameworkComponentTypes();
    RegisterScreenComponentTypes();
    auto& core = TestSupport::MakeCoreCanvas(Engine());
    const auto tmpl = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("UI/Tests/BattleHud"));
    ASSERT_NE(tmpl, nullptr);
    Platform::SceneNode* hud = nullptr;
    std::vector<std::string> iconAbilities;
    std::set<const Platform::Material*> materials;
    int32_t swingFrames = 0;
    int32_t flashingInSwing = 0;
    // Per icon: frames into the current swing, or frames since the last one ended.
    std::map<const UIBossAbility*, int32_t> inSwing;
    std::map<const UIBossAbility*, int32_t> sinceSwing;
    bool fullFlashInLongSwing = false;
    bool longSwing = false;
    bool fadedAfterSwing = true;
    bool cooldownSeen = false;
    bool darknessFollowsFill = true;
    int32_t mostEaten = 0;
    std::string eatenCaption;
    bool counterShown = false;
    // A level-up of the boss rebuilds the icons for its level; one of another unit does not.
    std::weak_ptr<UIBossAbility> beforeLevelUp;
    bool keptOnOtherLevelUp = false;
    bool rebuiltOnBossLevelUp = false;
    const HashRun run = BattleHashHarness::Play(
        "boss_mire_kraken", {0.02}, 1, 6000,
        [&](int32_t frame) {
            auto& engine = *Platform::Engine::Current();
            if (frame == 0) {
                hud = &engine.Instantiate(*tmpl, core.Node());
                for (const auto& child : hud->Children()) {
                    engine.SetActive(*child, child->Name() == "Fight" || child->Name() == "Tentacle");
                }
                engine.SetActive(*hud, true);
                return;
            }
            if (hud == nullptr) return;
            Platform::SceneNode* icons = Child(*Child(*Child(*hud, "Fight"), "BossMode"), "Icons");
            auto* bossUnit = ServiceLocator::Instance().GetInstance<Battle::BattleBossManager>()->UnitBoss();
            if (frame == 200 && bossUnit != nullptr && icons->Children().size() == 1) {
                beforeLevelUp = icons->Children().front()->GetComponent<UIBossAbility>();
                Battle::Unit other;
                ServiceBus::Instance().Publish(BusEvents::Abilities::EventUnitBattleLevelUp(&other));
                keptOnOtherLevelUp = !icons->Children().front()->IsDestroyed();
                ServiceBus::Instance().Publish(BusEvents::Abilities::EventUnitBattleLevelUp(bossUnit));
            }
            // The old icon went at the end of the frame; its place holds a new one.
            if (frame == 201) {
                rebuiltOnBossLevelUp = icons->Children().size() == 1 &&
                                       icons->Children().front()->GetComponent<UIBossAbility>() != beforeLevelUp.lock();
            }
            if (iconAbilities.empty()) {
                for (const auto& icon : icons->Children()) {
                    auto view = icon->GetComponent<UIBossAbility>();
                    if (!view || view->MachineState() == nullptr) continue;
                    const auto* info = view->MachineState()->Ability().AbilityInfoIdRef();
                    iconAbilities.push_back(info ? info->Key() : std::string());
                    materials.insert(view->Material().get());
                }
            }
            for (const auto& icon : icons->Children()) {
                auto view = icon->GetComponent<UIBossAbility>();
                if (!view || view->MachineState() == nullptr || !view->Material()) continue;
                const auto& material = *view->Material();
                const float fill = material.GetFloat("_Cooldown");
                cooldownSeen = cooldownSeen || (fill > 0.0f && fill < 1.0f);
                const float darkness = material.GetFloat("_CooldownBorderDarkness");
                const float desaturate = material.GetFloat("_Desaturate");
                darknessFollowsFill = darknessFollowsFill && darkness == (fill >= 1.0f ? 1.0f : 0.05f) &&
                                      desaturate == (fill >= 1.0f ? 0.0f : 1.0f);
                const auto state = view->MachineState()->State();
                const float flash = material.GetFloat("_FlashEmissive");
                if (state == Battle::AttackState::PreAttack || state == Battle::AttackState::PostAttack) {
                    ++swingFrames;
                    if (flash > 0.0f) ++flashingInSwing;
                    sinceSwing[view.get()] = 0;
                    // A flash started once per swing is at its end value 0.2 s in; one restarted
                    // every frame would still be on its way.
                    if (++inSwing[view.get()] == 12) {
                        longSwing = true;
                        fullFlashInLongSwing = fullFlashInLongSwing || flash >= 29.9f;
                    }
                } else {
                    inSwing[view.get()] = 0;
                    // 0.8 s after a swing the flash is out.
                    if (++sinceSwing[view.get()] > 42 && flash != 0.0f) fadedAfterSwing = false;
                }
            }
            Platform::SceneNode* tentacle = Child(*hud, "Tentacle");
            counterShown = counterShown || Child(*tentacle, "View")->ActiveSelf();
            eatenCaption = Child(*Child(*tentacle, "View"), "Count")->GetComponent<Platform::Label>()->Text();
            auto* boss = ServiceLocator::Instance().GetInstance<Battle::BattleBossManager>()->UnitBoss();
            if (boss != nullptr) {
                if (auto* tentacles =
                        Battle::AbilityManager::GetAbilityState<Model::Configs::AbilityTentacleConfig, Battle::TentacleMachineState>(*boss)) {
                    mostEaten = std::max(mostEaten, static_cast<int32_t>(tentacles->EatenUnits.size()));
                }
            }
        },
        [](Meta::Core::ServiceLocation::IServiceLocator& locator) {
            locator.Register<IBossBattleStarter>(std::make_shared<BattleBoss>(locator));
        });
    ASSERT_FALSE(run.Client.StepHashes.empty());
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    // The kraken's level has one ability row, the tentacle, which its info marks for the battle
    // UI; the cannon's info is marked too, but it is no ability of the level.
    EXPECT_EQ(iconAbilities, (std::vector<std::string>{"mireKraken_tentacle"}));
    EXPECT_EQ(materials.size(), iconAbilities.size());
    EXPECT_TRUE(cooldownSeen);
    EXPECT_TRUE(darknessFollowsFill);
    EXPECT_GT(swingFrames, 0);
    EXPECT_GT(flashingInSwing, 0);
    // The tentacle's swings last long enough for a flash to reach its end.
    EXPECT_TRUE(longSwing);
    EXPECT_TRUE(fullFlashInLongSwing);
    EXPECT_TRUE(fadedAfterSwing);
    EXPECT_TRUE(keptOnOtherLevelUp);
    EXPECT_TRUE(rebuiltOnBossLevelUp);
    EXPECT_TRUE(counterShown);
    EXPECT_FALSE(eatenCaption.empty());
    EXPECT_LE(std::stoi(eatenCaption), mostEaten);
    if (hud != nullptr) Engine().Destroy(*hud);
}

}  // namespace
}  // namespace Client::Tests
