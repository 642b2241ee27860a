#pragma once
// The localization companion of a text element. The element's text when the companion is set up
// is its key; the companion shows the key's translation, or a format with arguments, and shows it
// again in the current language each time it is enabled.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/MeshText.h"
#include "engine/ui/Text.h"
#include "framework/ui/GameUITextParam.h"

#include <optional>
#include <string>

namespace Utility {

class GameUIText : public Engine::Component {
    QV_COMPONENT(GameUIText, Engine::Component, "Utility.GameUIText")
    // Copied with the object, so that a copy keeps the key and not the translation.
    QV_FIELDS(_oriFormat, _norFormat)

public:
    // The format and arguments shown; absent until the first SetText.
    std::optional<GameUITextParam> textParam;

    // The object's companion, attached (and set up) when it has none; null for no object.
    static GameUIText* GetGameUIText(Engine::GameObject* obj);
    static GameUIText* GetGameUIText(Engine::Text* text);

    // An absent format is the element's own translated text.
    void SetText(std::optional<std::string> format, TextArg rep1 = {}, TextArg rep2 = {}, TextArg rep3 = {});
    void OnSwitchLang();

    void Awake() override;
    void OnEnable() override;

    const std::optional<std::string>& oriFormat() const { return _oriFormat; }
    const std::optional<std::string>& norFormat() const { return _norFormat; }

private:
    void _setText();
    void _takeKey(const std::string& text);

    std::optional<std::string> _oriFormat;
    std::optional<std::string> _norFormat;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::MeshText> _textMP;
};

} // namespace Utility
