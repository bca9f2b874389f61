/*
 * Shows the money a battle earns, as labels that float up from killed enemies and as HUD counters
 * per currency. UIMoneyFromBattlefield2 follows the battle events: setup clears the counters, war
 * start builds them, an enemy's death spawns a label and updates the soft counter, and war end
 * hides the content and takes the labels back. In boss modes the counters are instead polled from
 * the current damage reward. Labels come from a pool and return to it through the callback they
 * run at the end of their flight; each label in turn pools its digit sprites.
 */
#include "client/ui/screens/UIMoneyFromBattlefield.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "base/Exceptions.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/setup/BattleService.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/Unit.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/ZoomService.h"
#include "client/ui/framework/BattleHudSources.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/util/F64Convert.h"
#include "client/util/ScenePools.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/battle/BossBattleRewardConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/progression/LevelService.h"
#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Assets.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {

namespace {

// Callers use the result without a null check, so the CurrencyAlias service has to be registered
// before any counter or label is made.
std::shared_ptr<Meta::Managers::CurrencyAlias> Aliases() {
    return ServiceLocator::Instance().GetInstance<Meta::Managers::CurrencyAlias>();
}

// Changes only the alpha and keeps the sprite's tint. Null is accepted because callers pass weak
// parts that may be gone.
void SetAlpha(Platform::SpriteRenderer* sprite, float alpha) {
    if (sprite == nullptr) return;
    auto color = sprite->GetColor();
    color.a = alpha;
    sprite->SetColor(color);
}

}  // namespace

// ---- the HUD counter

UIBattleMoney::UIBattleMoney() = default;
// The pop animates the label's transform and must not run on once the counter that started it is
// gone.
UIBattleMoney::~UIBattleMoney() { currentTween_.Kill(); }

void UIBattleMoney::SetParts(const std::shared_ptr<Platform::Label>& text, const std::shared_ptr<Platform::Image>& icon) {
    moneyText_ = text;
    moneyIcon_ = icon;
}

// Text and currentMoney_ are reset together. If only the text were reset, SetMoneyText could take
// the old amount for the shown one and skip the update.
void UIBattleMoney::SetIcon(const Model::Configs::CurrencyConfig* currency) {
    if (auto icon = moneyIcon_.lock()) icon->SetSprite(Products::Instance()->GetEntry(currency).Icon);
    if (auto text = moneyText_.lock()) text->SetText(StringZero);
    currentMoney_ = 0;
}

// Unchanged amounts return at once, which matters because boss counters call this repeatedly with
// the same total. Going from 0 to 50 writes the text and starts a pop, a second 50 does nothing,
// and 80 arriving during the pop changes only the text.
void UIBattleMoney::SetMoneyText(int32_t money) {
    if (money == currentMoney_) return;
    currentMoney_ = money;
    auto text = moneyText_.lock();
    if (!text) return;
    text->SetText(std::to_string(money));
    // A pop in progress plays on; a new one starts only after it.
    if (currentTween_.IsActive() && currentTween_.IsPlaying()) return;
    auto& transform = text->Node()->GetTransform();
    // The previous pop left the label at scaleValueTarget_, so the scale is set back first;
    // otherwise the next tween would have nothing to animate.
    transform.SetLocalScale(scaleValueInitial_);
    currentTween_ = Platform::Tween::Scale(transform, scaleValueTarget_, scaleTime_);
}

const Platform::SerializedMembers<UIBattleMoney>& UIBattleMoney::Serialized() {
    using M = Platform::SerializedMembers<UIBattleMoney>;
    static const M members{M::Member<&UIBattleMoney::moneyText_>("_moneyText"),
                           M::Member<&UIBattleMoney::moneyIcon_>("_moneyIcon"),
                           M::Member<&UIBattleMoney::scaleValueInitial_>("_scaleValueInitial"),
                           M::Member<&UIBattleMoney::scaleValueTarget_>("_scaleValueTarget"),
                           M::Member<&UIBattleMoney::scaleTime_>("_scaleTime")};
    return members;
}

// ---- the floating label

UICurrencyIconText3::UICurrencyIconText3() : Platform::Component(Platform::ComponentUpdates::Update) {}
UICurrencyIconText3::~UICurrencyIconText3() = default;

