#pragma once
// The lobby's coin chest: shows the stage of coins that matches how full the idle income store is.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Meta::Managers {
class PassiveRewardManager;
class CurrencyAlias;
}  // namespace Meta::Managers

namespace Client {

struct LobbyChestFilling {
    // The least fill, 0 to 1, at which this stage shows.
    float FromPercents = 0.0f;
    std::vector<Platform::NodeHandle> Objects;

    static const Platform::SerializedMembers<LobbyChestFilling>& Serialized();
};

class LobbyChestFillController final : public Platform::Component {
public:
    LobbyChestFillController();
    ~LobbyChestFillController() override;

    // The first stage, highest first, whose threshold the fill reaches; none leaves the shown one.
    void TrySwitchFilling(float fill);
    void TurnOffAllObjects();
    // The stage shown now, as an index of the sorted stages; -1 before any.
    int32_t CurrentIndex() const { return currentIndex_; }
    const std::vector<LobbyChestFilling>& Fillings() const { return coinsFilling_; }
    // Where the fill comes from; by default the idle income's soft store at the server time.
    void SetFillSource(std::function<float()> source) { fillSource_ = std::move(source); }

    std::vector<LobbyChestFilling> coinsFilling_;

    static const Platform::SerializedMembers<LobbyChestFillController>& Serialized();

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    float CurrentFill();
    static void Show(const LobbyChestFilling& filling, bool visible);

    int32_t currentIndex_ = -1;
    std::function<float()> fillSource_;
    std::shared_ptr<Meta::Managers::PassiveRewardManager> passiveRewards_;
    std::shared_ptr<Meta::Managers::CurrencyAlias> currencyAlias_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::LobbyChestFilling, "Client.LobbyChestFilling")
EMBER_TYPE_NAME(Client::LobbyChestFillController, "Client.LobbyChestFillController")
