// The battlefield money's pieces over the device's meta: the floating label's digits, flight,
// fade and scale, and the HUD counter's text and pop.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HudMetaFixture.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/screens/UIMoneyFromBattlefield.h"
#include "meta/economy/CurrencyAlias.h"
#include "platform/SceneNode.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Assets.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace ScreenTests {
namespace {

// Shared set-up for the label and counter tests. MakeLabel fills plus_ and currency_, and both are
// null until then, so a test that reads them has to build the label first.
class BattleMoneyTest : public HudMetaFixture {
protected:
    // The sprites carry nothing but a name, which is enough for a test to tell which one a
    // renderer was given.
    static std::shared_ptr<const Platform::Sprite> Named(const std::string& name) {
        auto sprite = std::make_shared<Platform::Sprite>();
        sprite->Name = name;
        return sprite;
    }
    // A label with ten named digit sprites, "+" and a currency sprite.
    std::shared_ptr<Client::UICurrencyIconText3> MakeLabel() {
        auto& root = Node("Label");
        // The root stays inactive until SetParts has run, so the label is first active with its
        // parts already in place.
        Engine().SetActive(root, false);
        Client::UICurrencyIconText3::Parts parts;
        // The index in the list is the digit itself, so the sprite for 7 has to sit at position 7.
        for (int i = 0; i < 10; ++i) parts.spriteSourceDigits.push_back(Named(std::to_string(i)));
        parts.spriteSourceCurrencyGold = Named("gold");
        parts.spriteSourceCurrencyHuntMedal = Named("medal");
        plus_ = Add<Platform::SpriteRenderer>(Node("Plus", &root));
        currency_ = Add<Platform::SpriteRenderer>(Node("Currency", &root));
        parts.spritePlus = plus_;
        parts.spriteCurrency = currency_;
        parts.target = Node("Digits", &root).Handle();
        auto label = Add<Client::UICurrencyIconText3>(root);
        label->SetParts(parts);
        Engine().SetActive(root, true);
        return label;
    }
    const Meta::Managers::CurrencyAlias& Aliases() { return Get<Meta::Managers::CurrencyAlias>(); }

