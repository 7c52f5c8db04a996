#pragma once
// Position, rotation about the view axis (z, degrees) and scale of a GameObject, and its place in the
// hierarchy. World values are derived from the parent chain; the world matrix is cached and rebuilt
// only after a change (a change marks the whole subtree dirty).

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace tt {

class Transform : public Component {
public:
    // Local values, relative to the parent.
    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position);
    float localEulerZ() const { return localEulerZ_; }
    void SetLocalEulerZ(float degrees);
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale);

    // World values.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& position);
    // Sum of the local angles up the chain (exact unless a parent is scaled non-uniformly).
    float eulerZ() const;
    void SetEulerZ(float degrees);
    // Product of the local scales up the chain (ignores skew from rotated non-uniform parents).
    glm::vec3 lossyScale() const;

    // World direction of the local x and y axes (unit length).
    glm::vec3 right() const;
    glm::vec3 up() const;

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    // Directions and vectors ignore position; vectors are also scaled.
    glm::vec3 TransformVector(const glm::vec3& localVector) const;
    glm::vec3 InverseTransformVector(const glm::vec3& worldVector) const;

    // Hierarchy. SetParent(nullptr) makes the object a root of its current scene; a parent in another
    // scene moves the object into that scene. Parenting under itself or a descendant is refused (logged).
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    size_t childCount() const { return children_.size(); }
    Transform& GetChild(size_t index) const { return *children_.at(index); }
    // Direct child by name (active or not), or nullptr.
    Transform* Find(const std::string& name) const;
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    // Position among the parent's children (or among the scene's roots).
    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Bumped each time this transform's world matrix changes (also through a parent); renderers and
    // colliders can compare it to skip work.
    uint64_t worldVersion() const;

private:
    friend class GameObject;
    friend class Scene;
    friend class LifecycleDriver;

    void MarkDirty();
    void RebuildIfDirty() const;
    std::vector<Transform*>& SiblingList();
    void Unlink();

    glm::vec3 localPosition_{0.0f};
    float localEulerZ_ = 0.0f;
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable glm::mat4 world_{1.0f};
    mutable bool dirty_ = true;
    mutable uint64_t worldVersion_ = 0;
};

}  // namespace tt
