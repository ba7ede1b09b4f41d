// 10,000 moving sprites of one texture in a batch node, frame by frame (update, visit,
// draw into a 640 x 960 headless context), beside a bare GLES2 loop as lean as a careful
// hand-written one: one interleaved buffer of 20-byte vertices updated once per frame and
// one indexed draw, with its state set once. Sprites of 64 x 64 pixels (the rasteriser's
// share dominates) and of 8 x 8 (the per-sprite work dominates). Both wait for GL to finish
// each frame, so the time includes the rasteriser, and both draw the same number of frames
// of the same scene: their last pictures must cover the same pixels.

#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/math/GL/matrix.h"
#include "engine/platform/HeadlessGLContext.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/textures/CCTexture2D.h"

#include <benchmark/benchmark.h>

#include "RatioReport.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr int kSprites = 10000;
constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr float kDt = 1.0f / 60.0f;
// Frames per benchmark run, by sprite side: the same for both loops.
constexpr int kFramesLarge = 40;
constexpr int kFramesSmall = 200;

// Where each sprite starts and how fast it moves; the same for both loops.
struct Mover {
    float x, y, vx, vy;

    void step()
    {
        x += vx * kDt;
        y += vy * kDt;
        if (x < 0 || x > kWidth)
            vx = -vx;
        if (y < 0 || y > kHeight)
            vy = -vy;
    }
};

std::vector<Mover> movers()
{
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> px(0, kWidth), py(0, kHeight), v(-120, 120);
    std::vector<Mover> out(kSprites);
    for (Mover& m : out)
        m = Mover{px(rng), py(rng), v(rng), v(rng)};
    return out;
}

double coveredPixels();

// A context, the director, a pixel projection and one texture per sprite side, shared by
// both benchmarks.
struct Stage {
    std::unique_ptr<HeadlessGLContext> gl = HeadlessGLContext::create(kWidth, kHeight);
    std::map<int, CCTexture2D*> textures;
    // The pixels covered by the last frame of the first loop to run, by sprite side.
    std::map<int, double> covered;

    Stage() { CCDirector::sharedDirector(); }

    // The engine's view of GL from scratch: its remembered state dropped (the bare loop
    // changes GL behind its back) and, since that also drops the matrix stacks, a pixel
    // projection loaded again. Called before each engine run: the runs of the two loops may
    // come in any order.
    void prepareEngine()
    {
        ccGLInvalidateStateCache();
        glViewport(0, 0, kWidth, kHeight);
        kmMat4 projection;
        kmMat4OrthographicProjection(&projection, 0, kWidth, 0, kHeight, -1, 1);
        kmGLMatrixMode(KM_GL_PROJECTION);
        kmGLLoadMatrix(&projection);
        kmGLMatrixMode(KM_GL_MODELVIEW);
        kmGLLoadIdentity();
    }

    CCTexture2D* texture(int side)
    {
        CCTexture2D*& texture = textures[side];
        if (texture == nullptr) {
            std::vector<unsigned char> pixels(size_t(side) * side * 4);
            for (size_t i = 0; i < pixels.size(); i += 4) {
                pixels[i] = static_cast<unsigned char>(i);
                pixels[i + 1] = 200, pixels[i + 2] = 90, pixels[i + 3] = 180;
            }
            texture = new CCTexture2D();
            if (!texture->initWithData(pixels.data(), RGBA8888, side, side,
                                       CCSize(float(side), float(side)))) {
                texture->release();
                texture = nullptr;
            }
        }
        return texture;
    }

    // Checks the last picture of a loop: something drawn, no GL error, and the same pixels
    // covered as the other loop's last picture. Empty when all holds, or what failed.
    std::string checkLastFrame(int side)
    {
        if (GLenum error = glGetError())
            return "GL error " + std::to_string(error);
        const double mine = coveredPixels();
        if (mine == 0)
            return "nothing drawn";
        auto it = covered.find(side);
        if (it == covered.end())
            covered[side] = mine;
        else if (it->second != mine)
            return "the two loops covered " + std::to_string(long(it->second)) + " and " + std::to_string(long(mine)) +
                   " pixels";
        return {};
    }
};

Stage& stage()
{
    static Stage s;
    return s;
}

// Pixels of the last frame that something was drawn on: both loops must draw the same
// picture for the comparison to mean anything.
double coveredPixels()
{
    std::vector<unsigned char> frame(size_t(kWidth) * kHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    double covered = 0;
    for (size_t i = 0; i < frame.size(); i += 4)
        covered += (frame[i] | frame[i + 1] | frame[i + 2]) != 0;
    return covered;
}

void BM_BatchNodeFrame(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    Stage& s = stage();
    CCTexture2D* texture = s.gl ? s.texture(side) : nullptr;
    if (texture == nullptr) {
        state.SkipWithError("no GL context or texture");
        return;
    }
    s.prepareEngine();
    std::vector<Mover> m = movers();
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, kSprites);
    batch->retain();
    std::vector<CCSprite*> sprites;
    for (const Mover& mover : m) {
        CCSprite* sprite = CCSprite::createWithTexture(texture);
        sprite->setPosition(CCPoint(mover.x, mover.y));
        batch->addChild(sprite);
        sprites.push_back(sprite);
    }

    for (auto _ : state) {
        for (int i = 0; i < kSprites; ++i) {
            m[size_t(i)].step();
            sprites[size_t(i)]->setPosition(CCPoint(m[size_t(i)].x, m[size_t(i)].y));
        }
        glClear(GL_COLOR_BUFFER_BIT);
        batch->visit();
        glFinish();
    }
    const double draws = double(g_uNumberOfDraws) / double(state.iterations());
    g_uNumberOfDraws = 0;
    const std::string failure = draws < 1.0 ? "the batch drew nothing" : s.checkLastFrame(side);
    if (!failure.empty())
        state.SkipWithError(failure.c_str());
    state.counters["sprites"] = kSprites;
    state.counters["covered_px"] = s.covered[side];
    state.counters["draws_per_frame"] = draws;
    batch->release();
}

