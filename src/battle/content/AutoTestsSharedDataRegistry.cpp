/*
 * Reads test battles through the data provider, keeps them in an insertion-ordered cache and
 * writes that cache back through an editor. Get fills the cache one key at a time, and Load is a
 * run of Get calls over the built-in keys. Reading and writing use the same settings, so a
 * document written here can be read back to the same class. Saving covers just what is cached at
 * that moment, whether it came from Get or from Set.
 */
#include "battle/content/AutoTestsSharedDataRegistry.h"

#include "base/Exceptions.h"
#include "battle/content/BattleAutoTestDataSerializationBinder.h"
#include "battle/content/BattleConfigDataProviderExtensions.h"
#include "battle/content/EnumNumberConverter.h"
#include "battle/content/SingleConverter.h"

namespace Battle {

namespace {

// "Mode" is written for readers of the documents and ignored when read: the class decides.
class WrittenModeConverter final : public ::JsonConverters::JsonConverter {
public:
    bool CanConvert(std::type_index objectType) const override {
        return objectType == typeid(AutoTestWrittenMode);
    }

    void WriteJson(::JsonConverters::JsonWriter& writer, const std::any* value,
                   const ::JsonConverters::JsonSerializer& /*serializer*/) const override {
        if (value == nullptr || !value->has_value()) {
            writer.WriteNull();
            return;
        }
        writer.WriteValue(static_cast<int32_t>(std::any_cast<const AutoTestWrittenMode&>(*value).Value));
    }

