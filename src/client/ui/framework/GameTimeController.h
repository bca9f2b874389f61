#pragma once
// The engine's game time scale as the product of factors, each set under its owner's identity.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/SceneSingleton.h"

namespace Client {

class GameTimeController final : public SceneSingleton<GameTimeController> {
public:
    GameTimeController();
    ~GameTimeController() override;

    // Owners compare by address; ownerName is the owner's text in the log line.
    void SetModifier(const void* modifier, std::string_view ownerName, float value);
    // 1 for an owner without a factor.
    float GetModifier(const void* modifier) const;
    // Recomputes and republishes the scale even when the owner had no factor.
    void RemoveModifier(const void* modifier);

private:
    void Recompute();

    struct Entry {
        const void* owner;
        float value;
    };
    // In the order the owners first set a factor, so the product repeats.
    std::vector<Entry> modifiers_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::GameTimeController, "Client.GameTimeController")
