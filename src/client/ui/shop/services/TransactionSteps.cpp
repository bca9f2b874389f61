/*
 * Carries out the stages of a shop purchase: checking the offer, buying in the store or paying
 * with in-game currency, saving, paying out and acknowledging. The SimpleLoader stages do their
 * work in Load and report trouble by throwing, while the save, store and debug wait stages start
 * in Begin and are polled through Process until isComplete_ is set. The store, payout and
 * acknowledge stages pass one StorePurchaseReceipt along; the store stage fills it, so it must
 * finish before the other two. Answers that arrive later go into shared state instead of the
 * stage, which may be gone by then.
 */
#include "client/ui/shop/services/TransactionSteps.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/net/NetworkExceptions.h"
#include "client/persistence/saveservice/SaveService.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/UIPopupNetworkErrorTransaction.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/IOffer.h"
#include "meta/economy/ShopOffers.h"
#include "platform/time/Time.h"
#include "records/economy/EconomyCommands.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client::Shop {

namespace {

// The offer must have a config row: the pointer is dereferenced unchecked.
const std::string& KeyOf(const Meta::Managers::IShopOffer& offer) { return offer.OfferConfig()->Key(); }

// Network and Server lead to the retry popup in SaveAttempt; Other fails the step without asking.
enum class SaveFailureKind { Network, Server, Other };

// An aggregate of exactly one failure stands for that failure.
std::exception_ptr Unwrapped(std::exception_ptr failure) {
    // Rethrowing is the only way to look inside an exception_ptr, and a null one must not be
    // passed in. Only one layer is removed: an aggregate of two failures, or any other exception,
    // comes back unchanged.
    try {
        std::rethrow_exception(failure);
    } catch (const Ember::AggregateException& aggregate) {
        if (aggregate.InnerExceptions().size() == 1) return aggregate.InnerExceptions().front();
    } catch (...) {
    }
    return failure;
}

// Expects a failure that went through Unwrapped, since a network error still wrapped in an
// aggregate would not match the first two handlers.
SaveFailureKind KindOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const NetworkException&) {
        return SaveFailureKind::Network;
    } catch (const ServerResponseException&) {
        return SaveFailureKind::Server;
    } catch (...) {
        return SaveFailureKind::Other;
    }
}

}  // namespace

std::optional<std::string> ProductIdOf(const Model::Configs::IOffer& offerConfig) {
    const auto* sku = offerConfig.SkuIdRef();
    if (sku == nullptr) return std::nullopt;
    return Meta::Managers::SkuConfigExtension::GetSkuByPlatform(*sku);
}

TransactionStepCheckRestrictions::TransactionStepCheckRestrictions(ShopOfferPtr offer)
    : SimpleLoader("TransactionStepCheckRestrictions"), offer_(std::move(offer)) {}

TransactionStepCheckRestrictions::~TransactionStepCheckRestrictions() = default;

void TransactionStepCheckRestrictions::Load() { offer_->CheckRestrictions(); }

TransactionStepPayoutForCurrency::TransactionStepPayoutForCurrency(Locator& locator, ShopOfferPtr offer,
                                                                   Meta::Managers::OfferPriceCurrency price,
                                                                   TransactionSettings settings)
    : SimpleLoader("TransactionStepPayoutForCurrency"),
      locator_(locator),
      offer_(std::move(offer)),
      price_(price),
      settings_(std::move(settings)) {}

TransactionStepPayoutForCurrency::~TransactionStepPayoutForCurrency() = default;

// All checks come before the callback and the command, so a missing currency, a missing wallet or
// a short balance throws with nothing changed. A price of 100 against a balance of 40 ends in the
// message "total '100' of '40'".
void TransactionStepPayoutForCurrency::Load() {
    if (price_.Currency == nullptr) {
        throw Ember::ArgumentNullException("Currency");
    }
    auto wallet = locator_.GetInstance<Meta::Managers::IPlayerWalletManager>();
    if (wallet == nullptr) {
        throw Ember::InvalidOperationException("The service locator holds no wallet");
    }
    if (!wallet->Has(*price_.Currency, price_.Amount)) {
        throw Ember::InvalidOperationException(Ember::Format("Not enough currency, details: '{0}', total '{1}' of '{2}'",
                                                             price_.Currency->Key(), price_.Amount,
                                                             wallet->Get(*price_.Currency)));
    }
    if (settings_.ActionBeforeReward) settings_.ActionBeforeReward();
    const auto& contents = settings_.AnalyticsContents;
    // The price is not passed on: the command gets the analytics category and item id, plus the
    // offer key.
    ServiceLocatorExtensions::ProcessCommand(
        locator_, Meta::CommandProcessor::Commands::Offers::OfferPayoutForCurrencyCommand(
                      Meta::Economy::CurrencyChangeInfo(contents.Category, contents.ItemId), KeyOf(*offer_)));
}

