/*
 * Exercises ServiceLocatorCore through small probe services that write their construction,
 * Initialize and TearDown to one shared log. A test registers services in some form, resolves
 * them, and then compares object identity, error messages and the exact log, so both the number of
 * calls and their order are checked. Resolution drives the work: a lookup builds the service if
 * needed, initializes it with the locator that owns it, and runs the hook a test may have set. The
 * fixture empties the log before a test starts, because the log outlives the fixture object.
 */
#include "services/ServiceLocatorCore.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/LazyService.h"

namespace Tests {
namespace {

using Meta::Core::ServiceLocation::IService;
using Meta::Core::ServiceLocation::IServiceLocation;
using Meta::Core::ServiceLocation::IServiceLocationTear;
using Meta::Core::ServiceLocation::IServiceLocator;
using Meta::Core::ServiceLocation::ServiceLocatorCore;
using Meta::Core::ServiceLocation::ServiceType;
using Strings = std::vector<std::string>;

// What the test services did, in order: "new X", "init X", "tear X".
Strings& Log() {
    // A function-local static is built on first use and lasts until the process ends, so entries
    // would carry over from one test to the next without the clear in SetUp.
    static Strings log;
    return log;
}

// A service that records its construction, Initialize and TearDown, and runs a hook in Initialize.
class Probe : public IServiceLocation, public IServiceLocationTear {
public:
    // The parameter has been moved from by the time the body runs, so the log line must read the
    // member name_.
    explicit Probe(std::string name) : name_(std::move(name)) { Log().push_back("new " + name_); }

    void Initialize(IServiceLocator& serviceLocator) override {
        Log().push_back("init " + name_);
        // Recorded before the hook runs, so it is set even when the hook throws. The tests compare
        // it with a locator's address to learn which locator initialized the service.
        initializedWith = &serviceLocator;
        if (onInitialize) {
            onInitialize(serviceLocator);
        }
    }
    void TearDown() override { Log().push_back("tear " + name_); }

    IServiceLocator* initializedWith = nullptr;
    // Empty by default, in which case Initialize just logs. A test must set it before the first
    // resolution, as Initialize is not run again on later lookups.
    std::function<void(IServiceLocator&)> onInitialize;

private:
    std::string name_;
};

// With a virtual base, paths that inherit IService virtually share one subobject. The language
// forbids static_cast from a virtual base down to a derived class, so such a downcast needs
// dynamic_cast.
class IAlpha : public virtual IService {};
struct Alpha : Probe, IAlpha {
    Alpha() : Probe("Alpha") {}

protected:
    // Lets a derived decorator log under its own name, which keeps its entries apart from those of
    // the Alpha it decorates.
    explicit Alpha(std::string name) : Probe(std::move(name)) {}
};
struct Beta : Probe {
    Beta() : Probe("Beta") {}
};
// A second implementation of IAlpha, unrelated to Alpha by inheritance, so a dynamic_cast to Gamma
// tells which of the two an interface lookup returned.
struct Gamma : Probe, IAlpha {
    Gamma() : Probe("Gamma") {}
};
// Decorates Alpha and reaches the decorated service in Initialize.
struct AlphaDecorator : Alpha {
    AlphaDecorator() : Alpha("AlphaDecorator") {}
    // Filled by the hook a test installs, and null until Initialize has run. It shares ownership
    // of the decorated service.
    std::shared_ptr<Alpha> inner;
};
struct Plain : IService {};
struct Unknown : IService {};

}  // namespace
}  // namespace Tests

// These names are the ones the expected error messages contain, such as "Tests.Unknown not
// registered!". AlphaDecorator has no entry because it is registered and resolved under Alpha.
EMBER_TYPE_NAME(Tests::Alpha, "Tests.Alpha")
EMBER_TYPE_NAME(Tests::IAlpha, "Tests.IAlpha")
EMBER_TYPE_NAME(Tests::Beta, "Tests.Beta")
EMBER_TYPE_NAME(Tests::Gamma, "Tests.Gamma")
EMBER_TYPE_NAME(Tests::Plain, "Tests.Plain")
EMBER_TYPE_NAME(Tests::Unknown, "Tests.Unknown")

namespace Tests {
namespace {

class ServiceLocatorCoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log().clear(); }