// Does not cover the sprite material, the sorting order or the test flag, which are set through
// Serialized only.
void UICurrencyIconText3::SetParts(const Parts& parts) {
    spriteSourceDigits_ = parts.spriteSourceDigits;
    spriteSourceCurrencyGold_ = parts.spriteSourceCurrencyGold;
    spriteSourceCurrencyHuntMedal_ = parts.spriteSourceCurrencyHuntMedal;
    spritePlus_ = parts.spritePlus;
    spriteCurrency_ = parts.spriteCurrency;
    target_ = parts.target;
    interval_ = parts.interval;
    intervalAddForCurrency_ = parts.intervalAddForCurrency;
    minScale_ = parts.minScale;
    maxScale_ = parts.maxScale;
    minDistance_ = parts.minDistance;
    maxDistance_ = parts.maxDistance;
}

// Created on first use. The factory reads the target, material and sorting order when it makes a
// digit, so changing them later does not affect digits that already exist.
ComponentObjectPool<Platform::SpriteRenderer>& UICurrencyIconText3::Pool() {
    if (!pool_) {
        pool_ = std::make_unique<ComponentObjectPool<Platform::SpriteRenderer>>([this] {
            auto engine = Platform::Engine::Current();
            auto& node = engine->CreateNode("Digit");
            // Without a target node the digits hang directly under the label.
            auto* parent = target_.Get() != nullptr ? target_.Get() : Node();
            engine->SetParent(node, parent, false);
            node.GetTransform().SetLocalPosition({});
            node.GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
            auto sprite = std::make_shared<Platform::SpriteRenderer>();
            if (spritesMaterial_) sprite->SetSharedMaterial(spritesMaterial_->GetMaterial());
            sprite->SetSortingOrder(sortingOrder_);
            engine->AddComponent(node, sprite);
            return sprite;
        });
    }
    return *pool_;
}

void UICurrencyIconText3::OnCreate() { static_cast<void>(Pool()); }

// The scale depends on the distance to the camera, so each zoom change has to recompute it while
// the label is enabled. OnDisable removes the hook, so a disabled label is not called.
void UICurrencyIconText3::OnEnable() {
    try {
        auto zoom = ServiceLocator::Instance().GetInstance<ZoomService>();
        zoomHook_ = zoom->AddOnZoom([this](float value) { UpdateScale(value); });
    } catch (const Ember::Exception&) {
        // No zoom service: the scale is set once per flight.
    }
}

void UICurrencyIconText3::OnDisable() { zoomHook_.Remove(); }

// Starts a new flight on a fresh or reused label. The flight runs from pivot to pivot + direction
// * amount, with offset added to both ends: pivot (0,0,0), direction (0,1,0) and amount 2 end at
// (0,2,0) plus offset. Everything is set before the three updates below, which place the label for
// its first frame.
void UICurrencyIconText3::SetContent(const Model::Configs::CurrencyConfig* currency, int32_t value,
                                     std::function<void()> onMoveComplete, Platform::Vector3 pivot,
                                     Platform::Vector3 offset, Platform::Vector3 direction, float amount,
                                     float targetTime) {
    SetCurrencyIcon(currency);
    SetDigits(value);
    startPosition_ = pivot;
    targetPosition_ = pivot + direction * amount;
    offset_ = offset;
    onMoveCompleted_ = std::move(onMoveComplete);
    progress_ = 0.0f;
    targetTime_ = targetTime;
    UpdateMovement();
    // A reused label finished its last flight at alpha 0, so it is made opaque here. This has to
    // follow SetDigits, since the digit sprites may have just been fetched from the pool.
    UpdateAlpha();
    UpdateScale(0.0f);
}

// A null currency, or one that is neither soft nor hunt medal, leaves the sprite that was there
// before.
void UICurrencyIconText3::SetCurrencyIcon(const Model::Configs::CurrencyConfig* currency) {
    auto sprite = spriteCurrency_.lock();
    if (!sprite || currency == nullptr) return;
    const auto aliases = Aliases();
    if (currency == aliases->Soft()) {
        sprite->SetSprite(spriteSourceCurrencyGold_);
    } else if (currency == aliases->HuntMedal()) {
        sprite->SetSprite(spriteSourceCurrencyHuntMedal_);
    }
}

