/*
 * Checks the names that types are given by the macro or by a specialisation of TypeNameOf, and the
 * short form cut from them. The declarations stand at global scope between two blocks of the same
 * namespace, because a specialisation must come before the first use that needs it.
 */
#include "base/TypeName.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Ember::Tests {
namespace {

struct Plain {};

struct Outer {
    struct Inner {};
};

template <class T>
struct Box {};

struct Unnamed {};

}  // namespace
}  // namespace Ember::Tests

EMBER_TYPE_NAME(Ember::Tests::Plain, "Ember.Tests.Plain")
EMBER_TYPE_NAME(Ember::Tests::Outer::Inner, "Ember.Tests.Outer.Inner")

template <class T>
struct Ember::TypeNameOf<Ember::Tests::Box<T>> {
    // The argument's name is asked for in turn, so a nested Box is named from the inside out.
    static std::string Get() { return "Ember.Tests.Box<" + Ember::TypeName<T>() + ">"; }
};

namespace Ember::Tests {
namespace {

static_assert(HasTypeName<Plain>);
static_assert(HasTypeName<Outer::Inner>);
static_assert(HasTypeName<Box<Plain>>);
// A name given to Inner does not carry over to the type around it.
static_assert(!HasTypeName<Outer>);
static_assert(!HasTypeName<Unnamed>);

TEST(TypeNameTest, TheDeclaredNamesComeBackAsWrittenAndTemplatesNameTheirArguments) {
    EXPECT_EQ(TypeName<Plain>(), "Ember.Tests.Plain");
    EXPECT_EQ(TypeName<Outer::Inner>(), "Ember.Tests.Outer.Inner");
    EXPECT_EQ(TypeName<Box<Box<Outer::Inner>>>(),
              "Ember.Tests.Box<Ember.Tests.Box<Ember.Tests.Outer.Inner>>");
    EXPECT_EQ(ShortTypeName<Outer::Inner>(), "Inner");
    EXPECT_EQ(ShortTypeName<Box<Plain>>(), "Box<Ember.Tests.Plain>");
}

TEST(TypeNameTest, ViewsStayOnTheOneStoredName) {
    // Buses and save lists keep these views for the program's life.
    const std::string_view first = ShortTypeName<Plain>();
    EXPECT_EQ(&TypeName<Plain>(), &TypeName<Plain>());
    // The short name must end at the same address as the full one, so it is its tail and not a
    // copy. For "Ember.Tests.Plain" it starts 12 characters in.
    EXPECT_EQ(first.data() + first.size(), TypeName<Plain>().data() + TypeName<Plain>().size());
}

TEST(TypeNameTest, ShortNamesDropNamespacesAndEnclosingTypesButKeepArguments) {
    struct Case {
        std::string_view full;
        std::string_view shortName;
    };
    // The cut falls after the last dot that stands before the first "<". "Ns.Map<A.B, C.D<E.F>>"
    // therefore loses just "Ns.", and the dots inside the arguments stay.
    const Case cases[] = {
        {"Client.ServiceBus", "ServiceBus"},
        {"ServiceBus", "ServiceBus"},
        {"Battle.PlayerAbilitiesSystem.GetPlayerAbilities", "GetPlayerAbilities"},
        {"Outer.Box<Client.Item>", "Box<Client.Item>"},
        {"Box<Client.Item>", "Box<Client.Item>"},
        {"Ns.Map<A.B, C.D<E.F>>", "Map<A.B, C.D<E.F>>"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortTypeName(c.full), c.shortName) << c.full;
    }
    // The same cut must also work at compile time.
    static_assert(ShortTypeName("Meta.Tests.EventReward") == "EventReward");
}

}  // namespace
}  // namespace Ember::Tests
