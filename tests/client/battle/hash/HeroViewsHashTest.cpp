// The heroes' and troops' own attack, presence and special-attack views on the client side of
// the harness: auto-test records of those units played through the client for a stretch of
// frames hash every step as headless, log no error and no view set-up warning, and the
// records' own views were seen at work.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BattleHashHarness.h"
#include "HashTestFixture.h"
#include "battle/combat/DefaultAttackMachineStates.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/world/Battlefield.h"
#include "battle/world/Unit.h"
#include "client/core/FindService.h"
#include "client/core/ServiceLocator.h"
#include "client/battle/effects/UnitAttackVFX.h"
#include "client/battle/scene/DruidAttackView.h"
#include "client/battle/views/AreaAndStatusViews.h"
#include "client/battle/views/BossAttackViews.h"
#include "client/battle/views/HeroAttackViews.h"
#include "client/battle/views/MovingAbilityViews.h"
#include "client/battle/views/SpecialAttackEffectView.h"
#include "client/battle/views/SummonAndShotViews.h"
#include "client/battle/views/TransformationViews.h"
#include "client/battle/views/ViewBinding.h"
#include "platform/Engine.h"

namespace Client::Tests {
namespace {

// Frames times views of each kind at work, by kind.
using Seen = std::map<std::string, int32_t>;

// Runs after each played frame and adds to running sums, so two views at work for ten frames add
// 20 to their kind. The keys are the words the record list below uses, and the two must be spelled
// alike.
void Sample(Seen& seen) {
    // The leading plus turns the lambda into the plain function pointer CountAtWork takes, so none
    // of these predicates can capture anything.
    seen["lightning"] += CountAtWork<ShamanDefaultAttackView>(+[](const ShamanDefaultAttackView& v) { return v.Drawn() > 0; });
    seen["rays"] += CountAtWork<CharmerDefaultAttackEffectView>(
        +[](const CharmerDefaultAttackEffectView& v) { return !v.ActiveRays().empty(); });
    // Claws in the list are not enough: their effect node must exist and be switched on. The null
    // test has to come before ActiveSelf.
    seen["claws"] += CountAtWork<CursedGiantUltaEffectView>(+[](const CursedGiantUltaEffectView& v) {
        return !v.Claws().empty() && v.clawsVfx_.Get() != nullptr && v.clawsVfx_.Get()->ActiveSelf();
    });
    seen["blinks"] += CountAtWork<BoneDragonUltaEffectView>(+[](const BoneDragonUltaEffectView& v) { return v.CurrentBlink() > 0; });
    seen["toad"] += CountAtWork<ToadJumpUltaEffectView>(+[](const ToadJumpUltaEffectView& v) { return v.JumpDistance() > 0.0f; });
    seen["dash"] += CountAtWork<ShieldDashUltaEffectView>(+[](const ShieldDashUltaEffectView& v) { return !v.AffectedUnits().empty(); });
    seen["jump"] += CountAtWork<EliteWarriorUltaAttackView>(+[](const EliteWarriorUltaAttackView& v) { return v.JumpDistance() > 0.0f; });
    seen["metamorph"] += CountAtWork<UndeadGunnerUltaEffectView>(+[](const UndeadGunnerUltaEffectView& v) { return v.IsMetamorph(); });
    // The trail is held weakly, so one already destroyed fails to lock and counts as not at work.
    seen["charge"] += CountAtWork<ChargeAttackEffectView>(+[](const ChargeAttackEffectView& v) {
        auto trail = v.chargeVfx_.lock();
        return trail && trail->Node()->ActiveSelf();
    });
    seen["rebirth"] += CountAtWork<FireMageRegenerationEffectView>(+[](const FireMageRegenerationEffectView& v) {
        return ViewBinding::IsShown(v.startVfx_) || ViewBinding::IsShown(v.idleVfx_) || ViewBinding::IsShown(v.castVfx_);
    });
    // The test is inverted here: the view counts while its spear node is switched off. A view with
    // no spear node at all is left out, so a missing node can't pass for a thrown spear.
    seen["spear"] += CountAtWork<StormSpearmanUltaEffectView>(
        +[](const StormSpearmanUltaEffectView& v) { return v.spear_.Get() != nullptr && !v.spear_.Get()->ActiveSelf(); });
    seen["puddles"] += CountAtWork<SpiderQueenPoisonPuddlesUltaEffectView>(
        +[](const SpiderQueenPoisonPuddlesUltaEffectView& v) { return !v.LoopedAudioId().empty(); });
    seen["hands"] += CountAtWork<SpiderQueenSummonMultiple1UltaEffectView>(
        +[](const SpiderQueenSummonMultiple1UltaEffectView& v) { return !v.SpawnVfxTimerId().empty(); });
    seen["pestilence"] += CountAtWork<UndeadPestilenceUltaEffectView>(
        +[](const UndeadPestilenceUltaEffectView& v) { return v.MoveTween().IsActive(); });
    seen["druid"] += CountAtWork<DruidDefaultAttackView>(+[](const DruidDefaultAttackView& v) { return v.CurrentHit() > 0; });
    seen["swings"] += CountAtWork<MountainsChampionDefaultAttackView>(+[](const MountainsChampionDefaultAttackView& v) {
        auto swings = v.swingsVfx_.lock();
        return swings && swings->Node()->ActiveSelf();
    });
    // Growth is read from the body's scale, with 1 as the resting size: a body at exactly 1 is not
    // counted, one at 1.2 is.
    seen["growth"] += CountAtWork<MountainsChampionUltaEffectView>(+[](const MountainsChampionUltaEffectView& v) {
        const Platform::SceneNode* body = v.scaleTarget_.Get();
        return body != nullptr && body->GetTransform().LocalScale().x > 1.0f;
    });
    seen["nun"] += CountAtWork<NunUltaEffectView>(
        +[](const NunUltaEffectView& v) { return v.strikeVfx_.Get() != nullptr && v.strikeVfx_.Get()->ActiveSelf(); });
}

// Each parameter pairs a record's name with the view kinds it has to show, as one string of words
// separated by spaces.
class HeroViewsHashTest : public HashTestFixture, public testing::WithParamInterface<std::pair<std::string, std::string>> {
protected:
    std::vector<std::string> Warnings() const {
        std::vector<std::string> warnings;
        for (const auto& line : engine_->ConsoleLines()) {
            // Matches on the text alone, whatever the line's kind, so a set-up message logged as a
            // plain warning, which ErrorLines passes over, is still caught.
            if (line.Text.find("nothing is shown") != std::string::npos) warnings.push_back(line.Text);
        }
        return warnings;
    }
};

TEST_P(HeroViewsHashTest, WithTheUnitsOwnViewsEveryStepHashesAsHeadless) {
    const auto& [record, kind] = GetParam();
    Seen seen;
    // The unequal frame times make client frames and battle steps fall out of line with each
    // other, so a view that disturbed the model at some frame boundary would show up as a changed
    // hash.
    const HashRun run =
        BattleHashHarness::Play(record, {0.016, 0.034, 0.021, 0.05}, 4, 1500, [&seen](int32_t) { Sample(seen); });
    // Stops the test if the battle hardly ran, since two empty or very short hash lists could be
    // equal and prove nothing.
    ASSERT_GT(run.Client.StepHashes.size(), 100u);
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    std::vector<std::string> errors = ErrorLines();
    // Only lines that begin with this prefix are dropped; one with the word further in still fails
    // the test. Comparing the rest with an empty list, not just its size, prints the offending
    // lines on failure.
    std::erase_if(errors, [](const std::string& line) { return line.starts_with("Unexpected "); });
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(Warnings(), std::vector<std::string>{});
    // The kinds of views the record must show at work, separated by spaces.
    std::istringstream kinds(kind);
    // An empty string gives no words, so such a record is checked for hashes and log lines only.
    // "hands pestilence" gives two checks, and both sums must be above zero. A word Sample never
    // fills is created here as 0 and fails.
    for (std::string one; kinds >> one;) EXPECT_GT(seen[one], 0) << one;
}

INSTANTIATE_TEST_SUITE_P(Records, HeroViewsHashTest,
                         testing::Values(std::pair<std::string, std::string>{"autotest_rays", "rays"},
                                         std::pair<std::string, std::string>{"autotest_knight_ash_mage", "lightning"},
                                         std::pair<std::string, std::string>{"autotest_claws_blinks", "claws"},
                                         std::pair<std::string, std::string>{"autotest_marsh_toad", "toad"},
                                         std::pair<std::string, std::string>{"autotest_shield_dash", "dash"},
                                         std::pair<std::string, std::string>{"autotest_storm_leaper", "jump"},
                                         std::pair<std::string, std::string>{"autotest_teleports", ""},
                                         std::pair<std::string, std::string>{"autotest_areas", ""},
                                         std::pair<std::string, std::string>{"autotest_revivals", "rebirth"},
                                         std::pair<std::string, std::string>{"autotest_forms", "metamorph"},
                                         std::pair<std::string, std::string>{"autotest_undead", ""},
                                         std::pair<std::string, std::string>{"autotest_passives_rage", ""},
                                         std::pair<std::string, std::string>{"autotest_lasting", ""},
                                         std::pair<std::string, std::string>{"autotest_piercing_teleport_throw", ""},
                                         std::pair<std::string, std::string>{"autotest_winds_sleep_fear", ""},
                                         std::pair<std::string, std::string>{"autotest_sky_casters", "spear"},
                                         std::pair<std::string, std::string>{"autotest_poison_puddles_boss", "puddles"},
                                         std::pair<std::string, std::string>{"autotest_summons", "hands pestilence"},
                                         std::pair<std::string, std::string>{"autotest_hex_roots", ""},
                                         std::pair<std::string, std::string>{"autotest_multi_aoe_gold", ""},
                                         std::pair<std::string, std::string>{"campaign_grove_keepers", "druid swings growth nun"}),
                         [](const testing::TestParamInfo<std::pair<std::string, std::string>>& info) {
                             // The record's name becomes the test's name, so it must be unique in
                             // the list and hold only letters, digits and underscores.
                             return info.param.first;
                         });

// The lengths of every unit's lightning rays and bleed hits, in battlefield order: lists the
// model keeps and the shaman's and druid's views only read.
std::vector<size_t> ListLengths(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    // The result is flat and doesn't say which unit a length belongs to: a unit with three rays
    // followed by one with two bleed hits gives {3, 2}. Comparing two results therefore relies on
    // both sides walking units and states in the same order.
    std::vector<size_t> lengths;
    auto owner = FindService<Battle::BattlefieldService>(locator);
    const Battle::Battlefield* battlefield = owner ? owner->CurrentBattlefield() : nullptr;
    // Before a battlefield exists the answer is an empty list, not a failure.
    if (battlefield == nullptr) return lengths;
    // A dynamic_cast of a null pointer yields null, so a unit without a default attack state
    // simply adds nothing, as do states of other types.
    const auto add = [&lengths](const Battle::AttackMachineState* state) {
        if (const auto* lightning = dynamic_cast<const Battle::LightningMachineState*>(state)) lengths.push_back(lightning->Rays.size());
        if (const auto* bleed = dynamic_cast<const Battle::BleedMachineState*>(state)) lengths.push_back(bleed->HitUnits.size());
    };
    for (const Battle::Unit* unit : battlefield->Units) {
        add(unit->DefaultAttackState.get());
        for (const auto& entry : unit->SpecialAttackStateMachines) add(entry.second.get());
    }
    return lengths;
}

// With the views at work, the model's ray and hit lists grow on the client exactly as headless,
// step by step, at an irregular frame pattern: the ash mage's lightning under the shaman's view,
// and the blood reavers' bleed (a stretch of the auto-test record).
class ViewListsHashTest : public HashTestFixture {};

TEST_F(ViewListsHashTest, TheRayAndHitListsGrowOnTheClientAsHeadlessAfterEveryStep) {
    struct Case {
        std::string record;
        int32_t frames;
    };
    for (const Case& c : {Case{"campaign_ash_mage", 40000}, Case{"autotest_lasting", 1500}}) {
        // Both records share one test body, so the trace tells which of them a failure belongs to.
        SCOPED_TRACE(c.record);
        // Samples are keyed by step, not by frame, because a client frame need not match one step.
        // Declaring the maps inside the loop keeps the two records' steps apart.
        std::map<int32_t, std::vector<size_t>> client;
        std::map<int32_t, std::vector<size_t>> headless;
        const auto sampleClient = [&client](int32_t) {
            auto& locator = ServiceLocator::Instance();
            // The callback comes once per frame, so it must cope with a frame where the systems
            // manager can't be found or no step has run yet.
            if (auto systems = FindService<Battle::SystemsManager>(locator); systems && systems->CurrentStep() > 0) {
                // Frames that stay on one step overwrite its entry, leaving the latest reading. If
                // a frame moves from step 10 to step 12, step 11 gets no client entry.
                client[systems->CurrentStep()] = ListLengths(locator);
            }
        };
        // The headless side is read through the locator handed in, not the global client one, so
        // the two battles' lists are never mixed up.
        const auto sampleHeadless = [&headless](Meta::Core::ServiceLocation::IServiceLocator& locator) {
            headless[locator.GetInstance<Battle::SystemsManager>()->CurrentStep()] = ListLengths(locator);
        };
        // The pattern includes a frame of zero length, so the views also get a frame in which no
        // time passes.
        const HashRun run = BattleHashHarness::Play(c.record, {0.016, 0.034, 0.021, 0.05, 0.011, 0.0, 0.043}, 4, c.frames,
                                                    sampleClient, nullptr, sampleHeadless);
        ASSERT_GT(run.Headless.size(), 100u);
        EXPECT_EQ(run.Client.StepHashes, run.Headless);
        size_t grown = 0;
        // The walk goes over the client's steps because those may have gaps, which are no error.
        // With 500 headless hashes, steps up to 499 are compared and step 500 is skipped.
        for (const auto& [step, lengths] : client) {
            if (step >= static_cast<int32_t>(run.Headless.size())) continue;  // the client's last, after the war
            // A missing step ends the test here with its number; otherwise the at() call below
            // would throw.
            ASSERT_TRUE(headless.contains(step)) << step;
            EXPECT_EQ(lengths, headless.at(step)) << "step " << step;
            for (const size_t n : lengths) grown = std::max(grown, n);
        }
        // Lists that stayed empty on both sides would match at every step, so at least one
        // compared list must have held an entry.
        EXPECT_GT(grown, 0u) << "the lists grew";
        // TearDown runs only once, after both records, so the services and bus listeners left by
        // the first are cleared here before the second starts.
        ServiceLocator::Instance().Wipe();
        ServiceBus::Instance().Wipe();
    }
}

}  // namespace
}  // namespace Client::Tests
