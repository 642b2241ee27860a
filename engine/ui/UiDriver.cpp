#include "engine/ui/UiDriver.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <sstream>

namespace Engine {

namespace {
std::string Num(float v)
{
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%g", static_cast<double>(v));
    return buf;
}

std::string Quoted(const std::string& s)
{
    std::string out = "\"";
    for (const char c : s) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"') {
            out += "\\\"";
        } else {
            out.push_back(c);
        }
    }
    return out + "\"";
}

std::string SpriteName(const Sprite* s)
{
    if (s == nullptr) {
        return "none";
    }
    const std::string path = Resources::PathOf(s);
    return Quoted(path.empty() ? s->name() : path);
}

void DumpTree(const GameObject* o, int depth, std::ostringstream& out)
{
    if (o == nullptr || o->IsDestroyed() || !o->activeInHierarchy()) {
        return;
    }
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << UiDriver::Describe(o) << '\n';
    for (const auto& child : o->children()) {
        DumpTree(child.get(), depth + 1, out);
    }
}
} // namespace

std::string UiDriver::Describe(const GameObject* o)
{
    std::ostringstream line;
    line << o->name();
    if (const auto* rt = dynamic_cast<const RectTransform*>(o->transform())) {
        const Vector2 s = rt->size();
        const Vector2 p = rt->anchoredPosition();
        line << " [" << Num(s.x) << "x" << Num(s.y) << " at " << Num(p.x) << "," << Num(p.y) << "]";
    }
    for (const auto& c : o->components()) {
        if (c->IsDestroyed()) {
            continue;
        }
        const bool off = !c->enabled();
        std::string part;
        if (const auto* text = dynamic_cast<const Text*>(c.get())) {
            part = "text " + Quoted(text->text);
        } else if (const auto* image = dynamic_cast<const Image*>(c.get())) {
            part = "image " + SpriteName(image->sprite.get());
            if (image->type == Image::Type::Filled) {
                part += " fill " + Num(image->fillAmount);
            }
            if (image->color.a != 1.0f) {
                part += " alpha " + Num(image->color.a);
            }
        } else if (const auto* raw = dynamic_cast<const RawImage*>(c.get())) {
            part = std::string("raw image ") + (raw->texture ? Quoted(raw->texture->name()) : "none");
        } else if (const auto* button = dynamic_cast<const Button*>(c.get())) {
            part = button->IsInteractable() ? "button" : "button (not interactable)";
        } else if (const auto* slider = dynamic_cast<const Slider*>(c.get())) {
            part = "slider " + Num(slider->value) + " of " + Num(slider->minValue) + ".." + Num(slider->maxValue);
        } else if (const auto* scroll = dynamic_cast<const ScrollRect*>(c.get())) {
            part = "scroll " + Num(scroll->horizontalNormalizedPosition()) + "," +
                Num(scroll->verticalNormalizedPosition());
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
            part = "group alpha " + Num(group->alpha) + (group->interactable ? "" : " not interactable") +
                (group->blocksRaycasts ? "" : " not blocking");
        } else if (dynamic_cast<const Canvas*>(c.get()) != nullptr) {
            part = "canvas";
        }
        if (!part.empty()) {
            line << "  " << part << (off ? " (disabled)" : "");
        }
    }
    return line.str();
}

std::string UiDriver::Dump(const GameObject* root)
{
    std::ostringstream out;
    DumpTree(root, 0, out);
    return out.str();
}

std::string UiDriver::Dump()
{
    std::ostringstream out;
    for (GameObject* o : AllActiveObjects()) {
        const Canvas* canvas = o->GetComponent<Canvas>();
        if (canvas == nullptr || !canvas->isRootCanvas()) {
            continue;
        }
        DumpTree(o, 0, out);
    }
    return out.str();
}

bool UiDriver::Click(std::string_view path)
{
    GameObject* target = GameObject::Find(path);
    if (target == nullptr) {
        Debug::LogWarning("UI click: no active object at '" + std::string(path) + "'");
        return false;
    }
    if (Button* button = target->GetComponent<Button>()) {
        if (!button->Click()) {
            Debug::LogWarning("UI click: '" + std::string(path) + "' is not interactable");
            return false;
        }
        return true;
    }
    if (!PointerEvents::Tap(target)) {
        Debug::LogWarning("UI click: nothing at '" + std::string(path) + "' takes a click");
        return false;
    }
    return true;
}

} // namespace Engine
