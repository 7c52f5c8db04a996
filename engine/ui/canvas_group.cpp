/*
 * Walks from the object up through its parents and folds every enabled group into one effect:
 * alpha 0.5 inside 0.5 gives 0.25.
 */
#include "engine/ui/canvas_group.h"

namespace tt {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
    Effect effect;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            effect.alpha *= group->alpha;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        // Tested after the inner loop, so all groups on this object count before the walk ends.
        if (stop) break;
    }
    return effect;
}

}  // namespace tt
