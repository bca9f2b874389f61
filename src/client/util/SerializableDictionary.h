#pragma once
// A key-to-value table that the engine's serialisation can store: kept as a list of pairs (the
// stored truth, in the order the editor shows it) and as a lookup table rebuilt from that list.
// Every rebuild makes a new table object; one a caller kept goes stale.

#include <boost/json.hpp>

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

// Editor display markers: they change how the editor shows a field, never what is stored.
struct ReadonlyAttribute {};
struct CustomLabelAttribute {
    explicit CustomLabelAttribute(std::string label) : Label(std::move(label)) {}
    const std::string Label;
};

template <class TPair, class TKey, class TValue>
class SerializableDictionaryBase {
public:
    using Table = Battle::Utils::OrderedCollections::OrderedDictionary<TKey, TValue>;

    class PairBase {
    public:
        virtual ~PairBase() = default;
        virtual const TKey& Key() const = 0;
        virtual void SetKey(TKey key) = 0;
        virtual const TValue& Value() const = 0;
        virtual void SetValue(TValue value) = 0;
    };

    std::vector<TPair> KeyValuePairs;

    // The current lookup table (the object itself). Before the first rebuild, an empty one.
    std::shared_ptr<const Table> Dictionary() const { return dictionary_ ? dictionary_ : Empty(); }

    void Set(const TKey& key, TValue value) {
        auto found = Find(key);
        if (found != KeyValuePairs.end()) {
            found->SetValue(std::move(value));
        } else {
            TPair pair;
            pair.SetKey(key);
            pair.SetValue(std::move(value));
            KeyValuePairs.push_back(std::move(pair));
        }
        UpdateDictionary();
    }

    // Rebuilds also when the key is not there.
    void Remove(const TKey& key) {
        auto found = Find(key);
        if (found != KeyValuePairs.end()) {
            KeyValuePairs.erase(found);
        }
        UpdateDictionary();
    }

    // The stored value, or the value type's default when the table has no such key.
    TValue operator[](const TKey& key) const {
        TValue value{};
        if (dictionary_) {
            dictionary_->TryGetValue(key, value);
        }
        return value;
    }

    // Empties the list and the current table in place.
    void Clear() {
        KeyValuePairs.clear();
        if (dictionary_) {
            dictionary_->Clear();
        }
    }

    // Engine serialisation callbacks.
    void OnBeforeSerialize() {
        if (!dictionary_) {
            UpdateDictionary();
        }
    }
    void OnAfterDeserialize() { UpdateDictionary(); }

private:
    typename std::vector<TPair>::iterator Find(const TKey& key) {
        for (auto it = KeyValuePairs.begin(); it != KeyValuePairs.end(); ++it) {
            if (it->Key() == key) {
                return it;
            }
        }
        return KeyValuePairs.end();
    }

    // A repeated or absent key fails with the table's own error; the previous table stays.
    void UpdateDictionary() {
        auto table = std::make_shared<Table>();
        for (const auto& pair : KeyValuePairs) {
            table->Add(pair.Key(), pair.Value());
        }
        dictionary_ = std::move(table);
    }

    static std::shared_ptr<const Table> Empty() {
        static const auto empty = std::make_shared<const Table>();
        return empty;
    }

    std::shared_ptr<Table> dictionary_;
};

template <class TKey, class TValue, class Tag>
class StoredPair
    : public SerializableDictionaryBase<StoredPair<TKey, TValue, Tag>, TKey, TValue>::PairBase {
public:
    const TKey& Key() const override { return key_; }
    void SetKey(TKey key) override { key_ = std::move(key); }
    const TValue& Value() const override { return value_; }
    void SetValue(TValue value) override { value_ = std::move(value); }

    // Resource files store a pair as {"_key": K, "_value": V}.
    static const Platform::SerializedMembers<StoredPair>& Serialized() {
        using M = Platform::SerializedMembers<StoredPair>;
        static const M members{M::template Member<&StoredPair::key_>("_key"),
                               M::template Member<&StoredPair::value_>("_value")};
        return members;
    }

private:
    TKey key_{};
    TValue value_{};
};

