#include "Classes/effect/bm/gxd/Device.h"

#include "Classes/effect/bm/BmLog.h"
#include "Classes/effect/bm/fileformat/EffectFile.h"

#include <cstdio>
#include <initializer_list>
#include <cstring>
#include <new>

namespace ml {
namespace gxd {

namespace {

using HashFunction = std::uint32_t (*)(const char*);
const HashFunction Hash = bm::fileformat::bmb::TextHash;

constexpr const char* kAttributeNames[] = {"in_pos", "in_normal", "in_psize", "in_color", "in_tex", "in_tan", "in_binorm"};

constexpr LayoutAttribute kLayout0[] = {{2, 0, 0}, {4, 3, 0}};
constexpr LayoutAttribute kLayout1[] = {{2, 0, 0}, {4, 3, 0}, {1, 4, 0}, {3, 4, 1}};
constexpr LayoutAttribute kLayout2[] = {{2, 0, 0}, {4, 3, 0}, {1, 4, 0}, {3, 4, 1}, {1, 4, 2}, {3, 4, 3}};
constexpr LayoutAttribute kLayout3[] = {{2, 0, 0}, {4, 3, 0}, {1, 4, 0}, {3, 4, 1}, {1, 4, 2},
                                        {3, 4, 3}, {2, 1, 0}, {2, 5, 0}, {2, 6, 0}};
constexpr LayoutAttribute kLayout4[] = {{2, 0, 0}, {4, 3, 0}, {2, 1, 0}};
constexpr LayoutAttribute kLayout5[] = {{2, 0, 0}, {4, 3, 0}, {2, 1, 0}, {1, 4, 0}};
constexpr LayoutAttribute kLayout6[] = {{2, 0, 0}, {4, 3, 0}, {1, 4, 0}};

template <std::size_t N> VertexLayout Layout(const LayoutAttribute (&a)[N]) { return VertexLayout{a, std::uint32_t(N)}; }

GLenum BlendFactor(int code)
{
    static const GLenum factors[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR, GL_ONE_MINUS_DST_COLOR};
    return factors[code];
}

GLuint CompileShader(GLenum type, const char* source, std::uint32_t length)
{
    const GLuint shader = glCreateShader(type);
    if (shader == 0) return 0;
    const GLint glLength = GLint(length);
    glShaderSource(shader, 1, &source, &glLength);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
#ifndef NDEBUG
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    bm::LogLine("%s shader does not compile: %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
#endif
    glDeleteShader(shader);
    return 0;
}

} // namespace

VertexLayout GetVertexLayout(std::int32_t code)
{
    switch (code) {
    case 0: return Layout(kLayout0);
    case 1: return Layout(kLayout1);
    case 2: return Layout(kLayout2);
    case 3: return Layout(kLayout3);
    case 4: return Layout(kLayout4);
    case 5: return Layout(kLayout5);
    case 6:
    case 7: return Layout(kLayout6);
    default: return VertexLayout{};
    }
}

// --- records and lists ------------------------------------------------------------------------

Device* Device::Create(MemoryAllocatorInterface* allocator)
{
    if (allocator == nullptr) return nullptr;
    void* p = allocator->Allocate({kAllocRecord, std::uint32_t(sizeof(Device)), std::uint32_t(alignof(Device))});
    if (p == nullptr) return nullptr;
    Device* device = new (p) Device(allocator);
    for (ListLink* head : {&device->m_vertexBuffers, &device->m_indexBuffers, &device->m_textures, &device->m_programs})
        head->prev = head->next = head;
    return device;
}

void Device::Destroy(Device* device)
{
    if (device == nullptr) return;
    while (device->m_vertexBuffers.next != &device->m_vertexBuffers) {
        auto* b = reinterpret_cast<VertexBuffer*>(device->m_vertexBuffers.next);
        b->refCount = 1;
        device->ReleaseVertexBuffer(b);
    }
    while (device->m_indexBuffers.next != &device->m_indexBuffers) {
        auto* b = reinterpret_cast<IndexBuffer*>(device->m_indexBuffers.next);
        b->refCount = 1;
        device->ReleaseIndexBuffer(b);
    }
    while (device->m_programs.next != &device->m_programs) {
        auto* p = reinterpret_cast<Program*>(device->m_programs.next);
        p->refCount = 1;
        device->ReleaseProgram(p);
    }
    while (device->m_textures.next != &device->m_textures) {
        auto* t = reinterpret_cast<Texture*>(device->m_textures.next);
        t->refCount = 1;
        device->ReleaseTexture(t);
    }
    MemoryAllocatorInterface* allocator = device->m_allocator;
    device->~Device();
    allocator->Free({kAllocRecord, device});
}

template <typename T> T* Device::NewRecord()
{
    void* p = m_allocator->Allocate({kAllocRecord, std::uint32_t(sizeof(T)), std::uint32_t(alignof(T))});
    if (p == nullptr) return nullptr;
    T* record = new (p) T();
    record->device = this;
    return record;
}

void Device::FreeRecord(void* record) { m_allocator->Free({kAllocRecord, record}); }

void* Device::AllocateCpu(std::uint32_t size) { return m_allocator->Allocate({kAllocCpuCopy, size, 16}); }

void Device::FreeCpu(void* p)
{
    if (p != nullptr) m_allocator->Free({kAllocCpuCopy, p});
}

void Device::Append(ListLink& head, ListLink& link)
{
    link.prev = head.prev;
    link.next = &head;
    head.prev->next = &link;
    head.prev = &link;
}

void Device::Unlink(ListLink& link)
{
    if (link.prev == nullptr) return;
    link.prev->next = link.next;
    link.next->prev = link.prev;
    link.prev = link.next = nullptr;
}

std::uint32_t Device::Count(const ListLink& head)
{
    std::uint32_t n = 0;
    for (const ListLink* l = head.next; l != &head; l = l->next) ++n;
    return n;
}

bool Device::Reset(std::uint8_t flag)
{
    m_flag = flag;
    m_pending = Pending();
    m_applied = Applied();
    m_stateValid = 0;
    return true;
}

void Device::EndFrame()
{
    const Pending cleared;
    m_pending = cleared;
}

// --- buffers --------------------------------------------------------------------------------

template <typename T>
T* Device::CreateBuffer(GLenum target, ListLink& list, std::uint32_t size, const void* data, bool dynamic)
{
    T* b = NewRecord<T>();
    if (b == nullptr) return nullptr;
    b->size = size;
    b->isStatic = dynamic ? 0 : 1;
    if (dynamic) b->cpuCopy = static_cast<unsigned char*>(AllocateCpu(size));
    if (!dynamic || b->cpuCopy != nullptr) glGenBuffers(1, &b->glName);
    if (b->glName == 0) {
        FreeCpu(b->cpuCopy);
        FreeRecord(b);
        return nullptr;
    }
    if (dynamic) std::memset(b->cpuCopy, 0, size);
    glBindBuffer(target, b->glName);
    glBufferData(target, GLsizeiptr(size), dynamic ? nullptr : data, dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    glBindBuffer(target, 0);
    // What was bound is 0 now, whatever the cache says.
    (target == GL_ARRAY_BUFFER ? m_applied.arrayBuffer : m_applied.elementBuffer) = 0;
    Append(list, b->link);
    return b;
}

VertexBuffer* Device::CreateStaticVertexBuffer(std::uint32_t size, const void* data)
{
    return CreateBuffer<VertexBuffer>(GL_ARRAY_BUFFER, m_vertexBuffers, size, data, false);
}

VertexBuffer* Device::CreateDynamicVertexBuffer(std::uint32_t size)
{
    return CreateBuffer<VertexBuffer>(GL_ARRAY_BUFFER, m_vertexBuffers, size, nullptr, true);
}

IndexBuffer* Device::CreateStaticIndexBuffer(std::uint32_t count, std::uint32_t elementSize, const void* data)
{
    return CreateBuffer<IndexBuffer>(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffers, count * elementSize, data, false);
}

IndexBuffer* Device::CreateDynamicIndexBuffer(std::uint32_t count, std::uint32_t elementSize)
{
    return CreateBuffer<IndexBuffer>(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffers, count * elementSize, nullptr, true);
}

void Device::ReleaseBuffer(BufferRecord* b, GLuint& applied)
{
    if (b == nullptr || b->refCount <= 0 || --b->refCount > 0) return;
    Unlink(b->link);
    if (applied == b->glName) applied = 0;
    glDeleteBuffers(1, &b->glName);
    FreeCpu(b->cpuCopy);
    FreeRecord(b);
}

void Device::ReleaseVertexBuffer(VertexBuffer* b)
{
    if (b != nullptr && b->refCount == 1 && m_pending.vertexBuffer == b) m_pending.vertexBuffer = nullptr;
    ReleaseBuffer(b, m_applied.arrayBuffer);
}

void Device::ReleaseIndexBuffer(IndexBuffer* b)
{
    if (b != nullptr && b->refCount == 1 && m_pending.indexBuffer == b) m_pending.indexBuffer = nullptr;
    ReleaseBuffer(b, m_applied.elementBuffer);
}

void Device::UploadVertexBuffer(VertexBuffer* b)
{
    if (b == nullptr || b->cpuCopy == nullptr) return;
    glBindBuffer(GL_ARRAY_BUFFER, b->glName);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(b->size), b->cpuCopy, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    m_applied.arrayBuffer = 0;
}

// --- textures and programs ------------------------------------------------------------------

Texture* Device::CreateTexture(opt_hash_key key, GLuint glName)
{
    Texture* t = NewRecord<Texture>();
    if (t == nullptr) return nullptr;
    t->key = key;
    t->glName = glName;
    Append(m_textures, t->link);
    return t;
}

bool Device::ReleaseTexture(Texture* t)
{
    if (t == nullptr || t->refCount <= 0 || --t->refCount > 0) return false;
    Unlink(t->link);
    for (int u = 0; u < kTextureUnits; ++u) {
        if (m_applied.texture[u] == t) m_applied.texture[u] = nullptr, m_applied.rawTexture[u] = -1;
        if (m_pending.texture[u] == t) m_pending.texture[u] = nullptr;
    }
    FreeRecord(t);
    return true;
}

Program* Device::CreateProgram(const ProgramDescriptor& d)
{
    Program* p = NewRecord<Program>();
    if (p == nullptr) return nullptr;
    p->key = d.key;
    const GLuint vs = CompileShader(GL_VERTEX_SHADER, d.vertexSource, d.vertexLength);
    const GLuint fs = d.fragmentSource != nullptr ? CompileShader(GL_FRAGMENT_SHADER, d.fragmentSource, d.fragmentLength) : 0;
    GLint linked = GL_FALSE;
    if (vs != 0 && (fs != 0 || d.fragmentSource == nullptr)) {
        p->glName = glCreateProgram();
        glAttachShader(p->glName, vs);
        if (fs != 0) glAttachShader(p->glName, fs);
        glLinkProgram(p->glName);
        glGetProgramiv(p->glName, GL_LINK_STATUS, &linked);
#ifndef NDEBUG
        if (linked != GL_TRUE) {
            char log[512] = {};
            glGetProgramInfoLog(p->glName, sizeof log, nullptr, log);
            bm::LogLine("shader program does not link: %s", log);
        }
#endif
    }
    if (vs != 0) glDeleteShader(vs);
    if (fs != 0) glDeleteShader(fs);
    if (linked != GL_TRUE) {
        if (p->glName != 0) glDeleteProgram(p->glName);
        FreeRecord(p);
        return nullptr;
    }

    for (std::uint32_t i = 0; i < d.layout.count && i < kMaxAttributes; ++i) {
        const LayoutAttribute& a = d.layout.attributes[i];
        VertexAttribute& out = p->attributes[i];
        char name[32];
        const char* base = kAttributeNames[a.name];
        if (a.index > 0) {
            std::snprintf(name, sizeof name, "%s%d", base, a.index);
            out.location = glGetAttribLocation(p->glName, name);
        } else {
            out.location = glGetAttribLocation(p->glName, base);
            if (out.location < 0) {
                std::snprintf(name, sizeof name, "%s0", base);
                out.location = glGetAttribLocation(p->glName, name);
            }
        }
        out.type = a.dataType >= 4 ? GL_UNSIGNED_BYTE : GL_FLOAT;
        out.components = a.dataType >= 4 ? 4 : a.dataType + 1;
        out.normalized = a.dataType >= 4 ? GL_TRUE : GL_FALSE;
        out.offset = i == 0 ? 0 : p->attributes[i - 1].offset + std::uint32_t(p->attributes[i - 1].type == GL_FLOAT ? 4 * p->attributes[i - 1].components : 4);
        p->attributeCount = i + 1;
    }
    for (std::uint32_t i = 0; i < d.scene.count; ++i)
        p->sceneUniforms[i] = {Hash(d.scene.entries[i].name), glGetUniformLocation(p->glName, d.scene.entries[i].name)};
    p->sceneUniformCount = d.scene.count;
    for (std::uint32_t i = 0; i < d.material.count; ++i)
        p->materialUniforms[i] = {Hash(d.material.entries[i].name), glGetUniformLocation(p->glName, d.material.entries[i].name)};
    p->materialUniformCount = d.material.count;
    Append(m_programs, p->link);
    return p;
}

void Device::ReleaseProgram(Program* p)
{
    if (p == nullptr || p->refCount <= 0 || --p->refCount > 0) return;
    Unlink(p->link);
    if (m_pending.program == p) m_pending.program = nullptr;
    glDeleteProgram(p->glName);
    FreeRecord(p);
}

Program* Device::FindProgram(std::uint32_t key) const
{
    for (const ListLink* l = m_programs.next; l != &m_programs; l = l->next) {
        auto* p = reinterpret_cast<Program*>(const_cast<ListLink*>(l));
        if (p->key.valid && p->key.hash == key) return p;
    }
    return nullptr;
}

Texture* Device::FindTexture(std::uint32_t key) const
{
    for (const ListLink* l = m_textures.next; l != &m_textures; l = l->next) {
        auto* t = reinterpret_cast<Texture*>(const_cast<ListLink*>(l));
        if (t->key.valid && t->key.hash == key) return t;
    }
    return nullptr;
}

GLint Device::GetSceneUniformLocation(const Program* p, const char* name)
{
    const std::uint32_t h = Hash(name);
    for (std::uint32_t i = 0; p != nullptr && i < p->sceneUniformCount; ++i)
        if (p->sceneUniforms[i].hash == h) return p->sceneUniforms[i].location;
    return -1;
}

GLint Device::GetMaterialUniformLocation(const Program* p, const char* name)
{
    const std::uint32_t h = Hash(name);
    for (std::uint32_t i = 0; p != nullptr && i < p->materialUniformCount; ++i)
        if (p->materialUniforms[i].hash == h) return p->materialUniforms[i].location;
    return -1;
}

// --- state application ----------------------------------------------------------------------

void Device::AlphaTestParam(float (&out)[4]) const
{
    out[0] = m_pending.alphaReference;
    out[1] = out[2] = out[3] = 0;
    if (m_pending.alphaTest == 1) out[0] -= 0.003921569f;
    if (m_pending.alphaTest == 3) out[0] += 0.003921569f;
    if (m_pending.alphaTest == 5) out[1] = 1.0f;
}

void Device::UploadUniforms(const UniformTable& table, const UniformLocation* locations, std::uint32_t count, const float* data, std::uint32_t size)
{
    std::uint32_t at = 0; // in floats
    const std::uint32_t floats = size / 4;
    for (std::uint32_t i = 0; i < table.count; ++i) {
        const UniformEntry& e = table.entries[i];
        const std::uint32_t n = UniformFloats(e);
        if (data != nullptr && at + n <= floats && i < count && locations[i].location >= 0) {
            if (e.type == kUniformMatrix)
                glUniformMatrix4fv(locations[i].location, GLsizei(e.arrayCount), GL_FALSE, data + at);
            else
                glUniform4fv(locations[i].location, GLsizei(e.arrayCount), data + at);
        }
        at += n;
    }
}

void Device::ApplyState(bool indexed)
{
    const bool all = m_stateValid == 0;
    const Pending& s = m_pending;
    if (all || s.blend != m_applied.blend) {
        static const int factors[7][2] = {{1, 0}, {2, 3}, {2, 1}, {0, 3}, {1, 1}, {0, 4}, {5, 4}};
        glBlendEquation(GL_FUNC_ADD);
        if (s.blend >= 1 && s.blend <= 6) {
            glEnable(GL_BLEND);
            glBlendFunc(BlendFactor(factors[s.blend][0]), BlendFactor(factors[s.blend][1]));
        } else {
            glDisable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ZERO);
        }
        m_applied.blend = s.blend;
    }
    if (all || s.depth != m_applied.depth) {
        static const GLenum functions[] = {GL_ALWAYS, GL_LESS, GL_LEQUAL, GL_GREATER, GL_GEQUAL, GL_EQUAL, GL_NOTEQUAL, GL_NEVER, GL_ALWAYS};
        if (s.depth >= 1 && s.depth <= 8) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(functions[s.depth]);
        } else {
            glDisable(GL_DEPTH_TEST);
            glDepthFunc(GL_ALWAYS);
        }
        m_applied.depth = s.depth;
    }
    if (all || s.depthWrite != m_applied.depthWrite) {
        glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
        m_applied.depthWrite = s.depthWrite;
    }
    if (all || s.cull != m_applied.cull) {
        if (s.cull == 1 || s.cull == 2) {
            glEnable(GL_CULL_FACE);
            glFrontFace(s.cull == 1 ? GL_CW : GL_CCW);
            glCullFace(GL_FRONT);
        } else {
            glDisable(GL_CULL_FACE);
        }
        m_applied.cull = s.cull;
    }
    if (s.program != nullptr) {
        Program* p = s.program;
        glUseProgram(p->glName);
        UploadUniforms(m_scene, p->sceneUniforms, p->sceneUniformCount, s.scene, s.sceneSize);
        UploadUniforms(m_material, p->materialUniforms, p->materialUniformCount, s.material, s.materialSize);
        const GLint alphaLocation = glGetUniformLocation(p->glName, "alphaTestParam");
        if (alphaLocation >= 0) {
            float param[4];
            AlphaTestParam(param);
            glUniform4fv(alphaLocation, 1, param);
        }
        const GLuint array = s.vertexBuffer != nullptr ? s.vertexBuffer->glName : 0;
        if (s.vertexBuffer != nullptr && (all || array != m_applied.arrayBuffer)) {
            glBindBuffer(GL_ARRAY_BUFFER, array);
            m_applied.arrayBuffer = array;
        }
        for (std::uint32_t i = 0; i < p->attributeCount; ++i) {
            const VertexAttribute& a = p->attributes[i];
            if (a.location < 0) continue;
            const std::uintptr_t offset = a.offset + std::uint32_t(s.vertexOffset);
            glVertexAttribPointer(GLuint(a.location), a.components, a.type, a.normalized, s.vertexStride,
                                  reinterpret_cast<const void*>(offset));
            glEnableVertexAttribArray(GLuint(a.location));
        }
        const GLuint element = indexed && s.indexBuffer != nullptr ? s.indexBuffer->glName : 0;
        if (all || element != m_applied.elementBuffer) {
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, element);
            m_applied.elementBuffer = element;
        }
        static const char* const samplers[kTextureUnits] = {"baseTex", "subTex", "depthTex"};
        static const GLint wraps[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
        for (int u = 0; u < kTextureUnits; ++u) {
            const GLint sampler = glGetUniformLocation(p->glName, samplers[u]);
            if (sampler < 0) continue;
            glActiveTexture(GLenum(GL_TEXTURE0 + u));
            glUniform1i(sampler, u);
            if (all || s.texture[u] != m_applied.texture[u] || s.rawTexture[u] != m_applied.rawTexture[u]) {
                const GLuint name = s.texture[u] != nullptr ? s.texture[u]->glName : s.rawTexture[u] < 0 ? 0 : GLuint(s.rawTexture[u]);
                glBindTexture(GL_TEXTURE_2D, name);
                m_applied.texture[u] = s.texture[u];
                m_applied.rawTexture[u] = s.rawTexture[u];
            }
            const GLint filter = s.filter[u] == 1 ? GL_LINEAR : GL_NEAREST;
            const GLint wrap = s.wrap[u] >= 0 && s.wrap[u] <= 2 ? wraps[s.wrap[u]] : GL_CLAMP_TO_EDGE;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        }
    }
    m_stateValid = 1;
}

void Device::DisableAttributes()
{
    const Program* p = m_pending.program;
    for (std::uint32_t i = 0; p != nullptr && i < p->attributeCount; ++i)
        if (p->attributes[i].location >= 0) glDisableVertexAttribArray(GLuint(p->attributes[i].location));
}

void Device::DrawArrays()
{
    ApplyState(false);
    const GLenum mode = m_pending.primitiveMode == kTriangles ? GL_TRIANGLES : m_pending.primitiveMode == kTriangleStrip ? GL_TRIANGLE_STRIP : GL_POINTS;
    glDrawArrays(mode, 0, m_pending.vertexCount);
    DisableAttributes();
}

void Device::DrawElements()
{
    ApplyState(true);
    const GLenum mode = m_pending.primitiveMode == kTriangles ? GL_TRIANGLES : m_pending.primitiveMode == kTriangleStrip ? GL_TRIANGLE_STRIP : GL_POINTS;
    const GLenum type = m_pending.indexType == 1 ? GL_UNSIGNED_BYTE : m_pending.indexType == 4 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
    glDrawElements(mode, m_pending.indexCount, type, nullptr);
    DisableAttributes();
}

} // namespace gxd
} // namespace ml
