// The army reports over the bundled hero and troop tables: event in, JSON text out.

#include "client/features/analytics/ArmyAnalytics.h"

#include <gtest/gtest.h>

#include <any>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "client/core/ServiceBus.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "meta/army/EventSquadGained.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/HeroTalentEvents.h"
#include "meta/army/SquadEvents.h"
#include "meta/modes/MailService.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

using Meta::Managers::IAnalyticsManager;
using Meta::Managers::PayloadProperty;

// Only its identity matters here: the owner of the fields filed for units granted from mail.
struct IdleMailService final : Meta::Managers::MailService {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
};

// Subscribes an ArmyAnalytics to the bus directly, without the handler table. A test publishes an
// event, the handler looks the unit up in the configs, and the recorder receives the report.
class ArmyAnalyticsTest : public Testing::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // The shared pointer is built on an empty owner, so it points to the manager without
        // owning it. config_ has to outlive locator_, which its earlier declaration ensures, since
        // members are destroyed in reverse order.
        locator_.Register<Model::Configs::IConfigManager>(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config_.Manager()));
        army_ = std::make_unique<Analytics::ArmyAnalytics>(*AnalyticsManager::Instance(), locator_);
        army_->SubscribeNewUnit();
        army_->SubscribeHeroTalents();
        army_->SubscribeSquads();
        army_->SubscribeHeroUpgraded();
        army_->SubscribeHeroActivated();
        army_->SubscribeHeroPositionChanged();
        army_->SubscribeSquadRemoved();
    }
    void TearDown() override {
        // The reports object goes first, while the manager and the locator it was built with still
        // exist.
        army_.reset();
        AnalyticsFixture::TearDown();
    }

    // Returns a pointer to the table's own row, or what the table gives for an unknown key.
    const Model::Configs::HeroConfig* Hero(const std::string& key) { return config_->HeroTable()->Item(key); }
    const Model::Configs::TroopsConfig* Troop(const std::string& key) { return config_->TroopsTable()->Item(key); }
    // Takes the event by value so that a test can write it inline, then passes the bus a named
    // object.
    template <class T>
    void Publish(T event) {
        ServiceBus::Instance().Publish(event);
    }
    // The name selects the config row and the level appears as stars in the reports. The other two
    // numbers are the same for each squad.
    static std::shared_ptr<Meta::Army::SquadData> Squad(const std::string& name, int32_t level) {
        return std::make_shared<Meta::Army::SquadData>(7, name, level, 3);
    }

    Model::Configs::Testing::FixtureConfigManager config_{EMBER_SOURCE_DIR "/data/configs"};
    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    std::unique_ptr<Analytics::ArmyAnalytics> army_;
};

// Expected fields of the two units used most. Rarity and power rest on the bundled configs, so a
// change of that data changes these texts as well.
const std::string KnightLevel2 =
    R"({"unit_id":"ember_knight","unit_type":"hero","unit_rarity":"epic","stars":2,"unit_power":450})";
const std::string FootmanLevel3 =
    R"({"unit_id":"footman","unit_type":"troop","unit_rarity":"common","stars":3,"unit_power":600})";

TEST_F(ArmyAnalyticsTest, NewUnitsReportOncePerCardOrSquad) {
    // Three cards give three identical reports and zero cards give none. The squad gives one
    // report, whatever the 12 passed with it.
    Publish(Meta::Managers::EventHeroProgressAdded(Hero("ember_knight"), 3, 2));
    Publish(Meta::Managers::EventHeroProgressAdded(Hero("ember_knight"), 0, 2));
    Publish(Meta::Managers::EventSquadGained(Squad("footman", 3), 12));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"new_unit " + KnightLevel2, "new_unit " + KnightLevel2,
                                                   "new_unit " + KnightLevel2, "new_unit " + FootmanLevel3}));
}