const char* const kBareVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main()
{
    gl_Position = u_mvp * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const kBareFragment = R"(
precision lowp float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

GLuint compile(GLenum type, const char* source)
{
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// 20 bytes: what a 2D quad needs and no more.
struct BareVertex {
    float x, y;
    unsigned char r, g, b, a;
    float u, v;
};
static_assert(sizeof(BareVertex) == 20, "a bare vertex is 20 bytes");

void BM_BareGLES2Frame(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    Stage& s = stage();
    CCTexture2D* texture = s.gl ? s.texture(side) : nullptr;
    if (texture == nullptr) {
        state.SkipWithError("no GL context or texture");
        return;
    }
    std::vector<Mover> m = movers();
    // The engine may have left its vertex array object bound.
    ccGLBindVAO(0);

    GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, kBareVertex));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, kBareFragment));
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        state.SkipWithError("the bare shaders did not link");
        glDeleteProgram(program);
        return;
    }
    glUseProgram(program);
    kmMat4 mvp;
    kmMat4OrthographicProjection(&mvp, 0, kWidth, 0, kHeight, -1, 1);
    glUniformMatrix4fv(glGetUniformLocation(program, "u_mvp"), 1, GL_FALSE, mvp.mat);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture->getName());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<GLushort> indices(size_t(kSprites) * 6);
    for (int i = 0; i < kSprites; ++i) {
        const auto b = static_cast<GLushort>(i * 4);
        GLushort* q = &indices[size_t(i) * 6];
        q[0] = b, q[1] = GLushort(b + 1), q[2] = GLushort(b + 2), q[3] = GLushort(b + 3), q[4] = GLushort(b + 2),
        q[5] = GLushort(b + 1);
    }
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    std::vector<BareVertex> vertices(size_t(kSprites) * 4);
    const GLsizeiptr vertexBytes = GLsizeiptr(vertices.size() * sizeof(BareVertex));
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, vertexBytes, nullptr, GL_DYNAMIC_DRAW);
    for (GLuint a = 0; a < 3; ++a)
        glEnableVertexAttribArray(a);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(BareVertex), reinterpret_cast<void*>(offsetof(BareVertex, x)));
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BareVertex),
                          reinterpret_cast<void*>(offsetof(BareVertex, r)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(BareVertex), reinterpret_cast<void*>(offsetof(BareVertex, u)));

    // Top-left, bottom-left, top-right, bottom-right, as the atlas keeps them.
    const float h = float(side) / 2.0f;
    for (auto _ : state) {
        for (int i = 0; i < kSprites; ++i) {
            Mover& mover = m[size_t(i)];
            mover.step();
            BareVertex* v = &vertices[size_t(i) * 4];
            v[0] = {mover.x - h, mover.y + h, 255, 255, 255, 255, 0, 0};
            v[1] = {mover.x - h, mover.y - h, 255, 255, 255, 255, 0, 1};
            v[2] = {mover.x + h, mover.y + h, 255, 255, 255, 255, 1, 0};
            v[3] = {mover.x + h, mover.y - h, 255, 255, 255, 255, 1, 1};
        }
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, vertices.data());
        glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_SHORT, nullptr);
        glFinish();
    }
    const std::string failure = s.checkLastFrame(side);
    if (!failure.empty())
        state.SkipWithError(failure.c_str());
    state.counters["sprites"] = kSprites;
    state.counters["covered_px"] = s.covered[side];

    for (GLuint a = 0; a < 3; ++a)
        glDisableVertexAttribArray(a);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDeleteBuffers(2, buffers);
    glDeleteProgram(program);
    // The engine's remembered bindings no longer match GL's.
    ccGLInvalidateStateCache();
}

void spriteSizes(benchmark::internal::Benchmark* b)
{
    b->ArgName("side")->UseRealTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_BatchNodeFrame)->Apply(spriteSizes)->Arg(64)->Iterations(kFramesLarge);
BENCHMARK(BM_BatchNodeFrame)->Apply(spriteSizes)->Arg(8)->Iterations(kFramesSmall);
BENCHMARK(BM_BareGLES2Frame)->Apply(spriteSizes)->Arg(64)->Iterations(kFramesLarge);
BENCHMARK(BM_BareGLES2Frame)->Apply(spriteSizes)->Arg(8)->Iterations(kFramesSmall);

BENCH_RATIOS({"sprites 64x64: batch node / bare GLES2", "BM_BatchNodeFrame/side:64", "BM_BareGLES2Frame/side:64", 1.2},
             {"sprites 8x8: batch node / bare GLES2", "BM_BatchNodeFrame/side:8", "BM_BareGLES2Frame/side:8", 1.2});

} // namespace