    ServiceLocatorCore locator;
};

// Runs fn and returns the message of the plain error it throws.
std::string MessageOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const Ember::Exception& e) {
        return e.what();
    }
    return "(no error)";
}

TEST_F(ServiceLocatorCoreTest, BuiltOnFirstResolutionAndInitializedOnce) {
    locator.Register<Alpha>();
    locator.Register<Plain>();
    EXPECT_TRUE(Log().empty());

    auto first = locator.GetInstance<Alpha>();
    auto second = locator.GetInstance<Alpha>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->initializedWith, &locator);
    // Two lookups leave one construction and one Initialize. The extra parentheses keep the macro
    // from splitting the braced list at its comma.
    EXPECT_EQ(Log(), (Strings{"new Alpha", "init Alpha"}));
    // A service with none of the interfaces is still built and returned.
    EXPECT_NE(locator.GetInstance<Plain>(), nullptr);
    EXPECT_EQ(locator.GetInstance(ServiceType::Of<Alpha>()), first);
}

TEST_F(ServiceLocatorCoreTest, AServiceFromAnotherLocatorIsItsOwnersInstanceNeverInitializedOrTornDownAgain) {
    ServiceLocatorCore owner;
    owner.Register<Alpha>();
    locator.RegisterFrom<Alpha>(owner);
    // Nothing is asked of the owner until the service is.
    EXPECT_TRUE(Log().empty());
    const auto borrowed = locator.GetInstance<Alpha>();
    EXPECT_EQ(borrowed, owner.GetInstance<Alpha>());
    EXPECT_EQ(borrowed->initializedWith, &owner);
    locator.TearDown();
    // Tearing down the borrowing locator adds no "tear Alpha", and the log still holds a single
    // "init Alpha", the one made with the owner.
    EXPECT_EQ(Log(), (Strings{"new Alpha", "init Alpha"}));
    EXPECT_EQ(locator.Instances.Count(), 1);
    EXPECT_NE(MessageOf([&] { locator.RegisterFrom<Alpha>(owner); }).find("already presented"), std::string::npos);
}

TEST_F(ServiceLocatorCoreTest, ServicesResolvingEachOtherInInitialize) {
    std::shared_ptr<Alpha> alphaSeenByBeta;
    // Starts as true so that the check below also fails if Beta's hook never runs.
    bool alphaInitializeFinishedWhenBetaRan = true;
    bool alphaDone = false;
    locator.Register<Alpha>(std::function<std::shared_ptr<Alpha>()>([&] {
        auto alpha = std::make_shared<Alpha>();
        // This hook outlives the factory call. Its reference captures stay valid because they name
        // locals of the test, not of the factory.
        alpha->onInitialize = [&](IServiceLocator& l) {
            l.GetInstance<Beta>();
            alphaDone = true;
        };
        return alpha;
    }));
    locator.Register<Beta>(std::function<std::shared_ptr<Beta>()>([&] {
        auto beta = std::make_shared<Beta>();
        beta->onInitialize = [&](IServiceLocator& l) {
            // Alpha is still inside its own Initialize here. The lookup returns the object already
            // built instead of building another, which is what ends the cycle between the two
            // services.
            alphaSeenByBeta = l.GetInstance<Alpha>();
            alphaInitializeFinishedWhenBetaRan = alphaDone;
        };
        return beta;
    }));

    auto alpha = locator.GetInstance<Alpha>();
    EXPECT_EQ(alphaSeenByBeta, alpha);
    EXPECT_FALSE(alphaInitializeFinishedWhenBetaRan);
    locator.GetInstance<Beta>();
    EXPECT_EQ(Log(), (Strings{"new Alpha", "init Alpha", "new Beta", "init Beta"}));
}

