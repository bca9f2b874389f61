#pragma once
// The wallet panel: one row per currency with its amount, quick changes and a save of every
// typed amount; each change is a developer currency command in the journal.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/util/ScenePools.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class CurrencyConfig;
}

namespace Client {
class UIButton;
}

namespace Platform {
class InputField;
class Label;
class NodeTemplate;
}  // namespace Platform

namespace DevTools {

class UICheatsEditorWalletElement final : public Client::UIBase {
public:
    UICheatsEditorWalletElement();
    ~UICheatsEditorWalletElement() override;

    void SetContent(const Model::Configs::CurrencyConfig& currencyConfig);
    void RefreshContent();
    void AddAmount(int32_t amount);
    void SetZero();
    // Sends the change that takes the wallet to amount; false (logged) when it leaves 32 bits.
    bool SendChangeTo(int64_t amount);
    std::string AmountText() const;
    const Model::Configs::CurrencyConfig* CurrencyConfig() const { return currencyConfig_; }

    static const Platform::SerializedMembers<UICheatsEditorWalletElement>& Serialized();

protected:
    void Initialize() override;

private:
    int64_t Current() const;

    std::weak_ptr<Platform::Label> caption_;
    std::weak_ptr<Platform::InputField> inputField_;
    std::weak_ptr<Client::UIButton> buttonSet0_;
    std::weak_ptr<Client::UIButton> buttonAdd1_;
    std::weak_ptr<Client::UIButton> buttonAdd100_;
    std::weak_ptr<Client::UIButton> buttonAdd1000_;
    const Model::Configs::CurrencyConfig* currencyConfig_ = nullptr;
};

class UICheatsEditorWallet final : public Client::UIBase {
public:
    UICheatsEditorWallet();
    ~UICheatsEditorWallet() override;

    void ButtonSaveClicked();
    const std::vector<std::shared_ptr<UICheatsEditorWalletElement>>& Rows() const { return rows_; }

    static const Platform::SerializedMembers<UICheatsEditorWallet>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;

private:
    std::shared_ptr<const Platform::NodeTemplate> template_;
    Platform::NodeHandle root_;
    std::weak_ptr<Client::UIButton> buttonSave_;
    std::unique_ptr<Client::ComponentObjectPoolSceneNodeUI<UICheatsEditorWalletElement>> pool_;
    std::vector<std::shared_ptr<UICheatsEditorWalletElement>> rows_;
};

void RegisterWalletEditorTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::UICheatsEditorWalletElement, "DevTools.UICheatsEditorWalletElement")
EMBER_TYPE_NAME(DevTools::UICheatsEditorWallet, "DevTools.UICheatsEditorWallet")
