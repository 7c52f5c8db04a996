// The loading screen's progress bar: the fill amount is the progress, and the pen icon rides on the
// fill's moving edge.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace game {

class LoadingBar : public tt::Component {
public:
    tt::Handle<tt::UIImage> fillImgae;
    tt::Handle<tt::RectTransform> penRectTransfrom;
    tt::Handle<tt::RectTransform> backgroundRectTransform;  // layout only
    tt::Tween loadingTween;

    void Start() override { SetProgress(0.0f); }

    void SetProgress(float progress);
    float Progress() const;
    // Tweens the progress to `endValue` in `duration` seconds, from 0 when `isReset`, else from where
    // it is; a running progress tween is stopped first.
    void PlayLoading(float duration, float endValue, std::function<void()> OnComplete = {}, bool isReset = true);
    void ResetLoading() { SetProgress(0.0f); }
};

}  // namespace game
