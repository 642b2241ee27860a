/*
 * Keeps a hero model under an anchor in a persistent environment, all held in static references.
 * ShowPlayer and RotatePlayer build the environment on demand, and Hide removes the model but
 * keeps the environment for the next ShowPlayer. A failed Init leaves _hasInit false, so the next
 * of those calls tries again.
 */
#include "framework/ui/RawImageControl.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/RuntimeShutdown.h"
#include "engine/Scene.h"

#include <string>

void RawImageControl::Init()
{
    Engine::GameObject* tmpl = Engine::Resources::LoadTemplate(EnvironmentPath);
    if (tmpl == nullptr) {
        Engine::Debug::LogError("Load RawImageEnvironment Failed");
        return;
    }
    // The hook is registered on the first successful call of a runtime; it clears _hasInit, so the
    // next runtime registers its own.
    if (!_hasInit) {
        // The preview lives in one runtime: the next one builds its own.
        Engine::AtRuntimeShutdown([] {
            _hasInit = false;
            _environment = nullptr;
            _playerAnchor = nullptr;
            _currentPlayer = nullptr;
        });
    }
    Engine::GameObject* env = Engine::Instantiate(tmpl);
    Engine::MarkPersistent(env);
    _environment = env;
    _playerAnchor = env->transform()->Find("PlayerAnchor");
    _hasInit = true;
}

void RawImageControl::RemoveCurrent()
{
    if (Engine::GameObject* current = _currentPlayer.get()) {
        Engine::Destroy(current);
        _currentPlayer = nullptr;
        // RotatePlayer turns the anchor, not the model, so the next hero would otherwise start at
        // the last one's angle.
        if (Engine::Transform* anchor = _playerAnchor.get()) {
            anchor->SetLocalEulerAngles(Engine::Vector3(0.0f));
        }
    }
}

void RawImageControl::ShowPlayer(int heroTmplId)
{
    if (!_hasInit) {
        Init();
    }
    // The old model goes before the new template is loaded, so a missing template leaves the stage
    // empty.
    RemoveCurrent();
    Engine::GameObject* tmpl = Engine::Resources::LoadTemplate(PlayerResourcePath + std::to_string(heroTmplId));
    if (tmpl == nullptr) {
        Engine::Debug::LogError("Load PlayerHD" + std::to_string(heroTmplId) + " Failed");
        return;
    }
    _currentPlayer = Engine::Instantiate(tmpl, _playerAnchor.get(), false);
    if (Engine::GameObject* env = _environment.get(); env != nullptr && !env->activeSelf()) {
        env->SetActive(true);
    }
}

void RawImageControl::RotatePlayer(float angle)
{
    if (!_hasInit) {
        Init();
    }
    if (Engine::Transform* anchor = _playerAnchor.get()) {
        anchor->Rotate(Engine::Math::kUp, angle, false);
    }
}

void RawImageControl::Hide()
{
    RemoveCurrent();
    if (Engine::GameObject* env = _environment.get()) {
        env->SetActive(false);
    }
}
