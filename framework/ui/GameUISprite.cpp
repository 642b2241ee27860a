/*
 * Keeps an image or sprite renderer on the sprite for the current language. Awake stores the
 * components and the starting sprite; enabling, a language switch and SetSprite then all lead to
 * OnSwitchLang, which picks a sprite and hands it to _show.
 */
#include "framework/ui/GameUISprite.h"

#include "account/MgrLang.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace Utility {

QV_REGISTER_TYPE(GameUISprite)

void GameUISprite::Awake()
{
    _image = GetComponent<Engine::Image>();
    _sprRender = GetComponent<Engine::SpriteRenderer>();
    // With both components present the renderer supplies the starting sprite, though _show writes
    // to both.
    if (Engine::SpriteRenderer* r = _sprRender.get()) {
        _oriSprite = r->sprite.get();
    } else if (Engine::Image* image = _image.get()) {
        _oriSprite = image->sprite.get();
    }
    _norSprite = _oriSprite.get();
}

void GameUISprite::OnEnable() { OnSwitchLang(); }

void GameUISprite::_show(Engine::Sprite* sprite)
{
    if (Engine::Image* image = _image.get()) {
        image->sprite = sprite;
    }
    if (Engine::SpriteRenderer* r = _sprRender.get()) {
        r->sprite = sprite;
    }
}

void GameUISprite::OnSwitchLang()
{
    if (_oriSprPath.has_value()) {
        const std::string path = Game::MgrLang::GetDesc(*_oriSprPath);
        Engine::Sprite* sprite = Engine::Resources::Load<Engine::Sprite>(path);
        if (sprite == nullptr) {
            Engine::Debug::LogError("sprite path " + path + " not exist");
            // The old sprite stays visible, and the stored path is tried again at the next switch
            // or enable.
            return;
        }
        _show(sprite);
        return;
    }
    if (langSprites.empty()) {
        return;
    }
    const std::string lang = Game::MgrLang::langName();
    // Starting from the last chosen sprite means that a language without an entry keeps it. For
    // duplicate entries the first one wins.
    Engine::Sprite* candidate = _norSprite.get();
    for (const LangSprite& entry : langSprites) {
        if (entry.langName == lang) {
            candidate = entry.sprite.get();
            break;
        }
    }
    if (candidate != _norSprite.get()) {
        // An entry without a sprite falls back to the starting sprite.
        Engine::Sprite* shown = candidate != nullptr ? candidate : _oriSprite.get();
        _norSprite = shown;
        _show(shown);
    }
}

void GameUISprite::SetSprite(const std::string& path)
{
    _oriSprPath = path;
    OnSwitchLang();
}

} // namespace Utility