TEST_F(ServiceLocatorCoreTest, RegisterInterface) {
    // Mapping an interface needs an existing registration of the implementation, and the failed
    // attempt leaves no entry behind. The inner parentheses protect the comma between the template
    // arguments from the macro.
    EXPECT_THROW((locator.RegisterInterface<IAlpha, Alpha>()), Ember::KeyNotFoundException);
    EXPECT_EQ(locator.Instances.Count(), 0);

    locator.Register<Alpha>();
    locator.RegisterInterface<IAlpha, Alpha>();
    auto viaInterface = locator.GetInstance<IAlpha>();
    auto viaClass = locator.GetInstance<Alpha>();
    // Alpha has several bases, so its IAlpha part may sit at a different address from the object
    // itself. The cast makes both sides point at the same subobject.
    EXPECT_EQ(viaInterface.get(), static_cast<IAlpha*>(viaClass.get()));
    EXPECT_EQ(Log(), (Strings{"new Alpha", "init Alpha"}));

    // A second mapping replaces the first without a check.
    locator.Register<Gamma>();
    locator.RegisterInterface<IAlpha, Gamma>();
    EXPECT_NE(dynamic_cast<Gamma*>(locator.GetInstance<IAlpha>().get()), nullptr);
}

TEST_F(ServiceLocatorCoreTest, SecondRegistrationFailsAndTheFirstStays) {
    const std::string expected =
        "Tests.Alpha is already presented in container. Can't allow more than one instance factory!";
    // The three forms are a default-built type, a ready instance and a factory. The loops below
    // pair each with all three, so nine repeat registrations must fail with the same message.
    const std::vector<std::function<void()>> registrations = {
        [&] { locator.Register<Alpha>(); },
        [&] { locator.Register<Alpha>(std::make_shared<Alpha>()); },
        [&] { locator.Register<Alpha>(std::function<std::shared_ptr<Alpha>()>([] { return std::make_shared<Alpha>(); })); },
    };
    for (size_t first = 0; first < registrations.size(); ++first) {
        locator.Wipe();
        registrations[first]();
        auto original = locator.GetInstance<Alpha>();
        for (const auto& again : registrations) {
            EXPECT_EQ(MessageOf(again), expected) << first;
        }
        // Unlike Register, this does not throw on a type already present: it leaves the first
        // instance and the count of one untouched. For an absent type, as with Beta below, it
        // registers.
        locator.TryRegister<Alpha>();
        EXPECT_EQ(locator.GetInstance<Alpha>(), original) << first;
        EXPECT_EQ(locator.Instances.Count(), 1);
    }
    locator.TryRegister<Beta>();
    EXPECT_NE(locator.GetInstance<Beta>(), nullptr);
    // Alpha is still registered at this point, so the null argument is reported ahead of the
    // duplicate.
    EXPECT_THROW(locator.Register<Alpha>(std::shared_ptr<Alpha>()), Ember::ArgumentNullException);
}

TEST_F(ServiceLocatorCoreTest, UnregisteredTypesNameThemselves) {
    EXPECT_EQ(MessageOf([&] { locator.GetInstance<Unknown>(); }), "Tests.Unknown not registered!");
    EXPECT_EQ(MessageOf([&] { locator.GetInstanceUnwrapped<Unknown>(); }), "Tests.Unknown not registered!");
    EXPECT_EQ(MessageOf([&] {
                  locator.Wrap<Unknown>(std::function<std::shared_ptr<Unknown>()>([] { return nullptr; }));
              }),
              "Tests.Unknown not registered!");

    locator.Register<Alpha>();
    locator.GetInstance<Alpha>();
    // Wipe drops the registration along with the built instance, so the next lookup fails rather
    // than building Alpha anew.
    locator.Wipe();
    EXPECT_EQ(MessageOf([&] { locator.GetInstance<Alpha>(); }), "Tests.Alpha not registered!");
}

