#include "Classes/data/movie/CCMana.h"

#include "engine/shaders/ccGLStateCache.h"
#include "platform/cri_mana/CriMana.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

CCMana* g_manaHost = nullptr;

const char* const kManaVertexShader = R"(
attribute vec4 a_Position;
attribute vec4 a_TexCoord;
attribute vec4 a_Color;
uniform mat4 u_ModelViewProjMatrix;
varying mediump vec2 v_texCoord;
varying lowp vec4 v_color;
void main()
{
    gl_Position = u_ModelViewProjMatrix * a_Position;
    v_texCoord = a_TexCoord.xy;
    v_color = a_Color;
}
)";

// The conversion of video-range Y, U, V; shared by both fragment shaders.
#define MANA_YUV_BODY                                                   \
    "precision mediump float;\n"                                        \
    "varying mediump vec2 v_texCoord;\n"                                \
    "varying lowp vec4 v_color;\n"                                      \
    "uniform sampler2D texture_y;\n"                                    \
    "uniform sampler2D texture_u;\n"                                    \
    "uniform sampler2D texture_v;\n"                                    \
    "vec3 manaRgb()\n"                                                  \
    "{\n"                                                               \
    "    float y = texture2D(texture_y, v_texCoord).r;\n"               \
    "    float u = texture2D(texture_u, v_texCoord).r - 128.0 / 255.0;\n" \
    "    float v = texture2D(texture_v, v_texCoord).r - 128.0 / 255.0;\n" \
    "    vec3 rgb = vec3((y - 0.0625) * 1.164);\n"                      \
    "    rgb.r += 1.596 * v;\n"                                         \
    "    rgb.g += -0.392 * u - 0.813 * v;\n"                            \
    "    rgb.b += 2.017 * u;\n"                                         \
    "    return rgb;\n"                                                 \
    "}\n"

const char* const kManaOpaqueShader = MANA_YUV_BODY "void main() { gl_FragColor = vec4(manaRgb(), 1.0) * v_color; }\n";
const char* const kManaAlphaShader = MANA_YUV_BODY
    "uniform sampler2D texture_a;\n"
    "void main() { gl_FragColor = vec4(manaRgb(), texture2D(texture_a, v_texCoord).r) * v_color; }\n";

#undef MANA_YUV_BODY

GLuint manaCompile(GLenum type, const char* source)
{
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Compiles and links one program and deletes its shaders; 0 on failure.
GLuint manaCreateShaderProgram(const char* fragmentSource)
{
    const GLuint vs = manaCompile(GL_VERTEX_SHADER, kManaVertexShader);
    const GLuint fs = manaCompile(GL_FRAGMENT_SHADER, fragmentSource);
    GLuint program = 0;
    if (vs != 0 && fs != 0) {
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        // The engine's attribute slots, so that its state cache enables the right arrays.
        glBindAttribLocation(program, kCCVertexAttrib_Position, "a_Position");
        glBindAttribLocation(program, kCCVertexAttrib_Color, "a_Color");
        glBindAttribLocation(program, kCCVertexAttrib_TexCoords, "a_TexCoord");
        glLinkProgram(program);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) {
            glDeleteProgram(program);
            program = 0;
        }
    }
    if (vs != 0) glDeleteShader(vs);
    if (fs != 0) glDeleteShader(fs);
    return program;
}

}  // namespace

CCMana* CCMana::shared()
{
    if (g_manaHost == nullptr) g_manaHost = new CCMana();
    return g_manaHost;
}

void CCMana::purgeShared()
{
    if (g_manaHost != nullptr) g_manaHost->release();
}

CCMana::~CCMana()
{
    crimana::finalizeLibrary();
    if (m_opaqueProgram != 0) ccGLDeleteProgram(m_opaqueProgram);
    if (m_alphaProgram != 0) ccGLDeleteProgram(m_alphaProgram);
    if (g_manaHost == this) g_manaHost = nullptr;
}

bool CCMana::init()
{
    if (!CCNode::init()) return false;
    if (!crimana::isInitialized()) crimana::initializeLibrary(8);
    return buildShaderPrograms();
}

bool CCMana::buildShaderPrograms()
{
    if (m_opaqueProgram == 0) m_opaqueProgram = manaCreateShaderProgram(kManaOpaqueShader);
    if (m_alphaProgram == 0) m_alphaProgram = manaCreateShaderProgram(kManaAlphaShader);
    return m_opaqueProgram != 0 && m_alphaProgram != 0;
}

void CCMana::step(float dt)
{
    crimana::executeMain(static_cast<std::uint32_t>(std::lround(std::max(dt, 0.0f) * 1000.0f)));
}

}  // namespace engine
