#include "Classes/effect/bm/fileformat/ModelFile.h"

#include "Classes/effect/bm/BmLog.h"
#include "Classes/effect/bm/fileformat/ByteAccess.h"

#include <cmath>
#include <initializer_list>

namespace ml {
namespace bm {
namespace fileformat {
namespace m3r {

namespace {

const unsigned char* Bytes(const void* p) { return static_cast<const unsigned char*>(p); }

bool Refuse(const char* reason, std::uint64_t at)
{
    LogLine("model file refused: %s (at byte %llu)", reason, static_cast<unsigned long long>(at));
    return false;
}

// [begin, begin + length) inside a file of `size` bytes, in 64-bit arithmetic.
bool Inside(std::uint64_t begin, std::uint64_t length, std::uint64_t size) { return begin <= size && length <= size - begin; }

bool TextureName(const unsigned char* data, std::size_t size, std::uint64_t strings, std::int32_t offset, std::uint64_t at)
{
    if (offset == -1) return true;
    if (offset < 0 || !Inside(strings + std::uint64_t(offset), 1, size)) return Refuse("texture name outside the file", at);
    const unsigned char* begin = data + strings + offset;
    const unsigned char* end = data + size;
    for (const unsigned char* p = begin; p < end; ++p) {
        if (*p == 0) return true;
        if (*p == '/' || *p == '\\') return Refuse("texture name with a path separator", at);
        if (*p == '.' && p + 1 < end && p[1] == '.') return Refuse("texture name with \"..\"", at);
    }
    return Refuse("texture name runs past the file", at);
}

bool Mesh(const unsigned char* data, std::size_t size, std::uint64_t record)
{
    const std::uint64_t strings = LoadField<std::uint32_t>(data, kModelStringArea);
    if (!TextureName(data, size, strings, LoadField<std::int32_t>(data, record + kMeshTexture1), record + kMeshTexture1) ||
        !TextureName(data, size, strings, LoadField<std::int32_t>(data, record + kMeshTexture2), record + kMeshTexture2))
        return false;
    const std::uint32_t stride = LoadField<std::uint32_t>(data, record + kMeshStride);
    if (stride < kMinStride || stride > kMaxStride) return Refuse("vertex stride outside 24-256", record + kMeshStride);
    const std::uint64_t vertexCount = LoadField<std::uint32_t>(data, record + kMeshVertexCount);
    const std::int32_t vertices = LoadField<std::int32_t>(data, record + kMeshVertices);
    const std::uint64_t vertexArea = LoadField<std::uint32_t>(data, kModelVertexArea);
    if (vertices < 0 || !Inside(vertexArea + std::uint64_t(vertices), vertexCount * stride, size))
        return Refuse("vertices outside the file", record + kMeshVertices);

    const std::int32_t indexCount = LoadField<std::int32_t>(data, record + kMeshIndexCount);
    if (indexCount < 0 || indexCount % 3 != 0) return Refuse("index count not a multiple of 3", record + kMeshIndexCount);
    const std::uint32_t indexSize = LoadField<std::uint16_t>(data, record + kMeshWideIndices) != 0 ? 4 : 2;
    const std::int32_t indices = LoadField<std::int32_t>(data, record + kMeshIndices);
    const std::uint64_t indexArea = LoadField<std::uint32_t>(data, kModelIndexArea);
    const std::uint64_t firstIndex = indexArea + std::uint64_t(indices);
    if (indices < 0 || !Inside(firstIndex, std::uint64_t(indexCount) * indexSize, size))
        return Refuse("indices outside the file", record + kMeshIndices);
    for (std::int32_t i = 0; i < indexCount; ++i) {
        const std::uint64_t at = firstIndex + std::uint64_t(i) * indexSize;
        const std::uint64_t index = indexSize == 4 ? LoadField<std::uint32_t>(data, at) : LoadField<std::uint16_t>(data, at);
        if (index >= vertexCount) return Refuse("index not below the vertex count", at);
    }

    const float area = LoadField<float>(data, record + kMeshArea);
    if (!std::isfinite(area) || area < 0) return Refuse("mesh area not a finite non-negative number", record + kMeshArea);
    const std::int32_t table = LoadField<std::int32_t>(data, record + kMeshAreaTable);
    const std::uint64_t tableArea = LoadField<std::uint32_t>(data, kModelAreaTables);
    const std::uint64_t triangles = std::uint64_t(indexCount) / 3;
    if (table < 0 || !Inside(tableArea + std::uint64_t(table), triangles * 4, size))
        return Refuse("area table outside the file", record + kMeshAreaTable);
    for (std::uint64_t t = 0; t < triangles; ++t) {
        const float sum = LoadField<float>(data, tableArea + std::uint64_t(table) + t * 4);
        if (!std::isfinite(sum) || sum < 0) return Refuse("triangle area not a finite non-negative number", tableArea + table + t * 4);
    }
    return true;
}

} // namespace

bool CheckModelFile(const void* data, std::size_t size)
{
    if (data == nullptr) return false;
    if (size < kModelHeaderBytes) return Refuse("shorter than the header", size);
    if (size > kMaxFileBytes) return Refuse("larger than 32 MiB", size);
    const unsigned char* bytes = Bytes(data);
    for (std::size_t f : {kModelStringArea, kModelMeshTable, kModelIndexArea, kModelVertexArea, kModelAreaTables})
        if (LoadField<std::uint32_t>(bytes, f) > size) return Refuse("area outside the file", f);
    const std::uint64_t meshes = bytes[kModelMeshCount];
    const std::uint64_t table = LoadField<std::uint32_t>(bytes, kModelMeshTable);
    if (!Inside(table, meshes * kMeshRecordSize, size)) return Refuse("mesh table outside the file", kModelMeshTable);
    for (std::uint64_t i = 0; i < meshes; ++i)
        if (!Mesh(bytes, size, table + i * kMeshRecordSize)) return false;
    return true;
}

std::uint32_t GetMeshCount(const void* model) { return model != nullptr ? Bytes(model)[kModelMeshCount] : 0; }

const void* GetModelHeader(const void* model) { return model != nullptr ? Bytes(model) + 16 : nullptr; }

const unsigned char* GetModelMesh(const void* model, std::uint32_t mesh)
{
    if (mesh >= GetMeshCount(model)) return nullptr;
    return Bytes(model) + LoadField<std::uint32_t>(model, kModelMeshTable) + std::size_t(mesh) * kMeshRecordSize;
}

std::uint32_t GetMeshStride(const void* model, std::uint32_t mesh)
{
    const unsigned char* record = GetModelMesh(model, mesh);
    return record != nullptr ? LoadField<std::uint32_t>(record, kMeshStride) : 0;
}

const char* GetMeshTextureName(const void* model, std::uint32_t mesh, int layer)
{
    const unsigned char* record = GetModelMesh(model, mesh);
    if (record == nullptr || (layer != 0 && layer != 1)) return nullptr;
    const std::int32_t offset = LoadField<std::int32_t>(record, layer == 0 ? kMeshTexture1 : kMeshTexture2);
    if (offset == -1) return nullptr;
    return reinterpret_cast<const char*>(Bytes(model) + LoadField<std::uint32_t>(model, kModelStringArea) + offset);
}

std::uint32_t GetMeshVertexCount(const void* model, std::uint32_t mesh)
{
    const unsigned char* record = GetModelMesh(model, mesh);
    return record != nullptr ? LoadField<std::uint32_t>(record, kMeshVertexCount) : 0;
}

const unsigned char* GetMeshVertices(const void* model, std::uint32_t mesh)
{
    const unsigned char* record = GetModelMesh(model, mesh);
    if (record == nullptr) return nullptr;
    return Bytes(model) + LoadField<std::uint32_t>(model, kModelVertexArea) + LoadField<std::int32_t>(record, kMeshVertices);
}

std::int32_t GetMeshIndexCount(const void* model, std::uint32_t mesh)
{
    const unsigned char* record = GetModelMesh(model, mesh);
    return record != nullptr ? LoadField<std::int32_t>(record, kMeshIndexCount) : 0;
}

std::uint32_t GetMeshIndexSize(const void* model, std::uint32_t mesh)
{
    const unsigned char* record = GetModelMesh(model, mesh);
    if (record == nullptr) return 0;
    return LoadField<std::uint16_t>(record, kMeshWideIndices) != 0 ? 4 : 2;
}

const unsigned char* GetMeshIndexData(const void* model, std::uint32_t mesh)
{
    const unsigned char* record = GetModelMesh(model, mesh);
    if (record == nullptr) return nullptr;
    return Bytes(model) + LoadField<std::uint32_t>(model, kModelIndexArea) + LoadField<std::int32_t>(record, kMeshIndices);
}

float GetMeshArea(const void* model, std::uint32_t mesh)
{
    const unsigned char* record = GetModelMesh(model, mesh);
    return record != nullptr ? LoadField<float>(record, kMeshArea) : 0.0f;
}

const unsigned char* GetMeshAreaTable(const void* model, std::uint32_t mesh)
{
    const unsigned char* record = GetModelMesh(model, mesh);
    if (record == nullptr) return nullptr;
    return Bytes(model) + LoadField<std::uint32_t>(model, kModelAreaTables) + LoadField<std::int32_t>(record, kMeshAreaTable);
}

void GetMeshColor(const void* model, std::uint32_t mesh, float (&rgba)[4])
{
    const unsigned char* record = GetModelMesh(model, mesh);
    for (int c = 0; c < 4; ++c) rgba[c] = record != nullptr ? record[kMeshColor + c] / 255.0f : 1.0f;
}

} // namespace m3r
} // namespace fileformat
} // namespace bm
} // namespace ml
