// The heroes' and troops' own attack, presence and special-attack views on the client side of
// the harness: auto-test records of those units played through the client for a stretch of
// frames hash every step as headless, log no error and no view set-up warning, and the
// records' own views were seen at work.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BattleHashHarness.h"
#include "HashTestFixture.h"
#include "client/battle/views/HeroAttackViews.h"
#include "client/battle/views/MovingAbilityViews.h"
#include "client/battle/views/SpecialAttackEffectView.h"
#include "client/battle/views/TransformationViews.h"
#include "platform/Engine.h"

namespace Client::Tests {
namespace {

// Frames times views of each kind at work, by kind.
using Seen = std::map<std::string, int32_t>;

void Sample(Seen& seen) {
    seen["lightning"] += CountAtWork<ShamanDefaultAttackView>(+[](const ShamanDefaultAttackView& v) { return v.Drawn() > 0; });
    seen["rays"] += CountAtWork<CharmerDefaultAttackEffectView>(
        +[](const CharmerDefaultAttackEffectView& v) { return !v.ActiveRays().empty(); });
    seen["claws"] += CountAtWork<CursedGiantUltaEffectView>(+[](const CursedGiantUltaEffectView& v) {
        return !v.Claws().empty() && v.clawsVfx_.Get() != nullptr && v.clawsVfx_.Get()->ActiveSelf();
    });
    seen["blinks"] += CountAtWork<BoneDragonUltaEffectView>(+[](const BoneDragonUltaEffectView& v) { return v.CurrentBlink() > 0; });
    seen["toad"] += CountAtWork<ToadJumpUltaEffectView>(+[](const ToadJumpUltaEffectView& v) { return v.JumpDistance() > 0.0f; });
    seen["dash"] += CountAtWork<ShieldDashUltaEffectView>(+[](const ShieldDashUltaEffectView& v) { return !v.AffectedUnits().empty(); });
    seen["jump"] += CountAtWork<EliteWarriorUltaAttackView>(+[](const EliteWarriorUltaAttackView& v) { return v.JumpDistance() > 0.0f; });
    seen["metamorph"] += CountAtWork<UndeadGunnerUltaEffectView>(+[](const UndeadGunnerUltaEffectView& v) { return v.IsMetamorph(); });
    seen["charge"] += CountAtWork<ChargeAttackEffectView>(+[](const ChargeAttackEffectView& v) {
        auto trail = v.chargeVfx_.lock();
        return trail && trail->Node()->ActiveSelf();
    });
}

class HeroViewsHashTest : public HashTestFixture, public testing::WithParamInterface<std::pair<std::string, std::string>> {
protected:
    std::vector<std::string> Warnings() const {
        std::vector<std::string> warnings;
        for (const auto& line : engine_->ConsoleLines()) {
            if (line.Text.find("nothing is shown") != std::string::npos) warnings.push_back(line.Text);
        }
        return warnings;
    }
};

TEST_P(HeroViewsHashTest, WithTheUnitsOwnViewsEveryStepHashesAsHeadless) {
    const auto& [record, kind] = GetParam();
    Seen seen;
    const HashRun run =
        BattleHashHarness::Play(record, {0.016, 0.034, 0.021, 0.05}, 4, 1500, [&seen](int32_t) { Sample(seen); });
    ASSERT_GT(run.Client.StepHashes.size(), 100u);
    EXPECT_EQ(run.Client.StepHashes, run.Headless);
    std::vector<std::string> errors = ErrorLines();
    std::erase_if(errors, [](const std::string& line) { return line.starts_with("Unexpected "); });
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(Warnings(), std::vector<std::string>{});
    if (!kind.empty()) {
        EXPECT_GT(seen[kind], 0) << kind;
    }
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
                                         std::pair<std::string, std::string>{"autotest_revivals", ""},
                                         std::pair<std::string, std::string>{"autotest_forms", "metamorph"},
                                         std::pair<std::string, std::string>{"autotest_undead", ""},
                                         std::pair<std::string, std::string>{"autotest_passives_rage", ""},
                                         std::pair<std::string, std::string>{"autotest_lasting", ""},
                                         std::pair<std::string, std::string>{"autotest_piercing_teleport_throw", ""},
                                         std::pair<std::string, std::string>{"autotest_winds_sleep_fear", ""}),
                         [](const testing::TestParamInfo<std::pair<std::string, std::string>>& info) {
                             return info.param.first;
                         });

}  // namespace
}  // namespace Client::Tests
