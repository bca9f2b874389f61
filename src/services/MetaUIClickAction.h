#pragma once
// The callable through which a meta config triggers its click action. The client registers one
// per config type in the locator; the server registers none.

#include <functional>
#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Meta::Utils {

template <class T>
class MetaUIClickAction final : public virtual Core::ServiceLocation::IService {
public:
    explicit MetaUIClickAction(std::function<void(const T&)> action) : action_(std::move(action)) {
        if (!action_) {
            throw Ember::ArgumentNullException("action");
        }
    }

    void operator()(const T& config) const { action_(config); }

private:
    std::function<void(const T&)> action_;
};

}  // namespace Meta::Utils

template <class T>
struct Ember::TypeNameOf<Meta::Utils::MetaUIClickAction<T>> {
    static std::string Get() { return "Meta.Utils.MetaUIClickAction<" + Ember::TypeName<T>() + ">"; }
};
