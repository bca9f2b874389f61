// The card-draw sequence over the fake-timeline scene: what each adding operation queues and
// how the runner walks it, the summary's timing, the drop order and the tear-down.

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "GachaFixture.h"
#include "client/features/gacha/GachaSummarySteps.h"
#include "client/ui/framework/UILobbyElements.h"

namespace Client::GachaTests {
namespace {

// A summary card that records what it was told.
class FakeTroopCard final : public Platform::Component, public IGachaSummaryTroopCard {
public:
    void SetContent(Sprite icon, const Rarity*, const std::string& name, int32_t stars) override {
        Icon = std::move(icon);
        Name = name;
        Stars = stars;
    }
    // ShownAt keeps the time of the latest show and stays at -1 for a card that was not shown.
    // Hiding leaves it alone.
    void SetContentVisible(bool visible) override {
        Visible = visible;
        if (visible) ShownAt = Platform::Time::GameTime();
    }
    // The clip goes to the source the caller passes in, so it turns up in OneShots when that is
    // the main source.
    void PlayApperSound(Platform::AudioSource& source) override { source.PlayOneShot(NamedClip("appear")); }
    Sprite Icon;
    std::string Name;
    int32_t Stars = 0;
    bool Visible = true;
    float ShownAt = -1.0f;
};

// Keeps the numbers exactly as they were passed, so a test can check what the summary worked out
// from a hero entry. The rarity is dropped.
class FakeHeroCard final : public Platform::Component, public IGachaSummaryHeroCard {
public:
    void SetContent(int32_t level, int32_t next, Sprite icon, const std::string& name, const Rarity*, bool isNew,
                    int32_t shards, int32_t maxLevel) override {
        Level = level;
        Next = next;
        Icon = std::move(icon);
        Name = name;
        IsNew = isNew;
        Shards = shards;
        MaxLevel = maxLevel;
    }
    void SetContentVisible(bool visible) override { Visible = visible; }
    int32_t Level = 0, Next = 0, Shards = 0, MaxLevel = 0;
    Sprite Icon;
    std::string Name;
    bool IsNew = false;
    bool Visible = false;
};

// The factory makes a new card for each instantiated node, so cards from one template do not share
// what they record.
template <class C>
Template CardTemplate(const std::string& name) {
    auto tmpl = std::make_shared<Platform::NodeTemplate>();
    tmpl->Name = name;
    tmpl->Components.emplace_back([] { return std::make_shared<C>(); });
    return tmpl;
}

using Style = UIRemaining::Style;

// For failure messages. The spelling of a typeid name is up to the compiler, so no check should
// compare it.
const char* Name(const IGachaEntryController* step) { return step != nullptr ? typeid(*step).name() : "none"; }

class GachaSequenceTest : public GachaFixture {
protected:
    // The content gets the fixture's own fakes, so its icon loads can be held, completed and
    // counted through troops_ and heroes_.
    std::shared_ptr<GachaSummaryContent> SummaryOf(std::vector<GachaDropBuilder::Troop> troops,
                                                   std::vector<GachaDropBuilder::Hero> heroes) {
        return std::make_shared<GachaSummaryContent>(CardTemplate<FakeTroopCard>("TroopCard"),
                                                     CardTemplate<FakeHeroCard>("HeroCard"), troops_, heroes_,
                                                     std::move(troops), std::move(heroes));
    }
    // False as well when the sequence has ended, since the cast of a null Current gives null. A
    // step derived from Step also counts.
    template <class Step>
    bool At() const {
        return dynamic_cast<Step*>(sequence_->Current()) != nullptr;
    }
    UIRemaining& Badge() const { return *FindPart<UIRemaining>(scene_->Remaining.Get()); }
    // The count the badge shows.
    int32_t BadgeCount() const {
        // The label is found by its place, the first child of the first child, so this depends on
        // the node order in the scene template.
        const auto* label = scene_->Remaining.Get()->Children().front()->Children().front()->GetComponent<Platform::Label>().get();
        EXPECT_FALSE(label->Text().empty()) << sequence_->Current();
        // stoi throws on an empty text. The -1 lets the test go on after the failed check above
        // and cannot pass for a real count.
        return label->Text().empty() ? -1 : std::stoi(label->Text());
    }
    // Frames until the runner has left the current step, which is of that kind.
    template <class Step>
    int Through(int max = 400, bool tap = false) {
        // Another step gives 0 without running a frame, so a call for a step that is already over
        // does no harm. The ASSERT on the next step finds a wrong order.
        if (!At<Step>()) return 0;
        const auto* step = sequence_->Current();
        int frames = 0;
        // Compares the step object and not its type: three troop cards in a row are three steps of
        // one kind and take three calls. At max the step is still current, which the caller has to
        // check.
        while (sequence_->Current() == step && frames < max) {
            // Taps fall on frames 0, 2, 4 and so on; the frames between let the key come up, so
            // each tap is a new press.
            Frame(tap && frames % 2 == 0);
            ++frames;
        }
        return frames;
    }
    std::vector<FakeTroopCard*> TroopCards() const {
        std::vector<FakeTroopCard*> cards;
        for (const auto& child : Summary().TroopsContainer.Get()->Children()) {
            // A destroyed node may stay among the children until the frame ends, so it is skipped
            // here.
            if (!child->IsDestroyed()) cards.push_back(child->GetComponent<FakeTroopCard>().get());
        }
        return cards;
    }
};

// No frame runs here: the queue has to be found empty within the Play call.
TEST_F(GachaSequenceTest, AnEmptyQueueIsFinishedAtOnceAfterPlay) {
    auto& sequence = NewSequence();
    sequence.Play();
    EXPECT_TRUE(sequence.IsFinished());
    EXPECT_EQ(sequence.Current(), nullptr);
}

TEST_F(GachaSequenceTest, ATroopsOnlyChestRunsItsSetUpInThePlayFrameAndStopsAtTheChest) {
    auto& sequence = NewSequence();
    // Switched on by hand, so that finding it hidden after Play proves that the set-up steps ran.
    Engine().SetActive(*scene_->ClaimButton.Get(), true);
    sequence.AddChest("campaign_chest_troops", {Troop("footman_1"), Troop("archer_2")}, {}, nullptr);
    sequence.Play();
    EXPECT_TRUE(At<GachaEntryChestSpawnController>());
    EXPECT_FALSE(Active(scene_->ClaimButton)) << "hidden by the set-up steps";
    EXPECT_EQ(Platform::RenderState::Current()->Settings().GetAmbientMode(), Platform::AmbientMode::Flat);
    EXPECT_TRUE(Active(scene_->Chests[0].Chest)) << "the chest of that key";
    EXPECT_FALSE(Active(scene_->TemplateChest.Chest));
}

// The held key keeps the first model load open. Three frames must not move the runner, and
// completing the task must.
TEST_F(GachaSequenceTest, WithHeroesTheRunnerWaitsAtTheFirstModelLoadUntilItsTaskEnds) {
    heroes_->models.held.insert("ember_knight");
    auto& sequence = NewSequence();
    sequence.AddChest("campaign_chest_troops", {Troop("footman_1")}, {Hero("ember_knight")}, nullptr);
    sequence.Play();
    EXPECT_TRUE(At<GachaLoadTemplateHero>());
    Frames(3);
    EXPECT_TRUE(At<GachaLoadTemplateHero>());
    heroes_->models.Complete("ember_knight");
    // Leaves the runner two frames to notice the ended task and walk on to the chest.
    Frames(2);
    EXPECT_TRUE(At<GachaEntryChestSpawnController>());
    EXPECT_EQ(sequence.HeroInstances().Count(), 1u);
}

// A single card is shown by the claim step, which ends on the button, while cards of a larger drop
// use GachaSpawnTroopsController and end on taps.
TEST_F(GachaSequenceTest, AOneTroopChestHasNoBadgeWaitsForTheClaimButtonAndEndsOnTheNextUpdate) {
    dt_ = 0.05f;
    auto& sequence = NewSequence();
    sequence.AddChest("campaign_chest_troops", {Troop("footman_3")}, {}, nullptr);
    sequence.Play();
    // This tap is what lets the chest spawn step go; the open step after it ends by time.
    Frame(true);
    Through<GachaEntryChestSpawnController>();
    Through<GachaEntryChestOpenController>();
    ASSERT_TRUE(At<GachaSpawnTroopsClaimController>());
    EXPECT_FALSE(Active(scene_->Remaining));
    // One second for the card to come in, so that the taps below meet a card that is already
    // shown.
    Frames(20);
    for (int i = 0; i < 5; ++i) Frame(i % 2 == 0);
    EXPECT_TRUE(At<GachaSpawnTroopsClaimController>()) << "taps do not end a claim card";
    const auto troops = FindPart<GachaUITroopsDefinition>(scene_->UITroopsDefinition.Get());
    EXPECT_FALSE(troops->CountText.lock()->Node()->ActiveSelf());
    Click(scene_->ClaimButton);
    // The click is merely noted. The runner leaves the step at its next Update, which the Frame
    // below brings.
    EXPECT_FALSE(sequence.IsFinished());
    Frame();
    EXPECT_TRUE(sequence.IsFinished());
}

// The badge counts the cards still to come after the current one, so three troops read 2, 1 and 0.
TEST_F(GachaSequenceTest, ThreeTroopsOfAnOfferChestCountDownTheBadgeAndAdvanceByTaps) {
    auto& sequence = NewSequence();
    sequence.AddChestTroops(TemplateRow("offer_chest_gacha"), {Troop("footman_1"), Troop("footman_2"), Troop("archer_1")},
                            nullptr);
    sequence.Play();
    ASSERT_TRUE(At<GachaEntryChestTroopsSpawnController>());
    EXPECT_EQ(sequence.InstanceRegistry().Entries().size(), 1u);
    Frame(true);
    Through<GachaEntryChestTroopsSpawnController>();
    Through<GachaChestTroopsOpenController>();
    std::vector<int32_t> counts;
    for (int card = 0; card < 3; ++card) {
        ASSERT_TRUE(At<GachaSpawnTroopsController>()) << card;
        counts.push_back(BadgeCount());
        EXPECT_EQ(Badge().CurrentStyle(), Style::Troops);
        Through<GachaSpawnTroopsController>(400, true);
        // A tap can raise the time scale to 3, as the dispose test shows. Setting it back starts
        // the next card at normal speed.
        Platform::Time::SetTimeScale(1.0f);
    }
    EXPECT_EQ(counts, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_TRUE(sequence.IsFinished());
    EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);
}

TEST_F(GachaSequenceTest, TheBadgeAnnouncesTheKindOfTheNextItem) {
    auto& sequence = NewSequence();
    // Three items in order: two troops, then the hero. The style belongs to the item after the
    // current one, so the second troop already shows the hero style.
    sequence.AddChest("", {Troop("footman_1"), Troop("footman_2")}, {Hero("ember_knight")}, nullptr);
    sequence.Play();
    Frame(true);
    Through<GachaEntryChestSpawnController>();
    Through<GachaEntryChestOpenController>();
    EXPECT_TRUE(Active(scene_->TemplateChest.Chest)) << "an empty key takes the template chest";
    ASSERT_TRUE(At<GachaSpawnTroopsController>()) << Name(sequence_->Current());
    std::vector<std::pair<int32_t, Style>> badges;
    badges.emplace_back(BadgeCount(), Badge().CurrentStyle());
    Through<GachaSpawnTroopsController>(400, true);
    Platform::Time::SetTimeScale(1.0f);
    badges.emplace_back(BadgeCount(), Badge().CurrentStyle());
    Through<GachaSpawnTroopsController>(400, true);
    Platform::Time::SetTimeScale(1.0f);
    // The lights and prespawn timelines run as a step of their own between the last troop and the
    // hero.
    Through<GachaTimelineController>();
    ASSERT_TRUE(At<GachaSpawnHeroController>());
    badges.emplace_back(BadgeCount(), Badge().CurrentStyle());
    // With footman_1 up, 2 remain and a troop is next; with footman_2 up, 1 remains and it is the
    // hero. With the hero up nothing remains, and the style is Troops again.
    EXPECT_EQ(badges, (std::vector<std::pair<int32_t, Style>>{{2, Style::Troops}, {1, Style::Hero}, {0, Style::Troops}}));
    const auto clips = OneShots();
    // The hero's clip is the latest sound; the lights clip may lie anywhere before it.
    EXPECT_EQ(clips.back(), "hero2");
    EXPECT_NE(std::find(clips.begin(), clips.end(), "lights"), clips.end());
}

TEST_F(GachaSequenceTest, AOneHeroChestIsAHeroChestWithoutLightsOrPrespawnAndEndsOnTheClaimButton) {
    auto& sequence = NewSequence();
    sequence.AddChest("campaign_chest_troops", {}, {Hero("ember_knight")}, nullptr);
    sequence.Play();
    Frame(true);
    Through<GachaEntryChestSpawnController>();
    ASSERT_TRUE(At<GachaEntryChestOpenController>());
    // Checked while the open step is current: with no troops in the drop the chest opens on the
    // hero timeline, and the troops timeline stays unplayed.
    EXPECT_EQ(Director(scene_->OpenHeroChestTimeline)->PlayCount(), 1);
    EXPECT_EQ(Director(scene_->OpenTroopsChestTimeline)->PlayCount(), 0);
    Through<GachaEntryChestOpenController>();
    ASSERT_TRUE(At<GachaSpawnHeroClaimController>());
    EXPECT_EQ(Director(scene_->HeroPrespawnTimeline)->PlayCount(), 0);
    const auto clips = OneShots();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "lights"), 0);
    EXPECT_FALSE(Active(scene_->Remaining));
    EXPECT_TRUE(sequence.HeroInstances().Find(HeroRow("ember_knight"))->ActiveSelf());
    // A second of frames lets the reveal run before the button is pressed.
    Frames(20);
    Click(scene_->ClaimButton);
    Frame();
    EXPECT_TRUE(sequence.IsFinished());
}

