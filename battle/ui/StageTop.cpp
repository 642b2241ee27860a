/*
 * Drives the battle's top bar: the coin count, the row of stage dots, the wave countdown and the
 * pause button. Start draws the dots once and sets up two repeating timers on the run's own clock,
 * one for the coins and one for the waves. The wave timer both updates the display and remembers
 * the last wave seen, so that a change of wave can be logged with the time that was left.
 * DoFlyToCoin works apart from these and animates an object onto the coin node.
 */
#include "battle/ui/StageTop.h"

#include "account/MgrLog.h"
#include "battle/result/StageResultShared.h"
#include "battle/stage/RoomScene.h"
#include "battle/ui/StageDot.h"
#include "battle/wave/RoomWaveCtrl.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/config/TextFormat.h"
#include "framework/run/GameLogicGlobal.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "progression/ExtraDropInstance.h"
#include "progression/MgrChapter.h"

#include <cmath>

using namespace Engine;

namespace Game {

QV_REGISTER_TYPE(StageTop)
QV_REGISTER_METHODS(StageTop, DoPause)

int StageTop::RunCoins()
{
    // Added up in 64 bits and then clamped, so a sum of 3000000000 gives 2147483647 instead of
    // wrapping to a negative count.
    int64_t sum = 0;
    for (const ExtraDropInstance& drop : GameLogicGlobal::getInstance()->lootDrops) {
        if (drop.type == ExtraDropInstance::Tp_Coin) {
            sum += drop.paramA;
        }
    }
    return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

void StageTop::Start()
{
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    _showDots();

    // The callbacks of both timers capture this view, while the timers live in the global run
    // state; OnDestroy therefore has to remove them.
    _coinTimer = g.timer.AddConstTimer(g.timeCount, 300, [this](int) {
        Utility::GameUI::SetText(txtCoin.get(), std::nullopt, RunCoins());
        return true;
    }, true);

    if (g.chapterId == MgrChapter::GuideChapterId) {
        if (Button* bt = btPause.get()) {
            bt->gameObject()->SetActive(false);
        }
    }

    // 0 means that no wave has been seen yet, so the first wave logs nothing.
    _lastWave = 0;
    _lastWaveTimeLeft = -1;
    if (RectTransform* wave = nodeWave.get()) {
        wave->gameObject()->SetActive(false);
    }
    _waveTimer = g.timer.AddConstTimer(g.timeCount, 100, [this](int) {
        _onWaveTimer();
        return true;
    }, true);
}

void StageTop::_showDots()
{
    const GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    const MgrChapter::ChapterTemplate* chapter = MgrChapter::getInstance()->GetChapterTemplate(g.chapterId);
    if (chapter == nullptr) {
        Debug::LogError("StageTop no chapter " + std::to_string(g.chapterId));
        return;
    }
    Utility::GameUI::SetText(txtStage.get(), std::nullopt, g.missionCount, chapter->stageCount());
    RectTransform* parent = nodeDot.get();
    const GameObject* tmpl = dotPrefab.get();
    if (parent == nullptr || tmpl == nullptr) {
        return;
    }
    // The current stage, the three before it and the one after it (stage numbers from 1).
    std::vector<GameObject*> dots;
    for (int i = 0; i < chapter->stageCount(); ++i) {
        const int stage = i + 1;
        // On stage 5 of 10 this keeps stages 2 to 6; on stage 1 only 1 and 2 remain.
        if (stage < g.missionCount - 3 || stage > g.missionCount + 1) {
            continue;
        }
        GameObject* dot = MainCanvas::GameInstantiate(tmpl, parent);
        if (dot == nullptr) {
            continue;
        }
        if (StageDot* shower = dot->GetComponent<StageDot>()) {
            shower->Show(chapter->stages[static_cast<size_t>(i)].showStyle == 1, stage == g.missionCount);
        }
        dots.push_back(dot);
    }
    // Placed in a second pass because centring needs the final count. Five dots of width 40 lie at
    // -80, -40, 0, 40 and 80; a dot that could not be created leaves no gap.
    const float n = static_cast<float>(dots.size());
    for (size_t k = 0; k < dots.size(); ++k) {
        const float x = -dotWidth * (n - 1.0f) / 2.0f + dotWidth * static_cast<float>(k);
        if (auto* rect = dynamic_cast<RectTransform*>(dots[k]->transform())) {
            rect->SetAnchoredPosition(Vector2(x, 0.0f));
        } else {
            dots[k]->transform()->SetLocalPosition(Vector3(x, 0.0f, 0.0f));
        }
    }
}

void StageTop::_onWaveTimer()
{
    const GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    const RoomScene* scene = RoomScene::getInstance();
    const RoomWaveCtrl* waves =
        scene != nullptr ? dynamic_cast<const RoomWaveCtrl*>(scene->GetMonsterCtrl(g.roomCount)) : nullptr;
    const int w = waves != nullptr ? waves->GetWaveCount() : 0;
    const int amount = waves != nullptr ? waves->GetWaveAmount() : 0;
    GameObject* waveNode = nodeWave.get() != nullptr ? nodeWave->gameObject() : nullptr;
    if (waves != nullptr && w > 0 && w < amount) {
        if (waveNode != nullptr) {
            // Switched on before the texts are written: the loop below skips texts that are not
            // active in the hierarchy, so those under this node would otherwise miss the update.
            waveNode->SetActive(true);
        }
        Utility::GameUI::SetText(txtWave.get(), std::nullopt, w, amount);
        // Start time plus wave length minus the current time, in seconds. With 10000, 30000 and
        // 17500 that is 22.5, shown as 23; rounding up keeps 1 on display until the last second is
        // over.
        const float s = static_cast<float>(static_cast<int64_t>(waves->GetWaveStartTime()) + waves->GetWaveTime(w) -
                            g.timeCount) / 1000.0f;
        const int shown = static_cast<int>(std::ceil(s));
        for (const auto& ref : txtWaveTimes) {
            Graphic* txt = ref.get();
            if (txt != nullptr && txt->gameObject()->activeInHierarchy()) {
                Utility::GameUI::SetText(txt, txtWaveTimeFormat, shown);
            }
        }
        if (Animator* anim = waveTimeAnimator.get()) {
            anim->SetInteger("CountDown", shown);
        }
    } else if (waveNode != nullptr) {
        // No countdown during the last wave.
        waveNode->SetActive(false);
    }

    if (waves == nullptr || w < 1 || w > amount) {
        return;
    }
    // Runs before the two fields are overwritten, as they still describe the previous wave. If
    // wave 2 was last seen with 4200 left, the first tick of wave 3 logs wave 2 with 4 seconds;
    // the division drops the fraction, unlike the countdown shown.
    if (w != _lastWave && _lastWave > 0) {
        MgrLog::LogMonsterWaveSkipTime(
            scene->GetRoomPrefabName(g.roomCount), scene->GetMonsterPrefabName(g.roomCount), _lastWave, _lastWaveTimeLeft);
    }
    _lastWave = w;
    const int64_t left = static_cast<int64_t>(waves->GetWaveStartTime()) + waves->GetWaveTime(_lastWave) - g.timeCount;
    _lastWaveTimeLeft = static_cast<int>(left / 1000);
}

void StageTop::OnDestroy()
{
    GameLogicGlobal& g = *GameLogicGlobal::getInstance();
    // Goes through the fields by address so that each one is also cleared after its timer is
    // removed.
    for (auto* timer : {&_coinTimer, &_waveTimer}) {
        if (*timer != nullptr) {
            g.timer.RemoveTimer(*timer);
            *timer = nullptr;
        }
    }
}

void StageTop::DoPause()
{
    // Under a win or lose view the pause's home would complete the run a second time.
    if (StageResultShared::IsResultViewUp()) {
        return;
    }
    const GameObject* tmpl = pauseViewPrefab.get();
    if (tmpl == nullptr) {
        Debug::LogError("StageTop has no pause view");
        return;
    }
    MainCanvas::GameInstantiate(tmpl, transform()->parent());
}

Task<> StageTop::DoFlyToCoin(GameObject* flyObj)
{
    StageTop* top = getInstance();
    RectTransform* coin = top != nullptr ? top->nodeCoin.get() : nullptr;
    if (top == nullptr || flyObj == nullptr) {
        co_return;
    }
    if (coin == nullptr) {
        Debug::LogError("StageTop has no coin node");
        co_return;
    }
    // The object may be destroyed by others during the flight, so it is looked up again through
    // this Ref before the final destroy.
    const Ref<GameObject> alive(flyObj);
    Transform* fly = flyObj->transform();
    fly->SetParent(coin, true);
    const float parentScale = coin->localScale().x;
    // The object is now a child of the coin node, so the node's scale is divided out: at a scale
    // of 2 the local end scale is 0.15, which appears as 0.3. A scale of 0 skips the division.
    const float end = parentScale != 0.0f ? 0.3f / parentScale : 0.3f;
    Tween path = Tweens::Path(fly, {fly->localPosition(), Vector3(0.0f)}, FlyTime, PathType::CatmullRom, true, 10);
    // Not awaited itself: it takes the same time as the path, so waiting for the path covers both.
    Tweens::Scale(fly, Vector3(end), FlyTime);
    co_await path;
    if (GameObject* obj = alive.get()) {
        Destroy(obj);
    }
}

} // namespace Game
