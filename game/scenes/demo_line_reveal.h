#pragma once
// Draws the demo's wavy line on and off again: the line material's "_DrawUVDistance" goes 0 -> 1 -> 0
// forever, and a pencil-tip dot rides the drawn end.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/line_renderer.h"

namespace game::demo {

class DemoLineReveal : public tt::Component {
public:
    tt::Handle<tt::LineRenderer> line;
    tt::Handle<tt::Transform> tip;
    float secondsPerPass = 2.4f;

    void Start() override;
    void OnDestroy() override;
    // Shows the line up to `fraction` of its length.
    void Show(float fraction);
};

}  // namespace game::demo
