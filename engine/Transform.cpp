/*
 * Holds a position, rotation and scale relative to the parent and derives the world values from
 * them on demand. Each derived value is stored once worked out, with a bit in _kept saying it
 * holds; the getters climb through the parent's getters and leave a mark there, so
 * ForgetWorldBelow knows whether children have anything to drop. World setters convert back into
 * the parent's space and store only local values. SetParent and SetSiblingIndex move the owning
 * pointers of the game objects, which form the hierarchy.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace Engine {

QV_REGISTER_TYPE(Transform)

Vector3 Transform::localEulerAngles() const { return Math::EulerAngles(_localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& d)
{
    _localRotation = Math::Euler(d);
    // Needed after a write to a local field, or the world getters would go on answering with kept
    // values.
    Changed();
}

namespace {
// Beside the kept values' bits: a child kept values derived from this transform's. A child
// derives them only through its parent's, so without the mark no child keeps any and moving the
// transform need not visit its children.
constexpr uint8_t kChildrenKeep = 128;
} // namespace

void Transform::ForgetWorldBelow()
{
    // Keeping nothing (a new kind of transform taking over from one whose children kept
    // values), it visits them all.
    const bool visit = _kept == 0 || (_kept & kChildrenKeep) != 0;
    // The mark goes with the bits, which is why visit is worked out first; a child that derives a
    // value again sets it anew.
    _kept = 0;
    if (_watchTag != 0 && _watchListener != nullptr) {
        _watchListener(this, _watchTag);
    }
    if (!visit) {
        return;
    }
    if (const GameObject* go = gameObject()) {
        for (const auto& child : go->_children) {
            if (Transform* t = child->transform()) {
                t->ForgetWorld();
            }
        }
    }
}

namespace {

// glm's matrix products one column at a time in four lanes: the same products and sums in the
// same order, so the results are glm's bit for bit (no contraction: -ffp-contract=off).
using Lanes = float __attribute__((vector_size(16)));

Lanes Load(const glm::vec4& v)
{
    Lanes l;
    // memcpy, because a glm::vec4 need not have the 16-byte alignment that Lanes has.
    std::memcpy(&l, &v, sizeof l);
    return l;
}

void Store(glm::vec4& v, Lanes l) { std::memcpy(&v, &l, sizeof l); }

// m * (x, y, z, w) as glm's operator*(mat4, vec4) groups it: (m0 x + m1 y) + (m2 z + m3 w).
Lanes Apply(const Lanes (&m)[4], float x, float y, float z, float w)
{
    return (m[0] * x + m[1] * y) + (m[2] * z + m[3] * w);
}

// a * b as glm's operator*(mat4, mat4) sums each column: ((a0 b0 + a1 b1) + a2 b2) + a3 b3.
template <class B>
void Multiply(const Lanes (&a)[4], const B& b, Lanes (&out)[4])
{
    // Column i of the result is a's columns weighted by column i of b. a is read in every pass, so
    // out must be another array.
    for (int i = 0; i < 4; ++i) {
        out[i] = a[0] * b[i][0] + a[1] * b[i][1] + a[2] * b[i][2] + a[3] * b[i][3];
    }
}

// translate(I, p) * mat4_cast(q) * scale(I, s), the three matrices multiplied as glm does.
void LocalMatrix(const Vector3& p, const Quaternion& q, const Vector3& s, Lanes (&out)[4])
{
    const Lanes identity[4] = {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f},
        {0.0f, 0.0f, 0.0f, 1.0f}};
    const Lanes translation[4] = {
        identity[0], identity[1], identity[2], identity[0] * p.x + identity[1] * p.y + identity[2] * p.z + identity[3]};
    Lanes turned[4];
    Multiply(translation, glm::mat4_cast(q), turned);
    // A full product with scale(I, s), zero terms included: they decide the signs of zeros.
    const Lanes scaling[4] = {identity[0] * s.x, identity[1] * s.y, identity[2] * s.z, identity[3]};
    Multiply(turned, scaling, out);
}

} // namespace

glm::mat4 Transform::localToWorldMatrix() const
{
    if ((_kept & kMatrix) == 0) {
        Lanes local[4];
        LocalMatrix(_localPosition, _localRotation, _localScale, local);
        Lanes world[4];
        if (const Transform* p = parent()) {
            const glm::mat4 above = p->localToWorldMatrix();
            // Without this mark a later move of the parent would skip its children and leave this
            // matrix stale.
            p->_kept |= kChildrenKeep;
            Lanes up[4];
            for (int i = 0; i < 4; ++i) {
                up[i] = Load(above[i]);
            }
            Multiply(up, local, world);
        } else {
            std::copy(std::begin(local), std::end(local), std::begin(world));
        }
        for (int i = 0; i < 4; ++i) {
            Store(_worldMatrix[i], world[i]);
        }
        _kept |= kMatrix;
    }
    return _worldMatrix;
}

glm::mat4 Transform::worldToLocalMatrix() const
{
    if ((_kept & kInverse) == 0) {
        _inverseMatrix = glm::inverse(localToWorldMatrix());
        _kept |= kInverse;
    }
    return _inverseMatrix;
}

Vector3 Transform::position() const
{
    if ((_kept & kPosition) == 0) {
        if (const Transform* p = parent()) {
            // The parent's scale and rotation take part: under a parent at (10, 0, 0) with scale 2
            // and no turn, local (1, 0, 0) lies at (12, 0, 0).
            _worldPosition = p->TransformPoint(_localPosition);
            p->_kept |= kChildrenKeep;
        } else {
            _worldPosition = _localPosition;
        }
        _kept |= kPosition;
    }
    return _worldPosition;
}

void Transform::SetPosition(const Vector3& world)
{
    const Transform* p = parent();
    _localPosition = p ? p->InverseTransformPoint(world) : world;
    // Its own world rotation and scale do not depend on where it is: they stay kept.
    const uint8_t still = _kept & (kRotation | kScale);
    Changed();
    // The children's values do depend on this position, so only this transform's own bits come
    // back. The position itself is not kept from world: the next read derives it from the local
    // value, which may differ by rounding.
    _kept |= still;
}

Quaternion Transform::rotation() const
{
    if ((_kept & kRotation) == 0) {
        if (const Transform* p = parent()) {
            _worldRotation = p->rotation() * _localRotation;
            p->_kept |= kChildrenKeep;
        } else {
            _worldRotation = _localRotation;
        }
        _kept |= kRotation;
    }
    return _worldRotation;
}

void Transform::SetRotation(const Quaternion& world)
{
    const Transform* p = parent();
    // Solves parent * local = world for local. The product is normalized because rounding would
    // otherwise build up over repeated calls; a root takes the value as given.
    _localRotation = p ? glm::normalize(glm::inverse(p->rotation()) * world) : world;
    // Its own world position and scale do not depend on how it is turned: they stay kept.
    const uint8_t still = _kept & (kPosition | kScale);
    Changed();
    _kept |= still;
}

Vector3 Transform::eulerAngles() const { return Math::EulerAngles(rotation()); }
void Transform::SetEulerAngles(const Vector3& d) { SetRotation(Math::Euler(d)); }

Vector3 Transform::lossyScale() const
{
    if ((_kept & kScale) == 0) {
        if (const Transform* p = parent()) {
            // Multiplied axis by axis with rotation left out, so it is only approximate for a
            // turned child of an unevenly scaled parent: with parent scale (2, 1, 1) and a child
            // of scale 1 turned 90 degrees about z, it gives (2, 1, 1) although the child's y axis
            // is the one stretched.
            _worldScale = p->lossyScale() * _localScale;
            p->_kept |= kChildrenKeep;
        } else {
            _worldScale = _localScale;
        }
        _kept |= kScale;
    }
    return _worldScale;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q)
{
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::forward() const { return Math::Forward(rotation()); }
void Transform::SetForward(const Vector3& f) { SetRotation(Math::LookRotation(f, Math::kUp)); }
Vector3 Transform::right() const { return Math::Right(rotation()); }
Vector3 Transform::up() const { return Math::Up(rotation()); }

namespace {

// The root's matrix products give its own position back for the origin, a zero as +0, whenever
// every term is finite: the rotation's and scale's columns only ever meet the origin's zeros.
// These bounds keep every term of the products finite.
bool OriginIsPosition(const Vector3& p, const Quaternion& q, const Vector3& s)
{
    constexpr float kMaxPosition = std::numeric_limits<float>::max();
    constexpr float kMaxTurn = 1e9f;
    constexpr float kMaxScale = 1e18f;
    // NaN fails these comparisons too, which sends it to the matrix. At the limits a rotation
    // entry is at most about 4e18, and times 1e18 that is 4e36, below the float maximum of about
    // 3.4e38.
    return std::abs(p.x) <= kMaxPosition && std::abs(p.y) <= kMaxPosition && std::abs(p.z) <= kMaxPosition &&
           std::abs(q.x) <= kMaxTurn && std::abs(q.y) <= kMaxTurn && std::abs(q.z) <= kMaxTurn &&
           std::abs(q.w) <= kMaxTurn && std::abs(s.x) <= kMaxScale && std::abs(s.y) <= kMaxScale &&
           std::abs(s.z) <= kMaxScale;
}

} // namespace

Vector3 Transform::TransformPoint(const Vector3& p) const
{
    // A root's origin (a sphere's centre, a child's place at its parent) without building the
    // matrix; the same bits as the matrix gives.
    if (p == Vector3(0.0f) && _parent == nullptr && (_kept & kMatrix) == 0 &&
        OriginIsPosition(_localPosition, _localRotation, _localScale)) {
        const auto plus = [](float v) { return v == 0.0f ? 0.0f : v; };
        return Vector3(plus(_localPosition.x), plus(_localPosition.y), plus(_localPosition.z));
    }
    const glm::mat4 m = localToWorldMatrix();
    const Lanes columns[4] = {Load(m[0]), Load(m[1]), Load(m[2]), Load(m[3])};
    // w = 1 brings in the translation column; the vector versions below pass 0 to leave it out.
    const Lanes r = Apply(columns, p.x, p.y, p.z, 1.0f);
    return Vector3(r[0], r[1], r[2]);
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const
{
    return Vector3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
// Turns only, so the length stays: at scale 2, (1, 0, 0) keeps length 1 here but gets length 2
// from TransformVector.
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const
{
    return Vector3(localToWorldMatrix() * glm::vec4(v, 0.0f));
}
Vector3 Transform::InverseTransformVector(const Vector3& v) const
{
    return Vector3(worldToLocalMatrix() * glm::vec4(v, 0.0f));
}

void Transform::Translate(const Vector3& delta, bool worldSpace)
{
    // A local delta is turned but not scaled: (1, 0, 0) moves an object of scale 3 by one world
    // unit.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace)
{
    const Quaternion q = Math::Euler(eulerDegrees);
    if (worldSpace) {
        // On the left q turns about the world's axes; on the right, below, about the object's own.
        SetRotation(q * rotation());
    } else {
        _localRotation = _localRotation * q;
        Changed();
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, bool worldSpace)
{
    const Quaternion q = Math::AngleAxis(degrees, axis);
    if (worldSpace) {
        SetRotation(q * rotation());
    } else {
        _localRotation = _localRotation * q;
        Changed();
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees)
{
    const Quaternion q = Math::AngleAxis(degrees, axis);
    // Turns the offset from the point: around (5, 0, 0), half a turn about y takes (6, 0, 0) to
    // (4, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp)
{
    const Vector3 d = worldPosition - position();
    if (Math::SqrMagnitude(d) > 0.0f) {
        SetRotation(Math::LookRotation(d, worldUp));
    }
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp)
{
    if (target != nullptr) {
        LookAt(target->position(), worldUp);
    }
}

Transform* Transform::root() const
{
    const Transform* t = this;
    while (Transform* p = t->parent()) {
        t = p;
    }
    return const_cast<Transform*>(t);
}

// Destroyed children still in the list count here and in GetChild, whereas Find passes over them.
int Transform::childCount() const { return gameObject() ? static_cast<int>(gameObject()->_children.size()) : 0; }

Transform* Transform::GetChild(int index) const
{
    const GameObject* go = gameObject();
    if (go == nullptr || index < 0 || index >= static_cast<int>(go->_children.size())) {
        return nullptr;
    }
    return go->_children[static_cast<size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    // Takes one name per pass: "Panel/Ok" looks for Panel, then for Ok below it. The first child
    // with a matching name is followed without going back, so a second Panel is never tried. An
    // empty path gives this transform itself.
    while (!path.empty() && current != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const auto& child : current->gameObject()->_children) {
            if (!child->IsDestroyed() && child->name() == part) {
                next = child->transform();
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

// Position among the parent's children, or among the scene's roots when there is no parent. 0 also
// stands for not found.
int Transform::GetSiblingIndex() const
{
    const GameObject* go = gameObject();
    if (go == nullptr) {
        return 0;
    }
    if (go->_parent != nullptr) {
        const auto& siblings = go->_parent->_children;
        for (size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i].get() == go) {
                return static_cast<int>(i);
            }
        }
        return 0;
    }
    const Scene scene = go->scene();
    const auto roots = scene.GetRootGameObjects();
    const auto it = std::find(roots.begin(), roots.end(), go);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index)
{
    GameObject* go = gameObject();
    if (go == nullptr || go->_parent == nullptr) {
        return;
    }
    auto& siblings = go->_parent->_children;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [go](const auto& p) { return p.get() == go; });
    if (it == siblings.end()) {
        return;
    }
    // Taken out of the slot first, because erasing a slot that still owned the object would delete
    // it.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    // The range is that of the list without the object: in [A, B, C], moving A to 1 leaves [B, C]
    // and then gives [B, A, C]. Negative indexes become 0, too large ones the end.
    const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// A transform counts as a child of itself, which SetParent relies on to refuse itself as parent.
bool Transform::IsChildOf(const Transform* other) const
{
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        if (t == other) {
            return true;
        }
    }
    return false;
}

void Transform::DetachChildren()
{
    while (childCount() > 0) {
        GetChild(0)->SetParent(nullptr, true);
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    GameObject* go = gameObject();
    if (go == nullptr || go->IsDestroyed()) {
        return;
    }
    if (newParent == parent()) {
        return;
    }
    if (go->IsTemplate() || (newParent != nullptr && newParent->gameObject()->IsTemplate())) {
        Debug::LogError("Objects of a template cannot be reparented");
        return;
    }
    // Such a parent would close a loop, and walks up the parents such as root() would never end.
    if (newParent != nullptr && newParent->IsChildOf(this)) {
        Debug::LogError("Can't set a transform's parent to itself or one of its children");
        return;
    }
    // Read while the old parent is still in place; after the move these would be derived from the
    // new one.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const int oldScene = go->sceneHandle();

    std::unique_ptr<GameObject> owned = Runtime::DetachFromOwner(go);
    if (newParent != nullptr) {
        newParent->gameObject()->AdoptChild(std::move(owned));
    } else {
        Runtime::AdoptRoot(std::move(owned), oldScene);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Math::kOne;
        // Divided per axis: world 6 under parent 2 becomes local 3. A parent axis of 0 cannot be
        // divided by, so the world scale is taken as it is.
        _localScale = Vector3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
            parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y,
            parentScale.z != 0.0f ? worldScale.z / parentScale.z : worldScale.z);
    }
    // Also needed when the world position does not stay: the local values are then the same, but
    // the parent they are relative to is not.
    Changed();
    OnTransformParentChanged();
    Runtime::RefreshActive(go);
}

void Transform::ReadFields(const Json& j)
{
    if (!j.is_object()) {
        return;
    }
    // A key that is absent or not an array leaves the current value alone.
    if (const auto it = j.find("position"); it != j.end() && it->is_array()) {
        it->get_to(_localPosition);
    }
    if (const auto it = j.find("rotation"); it != j.end() && it->is_array()) {
        if (it->size() == 4) {
            it->get_to(_localRotation);
        } else {
            _localRotation = Math::Euler(it->get<Vector3>());
        }
    }
    if (const auto it = j.find("scale"); it != j.end() && it->is_array()) {
        it->get_to(_localScale);
    }
    Changed();
}

bool Transform::CopyFieldsFrom(const Object& source)
{
    // Nothing checks the type here: the caller must pass a Transform.
    const auto& from = static_cast<const Transform&>(source);
    _localPosition = from._localPosition;
    _localRotation = from._localRotation;
    _localScale = from._localScale;
    Changed();
    return true;
}

void Transform::WriteFields(Json& j) const
{
    j["position"] = _localPosition;
    j["rotation"] = _localRotation;
    j["scale"] = _localScale;
}

// The parent is not taken over, so the two can still end up at different world places.
void Transform::CopyFrom(const Transform& other)
{
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    Changed();
}

} // namespace Engine
