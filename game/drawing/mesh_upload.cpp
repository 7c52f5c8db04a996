/*
 * Replaces the mesh's vertices, UVs and triangles with copies of the data, empties its colours and
 * then marks it changed.
 */
#include "game/drawing/mesh_upload.h"

namespace game {

void UploadMesh(const MeshData& data, tt::Mesh& mesh) {
    mesh.editVertices() = data.vertices;
    mesh.editUVs() = data.uvs;
    mesh.editTriangles() = data.indices;
    mesh.editColors().clear();
    mesh.MarkChanged();
}

}  // namespace game
