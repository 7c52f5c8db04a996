#pragma once
// Fades and gates a whole UI subtree. Nested groups multiply their alpha and
// AND their interactable / blocksRaycasts flags, up to a group that ignores
// its parents.
#include "engine/core/component.h"

namespace tt {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the enabled groups on `object` and its parents add up to.
    static Effect EffectOn(const GameObject& object);
};

}  // namespace tt
