// The analytics screen name of what is shown without an overlay.

#include "client/startup/AnalyticsWiring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Client::Startup {
namespace {

// Checks by table which of three identifiers names the view for analytics; the two that do not
// apply are filled in too and must have no effect.
TEST(AnalyticsWiringTest, TheScreenNameIsTheSubScreenThePageOrTheScreen) {
    using S = ScreenIdentifier;
    using G = ScreenGameIdentifier;
    using P = PageIdentifier;
    struct Case {
        S screen;
        G game;
        P page;
        std::string name;
    };
    // Game takes the game identifier, so Game with BattleSettings and Clans gives
    // "BattleSettings". Menu takes the page, so Menu with Inventory and Heroes gives "Heroes". The
    // other screens listed give their own name.
    const std::vector<Case> cases = {
        {S::Game, G::BattleSettings, P::Clans, "BattleSettings"},
        {S::Game, G::Inventory, P::Main, "Inventory"},
        {S::Game, G::Battle, P::Main, "Battle"},
        {S::Menu, G::Battle, P::Territory, "Territory"},
        {S::Menu, G::Inventory, P::Heroes, "Heroes"},
        {S::Menu, G::Battle, P::Main, "Main"},
        {S::Menu, G::Battle, P::Clans, "Clans"},
        {S::Menu, G::Battle, P::Arena, "Arena"},
        {S::HonorHunt, G::Inventory, P::Arena, "HonorHunt"},
        {S::BrambleSiege, G::Battle, P::Main, "BrambleSiege"},
        {S::BrambleSiegeMap, G::Battle, P::Main, "BrambleSiegeMap"},
        {S::Empty, G::Battle, P::Main, "Empty"},
    };
    for (const auto& c : cases) EXPECT_EQ(ScreenNameForAnalytics(c.screen, c.game, c.page), c.name) << c.name;
}

}  // namespace
}  // namespace Client::Startup