// Lays the digits out in a row followed by the currency icon. Only the magnitude is drawn, so -45
// and 45 give the same digits. A repeat of the last value is skipped, and drawn_ makes the very
// first call draw even if the value equals the initial prevValue_.
void UICurrencyIconText3::SetDigits(int32_t value) {
    if (drawn_ && value == prevValue_) return;
    drawn_ = true;
    prevValue_ = value;
    // All sprites go back before new ones are fetched, so the same nodes are reused from one value
    // to the next.
    Pool().ReleaseAll();
    digits_.clear();
    // Digits most significant first, without a heap list: a label is drawn at every kill.
    std::array<int32_t, 10> digits{};
    // std::abs(INT32_MIN) does not fit an int32_t, so INT32_MAX stands in for counting; both have
    // 10 digits, which is also the size of the array. The digits themselves come from the 64-bit
    // magnitude below.
    const auto count = static_cast<size_t>(NumberOfDigits(value == INT32_MIN ? INT32_MAX : std::abs(value)));
    int64_t magnitude = std::llabs(static_cast<int64_t>(value));
    // Fills from the back: 305 stores 5, then 0, then 3, giving 3, 0, 5 in reading order.
    for (size_t i = count; i-- > 0;) {
        digits[i] = static_cast<int32_t>(magnitude % 10);
        magnitude /= 10;
    }
    for (size_t i = 0; i < count; ++i) {
        auto sprite = Pool().Get();
        const auto index = static_cast<size_t>(digits[i]);
        // A digit with no matching source sprite gets a null sprite but still takes its place in
        // the row.
        sprite->SetSprite(index < spriteSourceDigits_.size() ? spriteSourceDigits_[index] : nullptr);
        // Digits start one interval from the origin. With an interval of 2, 305 sits at 2, 4 and
        // 6, and the currency icon follows at 8 plus intervalAddForCurrency_.
        sprite->Node()->GetTransform().SetLocalPosition({interval_ * static_cast<float>(i + 1), 0.0f, 0.0f});
        digits_.push_back(sprite);
    }
    if (auto currency = spriteCurrency_.lock()) {
        auto& transform = currency->Node()->GetTransform();
        auto position = transform.LocalPosition();
        position.x = intervalAddForCurrency_ + interval_ * static_cast<float>(count + 1);
        transform.SetLocalPosition(position);
    }
}

// Moves linearly along the path. Progress is clamped, so a long last frame ends exactly on the
// target and not beyond it.
void UICurrencyIconText3::UpdateMovement() {
    const float t = std::clamp(progress_, 0.0f, 1.0f);
    Node()->GetTransform().SetLocalPosition(offset_ + startPosition_ + (targetPosition_ - startPosition_) * t);
}

// Fades evenly over the whole flight: at progress 0.25 the alpha is 0.75, and at 1 the label is
// invisible when it is handed back.
void UICurrencyIconText3::UpdateAlpha() {
    const float alpha = 1.0f - std::clamp(progress_, 0.0f, 1.0f);
    SetAlpha(spritePlus_.lock().get(), alpha);
    SetAlpha(spriteCurrency_.lock().get(), alpha);
    for (const auto& digit : digits_) SetAlpha(digit.get(), alpha);
}

void UICurrencyIconText3::UpdateScale(float) {
    if (auto camera = Platform::Camera::Main())
        distance_ = Platform::Vector3::Distance(camera->Node()->GetTransform().Position(), Node()->GetTransform().Position());
    float t = 0.0f;
    // Equal limits would divide by zero, so they give minScale_. std::clamp also requires
    // minDistance_ not to exceed maxDistance_.
    if (minDistance_ != maxDistance_)
        t = (std::clamp(distance_, minDistance_, maxDistance_) - minDistance_) / (maxDistance_ - minDistance_);
    const float scale = minScale_ + t * (maxScale_ - minScale_);
    Node()->GetTransform().SetLocalScale({scale, scale, scale});
}