TEST_F(ArmyAnalyticsTest, NewUnitMergesTheRowsFieldsThenTheMailServices) {
    auto mail = std::make_shared<IdleMailService>();
    locator_.Register<Meta::Managers::MailService>(std::static_pointer_cast<Meta::Managers::MailService>(mail));
    auto& manager = *AnalyticsManager::Instance();
    const auto* footman = Troop("footman");
    // The fields are filed under the config row as their owner, so it has to be the same row that
    // the handler finds for the footman. They follow the unit's own fields in the report.
    manager.AddPayloadField(IAnalyticsManager::OwnerOf(*footman), PayloadProperty::source, std::any(std::string("chest")));
    manager.AddPayloadField(IAnalyticsManager::OwnerOf(*footman), PayloadProperty::level, std::any(int32_t{4}));
    Publish(Meta::Managers::EventSquadGained(Squad("footman", 3), -1));
    // The mail service's source is merged last and replaces "chest" with "mail" in the same
    // position. The level of 4 is still taken from the row, so the first report did not use up the
    // filed fields.
    manager.AddPayloadField(IAnalyticsManager::OwnerOf(*mail), PayloadProperty::source, std::any(std::string("mail")));
    Publish(Meta::Managers::EventSquadGained(Squad("footman", 3), -1));
    const std::string prefix =
        R"(new_unit {"unit_id":"footman","unit_type":"troop","unit_rarity":"common","stars":3,"unit_power":600,)";
    EXPECT_EQ(Reports(), (std::vector<std::string>{prefix + R"("source":"chest","level":4})",
                                                   prefix + R"("source":"mail","level":4})"}));
}

TEST_F(ArmyAnalyticsTest, AUnitWithoutRowOrLevelIsLoggedAndNotReported) {
    // The first squad has no config row. The second has one, but no entry for level 99. Both are
    // logged with name and level, and no partial report is sent.
    Publish(Meta::Managers::EventSquadGained(Squad("nobody", 1), -1));
    Publish(Meta::Managers::EventSquadGained(Squad("footman", 99), -1));
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(Logged("Unit stats: nobody, level: 1 is incorrect. Analytics event is not sent"));
    EXPECT_TRUE(Logged("Unit stats: footman, level: 99 is incorrect. Analytics event is not sent"));
}

TEST_F(ArmyAnalyticsTest, UpgradesReportHeroesAfterTheirFirstLevelAndEveryMergedPair) {
    // Going from 0 to 1 means obtaining the hero, so it is not reported as an upgrade. Going from
    // 1 to 2 is, with the new level as stars.
    Publish(Meta::Managers::EventHeroUpgraded(Hero("ember_knight"), 0, 1));
    Publish(Meta::Managers::EventHeroUpgraded(Hero("ember_knight"), 1, 2));
    // The first squad is the result and the second the one before it: the report shows level 3,
    // not 2.
    Publish(Meta::Managers::EventSquadUpgraded(Squad("footman", 3), Squad("footman", 2), true));
    // The levels list has two entries and gives two reports, although three names are passed.
    // Together with the single upgrade above that makes three footman lines.
    Publish(Meta::Managers::EventSquadUpgradedMergeAll({"footman", "footman", "footman"}, {3, 3}));
    // A unit without a config row is left out here too, so the expected list has no line for it.
    Publish(Meta::Managers::EventSquadUpgraded(Squad("nobody", 2), Squad("nobody", 1), false));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"upgrade_unit " + KnightLevel2, "upgrade_unit " + FootmanLevel3,
                                                   "upgrade_unit " + FootmanLevel3, "upgrade_unit " + FootmanLevel3}));
}

TEST_F(ArmyAnalyticsTest, RemovalTalentsAndTheActiveHero) {
    // The squad event carries a hero's name, and the report says hero: the type comes from the
    // table that holds the name, not from the kind of event.
    Publish(Meta::Managers::EventSquadRemoved(Squad("ember_knight", 2)));
    // Here stars holds the talent's new level of 3, while the rarity comes from the hero's row.
    // The unknown hero on the next line has no row and gives no report.
    Publish(Meta::Managers::EventHeroTalentLevelChanged("ember_knight", "fury", 3));
    Publish(Meta::Managers::EventHeroTalentLevelChanged("nobody", "fury", 3));
    Publish(Meta::Managers::EventHeroActivated(Hero("ember_knight")));
    Publish(Meta::Managers::EventHeroPositionChanged(4));
    EXPECT_EQ(Reports(),
              (std::vector<std::string>{
                  "unit_removal " + KnightLevel2,
                  R"(upgrade_talent {"unit_id":"ember_knight","talent":"fury","unit_rarity":"epic","stars":3})",
                  R"(hero_change {"Name":"ember_knight"})", R"(hero_position_change {"PositionIndex":4})"}));
}

}  // namespace
}  // namespace Client
