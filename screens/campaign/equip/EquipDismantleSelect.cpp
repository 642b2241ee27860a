/*
 * Builds and toggles the panel of hero rows. SwitchVisible either hides the panel or activates it
 * and calls _fill, which collects the heroes that the listed pieces are bound to, sorts them, and
 * reuses or creates a row for each. Clicks come back through a shared callback that remembers the
 * choice in _isHeroSelected and reports selections to onSelectHeroFunc. _fill relies on the size
 * and flags set up in Awake.
 */
#include "screens/campaign/equip/EquipDismantleSelect.h"

#include "engine/ui/RectTransform.h"
#include "framework/ui/MainCanvas.h"
#include "progression/MgrHero.h"

#include <algorithm>
#include <map>

namespace Game {

QV_REGISTER_TYPE(EquipDismantleSelect)

void EquipDismantleSelect::Awake()
{
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) {
        // The initial size serves as the upper limit when _fill fits the panel to its rows.
        _oriSize = rect->sizeDelta();
    }
    _isHeroSelected.assign(static_cast<size_t>(std::max(0, MgrHero::getInstance()->heroIdMax())), false);
}

void EquipDismantleSelect::SwitchVisible(const std::vector<FuseEquipList::Entry>* showEquipList)
{
    if (showEquipList == nullptr || gameObject()->activeSelf()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    _fill(*showEquipList);
}

void EquipDismantleSelect::_fill(const std::vector<FuseEquipList::Entry>& list)
{
    // The map's keys hold each bound hero once; entries without a template or with subType 0 add
    // no row.
    std::map<int, int> counts;
    for (const FuseEquipList::Entry& e : list) {
        if (e.tmpl != nullptr && e.tmpl->subType > 0) {
            ++counts[e.tmpl->subType];
        }
    }
    std::vector<int> heroes;
    for (const auto& [heroId, count] : counts) {
        heroes.push_back(heroId);
    }
    MgrHero* heroTable = MgrHero::getInstance();
    const auto quality = [heroTable](int id) {
        const MgrHero::HeroTemplate* tmpl = heroTable->GetHeroTemplate(id);
        return tmpl != nullptr ? tmpl->quality : 0;
    };
    std::stable_sort(heroes.begin(), heroes.end(), [&quality](int a, int b) {
        // Higher quality comes first, then the lower id: heroes 1 and 5 of quality 2 and hero 3 of
        // quality 3 become 3, 1, 5.
        return quality(a) != quality(b) ? quality(a) > quality(b) : a < b;
    });
    Engine::ScrollRect* scroll = selectList.get();
    Engine::RectTransform* content = scroll != nullptr ? scroll->content.get() : nullptr;
    if (content == nullptr) {
        return;
    }
    Engine::Ref<EquipDismantleSelect> self(this);
    const auto onClick = [self](int heroId, bool isSelect) {
        EquipDismantleSelect* s = self.get();
        if (s == nullptr) {
            return;
        }
        // Hero ids start at 1, so hero 3 uses flag 2. An id beyond the table is not remembered but
        // is still reported below.
        const size_t index = static_cast<size_t>(heroId - 1);
        if (index < s->_isHeroSelected.size()) {
            s->_isHeroSelected[index] = isSelect;
        }
        // Deselecting a hero just clears the flag; the page is not called.
        if (isSelect && s->onSelectHeroFunc) {
            s->onSelectHeroFunc(heroId);
        }
    };
    float sum = 0.0f;
    size_t used = 0;
    for (const int heroId : heroes) {
        if (_selCompList.size() <= used) {
            Engine::GameObject* obj = selectCompPrefab.get() != nullptr
                ? MainCanvas::GameInstantiate(selectCompPrefab.get(), content)
                : nullptr;
            EquipDismantleSelectComp* row = obj != nullptr ? obj->GetComponent<EquipDismantleSelectComp>() : nullptr;
            if (row == nullptr) {
                break;
            }
            _selCompList.emplace_back(row);
        }
        EquipDismantleSelectComp* row = _selCompList[used++].get();
        row->gameObject()->SetActive(true);
        const size_t index = static_cast<size_t>(heroId - 1);
        row->Show(heroId, index < _isHeroSelected.size() && _isHeroSelected[index], onClick);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(row->transform())) {
            const float h = rect->rect().height;
            // y is set to the row's middle: two rows 60 high go to -30 and -90, and sum ends at
            // 120.
            rect->SetAnchoredPosition({rect->anchoredPosition().x, -h * 0.5f - sum});
            sum += h;
        }
    }
    for (size_t i = used; i < _selCompList.size(); ++i) {
        if (EquipDismantleSelectComp* row = _selCompList[i].get()) {
            row->gameObject()->SetActive(false);
        }
    }
    content->SetSizeDelta({content->sizeDelta().x, sum});
    if (auto* panel = dynamic_cast<Engine::RectTransform*>(transform())) {
        // With an initial height of 400, rows totalling 300 shrink the panel to 300 and stop
        // scrolling, while 500 keeps 400 and scrolls.
        const bool fits = sum <= _oriSize.y;
        panel->SetSizeDelta(fits ? Engine::Vector2(_oriSize.x, sum) : _oriSize);
        if (scroll != nullptr) {
            scroll->vertical = !fits;
        }
    }
}

} // namespace Game
