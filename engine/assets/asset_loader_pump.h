#pragma once
// Completes finished asset loads once per frame. InstallAssetLoaderPump creates the pump object in
// `scene` and keeps it across scene loads; install it before any other object so that its Update
// runs first and completion callbacks precede the frame's other Update callbacks. (An app shell
// may instead call AssetLoader::Main().Update() itself before each engine frame; pumping twice in
// a frame is harmless.)
#include "engine/core/component.h"
#include "engine/core/scene.h"

namespace tt {

class AssetLoaderPump : public Component {
public:
    void Update() override;
};

AssetLoaderPump& InstallAssetLoaderPump(Scene& scene);

}  // namespace tt
