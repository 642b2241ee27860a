/*
 * Initialize records the model's scale and starts a logic timer. At each check _onCheck multiplies
 * that scale by the buff value and passes a changed target to the component on the model root. The
 * component's Update then eases toward it in frame time and goes idle on arrival.
 */
#include "hero/effect/PlayerScale.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/run/GameLogicGlobal.h"
#include "skill/owner/BuffOwner.h"

namespace Player {

QV_REGISTER_TYPE(PlayerScale::PlayerScaleComp)

void PlayerScale::PlayerScaleComp::SetPlayerScale(const Engine::Vector3& scale)
{
    _playerScale = scale;
    _isDirty = true;
}

void PlayerScale::PlayerScaleComp::Update()
{
    if (!_isDirty) {
        return;
    }
    Engine::Transform* t = transform();
    const Engine::Vector3 current = t->localScale();
    // The frame time itself is the fraction, so a 0.02 s frame covers about 2% of what is left.
    const Engine::Vector3 next = Engine::Math::Slerp(current, _playerScale, Engine::Time::deltaTime());
    // Done at the engine's approximate equality (a squared distance below 1e-10), or once a step
    // no longer moves in single precision, so that the ease cannot run forever just short of it.
    const bool stalled = next == current && Engine::Time::deltaTime() > 0.0f;
    if (stalled || Engine::Math::SqrMagnitude(next - _playerScale) < 1e-10f) {
        t->SetLocalScale(stalled ? _playerScale : next);
        _isDirty = false;
        return;
    }
    t->SetLocalScale(next);
}

PlayerScale::~PlayerScale()
{
    // The timer's callback holds this object's address, so it must not outlive the object.
    if (_timer != nullptr) {
        Game::GameLogicGlobal::getInstance()->timer.RemoveTimer(_timer);
    }
}

void PlayerScale::Initialize(const std::shared_ptr<Skill::BuffOwner>& buffOwner, Engine::GameObject* modelRoot)
{
    _buffOwner = buffOwner;
    _modelRoot = modelRoot;
    if (modelRoot == nullptr) {
        return;
    }
    // Later targets are multiples of this scale, so the model has to be at its unbuffed size here.
    _scaleOri = modelRoot->transform()->localScale();
    PlayerScaleComp* comp = modelRoot->GetComponent<PlayerScaleComp>();
    if (comp == nullptr) {
        comp = modelRoot->AddComponent<PlayerScaleComp>();
    }
    comp->SetPlayerScale(_scaleOri);
    _scaleComp = comp;
    Game::GameLogicGlobal& g = *Game::GameLogicGlobal::getInstance();
    if (_timer != nullptr) {
        g.timer.RemoveTimer(_timer);
    }
    _timer = g.timer.AddConstTimer(g.timeCount, CheckInterval, [this](int) { return _onCheck(); }, true);
}

bool PlayerScale::_onCheck()
{
    const std::shared_ptr<Skill::BuffOwner> owner = _buffOwner.lock();
    PlayerScaleComp* comp = _scaleComp.get();
    if (owner == nullptr || owner->gameObject.get() == nullptr || comp == nullptr) {
        // The timer ends with this return, so the handle is cleared and the destructor does not
        // remove it again.
        _timer = nullptr;
        return false;
    }
    // Computed from the original scale and not the current one, so repeated checks do not
    // compound: 1.2 with a buff value of 1.5 asks for 1.8 each time.
    const Engine::Vector3 wanted = _scaleOri * owner->GetBuffValue(Skill::BuffTypeDef::Type_Scale, 1.0f);
    // Setting an unchanged target would mark the component dirty again at every check.
    if (wanted != comp->playerScale()) {
        comp->SetPlayerScale(wanted);
    }
    return true;
}

} // namespace Player