// Turns the label along the camera's forward direction, so all labels face the same way and do not
// each turn toward the camera's position.
void UICurrencyIconText3::UpdateRotation() {
    try {
        const auto forward = IMainCameraSource::Current()->AlignForward();
        Node()->GetTransform().SetRotation(Platform::Quaternion::LookRotation(forward));
    } catch (const Ember::Exception&) {
        // No camera rig yet: the label keeps its turn.
    }
}

// With test_ set the label stays where it is and only its scale follows the camera, so no flight
// advances and no callback runs.
void UICurrencyIconText3::Update() {
    if (test_) {
        UpdateScale(0.0f);
        return;
    }
    // targetTime_ acts as a rate, not a duration: at 0.5 a flight lasts 2 seconds, at 2 half a
    // second.
    progress_ += Platform::Time::DeltaTime() * targetTime_;
    UpdateRotation();
    UpdateMovement();
    UpdateAlpha();
    // Comes last because the callback can return this label to its pool, after which nothing more
    // should be done to it in this update.
    if (progress_ >= 1.0f && onMoveCompleted_) onMoveCompleted_();
}

// Returns the digits of the magnitude, most significant first. Zero gives a single 0, since
// NumberOfDigits never returns less than 1.
std::vector<int32_t> UICurrencyIconText3::GetDigits(int32_t value) {
    // Through 64 bits: the magnitude of the lowest value does not fit 32.
    int64_t magnitude = std::llabs(static_cast<int64_t>(value));
    std::vector<int32_t> digits(static_cast<size_t>(NumberOfDigits(static_cast<int32_t>(std::min<int64_t>(magnitude, INT32_MAX)))));
    if (magnitude > INT32_MAX) digits.resize(10);
    for (size_t i = digits.size(); i-- > 0;) {
        digits[i] = static_cast<int32_t>(magnitude % 10);
        magnitude /= 10;
    }
    return digits;
}

// Counts by raising a power of ten: for 305 the limits 10 and 100 pass and 1000 stops, giving 3.
// Negative input gives 1, so callers pass a magnitude. The limit is 64-bit because for ten-digit
// values it reaches 10,000,000,000, which would overflow an int32_t.
int32_t UICurrencyIconText3::NumberOfDigits(int32_t value) {
    int32_t count = 1;
    for (int64_t limit = 10; limit <= value && count < 10; limit *= 10) ++count;
    return count;
}

std::vector<std::shared_ptr<Platform::SpriteRenderer>> UICurrencyIconText3::Digits() const { return digits_; }

const Platform::SerializedMembers<UICurrencyIconText3>& UICurrencyIconText3::Serialized() {
    using M = Platform::SerializedMembers<UICurrencyIconText3>;
    using T = UICurrencyIconText3;
    static const M members{M::Member<&T::spriteSourceDigits_>("_spriteSourceDigits"),
                           M::Member<&T::spriteSourceCurrencyGold_>("_spriteSourceCurrencyGold"),
                           M::Member<&T::spriteSourceCurrencyHuntMedal_>("_spriteSourceCurrencyHuntMedal"),
                           M::Member<&T::spritesMaterial_>("_spritesMaterial"),
                           M::Member<&T::spritePlus_>("_spritePlus"),
                           M::Member<&T::spriteCurrency_>("_spriteCurrency"),
                           M::Member<&T::target_>("_target"),
                           M::Member<&T::interval_>("_interval"),
                           M::Member<&T::intervalAddForCurrency_>("_intervalAddForCurrency"),
                           M::Member<&T::sortingOrder_>("_sortingOrder"),
                           M::Member<&T::minScale_>("_minScale"),
                           M::Member<&T::maxScale_>("_maxScale"),
                           M::Member<&T::minDistance_>("_minDistance"),
                           M::Member<&T::maxDistance_>("_maxDistance"),
                           M::Member<&T::test_>("_test")};
    return members;
}

// ---- the view

