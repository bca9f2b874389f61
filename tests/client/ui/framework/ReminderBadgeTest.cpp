// The reminder model and its combinators, and the badges over our own template: the choice
// of view, binding and unbinding, the shop badge, the source-less and placement badges and
// the page badge binder.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ReminderTestSources.h"
#include "SharedControlsFixture.h"
#include "base/Exceptions.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIReminder.h"
#include "config/economy/IPlacementOffer.h"
#include "platform/Engine.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace UiTests {
namespace {

using Client::ReminderData;
using Client::ReminderStyle;
using Client::ReminderStyleField;
using Client::ReminderStyleValue;

// The fields are, in order, urgent, counter, free, update and new. Unlike CreateCounter, this
// keeps a zero or negative count as given.
ReminderData Counter(int32_t count) { return {false, count, false, false, false}; }

// ---- the model

TEST(ReminderModelTest, FactoriesWeightsAndText) {
    EXPECT_EQ(ReminderData::CreateCounter(0), ReminderData::EmptyInstance);
    EXPECT_EQ(ReminderData::CreateCounter(-3), ReminderData::EmptyInstance);
    EXPECT_EQ(ReminderData::CreateCounter(4), Counter(4));
    EXPECT_EQ(ReminderData::CreateFree(true), ReminderData::FreeInstance);
    EXPECT_EQ(ReminderData::CreateNew(false), ReminderData::EmptyInstance);
    EXPECT_TRUE(ReminderData(false, 0, false, true, false).IsActive());
    EXPECT_FALSE(ReminderData(false, 0, false, false, false).IsActive());

    struct Case {
        ReminderData Data;
        int32_t Weight;
    };
    // The weight is the count when it is positive and no urgent flag is set, so 5 gives 5. Urgent
    // data weighs 1 even with a count of 7, and an update with a count of -2 also weighs 1. Only
    // the empty data weighs nothing.
    for (const auto& c : std::vector<Case>{{{true, 7, false, false, false}, 1},
                                           {{false, -2, false, true, false}, 1},
                                           {Counter(5), 5},
                                           {ReminderData::NewInstance, 1},
                                           {ReminderData::EmptyInstance, 0}}) {
        EXPECT_EQ(c.Data.ToInt(), c.Weight) << c.Data.ToString();
    }
    EXPECT_EQ(Counter(3).ToString(), "IsUrgent: False, FreeCounter: 3, IsFree: False, IsUpdate: False, IsNew: False");
}

// The constructor takes the colour for New first and the one for Counter second; the mixed colours
// here would expose a swap of those two. The value 3 lies past the last field, and the exception
// must carry both the parameter's name and the value.
TEST(ReminderModelTest, StyleFieldsAndTheOutOfRangeField) {
    const ReminderStyle style(ReminderStyleValue::Blue, ReminderStyleValue::Red, ReminderStyleValue::Blue);
    EXPECT_EQ(style.Get(ReminderStyleField::New), ReminderStyleValue::Blue);
    EXPECT_EQ(style.Get(ReminderStyleField::Counter), ReminderStyleValue::Red);
    EXPECT_EQ(ReminderStyle::CreateCounter(ReminderStyleValue::Blue).Get(ReminderStyleField::Counter),
              ReminderStyleValue::Blue);
    try {
        static_cast<void>(style.Get(static_cast<ReminderStyleField>(3)));
        FAIL() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "field");
        EXPECT_NE(std::string(error.what()).find('3'), std::string::npos);
    }
}

