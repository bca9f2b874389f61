#include "ShopFixture.h"

#include <utility>

#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/core/Task.h"
#include "client/core/events/TransactionEvents.h"
#include "client/ui/framework/CoreCanvas.h"
#include "support/CoreCanvasStandIn.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIHelper.h"
#include "client/ui/framework/UILocalize.h"
#include "client/ui/framework/UIPopupNetworkError.h"
#include "client/ui/shop/UniversalPurchaseButtonCreator.h"
#include "platform/resources/ResourceTypes.h"
#include "config/economy/CurrencyConfig.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace ShopTests {

// The SKU is held as a bare pointer and not owned, so it must outlive the row; null means the row
// has none.
TestOfferRow::TestOfferRow(std::string key, std::optional<std::string> category, Model::Configs::SkuConfig* sku)
    : key_(std::move(key)), category_(std::move(category)), sku_(sku) {}

TestOfferRow::~TestOfferRow() = default;

std::shared_ptr<Meta::Managers::IShopOffer> TestOfferRow::CreateOffer(
    Locator&, std::shared_ptr<Meta::Managers::SaveData::OfferData>) const {
    // Tests build TestOffer directly over a row, so reaching this call means the code under test
    // took a path the row does not support.
    throw Ember::NotSupportedException("TestOfferRow makes no offers");
}

// The offer shares ownership of the row, which keeps the bare pointer returned by OfferConfig
// valid for as long as the offer lives.
TestOffer::TestOffer(std::shared_ptr<TestOfferRow> row, std::unique_ptr<Meta::Managers::IOfferPrice> price)
    : row_(std::move(row)), price_(std::move(price)) {}

TestOffer::~TestOffer() = default;

void TestOffer::CheckRestrictions() const {
    // The interface makes this check const, yet the public counter has to move. The cast is valid
    // only while the offer itself is not declared const. Counting and logging come before the
    // throw, so refused checks are recorded too.
    ++const_cast<TestOffer*>(this)->RestrictionChecks;
    if (Log != nullptr) Log->push_back("restrictions");
    if (RestrictionFailure) throw Ember::InvalidOperationException(*RestrictionFailure);
}

// The log is kept by reference and must outlive the step.
ScriptedStep::ScriptedStep(std::string name, StepScript script, std::vector<std::string>& log)
    : name_(std::move(name)), script_(script), log_(log) {}

ScriptedStep::~ScriptedStep() = default;

void ScriptedStep::Begin() {
    log_.push_back(name_ + " Begin");
    if (script_.FailInBegin) throw Ember::InvalidOperationException(name_ + " failed in Begin");
    // With CompleteAfter 0 the step is complete before any Process call. A failing Begin throws
    // above this line and leaves the step incomplete.
    complete_ = script_.CompleteAfter == 0;
}

// Calls are counted from 1, so FailInProcess 0 never matches. With CompleteAfter 2, the first call
// leaves the step incomplete and the second completes it; with FailInProcess 2 as well, the second
// call is logged and throws before completion is set.
void ScriptedStep::Process() {
    ++processed_;
    log_.push_back(name_ + " Process");
    if (script_.FailInProcess == processed_) throw Ember::InvalidOperationException(name_ + " failed in Process");
    if (processed_ >= script_.CompleteAfter) complete_ = true;
}

void ScriptedStep::TearDown() { log_.push_back(name_ + " TearDown"); }

// The bus is given this object's address, which is why the recorder can't be copied and why the
// destructor unsubscribes the same three handlers.
TransactionEvents::TransactionEvents() {
    auto& bus = Client::ServiceBus::Instance();
    bus.Subscribe<Client::EventTransactionStarted>(this, &TransactionEvents::Started);
    bus.Subscribe<Client::EventTransactionEnded>(this, &TransactionEvents::Ended);
    bus.Subscribe<Client::EventTransactionFailed>(this, &TransactionEvents::Failed);
}

TransactionEvents::~TransactionEvents() {
    auto& bus = Client::ServiceBus::Instance();
    bus.Unsubscribe<Client::EventTransactionStarted>(this, &TransactionEvents::Started);
    bus.Unsubscribe<Client::EventTransactionEnded>(this, &TransactionEvents::Ended);
    bus.Unsubscribe<Client::EventTransactionFailed>(this, &TransactionEvents::Failed);
}