const Platform::SerializedMembers<UIMoneyFromBattlefield2Container>& UIMoneyFromBattlefield2Container::Serialized() {
    using M = Platform::SerializedMembers<UIMoneyFromBattlefield2Container>;
    static const M members{M::Member<&UIMoneyFromBattlefield2Container::BattleMode>("BattleMode"),
                           M::Member<&UIMoneyFromBattlefield2Container::IsVisible>("IsVisible"),
                           M::Member<&UIMoneyFromBattlefield2Container::ParentTransform>("ParentTransform")};
    return members;
}

// Per-frame updates are needed for the boss counters, which are polled.
UIMoneyFromBattlefield2::UIMoneyFromBattlefield2() : UIBase(Platform::ComponentUpdates::Update) {}
// The bus was given this object's pointer, so the subscriptions must end with it. If Unsubscribe
// already ran, the flag makes this call do nothing.
UIMoneyFromBattlefield2::~UIMoneyFromBattlefield2() { Unsubscribe(); }

void UIMoneyFromBattlefield2::SetParts(const Parts& parts) {
    content_ = parts.content;
    battleMoneyTemplate_ = parts.battleMoneyTemplate;
    containers_ = parts.containers;
    containerDefault_ = parts.containerDefault;
    moneyTemplate3_ = parts.moneyTemplate3;
    worldToScreenPositionOffset_ = parts.worldToScreenPositionOffset;
    floatDirection_ = parts.floatDirection;
    floatAmount_ = parts.floatAmount;
    floatTime_ = parts.floatTime;
}

// A service that is already set is kept, and the locator is asked only when there is none.
void UIMoneyFromBattlefield2::Initialize() {
    if (!battleService_) battleService_ = ServiceLocator::Instance().GetInstance<BattleServiceClient>();
}

// Built on first use under a root node of its own. The template is read only at that moment, so
// moneyTemplate3_ has to be set before the first call; SpawnLabel checks this.
ComponentObjectPoolSceneNode<UICurrencyIconText3>& UIMoneyFromBattlefield2::Pool() {
    if (!pool_) {
        if (poolRoot_.Get() == nullptr) poolRoot_ = Platform::Engine::Current()->CreateNode(PoolRootName).Handle();
        pool_ = std::make_unique<ComponentObjectPoolSceneNode<UICurrencyIconText3>>(moneyTemplate3_, poolRoot_.Get());
    }
    return *pool_;
}

// The pool is dropped before the node its labels hang under. The root was created as a separate
// node, so it is destroyed here explicitly.
void UIMoneyFromBattlefield2::OnDestroy() {
    pool_.reset();
    if (auto* root = poolRoot_.Get()) Platform::Engine::Current()->Destroy(*root);
}

Meta::Modes::BattleMode UIMoneyFromBattlefield2::Mode() const {
    return battleService_ ? battleService_->CurrentBattleMode() : Meta::Modes::BattleMode::None;
}

// Money is switched off in one case, a campaign whose last level is already completed; every other
// mode shows it.
bool UIMoneyFromBattlefield2::IsMoneyEnabled() const {
    if (Mode() != Meta::Modes::BattleMode::Campaign) return true;
    return !ServiceLocator::Instance().GetInstance<Meta::Managers::LevelService>()->IsMaxLevelCompleted();
}

const Model::Configs::CurrencyConfig* UIMoneyFromBattlefield2::CurrencyAlias() const { return Aliases()->Soft(); }

// Reads pool_ directly and not through Pool(), so asking for labels before the first kill returns
// an empty list and creates nothing.
std::vector<std::shared_ptr<UICurrencyIconText3>> UIMoneyFromBattlefield2::Labels() const {
    std::vector<std::shared_ptr<UICurrencyIconText3>> labels;
    if (pool_) {
        for (const auto& label : pool_->EnumerateActive()) labels.push_back(label);
    }
    return labels;
}

// The content stays hidden until a war starts, even when the view itself is active.
void UIMoneyFromBattlefield2::Activate() {
    NodeActivation::SetActive(content_, false);
    ClearCounters();
}

// The flag keeps a second call from registering the handlers twice, which would spawn two labels
// per kill.
void UIMoneyFromBattlefield2::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Battle::EventBattleSetup>(this, &UIMoneyFromBattlefield2::OnBattleSetup);
    bus.Subscribe<Battle::EventWarManagerWarStarted>(this, &UIMoneyFromBattlefield2::OnWarStarted);
    bus.Subscribe<Battle::EventWarManagerWarEnded>(this, &UIMoneyFromBattlefield2::OnWarEnded);
    bus.Subscribe<Battle::EventUnitKilled>(this, &UIMoneyFromBattlefield2::OnUnitKilled);
}

