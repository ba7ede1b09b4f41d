#pragma once
// The effect runtime's own GL device: it owns every buffer, texture and shader program the
// effects draw with, holds the state the next draw call uses, and applies that state through a
// cache so that consecutive draws of one effect only change what differs. OpenGL ES 2.0 only:
// nothing here needs (or may link) an ES 3 entry point, whatever version the driver offers.

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>

namespace ml {

// A 32-bit name hash that may be unset.
struct opt_hash_key {
    std::uint32_t hash = 0;
    bool valid = false;
};

namespace gxd {

enum AllocationKind : std::int32_t { kAllocRecord = 0, kAllocCpuCopy = 1 };

// Where every allocation of the device goes (the framework hands them to the game's callbacks).
class MemoryAllocatorInterface {
public:
    struct AllocateRequest {
        std::int32_t kind;
        std::uint32_t size;
        std::uint32_t alignment;
    };
    struct FreeRequest {
        std::int32_t kind;
        void* pointer;
    };
    virtual void* Allocate(const AllocateRequest& request) = 0;
    virtual void Free(const FreeRequest& request) = 0;
    virtual ~MemoryAllocatorInterface() = default;
};

class Device;

// Intrusive links of the device's record lists.
struct ListLink {
    ListLink* prev = nullptr;
    ListLink* next = nullptr;
};

// A GL buffer and, for a dynamic one, its CPU copy (16-byte aligned).
struct BufferRecord {
    ListLink link;
    std::int32_t refCount = 1;
    Device* device = nullptr;
    std::uint32_t size = 0;
    std::uint8_t isStatic = 0;
    GLuint glName = 0;
    unsigned char* cpuCopy = nullptr;
};

struct VertexBuffer : BufferRecord {};
struct IndexBuffer : BufferRecord {};

struct Texture {
    ListLink link;
    std::int32_t refCount = 1;
    std::uintptr_t userValue = 0;
    Device* device = nullptr;
    opt_hash_key key;
    GLuint glName = 0;
    std::uint32_t reserved[2] = {0, 0};
    std::uint8_t mipmap = 0; // the game uploads level 0 only
};

enum UniformType : std::int32_t { kUniformMatrix = 0, kUniformVector = 1 };

struct UniformEntry {
    std::int32_t type = kUniformVector;
    char name[28] = {};
    std::uint32_t arrayCount = 1;
};

constexpr int kMaxUniforms = 16;

struct UniformTable {
    UniformEntry entries[kMaxUniforms];
    std::uint32_t count = 0;
};

// Floats an entry takes in its constant block.
inline std::uint32_t UniformFloats(const UniformEntry& e) { return (e.type == kUniformMatrix ? 16u : 4u) * e.arrayCount; }

struct VertexAttribute {
    GLint location = -1;
    GLenum type = GL_FLOAT;
    GLint components = 0;
    std::uint32_t offset = 0;
    GLboolean normalized = GL_FALSE;
};

constexpr int kMaxAttributes = 8;

struct UniformLocation {
    std::uint32_t hash = 0;
    GLint location = -1;
};

struct Program {
    ListLink link;
    std::int32_t refCount = 1;
    Device* device = nullptr;
    opt_hash_key key;
    GLuint glName = 0;
    VertexAttribute attributes[kMaxAttributes];
    std::uint32_t attributeCount = 0;
    UniformLocation sceneUniforms[kMaxUniforms];
    UniformLocation materialUniforms[kMaxUniforms];
    std::uint32_t sceneUniformCount = 0;
    std::uint32_t materialUniformCount = 0;
};

// One attribute of a vertex layout: data type 0-3 one to four floats, 4-7 four normalised bytes;
// name 0 in_pos, 1 in_normal, 2 in_psize, 3 in_color, 4 in_tex, 5 in_tan, 6 in_binorm.
struct LayoutAttribute {
    std::int32_t dataType;
    std::int32_t name;
    std::int32_t index;
};

struct VertexLayout {
    const LayoutAttribute* attributes = nullptr;
    std::uint32_t count = 0;
};

// The layout of a combination row's layout code (0-7); no attribute for any other code.
VertexLayout GetVertexLayout(std::int32_t code);

struct ProgramDescriptor {
    opt_hash_key key;
    const char* vertexSource = nullptr;
    std::uint32_t vertexLength = 0;
    const char* thirdPart = nullptr; // carried, never compiled: this back end has no use for it
    std::uint32_t thirdLength = 0;
    const char* fragmentSource = nullptr;
    std::uint32_t fragmentLength = 0;
    VertexLayout layout;
    UniformTable scene;
    UniformTable material;
};

enum PrimitiveMode : std::int32_t { kTriangles = 1, kTriangleStrip = 2 };

constexpr int kTextureUnits = 3;

class Device {
public:
    // Null when the allocator gives nothing.
    static Device* Create(MemoryAllocatorInterface* allocator);
    // Releases every record still listed (GL objects included, textures' GL names excepted:
    // they belong to the game's unload callback) and frees the device.
    static void Destroy(Device* device);

