/*
 * Covers queries over registered type descriptions and small extensions for colours, text,
 * durations and scene transforms. A family of fixture types is entered once into the shared type
 * registry, and the scan tests compare ordered lists of names from it. The transform tests build
 * small node trees in a headless engine, where a frame has to run before destroyed nodes are gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "client/util/TypeExtensions.h"
#include "client/util/ValueExtensions.h"
#include "platform/SceneNode.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::ReflectionFixture {

// Two levels of attribute, so that a lookup by the base type can be shown to find the derived one.
struct Tag : Reflection::Attribute {};
struct SpecialTag : Tag {};

class IDrop {
public:
    virtual ~IDrop() = default;
    virtual int Weight() const = 0;
};
// An interface between IDrop and Weapon, which gives the scans an indirect implementation to
// follow.
class IHeavyDrop : public IDrop {};
class Weapon : public IHeavyDrop {
public:
    int Weight() const override { return 1; }
};
class Sword : public Weapon {};
// Has only a constructor with an argument, so creating it without arguments must fail.
class Relic : public IDrop {
public:
    explicit Relic(int) {}
    int Weight() const override { return 2; }
};
// Has both kinds of constructor. It can be created without arguments, yet it fails the stricter
// check that accepts only parameterless constructors.
class Charm : public IDrop {
public:
    Charm() = default;
    explicit Charm(int) {}
    int Weight() const override { return 3; }
};
// Leaves Weight pure, so it cannot be instantiated; its registration says the same with Abstract.
class AbstractDrop : public IDrop {};
struct BoxOpen {};  // stands for the open generic Box<>
template <class T>
struct Box {};

}  // namespace Client::ReflectionFixture

// These specialise names at global scope, outside the fixture namespace. The shared "Fixture."
// prefix is what the test's Names helper filters on, so a new fixture type needs it to show up in
// the scans.
EMBER_TYPE_NAME(Client::ReflectionFixture::IDrop, "Fixture.IDrop")
EMBER_TYPE_NAME(Client::ReflectionFixture::IHeavyDrop, "Fixture.IHeavyDrop")
EMBER_TYPE_NAME(Client::ReflectionFixture::Weapon, "Fixture.Weapon")
EMBER_TYPE_NAME(Client::ReflectionFixture::Sword, "Fixture.Sword")
EMBER_TYPE_NAME(Client::ReflectionFixture::Relic, "Fixture.Relic")
EMBER_TYPE_NAME(Client::ReflectionFixture::Charm, "Fixture.Charm")
EMBER_TYPE_NAME(Client::ReflectionFixture::AbstractDrop, "Fixture.AbstractDrop")
EMBER_TYPE_NAME(Client::ReflectionFixture::BoxOpen, "Fixture.Box`1")
EMBER_TYPE_NAME(Client::ReflectionFixture::Box<int>, "Fixture.Box`1[System.Int32]")

namespace Client {
namespace {

using namespace ReflectionFixture;
using Reflection::TypeInfo;
using Reflection::TypeRegistry;

class TypeExtensionsTest : public testing::Test {
protected:
    // Runs once before the first test of the suite. The scans are expected in registration order,
    // so moving a line here changes the lists below. The string given to Register is the group a
    // scan can be limited to.
    static void SetUpTestSuite() {
        auto& r = TypeRegistry::Shared();
        r.Register<IDrop>("Fixture").Interface();
        r.Register<IHeavyDrop>("Fixture").Interface().Implements<IDrop>();
        r.Register<Weapon>("Fixture")
            .Implements<IHeavyDrop>()
            .Constructor<>()
            .Constant("MaxLevel", 10)
            .Constant("Nothing", {})
            .Attribute(std::make_shared<SpecialTag>());
        // Sword names only its base; its interfaces, its inherited constants and its attribute
        // must be reached through Weapon.
        r.Register<Sword>("Fixture").Base<Weapon>().Constructor<>().Constant("Edge", 3);
        r.Register<Relic>("Fixture.Extra").Implements<IDrop>().Constructor<int>();
        r.Register<Charm>("Fixture.Extra").Implements<IDrop>().Constructor<>().Constructor<int>();
        r.Register<AbstractDrop>("Fixture.Extra").Abstract().Implements<IDrop>();
        r.Register<BoxOpen>("Fixture");
        r.Register<Box<int>>("Fixture").Constructor<>();
    }

    // The registry is shared, so types registered elsewhere are dropped before the comparison. The
    // returned views do not own their text and rely on the registry entries staying alive.
    static std::vector<std::string_view> Names(const TypeExtensions::Types& types) {
        std::vector<std::string_view> names;
        for (const auto* t : types) {
            if (t->FullName().starts_with("Fixture.")) {
                names.push_back(t->Name());
            }
        }
        return names;
    }
    template <class X>
    static const TypeInfo& Type() {
        return TypeRegistry::Shared().Of<X>();
    }
};

TEST_F(TypeExtensionsTest, ScansTellImplementationsInheritorsAndDerivedTypesApart) {
    using testing::ElementsAre;
    // Implementations are concrete types only: IHeavyDrop and AbstractDrop are left out, while
    // Sword counts through its base.
    EXPECT_THAT(Names(TypeExtensions::GetImplementations(Type<IDrop>())), ElementsAre("Weapon", "Sword", "Relic", "Charm"));
    EXPECT_THAT(Names(TypeExtensions::GetImplementations(Type<IDrop>(), "Fixture.Extra")), ElementsAre("Relic", "Charm"));
    // This scan also returns interfaces and abstract types, but not IDrop itself.
    EXPECT_THAT(Names(TypeExtensions::GetInterfaceTypes(Type<IDrop>())),
                ElementsAre("IHeavyDrop", "Weapon", "Sword", "Relic", "Charm", "AbstractDrop"));
    // Inheritors include the type asked about; derived types, on the next line, do not.
    EXPECT_THAT(Names(TypeExtensions::GetInheritors(Type<Weapon>())), ElementsAre("Weapon", "Sword"));
    EXPECT_THAT(Names(TypeExtensions::GetDerivedTypes(Type<Weapon>())), ElementsAre("Sword"));
    EXPECT_THAT(Names(TypeExtensions::GetDerivedTypes(Type<IHeavyDrop>())), ElementsAre("Weapon", "Sword"));
    // The hierarchy begins at the type itself and climbs the base classes; Weapon's interfaces are
    // not part of it.
    EXPECT_THAT(Names(TypeExtensions::GetInheritanceHierarchy(Type<Sword>())), ElementsAre("Sword", "Weapon"));
    EXPECT_THAT(Names(TypeExtensions::GetInheritanceHierarchy(Type<IHeavyDrop>())), ElementsAre("IHeavyDrop"));
    // Identity: the open form and an instantiation are different entries.
    EXPECT_NE(&Type<BoxOpen>(), &Type<Box<int>>());
    EXPECT_FALSE(Type<BoxOpen>().IsAssignableFrom(Type<Box<int>>()));
}

TEST_F(TypeExtensionsTest, ConstantsAttributesAndCreation) {
    // The type's own constants come before inherited ones: Edge 3, then MaxLevel 10, then the
    // valueless Nothing, which comes back as an empty entry.
    const auto values = TypeExtensions::GetConstantsValues<int>(Type<Sword>());
    ASSERT_EQ(values.size(), 3U);
    EXPECT_EQ(values[0], 3);
    EXPECT_EQ(values[1], 10);
    EXPECT_FALSE(values[2]);
    // A constant of another type is an error; it is neither skipped nor converted.
    EXPECT_THROW(TypeExtensions::GetConstantsValues<std::string>(Type<Sword>()), Ember::InvalidCastException);

    // Weapon carries a SpecialTag, which also answers a search for Tag. The last argument decides
    // whether base types are searched: Sword has no attribute of its own, so only the third lookup
    // finds one for it.
    EXPECT_TRUE(TypeExtensions::GetAttribute<Tag>(Type<Weapon>(), false));
    EXPECT_FALSE(TypeExtensions::GetAttribute<Tag>(Type<Sword>(), false));
    EXPECT_TRUE(TypeExtensions::GetAttribute<SpecialTag>(Type<Sword>(), true));

    EXPECT_TRUE(TypeExtensions::SelectParameterlessConstructors(Type<Sword>()));
    // Charm fails because one of its two constructors takes an argument. AbstractDrop passes
    // because it has no registered constructor that could break the rule.
    EXPECT_FALSE(TypeExtensions::SelectParameterlessConstructors(Type<Charm>()));
    EXPECT_TRUE(TypeExtensions::SelectParameterlessConstructors(Type<AbstractDrop>()));
    EXPECT_EQ(TypeExtensions::CreateParameterlessInstance<IDrop>(Type<Sword>())->Weight(), 1);
    EXPECT_EQ(TypeExtensions::CreateParameterlessInstance<IDrop>(Type<Charm>())->Weight(), 3);
    try {
        TypeExtensions::CreateParameterlessInstance<IDrop>(Type<Relic>());
        FAIL() << "no failure";
    } catch (const Ember::ArgumentException& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("Cannot instantiate `Relic`: no parameterless constructors"));
    }
    // Charm can be created but is not a Weapon, so the failure lies in the cast and not in the
    // constructor.
    EXPECT_THROW(TypeExtensions::CreateParameterlessInstance<Weapon>(Type<Charm>()), Ember::InvalidCastException);
}

TEST(ValueExtensionsTest, HexRoundsHalvesToEvenAndClamps) {
    // The channel 0.5 * 255 = 127.5 rounds to 128, hex 80, and 1.2 is held at FF. Alpha does not
    // appear in the text.
    EXPECT_EQ(ColorExtensions::Hex({0.0f, 0.5f, 1.2f, 0.3f}), "0080FF");
    EXPECT_EQ(ColorExtensions::Hex({1.0f, 0.0f, -0.3f, 1.0f}), "FF0000");
    // WithA stores the value as given; 9 is not clamped.
    EXPECT_EQ(ColorExtensions::WithA({1, 2, 3, 4}, 9), (Platform::Color{1, 2, 3, 9}));
}

TEST(ValueExtensionsTest, CapitalsSplitAndNicify) {
    // SplitCapitals keeps a run of capitals together and also puts a space before a leading
    // capital that a small letter follows, hence " Get" but "HTTP". Nicify separates each capital
    // except one at the very start. The last row shows that only Nicify treats a capital outside
    // ASCII as one.
    const struct {
        const char* Text;
        const char* Split;
        const char* Nicified;
    } cases[] = {
        {"GetHTTPResponse", " Get HTTP Response", "Get H T T P Response"},
        {"MaxLevel", " Max Level", "Max Level"},
        {"HTTPServer", "HTTP Server", "H T T P Server"},
        {"plain text", "plain text", "plain text"},
        {"\xC3\xA4pfel\xC3\x96l", "\xC3\xA4pfel\xC3\x96l", "\xC3\xA4pfel \xC3\x96l"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(StringExtensions::SplitCapitals(c.Text), c.Split);
        EXPECT_EQ(StringExtensions::Nicify(c.Text), c.Nicified);
    }
}

TEST(ValueExtensionsTest, DurationPartsCarryTheSign) {
    using namespace std::chrono;
    const auto span = hours(24) + hours(2) + minutes(3) + seconds(4);
    // The 26 hours become 1 day and 2 hours. The reverse form starts with days, the plain form
    // with seconds.
    EXPECT_EQ(TimeSpanExtensions::GetPartsReverse(span), (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(TimeSpanExtensions::GetParts(span), (std::array<int32_t, 4>{4, 3, 2, 1}));
    EXPECT_EQ(TimeSpanExtensions::GetPartsReverse(-span), (std::array<int32_t, 4>{-1, -2, -3, -4}));
}

class TransformExtensionsTest : public TestSupport::HeadlessEngineFixture {
protected:
    Platform::SceneNode& Child(Platform::SceneNode& parent, const char* name) {
        auto& node = Engine().CreateNode(name);
        Engine().SetParent(node, &parent, false);
        return node;
    }
};

// The tree is A with children B and X, and B with children C and X.
TEST_F(TransformExtensionsTest, SearchIsDepthFirstAndPathsStopWhereAsked) {
    auto& a = Engine().CreateNode("A");
    auto& b = Child(a, "B");
    auto& c = Child(b, "C");
    auto& target = Child(b, "X");
    Child(a, "X");  // a later child with the same name
    const auto& at = a.GetTransform();
    // The last argument limits the depth: C lies two levels below A, so 2 reaches it and 1 does
    // not.
    EXPECT_EQ(TransformExtensions::FindChildRecursively(&at, "C", 2), &c.GetTransform());
    EXPECT_EQ(TransformExtensions::FindChildRecursively(&at, "C", 1), nullptr);
    // Without a limit the search goes through all of B before A's next child, so the deeper X wins
    // over the nearer one.
    EXPECT_EQ(TransformExtensions::FindChildRecursively(&at, "X"), &target.GetTransform());
    EXPECT_EQ(TransformExtensions::FindChildRecursively(nullptr, "X"), nullptr);

    EXPECT_EQ(TransformExtensions::GetHierarchy(&c.GetTransform()), "A/B/C");
    // The stopping transform is itself left out of the path.
    EXPECT_EQ(TransformExtensions::GetHierarchy(&c.GetTransform(), &at), "B/C");
    EXPECT_EQ(TransformExtensions::GetHierarchy(nullptr), "");

    TransformExtensions::DestroyChildren(b.GetTransform());
    // The children are looked up again only after a frame has run. From here c and target refer to
    // destroyed nodes and must not be used.
    RunFrames(1);
    EXPECT_EQ(TransformExtensions::FindChildRecursively(&b.GetTransform(), "C"), nullptr);
    EXPECT_FALSE(b.IsDestroyed());
}

}  // namespace
}  // namespace Client
