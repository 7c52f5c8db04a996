#include "engine/assets/asset_loader_pump.h"

#include "engine/assets/asset_loader.h"
#include "engine/core/game_object.h"

namespace tt {

void AssetLoaderPump::Update() {
    AssetLoader::Main().Update();
}

AssetLoaderPump& InstallAssetLoaderPump(Scene& scene) {
    GameObject& object = scene.CreateObject("AssetLoaderPump");
    DontDestroyOnLoad(object);
    return *object.AddComponent<AssetLoaderPump>();
}

}  // namespace tt
