#pragma once
// A non-owning reference to a callable, for callbacks that only live through one call.

#include <type_traits>
#include <utility>

namespace ET::Shared::Logic::Utils::Serialization {

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> &&
             std::is_invocable_r_v<R, const F&, Args...>)
        FunctionRef(const F& f)  // NOLINT(google-explicit-constructor): stands for the callable
        : object_(&f), call_([](const void* o, Args... args) -> R {
              return (*static_cast<const F*>(o))(std::forward<Args>(args)...);
          }) {}

    R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

private:
    const void* object_;
    R (*call_)(const void*, Args...);
};

}  // namespace ET::Shared::Logic::Utils::Serialization
