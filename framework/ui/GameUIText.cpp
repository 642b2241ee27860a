/*
 * Treats an element's first text as a key and shows its translation or a filled format. Awake
 * finds the text components and takes the key; OnSwitchLang refreshes the translation and SetText
 * stores new arguments, and both finish in _setText, which writes to the components.
 */
#include "framework/ui/GameUIText.h"

#include "account/MgrLang.h"

#include <vector>

namespace Utility {

QV_REGISTER_TYPE(GameUIText)

GameUIText* GameUIText::GetGameUIText(Engine::GameObject* obj)
{
    if (obj == nullptr || obj->IsDestroyed()) {
        return nullptr;
    }
    return obj->GetOrAddComponent<GameUIText>();
}

GameUIText* GameUIText::GetGameUIText(Engine::Text* text)
{
    return text != nullptr ? GetGameUIText(text->gameObject()) : nullptr;
}

void GameUIText::_takeKey(const std::string& text)
{
    // The key is kept beside its translation because every later language is looked up from the
    // key.
    _oriFormat = text;
    _norFormat = Game::MgrLang::GetDesc(text);
}

void GameUIText::Awake()
{
    // The mesh text is a kind of text: tell the two apart by their type. Walked in place, as
    // companions are added when a battle's numbers first change.
    for (const auto& c : gameObject()->components()) {
        // The first live component of each kind is kept; later ones are not touched by this
        // companion.
        Engine::Text* t = c->IsDestroyed() ? nullptr : Engine::Detail::CastComponent<Engine::Text>(c.get());
        if (t == nullptr) {
            continue;
        }
        if (auto* mesh = dynamic_cast<Engine::MeshText*>(t)) {
            if (_textMP.get() == nullptr) {
                _textMP = mesh;
            }
        } else if (_text.get() == nullptr) {
            _text = t;
        }
    }
    for (Engine::Text* t : {static_cast<Engine::Text*>(_text.get()), static_cast<Engine::Text*>(_textMP.get())}) {
        // A copied companion already carries its key, while its text may hold a translation;
        // taking that text would turn the translation into the key. The plain text is tried first,
        // and the mesh text supplies the key only if no key was found there.
        if (t != nullptr && !_oriFormat.has_value() && !t->text.empty()) {
            _takeKey(t->text);
            if (*_norFormat != *_oriFormat) {
                t->text = *_norFormat;
            }
        }
    }
}

void GameUIText::OnEnable() { OnSwitchLang(); }

void GameUIText::OnSwitchLang()
{
    if (_oriFormat.has_value()) {
        std::string now = Game::MgrLang::GetDesc(*_oriFormat);
        if (now != _norFormat) {
            // A parameter that shows the element's own format follows it into the new language.
            if (textParam.has_value() && textParam->repFormat == _norFormat) {
                textParam->repFormat = now;
            }
            _norFormat = std::move(now);
        }
    }
    // Runs even when the translation is unchanged, since the arguments may be keys that read
    // differently in the new language.
    _setText();
}

void GameUIText::_setText()
{
    std::optional<std::string> shown;
    // A parameter with a format wins over the plain translation. With neither, the components keep
    // the text they have.
    if (textParam.has_value() && textParam->repFormat.has_value()) {
        shown = textParam->ToString();
    } else if (_norFormat.has_value()) {
        shown = _norFormat;
    }
    if (!shown.has_value()) {
        return;
    }
    if (Engine::Text* t = _text.get()) {
        t->text = *shown;
    }
    if (Engine::MeshText* t = _textMP.get()) {
        t->text = *shown;
    }
}

void GameUIText::SetText(std::optional<std::string> format, TextArg rep1, TextArg rep2, TextArg rep3)
{
    // The translated text is stored as the format here, which is how OnSwitchLang recognises it by
    // comparison and replaces it. If the element was empty at setup there is no such format, and
    // the call changes no visible text.
    if (!format.has_value()) {
        format = _norFormat;
    }
    textParam = GameUITextParam::Create(std::move(format), std::move(rep1), std::move(rep2), std::move(rep3));
    _setText();
}

} // namespace Utility