TEST_F(GachaSequenceTest, ASingleHeroPlaysLightsAndPrespawnFirstAndStaysShownUntilDestroyed) {
    auto& sequence = NewSequence();
    sequence.AddSingleHero(Hero("ember_knight"));
    sequence.Play();
    ASSERT_TRUE(At<GachaTimelineController>());
    // Without a chest the lights step is the first one that takes time, so its sound is already
    // there after Play with no frame in between.
    EXPECT_EQ(OneShots(), std::vector<std::string>{"lights"});
    Through<GachaTimelineController>();
    ASSERT_TRUE(At<GachaSpawnHeroClaimController>());
    auto* model = sequence.HeroInstances().Find(HeroRow("ember_knight"));
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->ActiveSelf());
    Frames(20);
    Click(scene_->ClaimButton);
    Frame();
    EXPECT_TRUE(sequence.IsFinished());
    EXPECT_TRUE(model->ActiveSelf()) << "not hidden before the clean-up";
    // A finished sequence is not updated any more, so this frame runs the engine alone. It is
    // enough for the destroyed model to leave the container.
    Frame();
    EXPECT_TRUE(scene_->HeroContainer.Get()->Children().empty());
}

// The same drop feeds the reveal steps and the summary. Holding the second model stops the runner
// exactly between the two heroes.
TEST_F(GachaSequenceTest, SeveralHeroesLoadEachModelJustBeforeItIsShownAndEndOnTheSummary) {
    auto& sequence = NewSequence();
    const std::vector<GachaDropBuilder::Hero> drop{Hero("ember_knight"), Hero("ash_mage")};
    heroes_->models.held.insert("ash_mage");
    sequence.AddHeroes(drop, SummaryOf({}, drop));
    sequence.Play();
    // Play asks for the first model alone; the second request must wait until the first hero has
    // been claimed.
    EXPECT_EQ(heroes_->models.started, std::vector<std::string>{"ember_knight"});
    Through<GachaTimelineController>();
    Frames(20);
    Click(scene_->ClaimButton);
    Frame();
    ASSERT_TRUE(At<GachaLoadTemplateHero>());
    EXPECT_EQ(heroes_->models.started, (std::vector<std::string>{"ember_knight", "ash_mage"}));
    heroes_->models.Complete("ash_mage");
    Frames(2);
    Through<GachaTimelineController>();
    Frames(20);
    Click(scene_->ClaimButton);
    // Covers the end of the second claim and the building of the summary, whose icon loads finish
    // at once because no icon key is held.
    Frames(3);
    EXPECT_TRUE(At<GachaSummaryController>());
}

