#pragma once
// Hands CPU-built drawing geometry to a renderer's mesh.
#include "engine/render/mesh.h"
#include "game/drawing/mesh_data.h"

namespace game {

void UploadMesh(const MeshData& data, tt::Mesh& mesh);

}  // namespace game
