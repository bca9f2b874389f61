#pragma once
// Asks the client to show the piece of user interface that the config describes.

#include <utility>

namespace Meta::BusEvents::UI {

template <class T>
class EventShowUI {
public:
    explicit EventShowUI(T config) : config_(std::move(config)) {}

    const T& Config() const { return config_; }

private:
    T config_;
};

}  // namespace Meta::BusEvents::UI