TEST_F(GachaSequenceTest, TheChestKeyChoosesTheChestTheReplacementOrTheTemplate) {
    {
        // Each NewSequence disposes the one before, so the three cases start without a running
        // step of an earlier case.
        auto& sequence = NewSequence();
        sequence.AddChest("unknown_chest", {Troop("footman_1")}, {}, nullptr);
        sequence.Play();
        EXPECT_TRUE(At<GachaEntryChestSpawnController>());
        EXPECT_TRUE(Active(scene_->TemplateChest.Chest));
    }
    {
        auto& sequence = NewSequence();
        sequence.AddChest("campaign_chest_offer", {Troop("footman_1")}, {}, nullptr);
        sequence.Play();
        EXPECT_TRUE(At<GachaEntryChestTroopsSpawnController>());
        // The list spans both sequences so far. Its single entry shows that the unknown chest fell
        // back to the template chest of the scene without a load.
        EXPECT_EQ(nodes_->loads.started, std::vector<std::string>{"offer_chest_gacha"});
    }
    // A replacement without a template row fails in the adding call.
    scene_->ChestTroopsReplacements.emplace_back("odd_chest", "no_such_template");
    auto& sequence = NewSequence();
    // The call throws before anything is played, so a bad replacement row shows up where the chest
    // is added and not in the middle of a reveal.
    EXPECT_THROW(sequence.AddChest("odd_chest", {Troop("footman_1")}, {}, nullptr), Ember::KeyNotFoundException);
}

