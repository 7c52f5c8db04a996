/*
 * Places objects in a tree and converts between local and world space. Setters store local values
 * and mark the subtree dirty; the world matrix is rebuilt on the next read, parents first. Angles,
 * scales and inverse conversions walk the parent chain instead of using that matrix. Hierarchy
 * edits keep parent_ in step with exactly one sibling list, either the parent's children or the
 * scene's roots.
 */
#include "engine/core/transform.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/lifecycle_driver.h"

namespace tt {

namespace {
// A point is scaled first, then rotated, then moved, because the rightmost factor acts first. The
// inverse conversions below undo these steps in the opposite order, so both must change together.
glm::mat4 LocalMatrix(const glm::vec3& position, float eulerZ, const glm::vec3& scale) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(eulerZ), glm::vec3(0.0f, 0.0f, 1.0f));
    return glm::scale(m, scale);
}

// Division that maps a zero scale to zero instead of infinity (a collapsed axis has no inverse).
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}
glm::vec3 SafeDivide(const glm::vec3& v, const glm::vec3& by) {
    return {SafeDivide(v.x, by.x), SafeDivide(v.y, by.y), SafeDivide(v.z, by.z)};
}

// Positive angles turn x towards y: (1, 0, 0) by 90 degrees gives (0, 1, 0).
glm::vec3 RotateZ(const glm::vec3& v, float degrees) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}
}  // namespace

void Transform::SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalEulerZ(float degrees) {
    localEulerZ_ = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    MarkDirty();
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

// The local position is whatever the parent chain maps onto the wanted world point, so the
// parent's inverse is applied, not this transform's own.
void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

float Transform::eulerZ() const {
    return parent_ ? parent_->eulerZ() + localEulerZ_ : localEulerZ_;
}

void Transform::SetEulerZ(float degrees) {
    SetLocalEulerZ(parent_ ? degrees - parent_->eulerZ() : degrees);
}

glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::right() const {
    return RotateZ({1.0f, 0.0f, 0.0f}, eulerZ());
}

glm::vec3 Transform::up() const {
    return RotateZ({0.0f, 1.0f, 0.0f}, eulerZ());
}

const glm::mat4& Transform::localToWorldMatrix() const {
    RebuildIfDirty();
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    // Undone step by step rather than through the inverse matrix so that a zero scale stays finite.
    const glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
    // With no parent, position (10, 0, 0), angle 90 and scale 2, the world point (10, 4, 0)
    // becomes (0, 4, 0), then (4, 0, 0), then (2, 0, 0).
    return SafeDivide(RotateZ(inParent - localPosition_, -localEulerZ_), localScale_);
}

glm::vec3 Transform::TransformVector(const glm::vec3& localVector) const {
    // The w of 0 cancels the translation column, leaving rotation and scale.
    return glm::vec3(localToWorldMatrix() * glm::vec4(localVector, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& worldVector) const {
    const glm::vec3 inParent = parent_ ? parent_->InverseTransformVector(worldVector) : worldVector;
    return SafeDivide(RotateZ(inParent, -localEulerZ_), localScale_);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make every walk up the parent chain endless, so it is refused before anything
    // changes.
    if (parent && parent->IsChildOf(*this)) {
        spdlog::error("Cannot make \"{}\" a child of itself or of its own child", gameObject().name());
        return;
    }
    // World values must be read while the old parent chain is still in place. This read also
    // leaves the transform clean, so MarkDirty below does reach its children.
    const glm::vec3 worldPosition = position();
    const float worldEulerZ = eulerZ();
    const glm::vec3 worldScale = lossyScale();

    // Must come before the scene changes: for a root, the list to leave is found through the
    // object's present scene.
    Unlink();
    parent_ = parent;
    GameObject& object = gameObject();
    if (parent) {
        parent->children_.push_back(this);
        Scene::MoveSubtree(object, parent->gameObject().scene());
    } else {
        object.scene().roots_.push_back(this);
    }

    // Solves for the local values that reproduce the saved world ones, e.g. world scale 6 under a
    // parent of scale 2 gives local scale 3. When false, the local values stay and the object
    // moves along with its new parent.
    if (worldPositionStays) {
        localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        localEulerZ_ = parent ? worldEulerZ - parent->eulerZ() : worldEulerZ;
        localScale_ = parent ? SafeDivide(worldScale, parent->lossyScale()) : worldScale;
    }
    MarkDirty();
    // Moving under an inactive parent, or out of one, can flip the effective active state; the
    // lifecycle driver is involved only when it did.
    const bool wasActive = object.activeInHierarchy();
    object.RefreshActiveInHierarchy();
    if (wasActive != object.activeInHierarchy()) object.engine().lifecycle().SyncSubtree(object);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::Find(const std::string& name) const {
    for (Transform* child : children_)
        if (child->gameObject().name() == name) return child;
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

std::vector<Transform*>& Transform::SiblingList() {
    return parent_ ? parent_->children_ : gameObject().scene().roots_;
}

size_t Transform::GetSiblingIndex() const {
    auto& siblings = const_cast<Transform*>(this)->SiblingList();
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts positions after this transform has been taken out: moving A to 1 in [A, B, C]
// leaves [B, C] and gives [B, A, C]. Larger values are clamped to the end.
void Transform::SetSiblingIndex(size_t index) {
    auto& siblings = SiblingList();
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(SiblingList().size());
}

uint64_t Transform::worldVersion() const {
    // The counter moves only on a rebuild, so a pending change has to be applied first. Several
    // changes between two reads count as one.
    RebuildIfDirty();
    return worldVersion_;
}

// Leaves the transform in no list with a null parent_, so the caller must add it to one again. The
// list is looked up before parent_ is cleared because the lookup depends on it.
void Transform::Unlink() {
    auto& siblings = SiblingList();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::MarkDirty() {
    // A dirty transform's subtree is always dirty too (a child rebuilds its parent first).
    if (dirty_) return;
    dirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::RebuildIfDirty() const {
    if (!dirty_) return;
    const glm::mat4 local = LocalMatrix(localPosition_, localEulerZ_, localScale_);
    if (parent_) {
        // The parent's matrix may be stale as well. The recursion ends at the first clean
        // ancestor, since everything above a clean transform is clean too.
        parent_->RebuildIfDirty();
        world_ = parent_->world_ * local;
    } else {
        world_ = local;
    }
    dirty_ = false;
    ++worldVersion_;
}

}  // namespace tt
