#pragma once
// Finished asset loads complete in the engine's AssetLoads frame phase: their callbacks run before the
// frame's Update callbacks. The app shell installs it; tests that load through AssetLoader::Main() do.
#include "engine/core/engine.h"

namespace tt {

void InstallAssetLoaderPump(Engine& engine);

}  // namespace tt