TEST_F(GachaSequenceTest, AFailedLoadIsPassedAndAFailedPlayLeavesTheCallThenATimedStepCountsAsFinished) {
    // The chest's template fails to load: its spawn and open steps pass and the card comes.
    nodes_->loads.failing.insert("offer_chest_gacha");
    auto& failedLoad = NewSequence();
    failedLoad.AddChestTroops(TemplateRow("offer_chest_gacha"), {Troop("footman_1")}, nullptr);
    failedLoad.Play();
    // No frame has run: the failed chest's spawn and open steps are both passed within Play.
    EXPECT_TRUE(At<GachaSpawnTroopsClaimController>());
    // The failed load keeps its registry entry, marked as Failed, and that is where the chest
    // steps can see it.
    EXPECT_TRUE(failedLoad.InstanceRegistry().Find("offer_chest_gacha")->Failed);

    // A template that is no troop chest: each chest step throws out of the call; the waiting
    // spawn step still waits for its tap, the timed open step is over at the next Update.
    nodes_->loads.failing.clear();
    auto plain = std::make_shared<Platform::NodeTemplate>();
    plain->Name = "Plain";
    nodes_->chest = plain;
    // Created after the template was replaced, so this load gets the plain node without the chest
    // component.
    auto& sequence = NewSequence();
    sequence.AddChestTroops(TemplateRow("offer_chest_gacha"), {Troop("footman_1")}, nullptr);
    EXPECT_THROW(sequence.Play(), Ember::ArgumentException);
    // The step became current before its play threw, so the runner stays on it and the sequence
    // can go on after the exception.
    EXPECT_TRUE(At<GachaEntryChestTroopsSpawnController>());
    Frames(5);
    EXPECT_TRUE(At<GachaEntryChestTroopsSpawnController>());
    // The tap ends the spawn step; the open step then starts within the same Update, throws, and
    // the exception passes out through Frame.
    EXPECT_THROW(Frame(true), Ember::ArgumentException);
    EXPECT_TRUE(At<GachaChestTroopsOpenController>());
    Frame();
    EXPECT_TRUE(At<GachaSpawnTroopsClaimController>());
}