    std::shared_ptr<Platform::SpriteRenderer> plus_, currency_;
};

TEST_F(BattleMoneyTest, DigitsStandAtTheIntervalWithTheCurrencyAfterThem) {
    auto label = MakeLabel();
    struct Case {
        int32_t value;
        std::vector<std::string> digits;
        std::vector<float> xs;
        float currencyX;
    };
    // Digit i stands at 0.75 * (i + 1), and the currency stands 1.05 after the last digit: for
    // 1205 that is 3.0 + 1.05 = 4.05, for 0 it is 0.75 + 1.05 = 1.8. Zero still draws one digit,
    // and -42 draws 4 and 2 with no sign.
    for (const auto& c : {Case{1205, {"1", "2", "0", "5"}, {0.75f, 1.5f, 2.25f, 3.0f}, 4.05f},
                          Case{0, {"0"}, {0.75f}, 1.8f}, Case{-42, {"4", "2"}, {0.75f, 1.5f}, 2.55f}}) {
        label->SetDigits(c.value);
        const auto digits = label->Digits();
        // A mismatch must stop the test here, because the loop indexes the expected lists by the
        // actual digit count.
        ASSERT_EQ(digits.size(), c.digits.size()) << c.value;
        for (size_t i = 0; i < digits.size(); ++i) {
            EXPECT_EQ(digits[i]->GetSprite()->Name, c.digits[i]) << c.value;
            EXPECT_FLOAT_EQ(digits[i]->Node()->GetTransform().LocalPosition().x, c.xs[i]) << c.value;
            EXPECT_EQ(digits[i]->Node()->Name(), "Digit");
        }
        EXPECT_FLOAT_EQ(currency_->Node()->GetTransform().LocalPosition().x, c.currencyX) << c.value;
    }
    // The loop left the label at -42, so setting -42 again must keep the very same digit objects;
    // the comparison is of pointers, not of names.
    const auto before = label->Digits();
    label->SetDigits(-42);
    EXPECT_EQ(label->Digits(), before) << "an equal value draws nothing again";
    EXPECT_EQ(Client::UICurrencyIconText3::NumberOfDigits(9), 1);
    EXPECT_EQ(Client::UICurrencyIconText3::NumberOfDigits(10), 2);
    EXPECT_EQ(Client::UICurrencyIconText3::NumberOfDigits(2147483647), 10);
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int
    // literal. Its magnitude does not fit int32_t either, so plain negation would overflow; all
    // ten digits must still come out.
    EXPECT_EQ(Client::UICurrencyIconText3::GetDigits(-2147483647 - 1).size(), 10u);
}

TEST_F(BattleMoneyTest, ALabelFliesFadesAndReportsTheEndOfItsFlight) {
    auto label = MakeLabel();
    int completed = 0;
    label->SetContent(Aliases().Soft(), 15, [&] { ++completed; }, {2.0f, 0.0f, 3.0f}, {0.0f, 0.5f, 0.0f},
                      {0.0f, 1.0f, 0.0f}, 2.0f, 2.0f);
    EXPECT_EQ(currency_->GetSprite()->Name, "gold");
    // The start height is the position's 0 plus the offset's 0.5.
    EXPECT_FLOAT_EQ(label->Node()->GetTransform().LocalPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(plus_->GetColor().a, 1.0f);
    RunFrames(1, 0.25);  // the rate is progress per second: 0.5 after a quarter second
    EXPECT_FLOAT_EQ(label->Progress(), 0.5f);
    // Half the flight has lifted the label by 1, from 0.5 to 1.5, while x keeps its starting 2.
    EXPECT_FLOAT_EQ(label->Node()->GetTransform().LocalPosition().y, 1.5f);
    EXPECT_FLOAT_EQ(label->Node()->GetTransform().LocalPosition().x, 2.0f);
    // Alpha is one minus the progress, and the plus, the digits and the currency have to fade
    // together.
    EXPECT_FLOAT_EQ(plus_->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(label->Digits()[0]->GetColor().a, 0.5f);
    EXPECT_EQ(completed, 0);
    // The second quarter second takes the progress from 0.5 to 1, which must call the callback
    // exactly once and leave the parts fully transparent.
    RunFrames(1, 0.25);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(currency_->GetColor().a, 0.0f);

    // The finished label is used again, this time with no callback, which SetContent has to
    // accept.
    label->SetContent(Aliases().HuntMedal(), 1, nullptr, {}, {}, {0, 1, 0}, 1.0f, 1.0f);
    EXPECT_EQ(currency_->GetSprite()->Name, "medal");
    label->SetContent(Aliases().Hard(), 1, nullptr, {}, {}, {0, 1, 0}, 1.0f, 1.0f);
    EXPECT_EQ(currency_->GetSprite()->Name, "medal") << "another currency keeps the sprite";
}

TEST_F(BattleMoneyTest, TheCounterStartsAtZeroAndPopsOnlyForANewValue) {
    auto& root = Node("Counter");
    auto text = Add<Platform::Label>(Node("Text", &root));
    auto icon = Add<Platform::Image>(Node("Icon", &root));
    auto counter = Add<Client::UIBattleMoney>(root);
    counter->SetParts(text, icon);
    counter->SetIcon(Aliases().Soft());
    EXPECT_EQ(text->Text(), "0");
    ASSERT_NE(icon->GetSprite(), nullptr);

    // The counter already shows 0 from its set-up, so this counts as an unchanged value and no
    // tween may start.
    counter->SetMoneyText(0);
    EXPECT_FALSE(counter->CurrentTween().IsActive()) << "an equal value does not pop";
    counter->SetMoneyText(30);
    EXPECT_EQ(text->Text(), "30");
    EXPECT_FLOAT_EQ(text->Node()->GetTransform().LocalScale().x, 1.25f);
    RunFrames(1, 0.05);
    const float midway = text->Node()->GetTransform().LocalScale().x;
    EXPECT_LT(midway, 1.25f);
    // The text changes at once even during a pop. No frame runs between the two scale reads, so
    // the scale must equal midway exactly; a restart would put it back to 1.25.
    counter->SetMoneyText(45);
    EXPECT_EQ(text->Text(), "45");
    EXPECT_FLOAT_EQ(text->Node()->GetTransform().LocalScale().x, midway) << "a pop in progress is not restarted";
    // Five more frames add 0.25 seconds, enough for the pop to settle at 1. Only after that does a
    // new value pop from 1.25 again.
    RunFrames(5, 0.05);
    EXPECT_FLOAT_EQ(text->Node()->GetTransform().LocalScale().x, 1.0f);
    counter->SetMoneyText(50);
    EXPECT_FLOAT_EQ(text->Node()->GetTransform().LocalScale().x, 1.25f);
}

}  // namespace
}  // namespace ScreenTests
