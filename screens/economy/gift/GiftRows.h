#pragma once
// The row lists of the sign-in, daily gift and time-limited gift popups: rows reused and
// stacked from the top, and the scroll that brings a row near the middle.
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/MainCanvas.h"
#include "screens/economy/common/ScreenNodes.h"

#include <algorithm>
#include <vector>

namespace Game {

class GiftRows {
public:
    // Shows `count` rows (made from the template when missing), each drawn by draw(row, i),
    // stacks them and sizes the content; surplus rows are hidden.
    template <class Row, class Draw>
    static void Stack(std::vector<Engine::Ref<Row>>& rows, size_t count, Engine::RectTransform* content,
        const Engine::GameObject* prefab, Draw&& draw)
    {
        if (content == nullptr) {
            return;
        }
        float sum = 0.0f;
        for (size_t i = 0; i < count; ++i) {
            if (i >= rows.size()) {
                if (prefab == nullptr) {
                    break;
                }
                rows.emplace_back(MainCanvas::GameInstantiate(prefab, content)->GetComponent<Row>());
            }
            Row* row = rows[i].get();
            if (row == nullptr) {
                continue;
            }
            ScreenNodes::SetShown(row, true);
            draw(*row, i);
            ScreenNodes::StackFromTop(ScreenNodes::RectOf(row), sum);
        }
        for (size_t i = count; i < rows.size(); ++i) {
            ScreenNodes::SetShown(rows[i].get(), false);
        }
        ScreenNodes::SetHeight(content, sum);
    }

    // Brings the row near the middle of the view; content not taller than the view stays.
    static void ScrollNearMiddle(Engine::ScrollRect* list, const Engine::RectTransform* row)
    {
        Engine::RectTransform* content = list != nullptr ? list->content.get() : nullptr;
        if (content == nullptr || row == nullptr) {
            return;
        }
        const float view = ScreenNodes::HeightOf(ScreenNodes::RectOf(list));
        const float range = ScreenNodes::HeightOf(content) - view;
        if (range <= 0.0f) {
            return;
        }
        const float pos = 1.0f - ((-view / 2.0f) - row->anchoredPosition().y) / range;
        list->SetVerticalNormalizedPosition(std::clamp(pos, 0.0f, 1.0f));
    }
};

} // namespace Game
