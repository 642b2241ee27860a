/*
 * Collects tagged lines in _showList and joins them into one text when they change. Edits go
 * through _update, which sets _isShowDirty, and Update rebuilds the text at most once a frame
 * before running the functions in _updateFunc. DebugViewOpen adds such a function to refresh a
 * view's time, and it ends itself once DebugViewClose has removed the line.
 */
#include "framework/widget/UIDebug.h"

#include "engine/Time.h"
#include "framework/config/TextFormat.h"

#include <algorithm>

namespace Game {

QV_REGISTER_TYPE(UIDebug)

const UIDebug::DebugInfo* UIDebug::_find(const std::string& tag) const
{
    const auto it = std::find_if(_showList.begin(), _showList.end(), [&](const DebugInfo& d) { return d.debugTag == tag; });
    return it == _showList.end() ? nullptr : &*it;
}

void UIDebug::_update(const std::string& tag, const std::optional<std::string>& text)
{
    const auto it = std::find_if(_showList.begin(), _showList.end(), [&](const DebugInfo& d) { return d.debugTag == tag; });
    // An absent text removes the line, while an empty string keeps a blank one.
    if (!text) {
        if (it != _showList.end()) {
            _showList.erase(it);
        }
    } else if (it != _showList.end()) {
        it->debugDesc = *text;
    } else {
        _showList.push_back({tag, *text});
    }
    _isShowDirty = true;
}

void UIDebug::UpdateDebugInfo(const std::string& tag, const std::optional<std::string>& text)
{
    if (UIDebug* self = getInstance()) {
        self->_update(tag, text);
    }
}

void UIDebug::DebugViewOpen(const std::string& name)
{
    UIDebug* self = getInstance();
    if (self == nullptr) {
        return;
    }
    self->_update(name, name + " opendTime 0");
    const float openedAt = Engine::Time::unscaledTime();
    self->_updateFunc.push_back([self, name, openedAt] {
        if (self->_find(name) == nullptr) {
            return false;
        }
        // Runs after this frame's text was built, so the new time shows in the next frame.
        self->_update(name, Utility::TextFormat::Format(name + " opendTime {0}", {Engine::Time::unscaledTime() - openedAt}));
        return true;
    });
}

void UIDebug::DebugViewClose(const std::string& name) { UpdateDebugInfo(name, std::nullopt); }

void UIDebug::Update()
{
    if (_isShowDirty) {
        _isShowDirty = false;
        std::string all;
        for (const DebugInfo& info : _showList) {
            all += info.debugDesc + "\n";
        }
        if (Engine::Text* text = textDebugInfo.get()) {
            text->text = all;
        }
    }
    // Functions registered meanwhile wait for the next frame.
    const size_t count = _updateFunc.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        // A copy, because the call may register another function and so reallocate the vector.
        const std::function<bool()> func = _updateFunc[i];
        if (func()) {
            // Survivors move down over finished ones: if the second of three ends, the third takes
            // slot 1 and slot 2 is erased below, while later additions stay.
            _updateFunc[kept++] = func;
        }
    }
    _updateFunc.erase(_updateFunc.begin() + static_cast<std::ptrdiff_t>(kept), _updateFunc.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace Game
