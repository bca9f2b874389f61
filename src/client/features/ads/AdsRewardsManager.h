#pragma once
// Rewarded ads tied to a context object: its own back end on a node of its own, kept across
// scene loads; the context hears the result when the ad pays out.

#include <functional>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Client {

class AdWrapperAndroidIOS;

// No results are told apart yet.
enum class AdsShowResult {};

class IAdsContext {
public:
    virtual ~IAdsContext();
    virtual bool IsValid() const = 0;
    virtual void ProcessShowResult() = 0;
};

class AdsRewardsManager final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    AdsRewardsManager();
    ~AdsRewardsManager() override;

    // Makes the node and its back end and starts both ad kinds.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;

    void Play(const std::string& placement, std::shared_ptr<IAdsContext> context);
    void Finalization();

    AdWrapperAndroidIOS* Ads() const { return ads_.get(); }
    bool HasContext() const { return context_ != nullptr; }
    // By default the player's subscription at the server time.
    void SetDaruvCheck(std::function<bool()> isDaruv) { isDaruv_ = std::move(isDaruv); }

private:
    void ShowVideoOffer(const std::string& placement);
    void VideoOfferSuccess(const std::string& placement);
    void VideoOfferFailure(const std::string& placement);

    std::function<bool()> isDaruv_;
    std::shared_ptr<AdWrapperAndroidIOS> ads_;
    std::shared_ptr<IAdsContext> context_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AdsRewardsManager, "Client.AdsRewardsManager")
