/*
 * Serves battle documents from two serialised dictionaries, one by key and one by group and key.
 * Both Get overloads find a text asset and hand it to TextOf, which yields its text or throws an
 * error naming the document.
 */
#include "client/config/settings/BattleConfigManagerClient.h"

#include <filesystem>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/Application.h"

namespace Client {
namespace {

// The result refers to text inside the asset, so it must not outlive it; both Get overloads copy
// it into the string they return.
const std::string& TextOf(const std::shared_ptr<const Platform::TextAsset>& asset, const std::string& name) {
    if (!asset) {
        throw Ember::NullReferenceException(Ember::Format("The battle document {0} has no text asset", name));
    }
    return asset->Text;
}

}  // namespace

BattleConfigManagerClient::~BattleConfigManagerClient() = default;

std::string BattleConfigManagerClient::JsonPath() {
    return (Platform::Application::DataPath() / "Battle" / "Configs").string();
}

std::string BattleConfigManagerClient::AssetPath() {
    return (std::filesystem::path("Assets") / "Battle" / "Configs").string();
}

std::string BattleConfigManagerClient::Get(const std::string& key) {
    return TextOf(data_[key], Ember::Format("\"{0}\"", key));
}

std::string BattleConfigManagerClient::Get(const std::string& group, const std::string& key) {
    const auto groups = groupsData_.Dictionary();
    // The pointer leads into what groups holds, so groups must stay in scope until the text is
    // copied. An unknown group leaves it null, which ends in the same exception as a missing
    // asset.
    const Documents* documents = groups->ContainsKey(group) ? &(*groups)[group] : nullptr;
    return TextOf(documents ? (*documents)[key] : nullptr, Ember::Format("\"{0}\" of group \"{1}\"", key, group));
}

void BattleConfigManagerClient::SetText(const std::string&, const std::string&) {}
void BattleConfigManagerClient::SetText(const std::string&, const std::string&, const std::string&) {}
void BattleConfigManagerClient::Clear() {}
void BattleConfigManagerClient::Flush() {}
void BattleConfigManagerClient::ClearGroup(const std::string&) {}

const Platform::SerializedMembers<BattleConfigManagerClient>& BattleConfigManagerClient::Serialized() {
    using M = Platform::SerializedMembers<BattleConfigManagerClient>;
    // The serialised names differ from the C++ ones, "_data" for data_, so renaming a field must
    // leave its string alone.
    static const M members{
        M::Member<&BattleConfigManagerClient::data_>("_data"),
        M::Member<&BattleConfigManagerClient::groupsData_>("_groupsData"),
    };
    return members;
}

}  // namespace Client
