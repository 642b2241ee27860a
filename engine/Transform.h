#pragma once
// Placement of a scene object: local position, rotation and scale under its parent, the world
// values derived from the chain of parents, and the hierarchy (parent, children in sibling order).
#include "engine/Component.h"
#include "engine/Math.h"

#include <glm/mat4x4.hpp>

#include <string_view>

namespace Engine {

class Transform : public Component {
    QV_COMPONENT(Transform, Component, "Engine.Transform")

public:
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& p)
    {
        _localPosition = p;
        Changed();
    }
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q)
    {
        _localRotation = q;
        Changed();
    }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s)
    {
        _localScale = s;
        Changed();
    }
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const;
    void SetForward(const Vector3& f);
    Vector3 back() const { return -forward(); }
    Vector3 right() const;
    Vector3 left() const { return -right(); }
    Vector3 up() const;
    Vector3 down() const { return -up(); }

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, bool worldSpace = false);
    // Rotation about the object's own axes (world axes when worldSpace).
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void Rotate(const Vector3& axis, float degrees, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Math::kUp);
    void LookAt(const Transform* target, const Vector3& worldUp = Math::kUp);

    // Hierarchy.
    Transform* parent() const { return _parent; }
    // Keeping the world placement by default, or the local values when worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const; // inactive children included
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names joined by '/'.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    // Asks for the lines that reading or moving the world placement touches first, ahead of a
    // visit.
    void Prefetch() const
    {
        __builtin_prefetch(&_parent);
        __builtin_prefetch(&_kept);
        __builtin_prefetch(&_worldMatrix[3]);
    }

    bool CanBeDisabled() const override { return false; }

    void ReadFields(const Json& j) override;
    void WriteFields(Json& j) const override;
    bool CopyFieldsFrom(const Object& source) override;
    // Copies the placement of another transform (used when an object takes a new kind of transform).
    virtual void CopyFrom(const Transform& other);
    // After the object moved to another parent (kinds of transform that lay out against it).
    virtual void OnTransformParentChanged() {}

    // Told after any change of this transform's placement or parent (its children move with it);
    // the physics world uses it to keep its broad phase current. One listener, or none.
    using ChangeListener = void (*)(Transform*);
    static void SetChangeListener(ChangeListener listener) { _changeListener = listener; }

    // A watched transform reports when its world placement may differ from the one last read (it,
    // a parent or its parenting changed since); it reports again only after its placement was
    // read anew. The tag is the watcher's own (0: not watched).
    using WatchListener = void (*)(Transform*, uint32_t tag);
    static void SetWatchListener(WatchListener listener) { _watchListener = listener; }
    void SetWatchTag(uint32_t tag) { _watchTag = tag; }
    uint32_t watchTag() const { return _watchTag; }

private:
    friend class GameObject;
    friend class Runtime;
    void Changed()
    {
        ForgetWorld();
        if (_changeListener != nullptr) {
            _changeListener(this);
        }
    }
    // Drops the kept world values of this transform and of everything below it. A transform
    // keeps some only while its parent keeps some, so the walk stops where nothing is kept.
    void ForgetWorld()
    {
        if (_kept != 0) {
            ForgetWorldBelow();
        }
    }
    void ForgetWorldBelow();
    // The parent object's transform, kept by the object's parent link, so that world values
    // reach it without visiting the objects.
    Transform* _parent = nullptr;
    static inline ChangeListener _changeListener = nullptr;
    static inline WatchListener _watchListener = nullptr;
    uint32_t _watchTag = 0;

    Vector3 _localPosition{0.0f};
    Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _localScale{1.0f};

    // World values derived from the parents, kept until this transform or a parent changes; each
    // is computed exactly as without keeping, so it equals a fresh computation bit for bit.
    enum Kept : uint8_t { kMatrix = 1, kInverse = 2, kPosition = 4, kRotation = 8, kScale = 16 };
    mutable uint8_t _kept = 0;
    mutable Vector3 _worldPosition{0.0f};
    mutable Quaternion _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vector3 _worldScale{1.0f};
    mutable glm::mat4 _worldMatrix{1.0f};
    mutable glm::mat4 _inverseMatrix{1.0f};
};

} // namespace Engine