// Covers the three ways to combine sources: the composite adds weights, the first-active source
// picks one child, and the excluding source hides one behind another.
TEST(ReminderModelTest, CombinatorsAddPickAndExclude) {
    auto counter = std::make_shared<SettableReminderSource>(Counter(3));
    auto free = std::make_shared<SettableReminderSource>(ReminderData::FreeInstance);
    auto fresh = std::make_shared<SettableReminderSource>(ReminderData::NewInstance);
    auto blueStyle = std::make_shared<SettableReminderSource>(ReminderData{},
                                                              ReminderStyle::CreateCounter(ReminderStyleValue::Blue));
    // The count is the sum of the children's weights, 3 + 1 + 1 = 5, and the free and new flags
    // are carried over. With no style source the style is the default one. Two new children add up
    // to 2.
    Client::ReminderCompositeSource composite(nullptr, {counter, free, fresh});
    EXPECT_EQ(composite.Get(), ReminderData(false, 5, true, false, true));
    EXPECT_EQ(composite.GetStyle(), ReminderStyle::CreateDefault());
    Client::ReminderCompositeSource twoNew(blueStyle, {fresh, fresh});
    EXPECT_EQ(twoNew.Get(), ReminderData(false, 2, false, false, true));
    EXPECT_EQ(twoNew.GetStyle(), blueStyle->GetStyle());
    EXPECT_EQ(Client::ReminderCompositeSource(nullptr, {}).Get(), ReminderData::EmptyInstance);

    auto empty = std::make_shared<SettableReminderSource>();
    auto update = std::make_shared<SettableReminderSource>(ReminderData::UpdateInstance,
                                                           ReminderStyle::CreateCounter(ReminderStyleValue::Blue));
    // The order of the list decides. The empty child is skipped and the update wins over the
    // counter behind it, and the style comes from the same child as the data. When no child is
    // active, both answers are the defaults.
    Client::FirstActiveReminderSource first({empty, update, std::make_shared<SettableReminderSource>(Counter(2))});
    EXPECT_EQ(first.Get(), ReminderData::UpdateInstance);
    EXPECT_EQ(first.GetStyle(), update->GetStyle());
    Client::FirstActiveReminderSource none({empty, empty});
    EXPECT_EQ(none.Get(), ReminderData::EmptyInstance);
    EXPECT_EQ(none.GetStyle(), ReminderStyle::CreateDefault());

    auto urgent = std::make_shared<SettableReminderSource>(ReminderData::UrgentInstance);
    auto dependent = std::make_shared<SettableReminderSource>(Counter(4), blueStyle->GetStyle());
    // While the first source is active the data of the second is hidden, but its style still comes
    // through. The answer is worked out on each call, so emptying the first source brings the
    // count of 4 back.
    Client::ExcludeReminderSource exclude(urgent, dependent);
    EXPECT_EQ(exclude.Get(), ReminderData::EmptyInstance);
    EXPECT_EQ(exclude.GetStyle(), dependent->GetStyle());
    urgent->Set({});
    EXPECT_EQ(exclude.Get(), Counter(4));
}

// Three raises lead to two notifications, because the combinator listens to its children and not
// to its style source. A change of style alone therefore does not reach a badge bound to the
// composite.
TEST(ReminderModelTest, ACombinatorForwardsEachChildNotificationOnce) {
    auto a = std::make_shared<SettableReminderSource>();
    auto b = std::make_shared<SettableReminderSource>();
    auto style = std::make_shared<SettableReminderSource>();
    int raised = 0;
    {
        Client::ReminderCompositeSource composite(style, {a, b});
        composite.Updated().Subscribe([&raised] { ++raised; });
        a->Raise();
        b->Raise();
        style->Raise();
        EXPECT_EQ(raised, 2);
    }
    // Gone with the combinator: the children hold no handler of it.
    EXPECT_EQ(a->Listeners(), 0u);
}

