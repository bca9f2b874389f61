/*
 * Records the registration calls that the Dependencies functions make and compares them with a
 * stored golden text. RecordingLocator stands in for a real service locator: it keeps no services
 * and turns the calls that register something into lines of one shared stream. The test puts a
 * heading before each group of calls, runs the group, then adds the manager keys at the end.
 * Adding, dropping, moving or retargeting a registration therefore changes the text and fails the
 * comparison.
 */
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>

#include "meta/composition/Dependencies.h"
#include "meta/processors/CommandsRegistration.h"
#include "services/IServiceLocator.h"
#include "support/Golden.h"

namespace {

using namespace Meta;
using Core::ServiceLocation::IService;
using Core::ServiceLocation::IServiceLocator;
using Core::ServiceLocation::ServiceConstructor;
using Core::ServiceLocation::ServiceType;

// The demangler returns a buffer from malloc, so the pointer frees it with std::free rather than
// delete. A non-zero status means there is no buffer to read, and the raw type name is used
// instead.
std::string Demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
    return status == 0 ? std::string(name.get()) : std::string(type.name());
}

// Writes one line per registration call, in call order; the constructor rows name the class
// their constructor builds, so a row that kept its key but changed its class shows too.
class RecordingLocator final : public IServiceLocator {
public:
    using IServiceLocator::GetInstance;
    using IServiceLocator::GetInstanceUnwrapped;
    using IServiceLocator::RegisterInterface;
    using IServiceLocator::TryRegister;
    using IServiceLocator::Wrap;

    // Nothing is stored, so a lookup gives null even for a type that was registered just before. A
    // constructor that asks this locator for a service while Line runs it gets null too.
    std::shared_ptr<IService> GetInstance(const ServiceType&) override { return nullptr; }
    std::shared_ptr<IService> GetInstanceUnwrapped(const ServiceType&) override { return nullptr; }
    void RegisterConstructor(const ServiceType& type, ServiceConstructor constructor) override {
        Line("register", type, constructor);
    }
    void RegisterInstance(const ServiceType& type, std::shared_ptr<IService> instance) override {
        // The instance is dereferenced to name its class, so a null one must not be registered
        // here.
        const IService& service = *instance;
        text_ << "instance " << type.FullName() << " = " << Demangled(typeid(service)) << '\n';
    }
    void RegisterInterface(const ServiceType& interfaceType, const ServiceType& type) override {
        text_ << "interface " << interfaceType.FullName() << " -> " << type.FullName() << '\n';
    }
    void Wrap(const ServiceType& type, ServiceConstructor constructor) override { Line("wrap", type, constructor); }
    void TryRegister(const ServiceType& type, ServiceConstructor constructor) override {
        Line("try", type, constructor);
    }

    std::string Text() const { return text_.str(); }
    void Heading(const std::string& title) { text_ << "# " << title << '\n'; }

private:
    void Line(const char* kind, const ServiceType& type, const ServiceConstructor& constructor) {
        // Runs the constructor during the registration call itself, so it must work at that moment
        // and return an object. The object is used for its class name and released on return.
        const std::shared_ptr<IService> built = constructor();
        const IService& service = *built;
        text_ << kind << ' ' << type.FullName() << " = " << Demangled(typeid(service)) << '\n';
    }

    std::ostringstream text_;
};

TEST(RegistrationOrder, TheCompositionAndEveryCommandRegisterInTheirFixedOrder) {
    RecordingLocator locator;
    locator.Heading("RegisterMeta");
    Dependencies::RegisterMeta(locator);
    locator.Heading("RegisterServerWallet");
    Dependencies::RegisterServerWallet(locator);
    // The braced list compiles only if its pairs have one type, so the six functions must keep the
    // same signature. The list order is also the order of the sections in the golden text.
    for (const auto& [title, group] :
         {std::pair{"RegisterEconomy", &Dependencies::RegisterEconomy},
          std::pair{"RegisterOffers", &Dependencies::RegisterOffers},
          std::pair{"RegisterProgression", &Dependencies::RegisterProgression},
          std::pair{"RegisterPlayer", &Dependencies::RegisterPlayer},
          std::pair{"RegisterArmy", &Dependencies::RegisterArmy},
          std::pair{"RegisterModes", &Dependencies::RegisterModes}}) {
        locator.Heading(title);
        group(locator);
    }
    // This heading is the last text the locator gets, so the keys joined on after Text() land
    // under it.
    locator.Heading("ManagerKeys");
    std::ostringstream keys;
    for (const ServiceType& key : Dependencies::ManagerKeys()) {
        keys << key.FullName() << '\n';
    }
    TestSupport::ExpectMatchesGolden(EMBER_SOURCE_DIR "/tests/meta/composition/golden/registration_order.txt",
                                     locator.Text() + keys.str());
}

}  // namespace