// The pointer serves only as a lookup key here. At frame 12 with BaseFrame 10, a transaction
// missing from Names gives "2 ?".
std::string TransactionEvents::Tag(const Client::Shop::ITransaction* transaction) const {
    const auto found = Names.find(transaction);
    return std::to_string(Platform::Time::FrameCount() - BaseFrame) + " " +
           (found != Names.end() ? found->second : std::string("?"));
}

void TransactionEvents::Started(const Client::EventTransactionStarted& event) {
    // The line is stored before the handler runs, so anything the handler triggers is listed after
    // it.
    Lines.push_back(Tag(event.Transaction().get()) + " started");
    if (OnStarted) OnStarted(*event.Transaction());
}

void TransactionEvents::Ended(const Client::EventTransactionEnded& event) {
    Lines.push_back(Tag(event.Transaction().get()) + " ended");
    if (OnEnded) OnEnded(*event.Transaction());
}

void TransactionEvents::Failed(const Client::EventTransactionFailed& event) {
    Lines.push_back(Tag(event.Transaction().get()) + " failed");
}

RecordingCommandProcessor::~RecordingCommandProcessor() = default;

void RecordingCommandProcessor::ProcessInvocation(Client::ICommandInvocation& command) {
    Commands.push_back(std::string(command.ShortName()) + " " + command.WriteJson());
    if (Log != nullptr) Log->push_back(std::string(command.ShortName()));
}

FixedWallet::~FixedWallet() = default;

bool FixedWallet::Has(const Model::Configs::CurrencyConfig& currency, int32_t requiredCount) {
    // A requirement below 1 is met whatever the wallet holds. With 3 stored, asking for 3 passes
    // and asking for 5 fails.
    return requiredCount < 1 || Get(currency) >= requiredCount;
}

int32_t FixedWallet::Get(const Model::Configs::CurrencyConfig& currency) {
    // Uses find so that asking about an unknown currency reads as 0 without adding an entry to
    // Amounts.
    const auto found = Amounts.find(currency.Key());
    return found != Amounts.end() ? found->second : 0;
}

void ShopFixture::SetUp() {
    // The base goes first because the pump below is built on its engine.
    HeadlessEngineFixture::SetUp();
    previousManager_ = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    pump_ = std::make_unique<Client::Tasks::EngineTaskPump>(engine_);
    Client::UIHelper::Reset();
    locator_ = std::make_shared<Meta::Core::ServiceLocation::ServiceLocatorCore>();
}

void ShopFixture::TearDown() {
    // Undoes SetUp with the engine still up: the pump goes, then the main scheduler's pending work
    // is run so that it does not wait into the next test.
    locator_.reset();
    Client::UIHelper::Reset();
    Client::UIManager::Install(previousManager_);
    pump_.reset();
    Client::Tasks::TaskScheduler::Main().RunPending();
    HeadlessEngineFixture::TearDown();
}

// The namespace qualifier matters, since the bare name would find this function itself.
Platform::SceneNode& MakeCoreCanvas(Platform::IEngine& engine) { return *TestSupport::MakeCoreCanvas(engine).Node(); }

void RegisterShopViews() {
    Platform::ResourceTypes::Register<Client::UIButton>();
    Platform::ResourceTypes::Register<Client::CoreCanvas>();
    Platform::ResourceTypes::Register<Client::UIPopupNetworkError>();
    Platform::ResourceTypes::Register<Client::UILocalize>();
    Client::RegisterShopAssetTypes();
}

Platform::SceneNode* Child(Platform::SceneNode& node, const std::string& name) {
    for (const auto& child : node.Children()) {
        if (child->Name() == name) return child.get();
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct second child. The starting node itself is never tested.
        if (auto* found = Child(*child, name)) return found;
    }
    return nullptr;
}

std::vector<std::string> ShopFixture::Console() const {
    std::vector<std::string> lines;
    for (const auto& line : engine_->ConsoleLines()) lines.push_back(line.Text);
    return lines;
}

}  // namespace ShopTests