    std::any ReadJson(::JsonConverters::JsonReader& reader, std::type_index /*objectType*/,
                      const std::any* existingValue,
                      const ::JsonConverters::JsonSerializer& /*serializer*/) const override {
        using ::JsonConverters::JsonToken;
        // An object or array spans many tokens, so the reader must move to its closing one;
        // otherwise its contents would be taken for the parent's members. A plain value is a
        // single token and needs no skipping.
        if (reader.TokenType() == JsonToken::StartObject || reader.TokenType() == JsonToken::StartArray) {
            reader.Skip();
        }
        // Hands back what the object's constructor set, so a document with another mode number
        // cannot change it.
        return existingValue != nullptr ? *existingValue : std::any(AutoTestWrittenMode{});
    }
};

}  // namespace

::JsonConverters::JsonSerializerSettings AutoTestsSharedDataRegistry::GetSettings() {
    auto settings = BattleConfigDataProviderExtensions::SharedDataJsonSettings();
    settings.Converters.push_back(std::make_shared<EnumNumberConverter<CharacterGroup>>());
    settings.Converters.push_back(std::make_shared<SingleConverter>());
    settings.Converters.push_back(std::make_shared<WrittenModeConverter>());
    settings.SerializationBinder = std::make_shared<BattleAutoTestDataSerializationBinder>();
    // Auto names the class in the document where it differs from the declared one, and the binder
    // translates between that name and the class. Both are needed for a boss scenario to come back
    // as one.
    settings.TypeNameHandling = ::JsonConverters::TypeNameHandling::Auto;
    return settings;
}

void AutoTestsSharedDataRegistry::Initialize(IServiceLocator& serviceLocator) {
    // A provider passed to the constructor wins over the locator's.
    if (!provider_) {
        provider_ = serviceLocator.GetInstance<IBattleConfigManagerDataProvider>();
    }
}

std::shared_ptr<const BattleAutoTestData> AutoTestsSharedDataRegistry::Get(const std::string& key) {
    // Held through the load as well: a second thread asking for the same missing key waits, then
    // finds it cached instead of reading the document again.
    std::lock_guard lock(cacheLock_);
    if (cache_.ContainsKey(key)) {
        return cache_.Item(key);
    }
    // Checked after the cache, so scenarios put in with Set can be had without a provider.
    if (!provider_) {
        throw Ember::NullReferenceException("The auto-test registry has no data provider.");
    }
    std::shared_ptr<const BattleAutoTestData> data =
        BattleConfigDataProviderExtensions::Load<std::shared_ptr<BattleAutoTestData>>(*provider_, Group, key,
                                                                                      GetSettings());
    cache_.Add(key, data);
    return data;
}

void AutoTestsSharedDataRegistry::Set(const std::string& key,
                                      std::shared_ptr<const BattleAutoTestData> data) {
    std::lock_guard lock(cacheLock_);
    // Replaces a scenario already cached under the key; whoever holds the earlier shared pointer
    // keeps the old one.
    cache_.SetItem(key, std::move(data));
}

void AutoTestsSharedDataRegistry::Clear() {
    cache_.Clear();
}

void AutoTestsSharedDataRegistry::Load() {
    // Get takes the lock for each key. Holding it around this loop would deadlock, because
    // std::mutex is not recursive.
    for (const std::string& key : BuiltInKeys()) {
        Get(key);
    }
}

// The reference is to the live cache, not a copy, so later Get, Set or Clear calls show through
// it.
const AutoTestsSharedDataRegistry::Cache& AutoTestsSharedDataRegistry::AllAutoTests() {
    Load();
    return cache_;
}

// Clears the group first, so a scenario not cached by now is gone from it afterwards; call Load
// beforehand to keep the built-in ones.
void AutoTestsSharedDataRegistry::Save(IBattleConfigManagerDataProviderEditor& editor) {
    editor.ClearGroup(Group);
    Write(editor);
}

// Writes the cached keys over the group and leaves documents under other keys alone.
void AutoTestsSharedDataRegistry::SaveWithoutClear(IBattleConfigManagerDataProviderEditor& editor) {
    Write(editor);
}

void AutoTestsSharedDataRegistry::Write(IBattleConfigManagerDataProviderEditor& editor) const {
    const auto settings = GetSettings();
    for (const auto& [key, data] : cache_) {
        // The serializer writes through a pointer to the declared base, naming the boss class.
        const std::shared_ptr<BattleAutoTestData> value = std::const_pointer_cast<BattleAutoTestData>(data);
        BattleConfigDataProviderExtensions::Set(editor, Group, key, value, settings);
    }
    // Flushed once after the last entry; an exception while writing one leaves before this.
    editor.Flush();
}

const std::vector<std::string>& AutoTestsSharedDataRegistry::BuiltInKeys() {
    // Built on the first call and shared from then on, so the returned reference stays valid until
    // the program ends.
    static const std::vector<std::string> keys{
        "Duel.FootmenVsRaiders",
        "Duel.ArchersVsWolves",
        "Heroes.EmberKnightVsAshMage",
        "Boss.AshGolem",
        "Heroes.KnightReinforcedVsRaiders",
        "Boss.AshGolemTentacles",
        "Rays.AshMageAndAcolytesVsKnight",
        "Volleys.ClericsAndArchersVsFootmenAndWolves",
        "Lasting.ReaversSlingersAndCallerVsRaiders",
        "Puddles.TideCallerVsRaiders",
        "Heroes.MarshToadVsTroops",
        "Teleports.VeilDancerAndAssassins",
        "Areas.CinderWardenAndSupportVsBombers",
        "Boss.CinderColossusPull",
        "Passives.AcolytesAndWitchesVsRaiders",
        "Heroes.TideCallerWeakensRaiders",
        "Undead.WardenStalkersAndHusksVsGolem",
        "Heroes.StormLeaperVsLancers",
        "Heroes.BastionKnightDashVsTroops",
        "Puddles.VenomHurlerVsGolem",
        "Puddles.BlightSlingerVsRaiders",
        "MindControl.WeaverTakesTheLastRaider",
        "Status.HexAndRootsVsRaiders",
        "SkyCasters.GaleStormAndFrostVsRaiders",
        "Auras.PaladinsPriestAndHeraldVsRaiders",
        "Winds.DervishWitchWeaverAndDreadWingVsFootmen",
        "Summons.CallersThrowersAndWeaverVsRaiders",
        "Revivals.PhoenixRevenantBinderGolemAndSquire",
        "Claws.IronClutchAndVenomDancerVsRaiders",
        "MultiShot.RangersSpreadOverRaiders",
        "Forms.MetamorphSpiritAndDruidVsKnight",
        "Areas.RiftBladeAndGildedSageVsRaiders",
        "Piercing.HuntressChannelerWreckAndRiftVsRaiders",
    };
    return keys;
}

}  // namespace Battle
