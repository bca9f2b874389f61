#pragma once
// The shop's test meta with the subscription types registered, a core canvas, the transaction
// service and a recording currency fly-in; subscriptions are given as a command would.

#include <cstdint>
#include <memory>
#include <string>

#include "ShopFixture.h"
#include "ShopMeta.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "platform/SceneNode.h"

namespace Client::Shop {
class TransactionService;
}

namespace ShopTests {

class SubscriptionFixture : public ShopFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs the subscription (or trial) for that many seconds from now.
    void Subscribe(const std::string& key, int32_t seconds);
    static Platform::SceneNode& At(Platform::SceneNode& root, const std::string& path);
    static std::string Text(Platform::SceneNode& root, const std::string& path);

    std::unique_ptr<ShopMeta> meta_;
    Platform::SceneNode* canvas_ = nullptr;
    std::shared_ptr<Client::Shop::TransactionService> service_;
    std::shared_ptr<Client::RecordingCurrencyFlyIn> flyIn_;
    std::shared_ptr<Client::ICurrencyFlyIn> previousFlyIn_;
};

}  // namespace ShopTests