// What the attempts share; they outlive the step when the player leaves a popup open.
struct TransactionStepSave::State {
    std::shared_ptr<SaveService> Save;
    // Empty until Begin takes the server path; a retry replaces it, so Process polls the newest
    // attempt.
    std::optional<Tasks::Task<void>> Attempt;
    // Counts starts, not failures: a save that succeeds after one retry leaves 2 here.
    int Attempts = 0;
};

namespace {

// Makes one save attempt and, if it fails, runs the popup dialogue. The coroutine takes the state
// by value, so its frame keeps the save service and the counter alive without the step.
Tasks::Task<void> SaveAttempt(std::shared_ptr<TransactionStepSave::State> state) {
    ++state->Attempts;
    std::exception_ptr failure;
    try {
        co_await state->Save->SaveAllToServerAsync();
    } catch (...) {
        // The failure is carried out of the handler because co_await is not allowed inside a catch
        // block, and the popup below has to be awaited.
        failure = Unwrapped(std::current_exception());
    }
    if (!failure) co_return;

    const auto kind = KindOf(failure);
    if (kind == SaveFailureKind::Other) std::rethrow_exception(failure);

    // One answer: the first click settles it, the popup forgets its callbacks after it.
    Tasks::TaskCompletionSource<bool> choice;
    const bool server = kind == SaveFailureKind::Server;
    auto setup = std::make_shared<UISetupPopupNetworkErrorTransaction>(
        server ? "server_error_description" : "network_error_description",
        server ? "server_error_title" : "network_error_title");
    // Both callbacks and the await below work on copies of one completion source, so whichever
    // button is clicked first resumes the coroutine.
    setup->OnRetry = [choice]() mutable { choice.TrySetResult(true); };
    setup->OnCancel = [choice]() mutable { choice.TrySetResult(false); };
    UIManager::Instance()->ActivatePopup<UIPopupNetworkErrorTransaction>(setup);
    // Drops this frame's hold on the setup, so the suspended coroutine does not keep the popup's
    // data and callbacks alive while the player decides.
    setup.reset();
    const bool retry = co_await choice.GetTask();
    // Cancelling faults this attempt with the original save error, which Process then throws out
    // of the step.
    if (!retry) std::rethrow_exception(failure);

    // The divisor is a double, so 1000 ms becomes 1.0 s and a delay such as 1500 would keep its
    // fraction.
    co_await Tasks::Delay(TransactionStepSave::RetryDelayMs / 1000.0);
    // The new attempt is stored, not awaited, so repeated retries do not nest. It is stored before
    // this coroutine returns, so the finished old attempt is not mistaken for a successful save.
    state->Attempt = SaveAttempt(state);
}

}  // namespace

TransactionStepSave::TransactionStepSave(Locator& locator, TransactionSettings settings)
    : locator_(locator), settings_(std::move(settings)), state_(std::make_shared<State>()) {}

TransactionStepSave::~TransactionStepSave() = default;

int TransactionStepSave::Attempts() const { return state_->Attempts; }

void TransactionStepSave::Begin() {
    state_->Save = locator_.GetInstance<SaveService>();
    if (state_->Save == nullptr) {
        throw Ember::InvalidOperationException("The service locator holds no save service");
    }
    // A scheduled save counts as done at once; its outcome never reaches this step, and no popup
    // is shown for it.
    if (settings_.UseAsyncSave) {
        state_->Save->ScheduleSave();
        isComplete_ = true;
        return;
    }
    state_->Attempt = SaveAttempt(state_);
}

// Turns the state of the current attempt into the step's result: a fault or a cancellation is
// thrown, success completes the step, and a pending attempt, including one waiting on the popup,
// leaves it for the next call.
void TransactionStepSave::Process() {
    if (isComplete_ || !state_->Attempt) return;
    const auto& attempt = *state_->Attempt;
    if (attempt.IsFaulted()) std::rethrow_exception(Unwrapped(attempt.Exception()));
    if (attempt.IsCanceled()) throw Ember::TaskCanceledException();
    if (attempt.IsCompletedSuccessfully()) isComplete_ = true;
}

TransactionStepStorePurchase::TransactionStepStorePurchase(std::string productId,
                                                           std::shared_ptr<StorePurchaseReceipt> receipt)
    : productId_(std::move(productId)), receipt_(std::move(receipt)), answer_(std::make_shared<Answer>()) {}

TransactionStepStorePurchase::~TransactionStepStorePurchase() = default;

