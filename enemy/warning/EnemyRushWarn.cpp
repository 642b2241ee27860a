/*
 * Grows a charge lane from nothing to its full length. Play moves the state from Invisible to
 * Extend, Update moves it on to Last at full length, and disabling the object brings it back to
 * Invisible, which Play requires.
 */
#include "enemy/warning/EnemyRushWarn.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>
#include <stdexcept>

QV_REGISTER_TYPE(EnemyRushWarn)

void EnemyRushWarn::Awake()
{
    _lineRenderer = Engine::Ref<Engine::LineRenderer>(gameObject()->GetComponent<Engine::LineRenderer>());
    _quad = Engine::Ref<Engine::Transform>(transform()->Find("quad"));
    if (!_lineRenderer || !_quad) {
        throw std::runtime_error("Can't find LineRenderer Component or Quad transform");
    }
    _lineRenderer->widthMultiplier = edgeWidth;
    // Points 0 and 4 share one near corner to close the rectangle, 3 is the other, and 1 and 2 are
    // the far corners that _setLane moves.
    _lineRenderer->SetPositionCount(5);
    gameObject()->SetActive(false);
}

void EnemyRushWarn::Play(float maxLen, float halfWidth)
{
    if (_state != State::Invisible) {
        throw std::runtime_error("EnemyRushWarn state error");
    }
    // A marker whose set-up failed (its Awake threw) shows nothing.
    if (!_lineRenderer || !_quad) {
        return;
    }
    _state = State::Extend;
    _maxLength = maxLen;
    _halfWidth = halfWidth;
    _lineRenderer->useWorldSpace = false;
    _lineRenderer->SetPosition(0, Engine::Vector3(halfWidth, 0.05f, 0.0f));
    _lineRenderer->SetPosition(3, Engine::Vector3(-halfWidth, 0.05f, 0.0f));
    _lineRenderer->SetPosition(4, Engine::Vector3(halfWidth, 0.05f, 0.0f));
    // Collapsed before the object is shown, so a reused marker does not flash its previous length.
    _setLane(0.0f);
    gameObject()->SetActive(true);
    _timeTick = 0.0f;
}

void EnemyRushWarn::Update()
{
    if (_state != State::Extend) {
        return;
    }
    // An extendTime of zero also ends in the branch below, before the division by it.
    _timeTick = std::min(_timeTick + Engine::Time::deltaTime(), extendTime);
    if (_timeTick >= extendTime) {
        _setLane(1.0f);
        _timeTick = 0.0f;
        _state = State::Last;
        return;
    }
    _setLane(_timeTick / extendTime);
}

void EnemyRushWarn::OnDisable() { _state = State::Invisible; }

void EnemyRushWarn::_setLane(float fraction)
{
    _length = _maxLength * fraction;
    const Engine::Vector3 scale = _quad->localScale();
    _quad->SetLocalScale(Engine::Vector3(2.0f * _halfWidth, _length, scale.z));
    // The quad's centre sits half the length ahead, so growth runs forward from the marker: length
    // 10 puts it at z 5.
    _quad->SetLocalPosition(Engine::Vector3(0.0f, 0.1f, _length / 2.0f));
    _lineRenderer->SetPosition(1, Engine::Vector3(_halfWidth, 0.1f, _length));
    _lineRenderer->SetPosition(2, Engine::Vector3(-_halfWidth, 0.1f, _length));
}
