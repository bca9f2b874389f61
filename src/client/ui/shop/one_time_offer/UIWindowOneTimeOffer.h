/*
 * Declares a window that is also the source of its own purchase transaction. The widgets and clips
 * are filled from serialized data, while the fields after them hold the state of the running
 * window. Control passes from SetContent to Update, which watches the flags that the other methods
 * raise. Of these flags isEnding_, isClosed_ and closeAtOnce_ are never lowered again, so one
 * instance serves a single showing.
 */
#pragma once
// The one-time troops offer: a squad at a fixed level with a crossed-out price of twice the
// real one. Leaving asks first; every way out plays the closing animation, then removes the
// offer for good and closes.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/core/ITransaction.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "platform/SceneNode.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"

namespace Meta::Managers {
class BankOfferTroops;
}
namespace Platform {
class ClipPlayer;
class Image;
class Label;
}  // namespace Platform

namespace Client {

class EventTransactionEnded;
class EventTransactionFailed;

class UIWindowOneTimeOffer final : public UIWindowBase<UISetupWindowOneTimeOffer>, public Shop::ITransactionSource {
public:
    // OnTransactionEnded registers its wait under this name; CheckCardDrawClosed and the
    // destructor end it by the same name.
    static constexpr const char* TimerKey = "UIWindowOneTimeOffer";
    static constexpr float CheckInterval = 0.33f;
    static constexpr int32_t StarsCount = 4;

    UIWindowOneTimeOffer();
    ~UIWindowOneTimeOffer() override;

    // Asks for confirmation instead of closing; the close button and back come here.
    void Close() override;
    bool IsMyTransaction(const Shop::ITransaction& transaction) const override;
    void RunTransaction() override;

    bool IsPriceSet() const { return isPriceSet_; }
    const std::shared_ptr<Meta::Managers::BankOfferTroops>& TargetOffer() const { return targetOffer_; }
    bool HasPendingTransaction() const { return pendingTransaction_ != nullptr; }
    // Set by RunTransaction and emptied by the matching ended or failed event.
    const Shop::TransactionPtr& PendingTransaction() const { return pendingTransaction_; }
    static const Platform::SerializedMembers<UIWindowOneTimeOffer>& Serialized();

protected:
    bool SetContent(UISetupWindowOneTimeOffer& setup) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Update() override;

private:
    void SetSquad();
    bool TrySetPrice();
    void SetBuyButton();
    void SetStars();
    void UpdateBoughtState();
    void PlayStart();
    void PlayEnd();
    // Unlike Close, this asks nothing and plays nothing; it expects the closing animation to be
    // over.
    void CloseForGood();
    void CheckCardDrawClosed();
    int32_t Level() const;
    void OnTransactionEnded(const EventTransactionEnded& event);
    void OnTransactionFailed(const EventTransactionFailed& event);

    std::weak_ptr<Platform::Image> squadImage_;
    std::weak_ptr<Platform::Image> rarityGradientImage_;
    std::weak_ptr<Platform::Label> captionSquadAmount_;
    std::weak_ptr<Platform::Label> captionSquadLevel_;
    std::weak_ptr<Platform::Label> captionOldPrice_;
    Platform::NodeHandle buyButtonContainer_;
    Platform::NodeHandle boughtNode_;
    Platform::NodeHandle discountNode_;
    std::weak_ptr<Platform::ClipPlayer> mainAnimation_;
    std::shared_ptr<const Platform::Clip> mainStartClip_;
    std::shared_ptr<const Platform::Clip> mainEndClip_;
    std::vector<Platform::NodeHandle> stars_;
    std::weak_ptr<Platform::ClipPlayer> starsAnimation_;
    std::vector<std::shared_ptr<const Platform::Clip>> starsStartClips_;
    std::vector<std::shared_ptr<const Platform::Clip>> starsEndClips_;

    // Not owned; stored by SetContent and read again on the way out for OnClose.
    UISetupWindowOneTimeOffer* setup_ = nullptr;
    std::shared_ptr<Meta::Managers::BankOfferTroops> targetOffer_;
    // Doubles as the identity that bus events are matched against in IsMyTransaction.
    Shop::TransactionPtr pendingTransaction_;
    Platform::NodeHandle buttonObject_;
    // Lowered by SetContent and raised by TrySetPrice, which stops the retries.
    bool isPriceSet_ = false;
    // Raised by PlayEnd; from then on Close is ignored and Update waits for the end clip.
    bool isEnding_ = false;
    bool isClosed_ = false;
    // Raised when SetContent finds no offer; Update then leaves without removing anything.
    bool closeAtOnce_ = false;
    bool subscribed_ = false;
};

void RegisterOneTimeOfferTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::UIWindowOneTimeOffer, "Client.UIWindowOneTimeOffer")