TEST_F(ServiceLocatorCoreTest, WrapDecorates) {
    auto decorator = [](std::string name) {
        // The name is captured by copy because the factory runs at resolution, long after the
        // decorator call that received it has returned.
        return std::function<std::shared_ptr<Alpha>()>([name] {
            Log().push_back("new " + name);
            auto d = std::make_shared<AlphaDecorator>();
            // The hook is stored inside the decorator, so capturing the shared_ptr would make the
            // object own itself and never be freed. GetInstanceUnwrapped is used because the plain
            // lookup for Alpha now leads to the decorator.
            d->onInitialize = [d = d.get()](IServiceLocator& l) { d->inner = l.GetInstanceUnwrapped<Alpha>(); };
            return d;
        });
    };
    locator.Register<Alpha>();
    locator.RegisterInterface<IAlpha, Alpha>();
    locator.Wrap<Alpha>(decorator("first decorator"));
    EXPECT_TRUE(Log().empty());

    auto outer = std::dynamic_pointer_cast<AlphaDecorator>(locator.GetInstance<Alpha>());
    ASSERT_NE(outer, nullptr);
    auto inner = locator.GetInstanceUnwrapped<Alpha>();
    EXPECT_EQ(outer->inner, inner);
    EXPECT_EQ(dynamic_cast<AlphaDecorator*>(inner.get()), nullptr);
    // The key shared through RegisterInterface keeps the old entry.
    EXPECT_EQ(locator.GetInstance<IAlpha>().get(), static_cast<IAlpha*>(inner.get()));

    locator.Wrap<Alpha>(decorator("second decorator"));
    auto outermost = std::dynamic_pointer_cast<AlphaDecorator>(locator.GetInstance<Alpha>());
    ASSERT_NE(outermost, nullptr);
    EXPECT_NE(outermost, outer);
    // Wrapping again replaces the first decorator instead of stacking on it: the new one holds the
    // original Alpha, not outer.
    EXPECT_EQ(outermost->inner, inner);
    EXPECT_EQ(locator.GetInstanceUnwrapped<Alpha>(), inner);
}

TEST_F(ServiceLocatorCoreTest, ParentLocator) {
    ServiceLocatorCore parent;
    parent.Register<Alpha>();
    locator.SetParent(&parent);

    auto alpha = locator.GetInstance<Alpha>();
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->initializedWith, &parent);
    EXPECT_EQ(parent.GetInstance<Alpha>(), alpha);
    // Only the plain lookup falls back to the parent. Unwrapped lookup and Wrap look at the
    // locator's own registrations, so both fail although the parent has Alpha.
    EXPECT_EQ(MessageOf([&] { locator.GetInstanceUnwrapped<Alpha>(); }), "Tests.Alpha not registered!");
    EXPECT_EQ(MessageOf([&] {
                  locator.Wrap<Alpha>(std::function<std::shared_ptr<Alpha>()>([] { return std::make_shared<Alpha>(); }));
              }),
              "Tests.Alpha not registered!");

    // A registration of its own hides the parent's without changing it: the two locators now hold
    // different Alphas.
    locator.Register<Alpha>();
    auto own = locator.GetInstance<Alpha>();
    EXPECT_NE(own, alpha);
    EXPECT_EQ(own->initializedWith, &locator);
    EXPECT_EQ(parent.GetInstance<Alpha>(), alpha);

    // Wipe keeps the parent link; removing the parent ends the fallback.
    locator.Wipe();
    EXPECT_EQ(locator.GetInstance<Alpha>(), alpha);
    locator.SetParent(nullptr);
    EXPECT_EQ(MessageOf([&] { locator.GetInstance<Alpha>(); }), "Tests.Alpha not registered!");
}

TEST_F(ServiceLocatorCoreTest, RegisteredInstanceIsInitializedOnFirstResolution) {
    auto alpha = std::make_shared<Alpha>();
    auto beta = std::make_shared<Beta>();
    locator.Register(alpha);
    locator.Register(beta);
    EXPECT_EQ(Log(), (Strings{"new Alpha", "new Beta"}));
    EXPECT_EQ(locator.GetInstance<Alpha>(), alpha);
    locator.GetInstance<Alpha>();
    locator.TearDown();
    // Beta was handed over ready-made and never resolved, so it has no "init Beta", yet it is
    // still torn down.
    EXPECT_EQ(Log(), (Strings{"new Alpha", "new Beta", "init Alpha", "tear Alpha", "tear Beta"}));
}