TEST_F(GachaSequenceTest, TheSummaryRevealsItsCardsOneByOneAndEndsOnAClick) {
    dt_ = 0.01f;
    // Both footman cards use this one icon. The archer's load finishes at once, which shows that
    // the summary waits for all icons and not for the first.
    troops_->icons.held.insert("footman");
    auto& sequence = NewSequence();
    sequence.AddSummary(SummaryOf({Troop("footman_1"), Troop("footman_1"), Troop("archer_2")}, {}));
    sequence.Play();
    ASSERT_TRUE(At<GachaCreateSummaryContent>());
    Frames(3);
    EXPECT_TRUE(At<GachaCreateSummaryContent>()) << "no card before every icon is in";
    EXPECT_TRUE(TroopCards().empty());
    troops_->icons.Complete("footman");
    Frames(2);
    ASSERT_TRUE(At<GachaSummaryController>());
    EXPECT_EQ(troops_->icons.started, (std::vector<std::string>{"footman", "archer"})) << "one load per row";
    const float start = Platform::Time::GameTime();
    const auto cards = TroopCards();
    ASSERT_EQ(cards.size(), 3u);
    // The resolver makes a new sprite per request, so equal pointers mean that one load served
    // both cards.
    EXPECT_EQ(cards[0]->Icon, cards[1]->Icon);
    EXPECT_EQ(cards[2]->Stars, 2);
    EXPECT_TRUE(Active(Summary().SummaryCanvas));
    // One second of frames, enough for the last card at 0.21 s and for the claim button after it.
    Frames(100);
    for (size_t i = 0; i < cards.size(); ++i) {
        // The cards are due at 0.07, 0.14 and 0.21 s after the start. The tolerance is one frame
        // of 0.01 s plus rounding.
        EXPECT_NEAR(cards[i]->ShownAt - start, 0.07f * static_cast<float>(i + 1), 0.011f) << i;
    }
    EXPECT_TRUE(Active(Summary().TroopsGroup));
    EXPECT_FALSE(Active(Summary().HeroGroup));
    EXPECT_TRUE(Active(scene_->ClaimButton));
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"summary", "appear", "appear", "appear", "claim"}));
    Click(scene_->ClaimButton);
    Frame();
    EXPECT_TRUE(sequence.IsFinished());
    EXPECT_FALSE(Active(Summary().SummaryCanvas));
    // The canvas is hidden in the frame that ends the step; the destroyed cards are looked for one
    // frame later.
    Frame();
    EXPECT_TRUE(TroopCards().empty()) << "the summary's cards went with it";
}

