#pragma once
// A locator that records the full name of every type asked for and holds nothing: the start-up
// steps' tests check what a step creates, and in which order.

#include <memory>
#include <string>
#include <vector>

#include "services/IServiceLocator.h"

namespace Client::Startup::Testing {

class AskedTypesLocator final : public Meta::Core::ServiceLocation::IServiceLocator {
public:
    using IService = Meta::Core::ServiceLocation::IService;
    using ServiceType = Meta::Core::ServiceLocation::ServiceType;
    using ServiceConstructor = Meta::Core::ServiceLocation::ServiceConstructor;

    std::shared_ptr<IService> GetInstance(const ServiceType& type) override {
        asked.push_back(type.FullName());
        return nullptr;
    }
    std::shared_ptr<IService> GetInstanceUnwrapped(const ServiceType& type) override { return GetInstance(type); }
    void RegisterConstructor(const ServiceType&, ServiceConstructor) override {}
    void RegisterInstance(const ServiceType&, std::shared_ptr<IService>) override {}
    void RegisterInterface(const ServiceType&, const ServiceType&) override {}
    void Wrap(const ServiceType&, ServiceConstructor) override {}
    void TryRegister(const ServiceType&, ServiceConstructor) override {}

    std::vector<std::string> asked;
};

}  // namespace Client::Startup::Testing