// A raise works on the listeners present when it began. The first raise still calls "second",
// although it was just removed, and does not call "late", which was just added; the next raise
// shows the changed list.
TEST(ReminderModelTest, ListenersThatComeAndGoDuringARaiseLeaveItAlone) {
    auto child = std::make_shared<SettableReminderSource>();
    Client::FirstActiveReminderSource first({child});
    std::vector<std::string> calls;
    // Declared before the subscriptions because the first handler captures both by reference, and
    // second gets its value only after that handler is in place. Zero marks late as not yet
    // subscribed; without that test the second raise would add another copy.
    Client::ReminderUpdatedEvent::Token second = 0;
    Client::ReminderUpdatedEvent::Token late = 0;
    first.Updated().Subscribe([&] {
        calls.push_back("first");
        // Removing the next listener and adding one: this raise still runs its snapshot.
        first.Updated().Unsubscribe(second);
        if (late == 0) late = first.Updated().Subscribe([&calls] { calls.push_back("late"); });
    });
    second = first.Updated().Subscribe([&calls] { calls.push_back("second"); });
    child->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    child->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

// ---- the badges

class ReminderBadgeTest : public SharedControlsFixture {
protected:
    void SetUp() override {
        SharedControlsFixture::SetUp();
        Client::RegisterFrameworkComponentTypes();
        root_ = &Instantiate("Reminders");
        RunFrames(1);
    }
    std::shared_ptr<Client::UIReminder> Badge(const std::string& name) {
        return Get<Client::UIReminder>(*root_, name);
    }
    // The names of the views shown, in authored order.
    std::string Shown(const std::string& badge) {
        std::string shown;
        for (const char* view : {"New", "Counter", "Update"}) {
            for (const auto& child : At(*root_, badge).Children()) {
                if (child->Name() == view && child->ActiveSelf()) shown += shown.empty() ? view : std::string("+") + view;
            }
        }
        return shown.empty() ? "none" : shown;
    }
    Platform::SceneNode* root_ = nullptr;
};

TEST_F(ReminderBadgeTest, TheFirstAcceptingConditionChoosesTheView) {
    struct Case {
        const char* BadgeName;
        ReminderData Data;
        const char* Expected;
    };
    // New comes before the counter, and urgent data shows Update even with a count of 5. A badge
    // without a New view shows new data as Update, not as its count. With a minimum of 3 a count
    // of 2 shows nothing unless another flag such as free is set. If the view needed is not there
    // and no other condition accepts, nothing is shown.
    const std::vector<Case> cases{
        {"Badge", {false, 5, false, false, true}, "New"},
        {"BadgeNoNew", {false, 5, false, false, true}, "Update"},
        {"Badge", {true, 5, false, false, false}, "Update"},
        {"Badge", Counter(5), "Counter"},
        {"Badge", {false, 0, true, false, false}, "Update"},
        {"Badge", {false, 0, false, true, false}, "Update"},
        {"Badge", Counter(0), "none"},
        {"BadgeMin3", Counter(2), "none"},
        {"BadgeMin3", {false, 2, true, false, false}, "Update"},
        {"BadgeMin3", Counter(3), "Counter"},
        {"BadgeNoUpdate", ReminderData::UpdateInstance, "none"},
    };
    for (const auto& c : cases) {
        auto source = std::make_shared<SettableReminderSource>(c.Data);
        auto badge = Badge(c.BadgeName);
        badge->SetContent(source);
        EXPECT_EQ(Shown(c.BadgeName), c.Expected) << c.BadgeName << " " << c.Data.ToString();
        // Several rows use the same badge, so it is unbound before the next source is set.
        badge->ClearContent();
    }
}

// The choice of image depends on how many characters the text has: "99" fits the default image,
// "100" needs the sliced one. The colour comes from the style and picks the sprite, so the two
// sprites must differ.
TEST_F(ReminderBadgeTest, TheCounterPicksItsImageByTextLengthAndItsSpriteByStyle) {
    auto badge = Badge("Badge");
    auto source = std::make_shared<SettableReminderSource>(Counter(99));
    badge->SetContent(source);
    EXPECT_EQ(Get<Platform::Label>(*root_, "Badge/Counter/Text")->Text(), "99");
    EXPECT_TRUE(At(*root_, "Badge/Counter/Default").ActiveSelf());
    EXPECT_FALSE(At(*root_, "Badge/Counter/Sliced").ActiveSelf());
    const auto red = Get<Platform::Image>(*root_, "Badge/Counter/Default")->GetSprite();

    source->Set(Counter(100), ReminderStyle::CreateCounter(ReminderStyleValue::Blue));
    EXPECT_FALSE(At(*root_, "Badge/Counter/Default").ActiveSelf());
    EXPECT_TRUE(At(*root_, "Badge/Counter/Sliced").ActiveSelf());
    const auto blue = Get<Platform::Image>(*root_, "Badge/Counter/Sliced")->GetSprite();
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    EXPECT_NE(red, blue);

    // A colour outside the two reaches whoever raised the update.
    EXPECT_THROW(source->Set(Counter(1), ReminderStyle(ReminderStyleValue::Red, static_cast<ReminderStyleValue>(2),
                                                       ReminderStyleValue::Red)),
                 Ember::ArgumentOutOfRangeException);
}

// Checks the binding by counting listeners: one after SetContent and none after ClearContent. Data
// set later on the old source must not change the badge.
TEST_F(ReminderBadgeTest, BindingFollowsOnlyTheSourceBoundNow) {
    auto badge = Badge("Badge");
    auto first = std::make_shared<SettableReminderSource>(Counter(2));
    auto second = std::make_shared<SettableReminderSource>();
    badge->SetContent(first);
    EXPECT_EQ(Shown("Badge"), "Counter");
    EXPECT_EQ(first->Listeners(), 1u);

    badge->ClearContent();
    EXPECT_EQ(first->Listeners(), 0u);
    badge->SetContent(second);
    EXPECT_EQ(Shown("Badge"), "none");
    first->Set(ReminderData::NewInstance);
    EXPECT_EQ(Shown("Badge"), "none");
    second->Set(ReminderData::UpdateInstance);
    EXPECT_EQ(Shown("Badge"), "Update");

    // The test still holds a pointer to the badge, so the listener is removed by the destruction
    // of the node and not by the component's destructor. One frame is run before the count is
    // checked.
    Engine().Destroy(At(*root_, "Badge"));
    RunFrames(1);
    EXPECT_EQ(second->Listeners(), 0u);
}

// The list is empty until the first SetContent and then holds five conditions, even for the badge
// without a New view. An unchanged data pointer after a raise shows that the list was not rebuilt,
// and equal checkers show that the badges do not create their own.
TEST_F(ReminderBadgeTest, TheConditionListIsBuiltOnceAndItsCheckersAreShared) {
    auto one = Badge("Badge");
    auto two = Badge("BadgeNoNew");
    EXPECT_TRUE(one->ReminderConditions().empty());
    auto source = std::make_shared<SettableReminderSource>(Counter(1));
    one->SetContent(source);
    two->SetContent(source);
    const auto* list = one->ReminderConditions().data();
    ASSERT_EQ(one->ReminderConditions().size(), 5u);
    source->Raise();
    EXPECT_EQ(one->ReminderConditions().data(), list);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(one->ReminderConditions()[i].Checker, two->ReminderConditions()[i].Checker);
    }
}

