/*
 * Builds the hero page by sorting hero ids into owned and locked ones and laying out each group in
 * rows of tiles. _doUpdate goes through the whole page in order, owned rows, title, locked rows,
 * and passes along one running height that each part starts from and adds to. The final sum
 * becomes the height of the scroll content. Created rows are kept and used again, so a redraw
 * refills or hides them and creates only what is lacking. OnEnable subscribes to saved data and
 * OnDisable ends that.
 */
#include "screens/campaign/hero/HeroList.h"

#include "account/MgrPlayer.h"
#include "account/MgrRoot.h"
#include "framework/ui/MainCanvas.h"
#include "progression/MgrHero.h"

#include <algorithm>
#include <string>

namespace Game {

QV_REGISTER_TYPE(HeroList)

std::vector<int> HeroList::OwnedOrder()
{
    MgrPlayer* players = MgrPlayer::getInstance();
    std::vector<const PlayerData*> owned;
    // Ids run from 1 to heroIdMax inclusive; one without a player record is skipped here and taken
    // up by LockedOrder if it has a template.
    for (int id = 1; id <= MgrHero::getInstance()->heroIdMax(); ++id) {
        if (const PlayerData* data = players->GetPlayerData(id)) {
            owned.push_back(data);
        }
    }
    // CompareHero never answers 0, so a piece is never compared with itself.
    std::stable_sort(owned.begin(), owned.end(), [](const PlayerData* a, const PlayerData* b) {
        return a->tmplId != b->tmplId && MgrHero::CompareHero(*a, *b) < 0;
    });
    std::vector<int> out;
    for (const PlayerData* data : owned) {
        out.push_back(data->tmplId);
    }
    return out;
}

std::vector<int> HeroList::LockedOrder()
{
    MgrHero* heroes = MgrHero::getInstance();
    MgrPlayer* players = MgrPlayer::getInstance();
    std::vector<const MgrHero::HeroTemplate*> locked;
    for (int id = 1; id <= heroes->heroIdMax(); ++id) {
        const MgrHero::HeroTemplate* tmpl = heroes->GetHeroTemplate(id);
        if (tmpl != nullptr && players->GetPlayerData(id) == nullptr) {
            locked.push_back(tmpl);
        }
    }
    std::stable_sort(locked.begin(), locked.end(), [](const MgrHero::HeroTemplate* a, const MgrHero::HeroTemplate* b) {
        return a->id != b->id && MgrHero::CompareHero(*a, *b) < 0;
    });
    std::vector<int> out;
    for (const MgrHero::HeroTemplate* tmpl : locked) {
        out.push_back(tmpl->id);
    }
    return out;
}

void HeroList::OnEnable()
{
    Engine::Ref<HeroList> self(this);
    const auto redraw = [self] {
        if (HeroList* list = self.get()) {
            list->_doUpdate();
        }
    };
    MgrData* data = MgrData::getInstance();
    // OnDisable needs the ids returned here to remove the listeners, so the two methods must stay
    // paired.
    _playerListener = data->AddSaveDataChangeListener(MgrPlayer::DataSaveTag, redraw);
    _rootListener = data->AddSaveDataChangeListener(MgrRoot::DataSaveTag, redraw);
    _doUpdate();
}

void HeroList::OnDisable()
{
    MgrData* data = MgrData::getInstance();
    data->RemoveSaveDataChangeListener(MgrPlayer::DataSaveTag, _playerListener);
    data->RemoveSaveDataChangeListener(MgrRoot::DataSaveTag, _rootListener);
}

namespace {

// Fills rows of tiles with the heroes in order, creating rows from the template as needed;
// stacks them from the running height s and hides rows past the last used one.
template <class Row>
void FillRows(std::vector<Engine::Ref<Row>>& rows, const std::vector<int>& heroes, const Engine::GameObject* prefab,
    Engine::RectTransform* content, float& s)
{
    size_t lastRow = 0;
    size_t usedInLast = 0;
    size_t r = 0;
    size_t k = 0;
    for (const int id : heroes) {
        // Goes on to the next row when this one is full. With rows of four and six heroes, the
        // fifth finds k = 4 and moves to row 1, tile 0. The loop ends with lastRow 1 and
        // usedInLast 2, so tiles 2 and 3 of that row are hidden below.
        if (r < rows.size() && rows[r].get() != nullptr && k >= rows[r]->heroNodes.size()) {
            ++r;
            k = 0;
        }
        if (r >= rows.size()) {
            Engine::GameObject* obj = prefab != nullptr ? MainCanvas::GameInstantiate(prefab, content) : nullptr;
            Row* row = obj != nullptr ? obj->GetComponent<Row>() : nullptr;
            // A row without tiles could not take the hero, so filling stops here and the rows made
            // so far are still laid out.
            if (row == nullptr || row->heroNodes.empty()) {
                break;
            }
            // Named by place, so that scripts and tests can press a tile by path.
            obj->SetName(prefab->name() + std::to_string(rows.size()));
            rows.emplace_back(row);
        }
        if (auto* node = rows[r]->heroNodes[k].get()) {
            node->ShowHero(id);
        }
        ++k;
        lastRow = r;
        usedInLast = k;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        Row* row = rows[i].get();
        if (row == nullptr) {
            continue;
        }
        // The first row stays in the stack, empty, once its last hero has gone.
        if (i > lastRow) {
            row->gameObject()->SetActive(false);
            continue;
        }
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(row->transform())) {
            // Shifts the row down by the height used so far plus half its own: a height of 200
            // with s at 400 gives -500.
            rect->SetAnchoredPosition({0.0f, -rect->rect().height / 2.0f - s});
        }
        row->gameObject()->SetActive(true);
        if (i == lastRow) {
            const size_t used = heroes.empty() ? 0 : usedInLast;
            for (size_t t = used; t < row->heroNodes.size(); ++t) {
                if (auto* node = row->heroNodes[t].get()) {
                    node->HideHero();
                }
            }
        }
        // Reached only by rows in use, so hidden ones add no height.
        s += row->GetHeight();
    }
}

} // namespace

void HeroList::_doUpdate()
{
    Engine::ScrollRect* scroll = scrollComp.get();
    Engine::RectTransform* content = scroll != nullptr ? scroll->content.get() : nullptr;
    if (content == nullptr) {
        return;
    }
    const std::vector<int> owned = OwnedOrder();
    const std::vector<int> locked = LockedOrder();
    float s = 0.0f;
    FillRows(_heroOpenedComps, owned, heroOpendPrefab.get(), content, s);
    // The title takes up height only while there are locked heroes for it to head.
    if (Engine::RectTransform* title = heroUnlockTitle.get()) {
        title->gameObject()->SetActive(!locked.empty());
        if (!locked.empty()) {
            const float h = title->rect().height;
            title->SetAnchoredPosition({0.0f, -h / 2.0f - s});
            s += h;
        }
    }
    FillRows(_heroUnlockComps, locked, heroUnlockPrefab.get(), content, s);
    // After both groups s is the height of everything stacked; the width is kept as it was.
    content->SetSizeDelta({content->sizeDelta().x, s});
}

} // namespace Game