struct EditableKey {};
struct ReadonlyKey {};  // the editor shows the key without letting it be edited

// Tag tells the editor how to offer the keys; the stored form is the same for every tag.
template <class TKey, class TValue, class Tag = EditableKey>
class SerializableDictionary
    : public SerializableDictionaryBase<StoredPair<TKey, TValue, Tag>, TKey, TValue> {
public:
    using Pair = StoredPair<TKey, TValue, Tag>;

    // Resource files store {"KeyValuePairs": [pair, ...]}; the table is rebuilt once read.
    static const Platform::SerializedMembers<SerializableDictionary>& Serialized() {
        using M = Platform::SerializedMembers<SerializableDictionary>;
        static const M members{M::template Member<&SerializableDictionary::KeyValuePairs>("KeyValuePairs")};
        return members;
    }
    // A repeated key fails the read of the file that holds it.
    void AfterRead() {
        try {
            this->OnAfterDeserialize();
        } catch (const Ember::ArgumentException& e) {
            throw Ember::FormatException(e.what());
        }
    }
};

template <class TKey, class TValue>
class SerializableDictionaryReadonlyKey
    : public SerializableDictionaryBase<StoredPair<TKey, TValue, ReadonlyKey>, TKey, TValue> {
public:
    using Pair = StoredPair<TKey, TValue, ReadonlyKey>;
};

// Names instantiations the JSON reader must be able to build; nothing calls it.
struct JsonAOT {
    static void Preserve() {}
};

// JSON form: {"KeyValuePairs":[{"_key":K,"_value":V},...]}. Pairs stored under the earlier
// names "Key" and "Value" are read too.
template <class TPair, class TKey, class TValue>
void tag_invoke(boost::json::value_from_tag, boost::json::value& json,
                const SerializableDictionaryBase<TPair, TKey, TValue>& dictionary) {
    boost::json::array pairs;
    for (const auto& pair : dictionary.KeyValuePairs) {
        pairs.push_back(boost::json::object{{"_key", boost::json::value_from(pair.Key())},
                                            {"_value", boost::json::value_from(pair.Value())}});
    }
    json = boost::json::object{{"KeyValuePairs", std::move(pairs)}};
}

template <class D>
concept SerializableDictionaryType = requires(D& d) {
    d.KeyValuePairs;
    d.OnAfterDeserialize();
    typename D::Pair;
};

template <SerializableDictionaryType D>
D tag_invoke(boost::json::value_to_tag<D>, const boost::json::value& json) {
    const auto member = [](const boost::json::object& pair, const char* name, const char* earlier) {
        const auto* found = pair.if_contains(name);
        return found != nullptr ? found : pair.if_contains(earlier);
    };
    D dictionary;
    const auto& pairs = json.as_object().at("KeyValuePairs").as_array();
    for (const auto& stored : pairs) {
        const auto& object = stored.as_object();
        typename D::Pair pair;
        if (const auto* key = member(object, "_key", "Key")) {
            pair.SetKey(boost::json::value_to<std::remove_cvref_t<decltype(pair.Key())>>(*key));
        }
        if (const auto* value = member(object, "_value", "Value")) {
            pair.SetValue(boost::json::value_to<std::remove_cvref_t<decltype(pair.Value())>>(*value));
        }
        dictionary.KeyValuePairs.push_back(std::move(pair));
    }
    dictionary.OnAfterDeserialize();
    return dictionary;
}

}  // namespace Client

// Read from resource files, where names only label messages.
template <class TKey, class TValue, class Tag>
struct Ember::TypeNameOf<Client::StoredPair<TKey, TValue, Tag>> {
    static std::string Get() { return "Client.SerializableDictionary.Pair"; }
};
template <class TKey, class TValue, class Tag>
struct Ember::TypeNameOf<Client::SerializableDictionary<TKey, TValue, Tag>> {
    static std::string Get() { return "Client.SerializableDictionary"; }
};
