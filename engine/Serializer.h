#pragma once
// Templates (".prefab") and scenes (".scene") as JSON documents.
//
// An object node:
//   { "name": "Door", "active": true, "tag": "Untagged", "layer": 0,
//     "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "transform": { "type": "Engine.RectTransform", ...its fields },   (optional, instead of the three above)
//     "components": [ { "type": "Game.RoomCtrl", "enabled": true, ...fields by name } ],
//       (a component with a field named "type" or "enabled" puts its fields in "fields": { ... })
//     "children": [ ...object nodes ] }
// Rotation is Euler degrees [x, y, z] or a quaternion [x, y, z, w]. A template document is its
// root node; a scene document is { "name": "MainScene", "objects": [ ...root nodes ] }.
//
// Object and component references in fields:
//   { "ref": "Panel/Ok" }         by names: in a template from its root ("" or "." is the root),
//                                 in a scene the first name is a root object's
//   { "ref": "Panel/Ok", "component": "Game.Button" }   a component by type (else the field's type)
//   "Enemy/Enemy01" or { "asset": "Enemy/Enemy01" }      a template or asset by resource path
//   { "ref": "#0/2", "c": 1 }      child indices from the root (written by Instantiate's copy)
// Instantiate copies every field and remaps references inside the copied hierarchy to the copy.
#include "engine/GameObject.h"

#include <functional>
#include <memory>

namespace Engine {

class Serializer {
public:
    // Whether a document can be built (the keys the builder reads have their types, nesting is
    // bounded); `error` says why not.
    static bool CheckTemplate(const Json& doc, std::string& error);
    static bool CheckScene(const Json& doc, std::string& error);
    // `adopt` takes the root before any field is read, so references back to the template resolve.
    // A document CheckTemplate refuses is logged and gives false.
    static bool BuildTemplate(const Json& doc, const std::function<void(std::unique_ptr<GameObject>)>& adopt);
    // Builds the scene's roots into the scene (a document CheckScene accepted), reads every field, then activates them in order.
    static void BuildScene(const Json& doc, int sceneHandle);
    // A live copy outside every scene, inactive until placed; its components are registered.
    static std::unique_ptr<GameObject> Clone(const GameObject& source);
    static void ReadAssetFields(Object& asset, const Json& doc);

private:
    struct PendingFields {
        Component* component;
        Json fields;
    };
    static std::unique_ptr<GameObject> BuildNode(const Json& node, bool asTemplate, std::vector<PendingFields>& pending);
    static void CloneNode(
        const GameObject& src, GameObject& dst, std::vector<std::pair<const Component*, Component*>>& pairs);
};

} // namespace Engine
