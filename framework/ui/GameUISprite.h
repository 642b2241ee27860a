#pragma once
// The localization companion of an image or a sprite renderer: the sprite follows the language,
// by a per-language list or by a sprite path that is itself looked up as a key.
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace Utility {

class GameUISprite : public Engine::Component {
    QV_COMPONENT(GameUISprite, Engine::Component, "Utility.GameUISprite")
    QV_FIELDS(langSprites)

public:
    struct LangSprite {
        std::string langName;
        Engine::Ref<Engine::Sprite> sprite;
        QV_JSON(LangSprite, langName, sprite)
    };

    std::vector<LangSprite> langSprites;

    // The path is looked up as a key first; it then wins over the per-language list.
    void SetSprite(const std::string& path);
    void OnSwitchLang();

    void Awake() override;
    void OnEnable() override;

    Engine::Sprite* norSprite() const { return _norSprite.get(); }

private:
    void _show(Engine::Sprite* sprite);

    Engine::Ref<Engine::Sprite> _oriSprite;
    Engine::Ref<Engine::Sprite> _norSprite;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::SpriteRenderer> _sprRender;
    std::optional<std::string> _oriSprPath;
};

} // namespace Utility
