/*
 * Checks the pure row and floor decisions of the library window, then the name checks of its
 * window and background objects. The first three tests run tables of cases through static
 * functions, so they need no window, layout or fixture, and each failure message names the floor
 * that went wrong. The last test builds the two objects without a layout and expects unknown
 * values to be refused with an exception that carries the parameter's name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "client/ui/modes/library/UIWindowLibrary.h"
#include "client/ui/modes/library/UIWindowLibraryInfinityElement.h"

namespace {

using Client::UIWindowLibrary;
using Element = Client::UIWindowLibraryInfinityElement;
using Locked = Element::LockedMode;

TEST(UIWindowLibraryTest, OpensOnTheCurrentFloorsRowOrAtTheTopNearTheTop) {
    struct Case {
        int32_t Floors;
        int32_t Current;
        int32_t Row;
        bool Middle;
    };
    // Row d shows floor N - 1 - d; the highest listed floor and the top floor open at row 0.
    const Case cases[] = {
        {20, 0, 19, true}, {20, 5, 14, true}, {20, 18, 1, true}, {20, 19, 0, false}, {20, 20, 0, false},
        {1, 0, 0, false},  {0, 0, 0, false},
    };
    for (const auto& c : cases) {
        // With 20 floors and the player on 5 the row is 20 - 1 - 5 = 14, moved to the middle of
        // the viewport. On floor 20 the formula would give -1, as it would for no floors at all,
        // and row 0 is expected instead, without centring.
        const auto start = UIWindowLibrary::CurrentRow(c.Floors, c.Current);
        EXPECT_EQ(start.Row, c.Row) << c.Floors << " floors, on " << c.Current;
        EXPECT_EQ(start.ToViewportMiddle, c.Middle) << c.Floors << " floors, on " << c.Current;
    }
}

TEST(UIWindowLibraryTest, CombatFloorsAreDoneLockedUnlockedOrOutOfReach) {
    struct Case {
        int32_t Floor;
        bool Unlocked;
        Locked Mode;
        bool Unlock, Battle, Completed;
    };
    const Case cases[] = {
        {2, false, Locked::Unlocked, false, false, true},  // below the player: done
        {4, false, Locked::Disabled, false, false, false}, // above: out of reach
        {3, false, Locked::Locked, true, false, false},    // current, to unlock
        {3, true, Locked::Unlocked, false, true, false},   // current, unlocked: fight
    };
    for (const auto& c : cases) {
        // The second argument is the player's floor, fixed at 3, so cases 2, 4 and 3 stand for
        // below, above and current. The unlocked flag is varied on the current floor, where it
        // swaps the unlock button for the battle button.
        const auto look = Element::CombatLook(c.Floor, 3, c.Unlocked);
        EXPECT_EQ(look.Locked, c.Mode) << "floor " << c.Floor;
        EXPECT_EQ(look.UnlockButton, c.Unlock) << "floor " << c.Floor;
        EXPECT_EQ(look.BattleButton, c.Battle) << "floor " << c.Floor;
        EXPECT_EQ(look.CompletedMark, c.Completed) << "floor " << c.Floor;
        EXPECT_FALSE(look.GatherButton);
        EXPECT_FALSE(look.RewardsCap);
    }
}

TEST(UIWindowLibraryTest, TreasureFloorsAreGatheredOnlyWhenCurrent) {
    struct Case {
        int32_t Floor;
        Locked Mode;
        bool Gather, Marks;
    };
    const Case cases[] = {
        {2, Locked::Unlocked, false, true},
        {4, Locked::Disabled, false, false},
        {3, Locked::Unlocked, true, false},
    };
    for (const auto& c : cases) {
        const auto look = Element::TreasureLook(c.Floor, 3);
        EXPECT_EQ(look.Locked, c.Mode) << "floor " << c.Floor;
        EXPECT_EQ(look.GatherButton, c.Gather) << "floor " << c.Floor;
        EXPECT_EQ(look.CompletedMark, c.Marks) << "floor " << c.Floor;
        // A treasure floor already passed shows the completed mark and the rewards cap together,
        // so one Marks column serves both checks. A finished combat floor has the mark without the
        // cap.
        EXPECT_EQ(look.RewardsCap, c.Marks) << "floor " << c.Floor;
        EXPECT_FALSE(look.UnlockButton || look.BattleButton);
    }
}

TEST(UIWindowLibraryTest, UnknownFlyToKeysAndFogTypesAreRefusedByName) {
    auto window = std::make_shared<UIWindowLibrary>();
    EXPECT_EQ(window->WindowMusicId(), Client::AudioID::Library);
    EXPECT_EQ(static_cast<int32_t>(window->WindowMusicId()), 12);
    EXPECT_EQ(window->GetTarget("library_key"), nullptr);  // no layout: no target, but known
    EXPECT_EQ(window->GetTarget("talent_spheres"), nullptr);
    try {
        // The call sits in a try block because the parameter name is checked as well as the
        // exception type. If nothing is thrown, FAIL records it and leaves the test at once.
        window->GetTarget("badgesX2");
        FAIL() << "an unknown key was accepted";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "key");
    }

    auto background = std::make_shared<Client::UIWindowLibraryBackground>();
    for (auto fog : {Client::UIWindowLibraryBackground::FogType::None, Client::UIWindowLibraryBackground::FogType::Default,
                     Client::UIWindowLibraryBackground::FogType::Locked})
        EXPECT_NO_THROW(background->SetFog(fog));
    try {
        // The cast gets a value past the compiler that matches none of the three fog types
        // accepted above, so SetFog itself has to reject it at run time.
        background->SetFog(static_cast<Client::UIWindowLibraryBackground::FogType>(3));
        FAIL() << "an unknown fog was accepted";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "fogType");
    }
}

}  // namespace