// The mirror follows the main badge, and the clip starts with the first active data. No frame runs
// between reading the time and setting the count to 4, so an equal time means the clip was not
// restarted. Empty data stops it.
TEST_F(ReminderBadgeTest, TheShopBadgeMirrorsAndAnimatesOnlyWhenNotPlaying) {
    auto shop = Get<Client::UIAnimatedShopReminder>(*root_, "Shop");
    auto clip = Get<Platform::ClipPlayer>(*root_, "Shop");
    auto source = std::make_shared<SettableReminderSource>(Counter(3));
    shop->SetContent(source);
    EXPECT_EQ(Shown("Shop"), "Counter");
    EXPECT_EQ(Shown("Shop/Mirror"), "Counter");
    EXPECT_TRUE(clip->IsPlaying());
    RunFrames(5);
    const float time = clip->Time();
    EXPECT_GT(time, 0.0f);
    source->Set(Counter(4));
    EXPECT_EQ(clip->Time(), time);  // not restarted
    source->Set({});
    EXPECT_FALSE(clip->IsPlaying());
    EXPECT_EQ(Shown("Shop/Mirror"), "none");
}

// This badge is driven by direct calls. The text "123" has three characters and so takes the
// sliced image, as in the badges with a source. SetExclamation(false) clears the whole badge, the
// counter included.
TEST_F(ReminderBadgeTest, TheSourceLessBadgeSetsItsModeAndCounter) {
    auto like = Get<Client::UIReminderLike>(*root_, "Like");
    like->SetContent(123);
    EXPECT_EQ(Get<Platform::Label>(*root_, "Like/Counter/Text")->Text(), "123");
    EXPECT_TRUE(At(*root_, "Like/Counter").ActiveSelf());
    EXPECT_TRUE(At(*root_, "Like/Counter/Sliced").ActiveSelf());
    EXPECT_FALSE(At(*root_, "Like/Counter/Default").ActiveSelf());
    like->SetExclamation(false);
    EXPECT_FALSE(At(*root_, "Like/Counter").ActiveSelf());
    EXPECT_FALSE(At(*root_, "Like/Exclamation").ActiveSelf());
    like->SetMode(Client::UIReminderLike::Mode::New);
    EXPECT_TRUE(At(*root_, "Like/New").ActiveSelf());
}