TEST_F(ServiceLocatorCoreTest, FailuresInConstructionAndInitialize) {
    int calls = 0;
    locator.Register<Alpha>(std::function<std::shared_ptr<Alpha>()>([&]() -> std::shared_ptr<Alpha> {
        // The first call makes calls 1 and throws; the second makes it 2 and returns a service.
        if (++calls == 1) {
            throw Ember::InvalidOperationException("not yet");
        }
        return std::make_shared<Alpha>();
    }));
    EXPECT_THROW(locator.GetInstance<Alpha>(), Ember::InvalidOperationException);
    // A factory that throws leaves the registration in place with no instance, which is why the
    // next lookup can call it again.
    EXPECT_EQ(locator.Instances.Item(typeid(Alpha))->InstancedEntry, nullptr);
    EXPECT_NE(locator.GetInstance<Alpha>(), nullptr);
    EXPECT_EQ(calls, 2);

    auto failing = std::make_shared<Beta>();
    failing->onInitialize = [](IServiceLocator&) { throw Ember::InvalidOperationException("init failed"); };
    locator.Register(failing);
    EXPECT_THROW(locator.GetInstance<Beta>(), Ember::InvalidOperationException);
    EXPECT_EQ(locator.GetInstance<Beta>(), failing);  // no second Initialize
    // Probe logs before running its hook, so the failed Initialize still shows as "init Beta". It
    // appears once, since the second lookup returned the instance without another attempt.
    EXPECT_EQ(Log(), (Strings{"new Alpha", "init Alpha", "new Beta", "init Beta"}));
}

TEST_F(ServiceLocatorCoreTest, TypedResolutionOfAnObjectOfAnotherType) {
    // Registering by ServiceType accepts an object of another class. The typed lookups then give
    // null instead of throwing, while the untyped one returns the Beta.
    locator.RegisterInstance(ServiceType::Of<Alpha>(), std::make_shared<Beta>());
    EXPECT_EQ(locator.GetInstance<Alpha>(), nullptr);
    EXPECT_EQ(locator.GetInstanceUnwrapped<Alpha>(), nullptr);
    EXPECT_NE(locator.GetInstance(ServiceType::Of<Alpha>()), nullptr);
}

TEST_F(ServiceLocatorCoreTest, TearDownOrder) {
    ServiceLocatorCore parent;
    parent.Register<Gamma>();
    locator.SetParent(&parent);
    locator.TearDown();  // nothing built: nothing happens

    locator.Register<Beta>();
    locator.Register<Alpha>();
    locator.RegisterInterface<IAlpha, Alpha>();
    locator.Wrap<Alpha>(std::function<std::shared_ptr<Alpha>()>([] {
        auto d = std::make_shared<AlphaDecorator>();
        d->onInitialize = [d = d.get()](IServiceLocator& l) { d->inner = l.GetInstanceUnwrapped<Alpha>(); };
        return d;
    }));
    locator.Register<Plain>();
    locator.GetInstance<Alpha>();
    locator.GetInstance<Gamma>();  // built in the parent
    Log().clear();

    locator.TearDown();
    // Beta was never built; the decorator goes before the service it decorates, and the entry
    // shared with IAlpha is torn down once.
    EXPECT_EQ(Log(), (Strings{"tear AlphaDecorator", "tear Alpha"}));
    Log().clear();
    locator.GetInstance<Beta>();
    Log().clear();
    locator.Wipe();
    // Beta was built last but goes first, matching the order of registration. Alpha and its
    // decorator are logged again because the earlier TearDown kept their instances.
    EXPECT_EQ(Log(), (Strings{"tear Beta", "tear AlphaDecorator", "tear Alpha"}));
    EXPECT_EQ(locator.Instances.Count(), 0);
    EXPECT_NE(locator.GetInstance<Gamma>(), nullptr);
}

TEST_F(ServiceLocatorCoreTest, LazyServiceAndValueFactoryResolveOnEveryUse) {
    // Both are created before Alpha is registered, which succeeds because nothing is looked up
    // until they are used.
    auto lazy = Meta::Extensions::ServiceLocatorExtensions::GetLazy<Alpha>(locator);
    auto factory = locator.ValueFactory<Alpha>();
    EXPECT_THROW(lazy.Instance(), Ember::Exception);
    auto first = std::make_shared<Alpha>();
    locator.Register(first);
    EXPECT_EQ(lazy.Instance(), first);
    EXPECT_EQ(factory(), first);
    locator.Wipe();
    // The first Alpha is still held by the test, so the new one cannot reuse its address and the
    // comparisons below prove that neither helper cached the old result.
    auto second = std::make_shared<Alpha>();
    locator.Register(second);
    EXPECT_EQ(lazy.Instance(), second);
    EXPECT_EQ(factory(), second);
}

}  // namespace
}  // namespace Tests