void UIMoneyFromBattlefield2::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Battle::EventBattleSetup>(this, &UIMoneyFromBattlefield2::OnBattleSetup);
    bus.Unsubscribe<Battle::EventWarManagerWarStarted>(this, &UIMoneyFromBattlefield2::OnWarStarted);
    bus.Unsubscribe<Battle::EventWarManagerWarEnded>(this, &UIMoneyFromBattlefield2::OnWarEnded);
    bus.Unsubscribe<Battle::EventUnitKilled>(this, &UIMoneyFromBattlefield2::OnUnitKilled);
}

// Destroys the nodes first and then forgets the counters, because the map is the only way this
// class can reach them.
void UIMoneyFromBattlefield2::ClearCounters() {
    auto engine = Platform::Engine::Current();
    for (auto& [key, counter] : battleMoney_) {
        if (auto* node = counter->Node()) engine->Destroy(*node);
    }
    battleMoney_.clear();
}

// Outside boss modes there is one soft counter. In boss modes the reward table decides: a currency
// gets a counter once some row pays at least 1 of it. If the first row pays 100 soft and no medals
// and the second pays 5 medals, the soft counter is created first, then the medal counter, and the
// scan stops.
void UIMoneyFromBattlefield2::CreateCounters() {
    const auto aliases = Aliases();
    if (!Meta::Modes::BattleModeExtensions::IsBoss(Mode())) {
        CreateCounter(aliases->Soft());
        return;
    }
    bool medals = false;
    bool soft = false;
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    for (const auto& [key, row] : *configs->BossBattleRewardTable()) {
        if (!medals && row->HuntMedalReward() >= 1) {
            CreateCounter(aliases->HuntMedal());
            medals = true;
        }
        if (!soft && row->SoftReward() >= 1) {
            CreateCounter(aliases->Soft());
            soft = true;
        }
        if (medals && soft) break;
    }
}

// Uses the first container listed for the current mode, or the default one if none matches. A
// container marked invisible means no counter at all, and later updates then find nothing in
// battleMoney_ and skip it.
void UIMoneyFromBattlefield2::CreateCounter(const Model::Configs::CurrencyConfig* currency) {
    if (currency == nullptr || !battleMoneyTemplate_) return;
    const auto mode = Mode();
    const UIMoneyFromBattlefield2Container* container = &containerDefault_;
    for (const auto& entry : containers_) {
        if (entry.BattleMode == mode) {
            container = &entry;
            break;
        }
    }
    if (!container->IsVisible) return;
    auto& node = Platform::Engine::Current()->Instantiate(*battleMoneyTemplate_, container->ParentTransform.Get());
    auto counter = node.GetComponent<UIBattleMoney>();
    if (!counter) return;
    counter->SetIcon(currency);
    // There is one counter per currency key. An earlier one is destroyed before its entry is
    // overwritten, as its node would otherwise stay on screen with nothing left to remove it.
    if (auto earlier = battleMoney_.find(currency->Key()); earlier != battleMoney_.end() && earlier->second != counter) {
        if (auto* old = earlier->second->Node()) Platform::Engine::Current()->Destroy(*old);
    }
    battleMoney_[currency->Key()] = counter;
}

// Shows the total held by the battle service and does not add up the labels' gold. Boss modes
// return early because UpdateBossCounters sets their soft counter.
void UIMoneyFromBattlefield2::UpdateSoftCounter() {
    if (Meta::Modes::BattleModeExtensions::IsBoss(Mode())) return;
    const auto found = battleMoney_.find(Aliases()->Soft()->Key());
    if (found == battleMoney_.end()) return;
    found->second->SetMoneyText(battleService_->MoneyRewardFromBattle());
}

