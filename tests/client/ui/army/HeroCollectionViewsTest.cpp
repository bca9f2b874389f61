// The hero collection views: the bonus line's translated texts and maximum colour, and the
// illustration's stages.

#include <gtest/gtest.h>

#include "TroopScreensFixture.h"
#include "base/Format.h"
#include "client/ui/army/HeroCollectionViews.h"
#include "client/util/Localization.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"

namespace ArmyTests {
namespace {

using Mode = Client::UIHeroCollectionIllustration::Mode;

// Only parentless nodes are recorded in made_, so each tree is taken down through its root and a
// child never gets a destroy call of its own.
class HeroCollectionViewsTest : public TroopScreensFixture {
protected:
    void TearDown() override {
        // The roots go before the base teardown because Engine() is still needed here.
        for (auto* node : made_) Engine().DestroyImmediate(*node);
        TroopScreensFixture::TearDown();
    }
    Platform::SceneNode& Node(const std::string& name, Platform::SceneNode* parent = nullptr) {
        auto& node = Engine().CreateNode(name);
        if (parent != nullptr) {
            Engine().SetParent(node, parent);
        } else {
            made_.push_back(&node);
        }
        return node;
    }
    template <class C>
    std::shared_ptr<C> Add(Platform::SceneNode& node) {
        auto component = std::make_shared<C>();
        Engine().AddComponent(node, component);
        return component;
    }
    std::vector<Platform::SceneNode*> made_;
};

TEST_F(HeroCollectionViewsTest, TheBonusLineFormatsItsTranslationsWithTheMaximumColour) {
    using Client::Localization;
    auto& root = Node("Bonus");
    auto bonus = Add<Client::UIHeroCollectionBonus>(root);
    auto& damage = Node("Damage", &root);
    auto& health = Node("Health", &root);
    auto& delimiter = Node("Delimiter", &root);
    // The view holds its captions weakly; once these temporaries are gone, the component attached
    // to the node is what keeps lock() from returning null.
    bonus->captionDamage_ = Add<Platform::Label>(damage);
    bonus->captionHealth_ = Add<Platform::Label>(health);
    bonus->delimiter_ = delimiter.Handle();
    // The text carries this colour as hex without alpha: 1.0 gives FF, 0.5 gives 127.5, rounded to
    // 128 or 80, and 0.0 gives 00, hence FF8000 below.
    bonus->colorMax_ = {1.0f, 0.5f, 0.0f, 1.0f};

    // Two arguments are the damage and the health bonus. Health is 0, so its part is hidden, and
    // the delimiter with it, as one part needs no separator.
    bonus->SetContent(2.5f, 0.0f);
    EXPECT_TRUE(damage.ActiveSelf());
    EXPECT_FALSE(health.ActiveSelf());
    EXPECT_FALSE(delimiter.ActiveSelf());
    EXPECT_EQ(bonus->captionDamage_.lock()->Text(), Ember::Format(Localization::Get("caption_dmg_bonus_format2"), "2.5"));

    // With four arguments each bonus is followed by its own maximum: damage 5 with 10, then health
    // 0.25 with 1. One decimal is kept, so 0.25 becomes 0.2, not 0.3.
    bonus->SetContent(5.0f, 10.0f, 0.25f, 1.0f);
    EXPECT_TRUE(health.ActiveSelf());
    EXPECT_TRUE(delimiter.ActiveSelf());
    EXPECT_EQ(bonus->captionDamage_.lock()->Text(),
              Ember::Format(Localization::Get("caption_dmg_bonus_max_format"), "5", "FF8000", "10"));
    EXPECT_EQ(bonus->captionHealth_.lock()->Text(),
              Ember::Format(Localization::Get("caption_hp_bonus_max_format"), "0.2", "FF8000", "1"))
        << "halves go to even";

    bonus->SetContent(0.0f, 3.0f, 0.0f, 0.0f);
    EXPECT_TRUE(damage.ActiveSelf()) << "a maximum above 0 shows the part";
    EXPECT_FALSE(health.ActiveSelf());
    EXPECT_FALSE(delimiter.ActiveSelf());
}

TEST_F(HeroCollectionViewsTest, TheIllustrationShowsItsStage) {
    auto& root = Node("Illustration");
    auto art = Add<Client::UIHeroCollectionIllustration>(root);
    auto& empty = Node("Empty", &root);
    auto& progress = Node("Progress", &root);
    auto& full = Node("Full", &root);
    auto& shine = Node("Shine", &root);
    art->empty_ = empty.Handle();
    art->progress_ = progress.Handle();
    art->full_ = full.Handle();
    art->shine_ = shine.Handle();
    std::vector<Platform::SceneNode*> pieces;
    for (int i = 0; i < 3; ++i) {
        pieces.push_back(&Node("Piece" + std::to_string(i), &progress));
        art->pieces_.push_back(pieces.back()->Handle());
    }
    // The digits stand for empty, progress, full and shine, then the pieces. ActiveSelf is a
    // node's own flag, so a piece can read 1 under a hidden progress node.
    auto shown = [&] {
        std::string out;
        for (auto* node : {&empty, &progress, &full, &shine}) out += node->ActiveSelf() ? "1" : "0";
        out += " ";
        for (auto* piece : pieces) out += piece->ActiveSelf() ? "1" : "0";
        return out;
    };
    art->SetStage(0);
    EXPECT_EQ(shown(), "1001 111");
    // Stage 2 of three pieces keeps the first two on and turns the third off.
    art->SetStage(2);
    EXPECT_EQ(shown(), "0101 110");
    // A stage equal to the piece count shows full instead of progress; the pieces keep the 110
    // left by stage 2.
    art->SetStage(3);
    EXPECT_EQ(shown(), "0010 110") << "full, the shine hidden";
    art->SetStage(4);
    EXPECT_EQ(shown(), "0010 110") << "past the pieces: nothing changes";
    art->SetStage(-1);
    EXPECT_EQ(shown(), "0010 110");
    art->SetMode(Mode::ProgressEmpty);
    EXPECT_EQ(shown(), "0000 110");
}

TEST_F(HeroCollectionViewsTest, ATranslationWithoutEntryIsTheFallbackInBrackets) {
    // The placeholder {0} comes back unfilled, since formatting is a separate step. A key that has
    // an entry ignores the fallback.
    EXPECT_EQ(Client::Localization::GetTranslation("no_such_key_at_all", "hp bonus {0}"), "[hp bonus {0}]");
    EXPECT_EQ(Client::Localization::GetTranslation("troop_get_from", "x"), Client::Localization::Get("troop_get_from"));
}

}  // namespace
}  // namespace ArmyTests
