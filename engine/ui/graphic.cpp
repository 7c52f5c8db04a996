/*
 * Finds the RectTransform on first use, adds one if the object has none, and caches the pointer.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/rect_transform.h"

namespace tt {

RectTransform& Graphic::rectTransform() const {
    if (!rectTransform_) rectTransform_ = GetComponent<RectTransform>();
    if (!rectTransform_) rectTransform_ = gameObject().AddComponent<RectTransform>();
    return *rectTransform_;
}

}  // namespace tt
