/*
 * Keeps drawn labels in one process-wide list that holds a single frame's labels, replaced by the
 * first draw of another frame.
 */
#include "engine/Gui.h"

#include "engine/Time.h"

namespace Engine {

namespace {
std::vector<GUI::Label>& Labels()
{
    static std::vector<GUI::Label> labels;
    return labels;
}
} // namespace

void GUI::DrawLabel(const Rect& rect, std::string text, const GUIStyle& style)
{
    auto& labels = Labels();
    const int frame = Time::frameCount();
    // Entries share one frame number, so checking the front suffices.
    if (!labels.empty() && labels.front().frame != frame) {
        labels.clear();
    }
    labels.push_back({rect, std::move(text), style, frame});
}

const std::vector<GUI::Label>& GUI::labels() { return Labels(); }

} // namespace Engine