// An amount of 0 or less is skipped, so the counter keeps its last text. A currency without a
// counter is skipped too.
void UIMoneyFromBattlefield2::UpdateBossCounters() {
    const auto* reward = IBossDamageReward::Current()->GetCurrentDamageReward();
    if (reward == nullptr) return;
    const auto aliases = Aliases();
    if (reward->SoftReward() > 0) {
        if (auto found = battleMoney_.find(aliases->Soft()->Key()); found != battleMoney_.end())
            found->second->SetMoneyText(reward->SoftReward());
    }
    if (reward->HuntMedalReward() > 0) {
        if (auto found = battleMoney_.find(aliases->HuntMedal()->Key()); found != battleMoney_.end())
            found->second->SetMoneyText(reward->HuntMedalReward());
    }
}

// Polls only on the frames IsFrame30 picks out, and only in boss modes. Totals that have not
// changed cost little, since SetMoneyText ignores them.
void UIMoneyFromBattlefield2::Update() {
    if (FrameCountHelper::IsFrame30() && Meta::Modes::BattleModeExtensions::IsBoss(Mode())) UpdateBossCounters();
}

// A unit worth 0 gold gets no label. The label starts at the unit's position, converted from fixed
// point to engine units.
void UIMoneyFromBattlefield2::SpawnLabel(const Battle::Unit& unit) {
    const int32_t gold = battleService_->GetGoldForUnit(unit);
    if (gold == 0 || !moneyTemplate3_) return;
    auto label = Pool().Get();
    // The label stores this callback, so capturing it by shared pointer would make it own itself
    // and never be freed. The callback also checks pool_, which OnDestroy resets.
    std::weak_ptr<UICurrencyIconText3> weak = label;
    label->SetContent(
        CurrencyAlias(), gold,
        [this, weak] {
            if (auto done = weak.lock(); done && pool_) pool_->Release(done);
        },
        F64Convert::ToEngine(unit.Position), worldToScreenPositionOffset_, floatDirection_, floatAmount_, floatTime_);
}

void UIMoneyFromBattlefield2::OnBattleSetup(const Battle::EventBattleSetup&) { ClearCounters(); }

// Old counters are cleared before new ones are made, so restarting a war does not leave two sets.
// Counters are created even when money is disabled; in that case only the content node stays
// hidden.
void UIMoneyFromBattlefield2::OnWarStarted(const Battle::EventWarManagerWarStarted&) {
    NodeActivation::SetActive(content_, IsMoneyEnabled());
    ClearCounters();
    CreateCounters();
}

// Labels still in flight are returned to the pool at once and do not finish. The counters are kept
// until the next setup, war start or activation clears them.
void UIMoneyFromBattlefield2::OnWarEnded(const Battle::EventWarManagerWarEnded&) {
    NodeActivation::SetActive(content_, false);
    if (pool_) pool_->ReleaseAll();
}

// Only enemy deaths count, so losing one's own units shows nothing. In boss modes a label still
// appears, but the soft counter call returns without a change.
void UIMoneyFromBattlefield2::OnUnitKilled(const Battle::EventUnitKilled& event) {
    if (event.Unit == nullptr || !IsMoneyEnabled() || event.Unit->Group != Battle::CharacterGroup::Enemy) return;
    SpawnLabel(*event.Unit);
    UpdateSoftCounter();
}

const Platform::SerializedMembers<UIMoneyFromBattlefield2>& UIMoneyFromBattlefield2::Serialized() {
    using M = Platform::SerializedMembers<UIMoneyFromBattlefield2>;
    using T = UIMoneyFromBattlefield2;
    static const M members{M::Member<&T::content_>("_content"),
                           M::Member<&T::battleMoneyTemplate_>("_battleMoneyTemplate"),
                           M::Member<&T::containers_>("_containers"),
                           M::Member<&T::containerDefault_>("_containerDefault"),
                           M::Member<&T::moneyTemplate3_>("_moneyTemplate3"),
                           M::Member<&T::worldToScreenPositionOffset_>("_worldToScreenPositionOffset"),
                           M::Member<&T::floatDirection_>("_floatDirection"),
                           M::Member<&T::floatAmount_>("_floatAmount"),
                           M::Member<&T::floatTime_>("_floatTime")};
    return members;
}

}  // namespace Client