    bool Reset(std::uint8_t flag);
    void InvalidateState() { m_stateValid = 0; }
    void EndFrame();

    VertexBuffer* CreateStaticVertexBuffer(std::uint32_t size, const void* data);
    VertexBuffer* CreateDynamicVertexBuffer(std::uint32_t size);
    IndexBuffer* CreateStaticIndexBuffer(std::uint32_t count, std::uint32_t elementSize, const void* data);
    IndexBuffer* CreateDynamicIndexBuffer(std::uint32_t count, std::uint32_t elementSize);
    Program* CreateProgram(const ProgramDescriptor& descriptor);
    Texture* CreateTexture(opt_hash_key key, GLuint glName);

    void ReleaseVertexBuffer(VertexBuffer* buffer);
    void ReleaseIndexBuffer(IndexBuffer* buffer);
    void ReleaseProgram(Program* program);
    // At 0 the record is freed and true is answered: the caller unloads the GL texture.
    bool ReleaseTexture(Texture* texture);

    Program* FindProgram(std::uint32_t key) const;
    Texture* FindTexture(std::uint32_t key) const;

    void UploadVertexBuffer(VertexBuffer* buffer);

    // Pending state.
    void SetPrimitiveMode(std::int32_t mode) { m_pending.primitiveMode = mode; }
    void SetVertexCount(std::int32_t count) { m_pending.vertexCount = count; }
    void SetIndexCount(std::int32_t count) { m_pending.indexCount = count; }
    void SetVertexBuffer(VertexBuffer* buffer) { m_pending.vertexBuffer = buffer; }
    void SetIndexBuffer(IndexBuffer* buffer) { m_pending.indexBuffer = buffer; }
    void SetProgram(Program* program) { m_pending.program = program; }
    void SetTexture(int unit, Texture* texture) { m_pending.texture[unit] = texture; }
    void SetRawTexture(int unit, std::int64_t glName) { m_pending.rawTexture[unit] = glName; }
    void SetVertexStride(std::int32_t stride) { m_pending.vertexStride = stride; }
    void SetVertexOffset(std::int32_t offset) { m_pending.vertexOffset = offset; }
    void SetIndexType(std::int32_t code) { m_pending.indexType = code; }
    void SetIndexOffset(std::int32_t offset) { m_pending.indexOffset = offset; }
    void SetSceneUniforms(const float* data, std::uint32_t size) { m_pending.scene = data, m_pending.sceneSize = size; }
    void SetMaterialUniforms(const float* data, std::uint32_t size) { m_pending.material = data, m_pending.materialSize = size; }
    void SetWrapMode(int unit, std::int32_t mode) { m_pending.wrap[unit] = mode; }
    void SetFilter(int unit, std::int32_t filter) { m_pending.filter[unit] = filter; }
    void SetCullMode(std::int32_t mode) { m_pending.cull = mode; }
    void SetBlendMode(std::int32_t mode) { m_pending.blend = mode; }
    void SetDepthMode(std::int32_t mode) { m_pending.depth = mode; }
    void SetAlphaTest(std::int32_t mode, float reference) { m_pending.alphaTest = mode, m_pending.alphaReference = reference; }
    void SetDepthWrite(bool on) { m_pending.depthWrite = on ? 1 : 0; }

