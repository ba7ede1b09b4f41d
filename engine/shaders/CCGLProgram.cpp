#include "engine/shaders/CCGLProgram.h"

#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCString.h"
#include "engine/math/GL/matrix.h"
#include "engine/math/mat4.h"
#include "engine/platform/CCCommon.h"
#include "engine/shaders/ccGLStateCache.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// Declared in front of every shader so that programs can use the built-ins freely.
const char* const kBuiltinPreamble = "uniform mat4 CC_PMatrix;\n"
                                     "uniform mat4 CC_MVMatrix;\n"
                                     "uniform mat4 CC_MVPMatrix;\n"
                                     "uniform vec4 CC_Time;\n"
                                     "uniform vec4 CC_SinTime;\n"
                                     "uniform vec4 CC_CosTime;\n"
                                     "uniform vec4 CC_Random01;\n"
                                     "//CC INCLUDES END\n\n";

} // namespace

CCGLProgram::CCGLProgram() = default;

CCGLProgram::~CCGLProgram()
{
    // Shaders still held here belong to a program that never linked.
    if (m_uVertShader)
        glDeleteShader(m_uVertShader);
    if (m_uFragShader)
        glDeleteShader(m_uFragShader);
    if (m_uProgram)
        ccGLDeleteProgram(m_uProgram);
}

bool CCGLProgram::initWithVertexShaderFilename(const char* vShaderFilename, const char* fShaderFilename)
{
    if (!vShaderFilename || !fShaderFilename)
        return false;
    CCFileUtils* fileUtils = CCFileUtils::sharedFileUtils();
    const std::string vertexPath = fileUtils->fullPathForFilename(vShaderFilename);
    const std::string fragmentPath = fileUtils->fullPathForFilename(fShaderFilename);
    const CCString* vertexSource = CCString::createWithContentsOfFile(vertexPath.c_str());
    const CCString* fragmentSource = CCString::createWithContentsOfFile(fragmentPath.c_str());
    // Without a source there is nothing to compile; say which file is missing rather than
    // letting the compiler complain about an empty shader.
    if (!vertexSource || !fragmentSource) {
        logMessage("engine: ERROR: Failed to read shader file %s",
                   vertexSource ? fragmentPath.c_str() : vertexPath.c_str());
        return false;
    }
    return initWithVertexShaderByteArray(vertexSource->getCString(), fragmentSource->getCString());
}

bool CCGLProgram::initWithVertexShaderByteArray(const GLchar* vShaderByteArray, const GLchar* fShaderByteArray)
{
    m_uProgram = glCreateProgram();
    m_uVertShader = m_uFragShader = 0;

    if (vShaderByteArray) {
        if (!compileShader(&m_uVertShader, GL_VERTEX_SHADER, vShaderByteArray)) {
            logMessage("engine: ERROR: Failed to compile vertex shader");
            return false;
        }
    }
    if (fShaderByteArray) {
        if (!compileShader(&m_uFragShader, GL_FRAGMENT_SHADER, fShaderByteArray)) {
            logMessage("engine: ERROR: Failed to compile fragment shader");
            return false;
        }
    }
    if (m_uVertShader)
        glAttachShader(m_uProgram, m_uVertShader);
    if (m_uFragShader)
        glAttachShader(m_uProgram, m_uFragShader);

    m_uniformCache.clear();
    return true;
}

bool CCGLProgram::compileShader(GLuint* shader, GLenum type, const GLchar* source)
{
    if (!source)
        return false;

    const GLchar* sources[] = {
        type == GL_VERTEX_SHADER ? "precision highp float;\n" : "precision mediump float;\n",
        kBuiltinPreamble,
        source,
    };
    *shader = glCreateShader(type);
    glShaderSource(*shader, 3, sources, nullptr);
    glCompileShader(*shader);

    GLint status = GL_FALSE;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &status);
    if (status == GL_TRUE)
        return true;

    // A broken shader is a content or driver problem, not a reason to take the whole
    // client down: report everything needed to fix it and let the caller fail.
    GLint length = 0;
    glGetShaderiv(*shader, GL_SHADER_SOURCE_LENGTH, &length);
    std::vector<GLchar> text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    glGetShaderSource(*shader, length, nullptr, text.data());
    logMessage("engine: ERROR: Failed to compile shader:\n%s", text.data());
    logMessage("engine: %s", shaderLog(*shader).c_str());
    return false;
}

void CCGLProgram::addAttribute(const char* attributeName, GLuint index)
{
    glBindAttribLocation(m_uProgram, index, attributeName);
}

bool CCGLProgram::link()
{
    if (!m_uProgram)
        return false;
    glLinkProgram(m_uProgram);

    if (m_uVertShader)
        glDeleteShader(m_uVertShader);
    if (m_uFragShader)
        glDeleteShader(m_uFragShader);
    m_uVertShader = m_uFragShader = 0;

    GLint status = GL_FALSE;
    glGetProgramiv(m_uProgram, GL_LINK_STATUS, &status);
    if (status != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(m_uProgram, GL_INFO_LOG_LENGTH, &length);
        std::vector<GLchar> text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
        glGetProgramInfoLog(m_uProgram, length, nullptr, text.data());
        logMessage("engine: ERROR: Failed to link program %u: %s", m_uProgram, text.data());
        return false;
    }
    return true;
}

