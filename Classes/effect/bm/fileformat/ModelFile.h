#pragma once
// The model file (".m3r"): loaded whole by the game, checked whole here, then read in place.
// Offsets (uint32 at the header's +16 to +32) locate the string area, the mesh table (88-byte
// records), the index data, the vertex data and the area tables; +48 holds the mesh count.

#include <cstddef>
#include <cstdint>

namespace ml {
namespace bm {
namespace fileformat {
namespace m3r {

constexpr std::size_t kMaxFileBytes = 32u << 20;
constexpr std::size_t kMeshRecordSize = 88;
constexpr std::uint32_t kMinStride = 24; // position and normal
constexpr std::uint32_t kMaxStride = 256;

enum ModelField : std::size_t {
    kModelStringArea = 16,
    kModelMeshTable = 20,
    kModelIndexArea = 24,
    kModelVertexArea = 28,
    kModelAreaTables = 32,
    kModelMeshCount = 48,
    kModelHeaderBytes = 52,
};

enum MeshField : std::size_t {
    kMeshColor = 4,
    kMeshTexture1 = 20,
    kMeshTexture2 = 24,
    kMeshStride = 32,
    kMeshVertexCount = 36,
    kMeshWideIndices = 38, // the vertex count's upper half: not 0 means 32-bit indices
    kMeshVertices = 40,
    kMeshIndexCount = 44,
    kMeshIndices = 48,
    kMeshArea = 52,
    kMeshAreaTable = 56,
};

// Every table inside the file, strides 24-256, index counts a multiple of 3 with every index
// below the vertex count, texture names ending inside the file and fit for file names, areas
// finite and not negative. A refusal is false and one log line.
bool CheckModelFile(const void* data, std::size_t size);

// Accessors of a checked model; a mesh index outside the mesh count answers 0 or null.
std::uint32_t GetMeshCount(const void* model);
const void* GetModelHeader(const void* model);
const unsigned char* GetModelMesh(const void* model, std::uint32_t mesh);
std::uint32_t GetMeshStride(const void* model, std::uint32_t mesh);
const char* GetMeshTextureName(const void* model, std::uint32_t mesh, int layer);
std::uint32_t GetMeshVertexCount(const void* model, std::uint32_t mesh);
const unsigned char* GetMeshVertices(const void* model, std::uint32_t mesh);
std::int32_t GetMeshIndexCount(const void* model, std::uint32_t mesh);
std::uint32_t GetMeshIndexSize(const void* model, std::uint32_t mesh);
const unsigned char* GetMeshIndexData(const void* model, std::uint32_t mesh);
float GetMeshArea(const void* model, std::uint32_t mesh);
// One float per triangle, the running sum of the areas.
const unsigned char* GetMeshAreaTable(const void* model, std::uint32_t mesh);
// RGBA8 divided by 255; (1, 1, 1, 1) without a model or for a mesh outside the count.
void GetMeshColor(const void* model, std::uint32_t mesh, float (&rgba)[4]);

} // namespace m3r
} // namespace fileformat
} // namespace bm
} // namespace ml
