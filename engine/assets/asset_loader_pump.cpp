/*
 * Registers a frame callback that lets the main loader complete its finished loads.
 */
#include "engine/assets/asset_loader_pump.h"

#include "engine/assets/asset_loader.h"

namespace tt {

void InstallAssetLoaderPump(Engine& engine) {
    engine.SetFramePhase(FramePhase::AssetLoads, [] { AssetLoader::Main().Update(); });
}

}  // namespace tt