void CCGLProgram::use()
{
    ccGLUseProgram(m_uProgram);
}

void CCGLProgram::updateUniforms()
{
    static const char* const names[kCCUniform_MAX] = {
        kCCUniformPMatrix_s, kCCUniformMVMatrix_s, kCCUniformMVPMatrix_s, kCCUniformTime_s,
        kCCUniformSinTime_s, kCCUniformCosTime_s,  kCCUniformRandom01_s,  kCCUniformSampler_s,
    };
    for (int i = 0; i < kCCUniform_MAX; ++i)
        m_uUniforms[i] = glGetUniformLocation(m_uProgram, names[i]);

    m_bUsesTime = m_uUniforms[kCCUniformTime] != -1 || m_uUniforms[kCCUniformSinTime] != -1 ||
                  m_uUniforms[kCCUniformCosTime] != -1;

    use();
    setUniformLocationWith1i(m_uUniforms[kCCUniformSampler], 0);
}

bool CCGLProgram::updateUniformLocation(GLint location, const GLvoid* data, unsigned int bytes)
{
    if (location < 0)
        return false;
    const auto* p = static_cast<const unsigned char*>(data);
    auto it = m_uniformCache.find(location);
    if (it == m_uniformCache.end()) {
        m_uniformCache.emplace(location, std::vector<unsigned char>(p, p + bytes));
        return true;
    }
    std::vector<unsigned char>& cached = it->second;
    if (cached.size() == bytes && std::memcmp(cached.data(), p, bytes) == 0)
        return false;
    cached.assign(p, p + bytes);
    return true;
}

void CCGLProgram::setUniformLocationWith1i(GLint location, GLint i1)
{
    if (updateUniformLocation(location, &i1, sizeof(i1)))
        glUniform1i(location, i1);
}

void CCGLProgram::setUniformLocationWith1f(GLint location, GLfloat f1)
{
    if (updateUniformLocation(location, &f1, sizeof(f1)))
        glUniform1f(location, f1);
}

void CCGLProgram::setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4)
{
    const GLfloat floats[4] = {f1, f2, f3, f4};
    if (updateUniformLocation(location, floats, sizeof(floats)))
        glUniform4f(location, f1, f2, f3, f4);
}

void CCGLProgram::setUniformLocationWith4fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays)
{
    if (updateUniformLocation(location, floats, sizeof(GLfloat) * 4 * numberOfArrays))
        glUniform4fv(location, static_cast<GLsizei>(numberOfArrays), floats);
}

void CCGLProgram::setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrixArray,
                                                  unsigned int numberOfMatrices)
{
    if (updateUniformLocation(location, matrixArray, sizeof(GLfloat) * 16 * numberOfMatrices))
        glUniformMatrix4fv(location, static_cast<GLsizei>(numberOfMatrices), GL_FALSE, matrixArray);
}

void CCGLProgram::setUniformsForBuiltins()
{
    kmMat4 matrixP;
    kmMat4 matrixMV;
    kmMat4 matrixMVP;
    kmGLGetMatrix(KM_GL_PROJECTION, &matrixP);
    kmGLGetMatrix(KM_GL_MODELVIEW, &matrixMV);
    kmMat4Multiply(&matrixMVP, &matrixP, &matrixMV);

    setUniformLocationWithMatrix4fv(m_uUniforms[kCCUniformPMatrix], matrixP.mat, 1);
    setUniformLocationWithMatrix4fv(m_uUniforms[kCCUniformMVMatrix], matrixMV.mat, 1);
    setUniformLocationWithMatrix4fv(m_uUniforms[kCCUniformMVPMatrix], matrixMVP.mat, 1);

    if (m_bUsesTime) {
        CCDirector* director = CCDirector::sharedDirector();
        const float t = static_cast<float>(director->getTotalFrames() * director->getAnimationInterval());
        setUniformLocationWith4f(m_uUniforms[kCCUniformTime], t / 10.0f, t, t + t, t * 4.0f);
        setUniformLocationWith4f(m_uUniforms[kCCUniformSinTime], t * 0.125f, t * 0.25f, t * 0.5f, std::sin(t));
        setUniformLocationWith4f(m_uUniforms[kCCUniformCosTime], t * 0.125f, t * 0.25f, t * 0.5f, std::cos(t));
    }

    if (m_uUniforms[kCCUniformRandom01] != -1) {
        // Sequenced so the components take the random numbers in x, y, z, w order.
        const float x = std::rand() * 4.656613e-10f;
        const float y = std::rand() * 4.656613e-10f;
        const float z = std::rand() * 4.656613e-10f;
        const float w = std::rand() * 4.656613e-10f;
        setUniformLocationWith4f(m_uUniforms[kCCUniformRandom01], x, y, z, w);
    }
}

std::string CCGLProgram::shaderLog(GLuint shader)
{
    if (!shader)
        return std::string();
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    if (length <= 0)
        return std::string();
    std::vector<GLchar> text(static_cast<size_t>(length) + 1, '\0');
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    return std::string(text.data());
}

std::string CCGLProgram::vertexShaderLog() const
{
    return shaderLog(m_uVertShader);
}

std::string CCGLProgram::fragmentShaderLog() const
{
    return shaderLog(m_uFragShader);
}

} // namespace engine