TEST_F(GachaSequenceTest, TheClaimButtonOfTheSummaryAppearsAfterTheLastCardAndItsPause) {
    dt_ = 0.01f;
    auto& sequence = NewSequence();
    sequence.AddSummary(SummaryOf({Troop("footman_1"), Troop("footman_2"), Troop("archer_1")}, {}));
    sequence.Play();
    Frames(1);
    ASSERT_TRUE(At<GachaSummaryController>());
    const float start = Platform::Time::GameTime();
    float shown = -1.0f;
    // Stops at the first frame that shows the button. Should it not come within a second, shown
    // stays at -1 and the check below fails.
    for (int i = 0; i < 100 && shown < 0; ++i) {
        Frame();
        if (Active(scene_->ClaimButton)) shown = Platform::Time::GameTime() - start;
    }
    // The third card comes at 0.21 s, which leaves about 0.47 s between it and the button.
    EXPECT_NEAR(shown, 0.68f, 0.011f);
}

TEST_F(GachaSequenceTest, HeroSummaryCardsCarryTheEntryAndAMissingLevelFailsTheirCreation) {
    auto content = SummaryOf({}, {Hero("ember_knight", true, 4, 3)});
    auto& parent = Engine().CreateNode("Cards");
    auto card = std::dynamic_pointer_cast<FakeHeroCard>(content->CreateHeroCard(0, nullptr, &parent));
    ASSERT_NE(card, nullptr);
    // The bound for level 1 is 10. The shards below are the 4 held plus the 3 added by the drop.
    EXPECT_EQ(card->Next, 10);
    EXPECT_EQ(card->Shards, 7);
    EXPECT_TRUE(card->IsNew);
    EXPECT_EQ(card->Name, "name:ember_knight");
    // Built directly, because Hero() fixes the level at 1. Level 9 is past the 5 that the fake
    // resolver knows, and its exception leaves CreateHeroCard.
    auto past = SummaryOf({}, {Meta::Managers::GachaHeroEntry(HeroRow("ember_knight"), nullptr, 9, 0, 1, false)});
    EXPECT_THROW(past->CreateHeroCard(0, nullptr, &parent), Ember::ArgumentOutOfRangeException);
}