    void DrawArrays();
    void DrawElements();

    static GLint GetSceneUniformLocation(const Program* program, const char* name);
    static GLint GetMaterialUniformLocation(const Program* program, const char* name);

    void SetUniformTables(const UniformTable& scene, const UniformTable& material) { m_scene = scene, m_material = material; }
    const UniformTable& SceneUniformTable() const { return m_scene; }
    const UniformTable& MaterialUniformTable() const { return m_material; }

    // Records of each list, for the framework's and the tests' accounting.
    std::uint32_t VertexBufferCount() const { return Count(m_vertexBuffers); }
    std::uint32_t IndexBufferCount() const { return Count(m_indexBuffers); }
    std::uint32_t TextureCount() const { return Count(m_textures); }
    std::uint32_t ProgramCount() const { return Count(m_programs); }
    std::uint8_t Flag() const { return m_flag; }

    // The value ApplyState uploads to alphaTestParam for the pending alpha test.
    void AlphaTestParam(float (&out)[4]) const;

private:
    struct Pending {
        std::int32_t primitiveMode = 0;
        std::int32_t vertexCount = 0;
        std::int32_t indexCount = 0;
        VertexBuffer* vertexBuffer = nullptr;
        IndexBuffer* indexBuffer = nullptr;
        Program* program = nullptr;
        Texture* texture[kTextureUnits] = {};
        std::int64_t rawTexture[kTextureUnits] = {-1, -1, -1};
        std::int32_t vertexStride = 0;
        std::int32_t vertexOffset = 0;
        std::int32_t indexType = 0;
        std::int32_t indexOffset = 0;
        const float* scene = nullptr;
        std::uint32_t sceneSize = 0;
        const float* material = nullptr;
        std::uint32_t materialSize = 0;
        std::int32_t wrap[kTextureUnits] = {};
        std::int32_t filter[kTextureUnits] = {};
        std::int32_t cull = 0;
        std::int32_t blend = 0;
        std::int32_t depth = 0;
        std::int32_t alphaTest = 0;
        float alphaReference = 0;
        std::uint8_t depthWrite = 0;
    };
    struct Applied {
        GLuint arrayBuffer = 0;
        GLuint elementBuffer = 0;
        Texture* texture[kTextureUnits] = {};
        std::int64_t rawTexture[kTextureUnits] = {-1, -1, -1};
        std::int32_t cull = 0;
        std::int32_t blend = 0;
        std::int32_t depth = 0;
        std::uint8_t depthWrite = 0;
    };

    explicit Device(MemoryAllocatorInterface* allocator) : m_allocator(allocator) {}

    template <typename T> T* NewRecord();
    template <typename T> T* CreateBuffer(GLenum target, ListLink& list, std::uint32_t size, const void* data, bool dynamic);
    void ReleaseBuffer(BufferRecord* buffer, GLuint& applied);
    void FreeRecord(void* record);
    void* AllocateCpu(std::uint32_t size);
    void FreeCpu(void* p);
    static void Append(ListLink& head, ListLink& link);
    static void Unlink(ListLink& link);
    static std::uint32_t Count(const ListLink& head);

    void ApplyState(bool indexed);
    void DisableAttributes();
    void UploadUniforms(const UniformTable& table, const UniformLocation* locations, std::uint32_t count, const float* data, std::uint32_t size);

    MemoryAllocatorInterface* m_allocator;
    std::uint8_t m_flag = 0;
    Pending m_pending;
    Applied m_applied;
    UniformTable m_scene;
    UniformTable m_material;
    std::uint8_t m_stateValid = 0;
    // Circular lists: the head's links point at itself when empty.
    ListLink m_vertexBuffers, m_indexBuffers, m_textures, m_programs;
};

} // namespace gxd
} // namespace ml
