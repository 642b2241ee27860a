/*
 * Plays the fuse popup as one coroutine: ShowResult copies the records and starts _play, which
 * goes through the steps, lets _showFinal fill in the comparison, and then sets _canClose. DoClose
 * works with it through shared state: called early, it kills the tweens in _runningTweens and sets
 * _skipTween, which later steps test before animating. Because a step can be cut short at any
 * time, _play sets the final positions, rotations and scales explicitly instead of relying on the
 * tweens to reach them.
 */
#include "screens/campaign/equip/FuseResult.h"

#include "account/MgrLang.h"
#include "engine/tween/Tweens.h"
#include "engine/Wait.h"
#include "framework/ui/GameUI.h"
#include "framework/ui/MainCanvas.h"
#include "framework/ui/ViewStack.h"
#include "progression/MgrEquip.h"
#include "progression/MgrEquipData.h"
#include "screens/campaign/equip/EquipLook.h"

#include <string>

namespace Game {

QV_REGISTER_TYPE(FuseResult)
QV_REGISTER_METHODS(FuseResult, DoClose)

void FuseResult::Awake() { _fuseSound = GetComponent<Engine::AudioSource>(); }

FuseResultNode* FuseResult::_node(size_t index) const
{
    // A short list or an unset reference gives null, so callers check the result.
    return index < equipNodes.size() ? equipNodes[index].get() : nullptr;
}

Engine::Tween FuseResult::_run(Engine::Tween tween)
{
    // A tween has to pass through here for DoClose to be able to kill it; _play empties the list
    // between steps.
    _runningTweens.push_back(tween);
    return tween;
}

void FuseResult::ShowResult(int equipId, const std::vector<std::shared_ptr<EquipData>>& consumedEquips)
{
    std::shared_ptr<EquipData> main = MgrEquipData::getInstance()->GetEquipData(equipId);
    if (main == nullptr) {
        return;
    }
    std::vector<EquipData> consumed;
    for (const std::shared_ptr<EquipData>& piece : consumedEquips) {
        // Only nodes 1 and 2 show consumed pieces, so two copies are enough. Null entries are
        // skipped and the rest move up: null, A, B gives A and B.
        if (piece != nullptr && consumed.size() < 2) {
            consumed.push_back(*piece);
        }
    }
    StartCoroutine(_play(std::move(main), std::move(consumed)));
}

namespace {

Engine::RectTransform* RectOf(const Engine::Component* c)
{
    return c != nullptr ? dynamic_cast<Engine::RectTransform*>(c->transform()) : nullptr;
}

} // namespace

Engine::Routine FuseResult::_play(std::shared_ptr<EquipData> main, std::vector<EquipData> consumed)
{
    _equipData = main;
    EquipLook::SetShown(resultSet.get(), false);
    FuseResultNode* node0 = _node(0);
    if (node0 == nullptr) {
        // With no main node there is nothing to animate, but the popup must still be closable.
        _canClose = true;
        co_return;
    }
    // The record already holds the new quality, so the old look is one below it: a piece now at 5
    // is first drawn at 4, without its level.
    node0->ShowEquip(*main, main->quality - 1, false);
    // A rule that consumes fewer than two pieces leaves a node, and its line, out.
    std::vector<FuseResultNode*> others;
    for (size_t i = 1; i <= 2; ++i) {
        FuseResultNode* node = _node(i);
        const bool present = i <= consumed.size() && node != nullptr;
        EquipLook::SetShown(node, present);
        if (present) {
            node->ShowEquip(consumed[i - 1], consumed[i - 1].quality, false);
            others.push_back(node);
        }
    }
    // Step 2: the lightning.
    float w = 0.0f;
    if (FuseResultNode* node1 = _node(1)) {
        const auto* image = node1->GetComponent<Engine::Image>();
        // The width is taken from the node's own image, or else from its quality base. Without a
        // sprite it is 0, and the lines then run from centre to centre.
        if (image == nullptr) {
            image = node1->imgQualityBase.get();
        }
        w = image != nullptr && image->sprite.get() != nullptr ? static_cast<float>(image->sprite->textureWidth()) : 0.0f;
    }
    FuseLighting* lines[2] = {lightingEffect.get(), lightingEffect2.get()};
    if (lines[0] != nullptr && consumed.size() >= 1 && _node(1) != nullptr) {
        lines[0]->Play(_node(1)->transform(), node0->transform(), w * 0.5f);
    } else {
        EquipLook::SetShown(lines[0], false);
    }
    if (lines[1] != nullptr && consumed.size() >= 2 && _node(2) != nullptr) {
        lines[1]->Play(node0->transform(), _node(2)->transform(), w * 0.5f);
    } else {
        EquipLook::SetShown(lines[1], false);
    }
    // The poses are saved before any tween touches the nodes, for step 7 to restore.
    std::array<Engine::Vector2, 3> oriPos{};
    std::array<Engine::Quaternion, 3> oriRot{};
    for (size_t i = 0; i < 3; ++i) {
        if (FuseResultNode* node = _node(i)) {
            if (Engine::RectTransform* rect = RectOf(node)) {
                oriPos[i] = rect->anchoredPosition();
            }
            oriRot[i] = node->transform()->localRotation();
        }
    }
    // Step 3: the shake.
    _runningTweens.clear();
    // The main piece shakes in any case, so there is a tween to wait for even when no other node
    // is shown.
    Engine::Tween shake = _run(Engine::Tweens::PunchRotation(node0->transform(), {0.0f, 0.0f, -15.0f}, 0.8f, 15, 1.0f)
                                   .SetEase(Engine::Ease::InQuad));
    for (FuseResultNode* node : others) {
        shake = _run(Engine::Tweens::PunchRotation(node->transform(), {0.0f, 0.0f, 15.0f}, 0.8f, 15, 1.0f)
                         .SetEase(Engine::Ease::InQuad));
    }
    // Waiting for the last shake covers them all, as each one lasts 0.8 seconds.
    co_await shake.WaitForCompletion();
    // Step 4: pulled together.
    _runningTweens.clear();
    // With no other nodes, pull would stay a default tween that was never started, so the wait is
    // left out.
    if (!_skipTween && !others.empty()) {
        Engine::Tween pull;
        for (FuseResultNode* node : others) {
            pull = _run(Engine::Tweens::LocalMove(node->transform(), node0->transform()->localPosition(), 0.3f)
                            .SetEase(Engine::Ease::InBack, 2.0f));
        }
        co_await pull.WaitForCompletion();
    }
    // Step 5: merged.
    _runningTweens.clear();
    // The lines are stopped after a skip as well, or they would go on redrawing behind the result.
    for (FuseLighting* line : lines) {
        if (line != nullptr) {
            line->Stop();
        }
    }
    if (!_skipTween) {
        if (fuseEffect.get() != nullptr) {
            MainCanvas::GameInstantiate(fuseEffect.get(), node0->transform());
        }
        if (Engine::AudioSource* sound = _fuseSound.get()) {
            sound->Play();
        }
        // These nodes come back in _showFinal, where they serve as the before and after pictures.
        for (FuseResultNode* node : others) {
            node->gameObject()->SetActive(false);
        }
        node0->ShowEquip(*main, main->quality, true);
    }
    // This pause is not a tween, so DoClose does not shorten it.
    co_await Engine::WaitForSecondsRealtime{0.5f};
    // Step 6: the rise.
    _runningTweens.clear();
    EquipLook::SetShown(imgLight.get(), true);
    const Engine::Vector2 top{0.0f, compEndYPos};
    if (!_skipTween) {
        if (Engine::RectTransform* light = imgLight.get()) {
            _run(Engine::Tweens::AnchorPos(light, top, 1.0f, true));
            // The endless turn is not one of the step's: it keeps running afterwards.
            Engine::Tweens::LocalRotate(light, {0.0f, 0.0f, -360.0f}, 4.0f, Engine::RotateMode::FastBeyond360)
                .SetEase(Engine::Ease::Linear)
                .SetLoops(-1);
        }
        if (Engine::RectTransform* rect = RectOf(node0)) {
            // The light rises for the same second as the node, so only the node is awaited.
            co_await _run(Engine::Tweens::AnchorPos(rect, top, 1.0f, true)).WaitForCompletion();
        }
    }
    // Step 7: the end placement, skipped or not.
    _runningTweens.clear();
    if (Engine::RectTransform* light = imgLight.get()) {
        light->SetAnchoredPosition(top);
        light->SetLocalEulerAngles({0.0f, 0.0f, -360.0f});
    }
    if (Engine::RectTransform* rect = RectOf(node0)) {
        rect->SetAnchoredPosition(top);
    }
    for (size_t i = 0; i < 3; ++i) {
        if (FuseResultNode* node = _node(i)) {
            // Node 0 stays at the top. Nodes 1 and 2 were pulled into it and go back to their
            // saved places for the comparison; all three get their rotation back.
            if (i > 0) {
                if (Engine::RectTransform* rect = RectOf(node)) {
                    rect->SetAnchoredPosition(oriPos[i]);
                }
            }
            node->transform()->SetLocalRotation(oriRot[i]);
        }
    }
    // This relies on _equipData, set at the start of _play, and makes the result set visible
    // before its panels scale in.
    _showFinal();
    // Step 8: the comparison scales in.
    if (!_skipTween) {
        if (Engine::RectTransform* level = levelTransform.get()) {
            _run(Engine::Tweens::Scale(level, 1.0f, 0.4f));
        }
        if (Engine::RectTransform* attr = attrTransform.get()) {
            // Both panels take 0.4 seconds, so this wait covers the level panel too.
            co_await _run(Engine::Tweens::Scale(attr, 1.0f, 0.4f)).WaitForCompletion();
        }
    }
    // Step 9.
    _runningTweens.clear();
    // After a skip no scale tween has run, so the full size is set here.
    for (Engine::RectTransform* rect : {levelTransform.get(), attrTransform.get()}) {
        if (rect != nullptr) {
            rect->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
    // From here on DoClose closes the popup instead of skipping.
    _canClose = true;
}

void FuseResult::_showFinal()
{
    const EquipData& piece = *_equipData;
    MgrEquip* equips = MgrEquip::getInstance();
    const MgrEquip::EquipTemplate* tmpl = equips->GetEquipTemplate(piece.tmplId);
    // Both nodes are needed for the comparison, even if fewer than two pieces were consumed.
    EquipLook::SetShown(_node(1), true);
    EquipLook::SetShown(_node(2), true);
    EquipLook::SetShown(resultSet.get(), true);
    // Hidden when the canvas last localized: its labels still hold their keys.
    MainCanvas::OnObjectDirty();
    if (tmpl == nullptr) {
        return;
    }
    // A fuse raises the quality by one, so the old value is derived from the new one.
    const int from = piece.quality - 1;
    const int to = piece.quality;
    Utility::GameUI::SetText(txtName.get(), tmpl->name);
    if (to >= 1 && to <= equips->GetQualityAmount()) {
        if (const MgrEquip::EquipQualityTemplate* q = equips->GetEquipQualityTemplate(to)) {
            Utility::GameUI::SetText(txtQuality.get(), q->name);
            for (Engine::Graphic* g : {txtName.get(), txtQuality.get()}) {
                if (g != nullptr) {
                    g->color = q->color;
                }
            }
        }
    }
    if (FuseResultNode* node = _node(1)) {
        node->ShowEquip(piece, from, true);
    }
    if (FuseResultNode* node = _node(2)) {
        node->ShowEquip(piece, to, true);
    }
    Utility::GameUI::SetText(txtFromLevel.get(), std::nullopt, tmpl->GetQualityMaxLevel(from));
    Utility::GameUI::SetText(txtToLevel.get(), std::nullopt, tmpl->GetQualityMaxLevel(to));
    // Only the first base attribute is compared.
    if (tmpl->baseAttrs && !tmpl->baseAttrs->empty() && tmpl->baseAttrs->front() != nullptr) {
        const MgrEquip::EquipAttributeTemplate& attr = *tmpl->baseAttrs->front();
        // Attribute types count from 1, so type 1 takes name 0. Type 0 wraps round to a huge
        // index, which the range check below rejects.
        const size_t nameIndex = static_cast<size_t>(attr.attrType - 1);
        if (nameIndex < MgrEquip::EquipAttributeTemplate::AttrName.size()) {
            Utility::GameUI::SetText(txtAttrName.get(), MgrEquip::EquipAttributeTemplate::AttrName[nameIndex]);
        }
        // Both values use the piece's present level, so the difference shown comes from quality
        // alone.
        const auto* fromValue = attr.GetAttrValue(from, piece.level);
        const auto* toValue = attr.GetAttrValue(to, piece.level);
        Utility::GameUI::SetText(txtAttrFromValue.get(), std::nullopt, fromValue != nullptr ? fromValue->value : 0);
        Utility::GameUI::SetText(txtAttrToValue.get(), std::nullopt, toValue != nullptr ? toValue->value : 0);
    }
    bool extraShown = false;
    if (tmpl->extraAttrs) {
        for (const MgrEquip::EquipAttributeTemplate* attr : *tmpl->extraAttrs) {
            const auto* value = attr != nullptr ? attr->GetAttrValue(to, piece.level) : nullptr;
            // An extra attribute is shown only if its value belongs to exactly the new quality,
            // which leaves out values returned for another one.
            if (value == nullptr || value->quality != to) {
                continue;
            }
            extraShown = true;
            EquipLook::SetShown(extraAttrNode.get(), true);
            Utility::GameUI::SetText(extraAttrDesc.get(), std::nullopt, attr->GetAttrDesc(*value));
            auto* bg = RectOf(extraAttrBg.get());
            if (bg != nullptr && extraAttrNode.get() != nullptr) {
                bg->SetSizeDelta({bg->sizeDelta().x, bg->sizeDelta().y + extraAttrNode->rect().height});
            }
        }
    }
    if (!extraShown) {
        EquipLook::SetShown(extraAttrNode.get(), false);
    }
}

void FuseResult::DoClose()
{
    if (_canClose) {
        ViewStack::CloseStackPopup(ViewName);
        return;
    }
    // Killing the tweens ends the step being waited for, and the flag makes the later steps go
    // straight to their end state. The popup stays open until a later call finds _canClose set.
    for (Engine::Tween& tween : _runningTweens) {
        tween.Kill(false);
    }
    _runningTweens.clear();
    _skipTween = true;
}

} // namespace Game