// The input order differs from the expected one in both lists, so a sort that does nothing fails.
TEST_F(GachaSequenceTest, TheDropBuilderCopiesItsInputAndSortsStably) {
    const std::vector<GachaDropBuilder::Troop> troops{Troop("raider_1"), Troop("footman_2"), Troop("archer_1"),
                                                      Troop("footman_1")};
    const std::vector<GachaDropBuilder::Hero> heroes{Hero("ash_mage"), Hero("ember_knight"), Hero("tide_caller")};
    GachaDropBuilder drop(troops, heroes);
    drop.SortDrop();
    std::vector<std::string> troopKeys;
    for (const auto* t : drop.Troops()) troopKeys.push_back(t->Key());
    EXPECT_EQ(troopKeys, (std::vector<std::string>{"archer_1", "footman_1", "footman_2", "raider_1"}));
    std::vector<std::string> heroKeys;
    for (const auto& h : drop.Heroes()) heroKeys.push_back(h.HeroConfig->Key());
    // ash_mage moves from first to last, while ember_knight stays ahead of tide_caller as in the
    // input. For entries that compare equal, a stable sort is what guarantees this.
    EXPECT_EQ(heroKeys, (std::vector<std::string>{"ember_knight", "tide_caller", "ash_mage"})) << "epic ones keep their order";
    EXPECT_EQ(troops[0]->Key(), "raider_1") << "the caller's lists are untouched";
}

TEST_F(GachaSequenceTest, DisposeMidRevealRestoresTimeSpeedAndTearsEverythingDownTwiceWithoutHarm) {
    auto& sequence = NewSequence();
    // Queues far more than gets played: a second chest and a summary are still waiting when
    // Dispose comes.
    sequence.AddChest("", {Troop("footman_1"), Troop("footman_2")}, {Hero("ember_knight")},
                      SummaryOf({Troop("footman_1")}, {}));
    sequence.AddChestTroops(TemplateRow("offer_chest_gacha"), {Troop("footman_1")}, nullptr);
    sequence.Play();
    Frame(true);
    Through<GachaEntryChestSpawnController>();
    Through<GachaEntryChestOpenController>();
    ASSERT_TRUE(At<GachaSpawnTroopsController>());
    Frame(true);
    // Makes sure that the tap has sped time up; otherwise the check for 1.0 after Dispose would
    // prove nothing.
    ASSERT_EQ(Platform::Time::TimeScale(), 3.0f);
    ASSERT_NE(sequence.HeroInstances().Find(HeroRow("ember_knight")), nullptr);
    // A handle and not the raw pointer, because the node is destroyed below and the handle can
    // still be asked and then gives null.
    const auto model = sequence.HeroInstances().Find(HeroRow("ember_knight"))->Handle();
    sequence.Dispose();
    EXPECT_EQ(Platform::Time::TimeScale(), 1.0f);
    // Ends the frame by hand so that the destruction takes effect before the handle is read.
    Engine().EndFrame();
    EXPECT_EQ(model.Get(), nullptr);
    EXPECT_EQ(sequence.QueuedCount(), 0u);
    EXPECT_TRUE(sequence.InstanceRegistry().Entries().empty());
    EXPECT_TRUE(sequence.IsFinished());
    // The second call meets an emptied sequence and must do nothing. TearDown disposes it once
    // more, so a repeated Dispose has to stay harmless.
    sequence.Dispose();
    // The sequence counts as finished, so these frames run the engine alone and would bring out
    // work left behind by the dropped steps.
    Frames(3);
}

TEST_F(GachaSequenceTest, HideDeactivatesTheHideListAndStopsEveryTimelineStarsLast) {
    auto& sequence = NewSequence();
    // Shown and played first, so that each flag and state checked below is the result of Hide.
    for (const auto& node : scene_->HideObjects) Engine().SetActive(*node.Get(), true);
    for (const auto& timeline : scene_->StopTimelines()) Director(timeline)->Play();
    sequence.Hide();
    for (const auto& node : scene_->HideObjects) EXPECT_FALSE(Active(node));
    ASSERT_EQ(scene_->StopTimelines().size(), 10u);
    for (const auto& timeline : scene_->StopTimelines()) {
        // Exactly one stop each: a timeline listed twice, or stopped again by another path, would
        // fail here.
        EXPECT_EQ(Director(timeline)->StopCount(), 1);
        EXPECT_EQ(Director(timeline)->State(), Platform::PlayState::Paused);
    }
    // The star timelines begin at index 7 of the 10, so the seven others are stopped before them.
    EXPECT_EQ(Director(scene_->StopTimelines()[7]).get(), Director(scene_->StarsTimelines[0]).get());
}

}  // namespace
}  // namespace Client::GachaTests
