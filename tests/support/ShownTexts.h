#pragma once
// What a player reads on a screen: the texts shown under an object that still hold a format
// placeholder, by path.
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace TestSupport {

inline std::string PathOf(const Engine::Transform* t, const Engine::Transform* root)
{
    std::string path = t->gameObject()->name();
    for (const Engine::Transform* p = t->parent(); p != nullptr && t != root; t = p, p = p->parent()) {
        path = p->gameObject()->name() + "/" + path;
    }
    return path;
}

// "path: text" for every shown text of root's hierarchy with "{" left in it.
inline std::vector<std::string> UnfilledTexts(const Engine::GameObject* root)
{
    std::vector<Engine::Text*> texts;
    root->GetComponentsInChildren(texts);
    std::vector<std::string> out;
    for (const Engine::Text* text : texts) {
        const std::string shown = text->visibleText();
        if (text->gameObject()->activeInHierarchy() && shown.find('{') != std::string::npos) {
            out.push_back(PathOf(text->transform(), root->transform()) + ": " + shown);
        }
    }
    return out;
}

} // namespace TestSupport
