/*
 * _swap and _revert form a pair around a countdown: the first remembers the original material in
 * each entry, the second puts it back and forgets it.
 */
#include "enemy/effect/MaterialReplace.h"

#include "engine/Time.h"

QV_REGISTER_TYPE(Game::MaterialReplace)

namespace Game {

void MaterialReplace::OnHurt(Engine::GameObject* enemy)
{
    (void)enemy;
    if (!_onReplacing) {
        _onReplacing = true;
        _swap();
        _leftTime = lastTime;
    } else {
        // With lastTime 1 and 0.4 left, a further hit makes it 1.4. The first hit assigns instead,
        // because Update lets the idle counter run below zero.
        _leftTime += lastTime;
    }
}

void MaterialReplace::_swap()
{
    for (ReplaceInfo& info : repInfo) {
        Engine::Renderer* renderer = info.render.get();
        if (renderer == nullptr) {
            continue;
        }
        std::vector<Engine::Material*> list;
        for (const Engine::Ref<Engine::Material>& m : renderer->sharedMaterials) {
            Engine::Material* shown = m.get();
            // The first slot decides which material is replaced: slots A, B, A with replacement R
            // become R, B, R.
            if (!info.oriMat) {
                info.oriMat = m;
                shown = info.repMat.get();
            } else if (shown == info.oriMat.get()) {
                shown = info.repMat.get();
            }
            list.push_back(shown);
        }
        renderer->SetSharedMaterials(list);
    }
}

void MaterialReplace::_revert()
{
    for (ReplaceInfo& info : repInfo) {
        Engine::Renderer* renderer = info.render.get();
        if (renderer == nullptr || !info.oriMat) {
            continue;
        }
        std::vector<Engine::Material*> list;
        for (const Engine::Ref<Engine::Material>& m : renderer->sharedMaterials) {
            // Slots that no longer show the replacement keep what they have.
            list.push_back(m.get() == info.repMat.get() ? info.oriMat.get() : m.get());
        }
        renderer->SetSharedMaterials(list);
        // Cleared so that the next swap captures the original afresh.
        info.oriMat = Engine::Ref<Engine::Material>();
    }
}

void MaterialReplace::Update()
{
    _leftTime -= Engine::Time::deltaTime();
    if (_leftTime <= 0.0f && _onReplacing) {
        _onReplacing = false;
        _revert();
    }
}

} // namespace Game