// A placement whose answer the test controls through show; asked counts the questions. The counter
// is mutable because the interface asks through a const method.
class PlacementStub final : public Model::Configs::IPlacementLobby {
public:
    const std::string& Key() const override { return key_; }
    std::string AnalyticsKey() const override { return {}; }
    std::string AnalyticsType() const override { return {}; }
    std::string AnalyticsInappId() const override { return {}; }
    Model::Configs::ResourceBundleSpriteConfig* GetLobbyIcon() const override { return nullptr; }
    Model::Configs::ResourceBundleTemplateConfig* GetLobbyTemplate() const override { return nullptr; }
    void ClickAction(Locator&) const override {}
    int64_t GetRemainingTime(Locator&) const override { return -1; }
    bool IsShowReminder(Locator&) const override {
        ++asked;
        return show;
    }
    bool show = true;
    mutable int asked = 0;

private:
    // Key returns a reference, so the text needs a member that lives as long as the stub.
    std::string key_ = "placement";
};

TEST_F(ReminderBadgeTest, ThePlacementBadgeChecksAgainEvery120thFrame) {
    auto external = Get<Client::UIReminderLikeExternal>(*root_, "External");
    PlacementStub placement;
    external->SetContent(&placement);
    EXPECT_TRUE(At(*root_, "External/Exclamation").ActiveSelf());
    EXPECT_EQ(placement.asked, 1);
    placement.show = false;
    // The first question came with SetContent; 240 frames add one at each 120, which makes 3. The
    // new answer is picked up only at those checks.
    RunFrames(240);
    EXPECT_EQ(placement.asked, 3);
    EXPECT_FALSE(At(*root_, "External/Exclamation").ActiveSelf());
}

// Hands out one source for any page and records which pages were asked for. Until the test sets
// source the answer is null, which is the case of a page without reminders.
class PageSourcesStub final : public Client::IPageReminderSources {
public:
    std::shared_ptr<Client::IReminderSource> PageReminderSource(Client::PageIdentifier page) override {
        asked.push_back(page);
        return source;
    }
    std::shared_ptr<Client::IReminderSource> source;
    std::vector<Client::PageIdentifier> asked;
};

// The provider is installed before the template is instantiated, because the badge asks for its
// source while it starts. Install returns the previous provider, which is put back at the end so
// that other tests are not affected.
TEST_F(ReminderBadgeTest, ThePageBadgeBindsItsPageSourceOrHides) {
    auto pages = std::make_shared<PageSourcesStub>();
    const auto previous = Client::IPageReminderSources::Install(pages);
    auto& withSource = Instantiate("ReminderPageBadge");
    RunFrames(1);
    EXPECT_EQ(pages->asked, std::vector<Client::PageIdentifier>{Client::PageIdentifier::Heroes});

    auto source = std::make_shared<SettableReminderSource>(Counter(2));
    pages->source = source;
    auto& bound = Instantiate("ReminderPageBadge");
    RunFrames(1);
    EXPECT_TRUE(At(bound, "PageBadge/Counter").ActiveSelf());
    EXPECT_EQ(source->Listeners(), 1u);
    // The first badge was started when there was no source. It stays hidden after one appears,
    // while the second badge, created later, binds to it.
    EXPECT_FALSE(At(withSource, "PageBadge/Counter").ActiveSelf());
    Client::IPageReminderSources::Install(previous);
}

}  // namespace
}  // namespace UiTests
