#pragma once
// Confetti over the win panel: a handful of tinted flakes that burst from the top, tumble down
// and fade. Canvas elements, so they draw above the picture.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_image.h"

namespace tt {
class Scene;
class Transform;
}  // namespace tt

namespace game {

class ConfettiBurst : public tt::Component {
public:
    static constexpr float DURATION = 2.2f;

    std::vector<tt::Handle<tt::UIImage>> flakes;  // children; positions are set on each play

    void Play();
    void Stop();
};

// A burst of `flakes` flakes on a full-screen child of `parent` (off until played).
ConfettiBurst& BuildConfettiBurst(tt::Scene& scene, tt::Transform& parent, int flakes);

}  // namespace game