void TransactionStepStorePurchase::Begin() {
    if (productId_.empty()) throw Ember::InvalidOperationException("The store price names no product to buy");
    auto store = Platform::StoreService::Current();
    // A purchase found here completes the step in Begin, so Process has nothing left to wait for.
    for (const auto& purchase : store->UnacknowledgedPurchases()) {
        if (purchase.ProductId == productId_) {
            receipt_->Purchase = purchase;
            isComplete_ = true;
            return;
        }
    }
    // The callback holds the answer weakly: if the step is destroyed before the store replies,
    // lock fails and the result is dropped instead of written to freed memory.
    std::weak_ptr<Answer> answer = answer_;
    store->Purchase(productId_, [answer](const Platform::StorePurchaseResult& result) {
        if (auto held = answer.lock()) held->Result = result;
    });
}

void TransactionStepStorePurchase::Process() {
    if (isComplete_ || !answer_->Result) return;
    const auto& result = *answer_->Result;
    // Success alone is not enough, because the payout relies on a purchase being present in the
    // shared receipt.
    if (result.Status == Platform::StorePurchaseStatus::Success && result.Purchase &&
        !result.Purchase->Receipt.empty()) {
        receipt_->Purchase = result.Purchase;
        isComplete_ = true;
        return;
    }
    // A success without a usable receipt is reported as Failed, otherwise the error text would say
    // the purchase ended in success.
    throw Ember::InvalidOperationException(
        Ember::Format("Store purchase of '{0}' ended {1}", productId_,
                      Platform::RecordingStoreService::NameOf(result.Status == Platform::StorePurchaseStatus::Success
                                                                  ? Platform::StorePurchaseStatus::Failed
                                                                  : result.Status)));
}

TransactionStepPayout::TransactionStepPayout(Locator& locator, ShopOfferPtr offer, TransactionSettings settings,
                                             std::shared_ptr<StorePurchaseReceipt> receipt)
    : SimpleLoader("TransactionStepPayout"),
      locator_(locator),
      offer_(std::move(offer)),
      settings_(std::move(settings)),
      receipt_(std::move(receipt)) {}

TransactionStepPayout::~TransactionStepPayout() = default;

void TransactionStepPayout::Load() {
    // A null receipt_ means the offer needs no store purchase; a non-null one must already be
    // filled. The check precedes ActionBeforeReward, so a missing purchase triggers neither the
    // callback nor the command.
    if (receipt_ != nullptr && !receipt_->Purchase) {
        throw Ember::InvalidOperationException("Offer '" + KeyOf(*offer_) + "' has no store purchase to pay out");
    }
    if (settings_.ActionBeforeReward) settings_.ActionBeforeReward();
    ServiceLocatorExtensions::ProcessCommand(
        locator_, Meta::CommandProcessor::Commands::Offers::OfferPayoutCommand(ProductIdOf(*offer_->OfferConfig()), KeyOf(*offer_)));
}

TransactionStepAcknowledgePurchase::TransactionStepAcknowledgePurchase(std::shared_ptr<StorePurchaseReceipt> receipt)
    : SimpleLoader("TransactionStepAcknowledgePurchase"), receipt_(std::move(receipt)) {}

TransactionStepAcknowledgePurchase::~TransactionStepAcknowledgePurchase() = default;

void TransactionStepAcknowledgePurchase::Load() {
    // Without a purchase there is nothing to acknowledge and the step passes quietly. Unlike in
    // the payout step, receipt_ itself must not be null.
    if (receipt_->Purchase) Platform::StoreService::Current()->Acknowledge(*receipt_->Purchase);
}

// Keeps only a reference to the config row, which must outlive the step.
TransactionStepTakeReward::TransactionStepTakeReward(Locator& locator, const Model::Configs::IOffer& offerConfig)
    : SimpleLoader("TransactionStepTakeReward"), locator_(locator), offerConfig_(offerConfig) {}

TransactionStepTakeReward::~TransactionStepTakeReward() = default;

// Sends the same command as TransactionStepPayout, but with no receipt check and no
// ActionBeforeReward.
void TransactionStepTakeReward::Load() {
    ServiceLocatorExtensions::ProcessCommand(
        locator_, Meta::CommandProcessor::Commands::Offers::OfferPayoutCommand(ProductIdOf(offerConfig_), offerConfig_.Key()));
}

TransactionStepDebugWait::TransactionStepDebugWait(float waitSeconds) : waitSeconds_(waitSeconds) {}

TransactionStepDebugWait::~TransactionStepDebugWait() = default;

// Clearing the flag lets the step be run again. Begun at 10.0 s with a wait of 2.5, it completes
// on the first Process at or after 12.5 s; a wait of zero completes on the first Process.
void TransactionStepDebugWait::Begin() {
    isComplete_ = false;
    completeAt_ = Platform::Time::RealtimeSinceStartupAsDouble() + waitSeconds_;
}

void TransactionStepDebugWait::Process() {
    if (completeAt_ <= Platform::Time::RealtimeSinceStartupAsDouble()) isComplete_ = true;
}

}  // namespace Client::Shop
