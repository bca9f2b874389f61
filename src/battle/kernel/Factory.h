#pragma once
// A creation function passed around as an object.

#include <functional>
#include <utility>

namespace Battle {

template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual T Create() = 0;
};

template <class T>
class LambdaFactory final : public IFactory<T> {
public:
    explicit LambdaFactory(std::function<T()> factoryMethod) : factoryMethod_(std::move(factoryMethod)) {}

    T Create() override { return factoryMethod_(); }

private:
    std::function<T()> factoryMethod_;
};

}  // namespace Battle
