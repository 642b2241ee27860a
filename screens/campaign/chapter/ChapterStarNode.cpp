/*
 * Shows a star at once or hides it through its canvas group until Update has counted the delay
 * down in unscaled time. Zero alpha together with a non-negative _animaTick marks a star that is
 * still waiting.
 */
#include "screens/campaign/chapter/ChapterStarNode.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Game {

QV_REGISTER_TYPE(ChapterStarNode)

namespace {

void SetShown(Engine::RectTransform* rect, bool shown)
{
    if (rect != nullptr) {
        rect->gameObject()->SetActive(shown);
    }
}

} // namespace

void ChapterStarNode::ShowStar(bool isGray, float animaDelay)
{
    SetShown(nodeStar.get(), !isGray);
    SetShown(nodeStarGray.get(), isGray);
    if (Engine::CanvasGroup* group = showCtrl.get()) {
        group->alpha = 0.0f;
    }
    _animaTick = 0.0f;
    _animaDelay = animaDelay;
    // The exact float comparison holds because ChapterStar passes the literal -1.0f.
    if (animaDelay == -1.0f) {
        if (Engine::Animator* a = animator.get()) {
            a->Play("idle", 0, 0.0f);
        }
        _animaTick = -1.0f;
        if (Engine::CanvasGroup* group = showCtrl.get()) {
            group->alpha = 1.0f;
        }
    }
}

bool ChapterStarNode::isShown() const
{
    const Engine::CanvasGroup* group = showCtrl.get();
    // Without a canvas group nothing here can fade the star, so it counts as shown.
    return group == nullptr || group->alpha > 0.0f;
}

void ChapterStarNode::Update()
{
    Engine::CanvasGroup* group = showCtrl.get();
    if (group == nullptr || group->alpha != 0.0f || _animaTick < 0.0f) {
        return;
    }
    _animaTick += Engine::Time::unscaledDeltaTime();
    // A delay of 0 is met on the first Update after ShowStar, not within ShowStar itself.
    if (_animaDelay <= _animaTick) {
        group->alpha = 1.0f;
        _animaTick = -1.0f;
        if (Engine::Animator* a = animator.get()) {
            a->Play("show", 0, 0.0f);
        }
    }
}

} // namespace Game
