#pragma once
// One GL shader program: compiles a vertex and a fragment shader behind the built-in
// uniform preamble, binds the fixed attribute indices, links, finds the built-in
// uniforms and feeds them before each draw. Uniform uploads whose bytes have not changed
// since the last upload to the same location are skipped.

#include "engine/CCObject.h"

#include <GLES2/gl2.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Slots of the built-in uniforms.
enum {
    kCCUniformPMatrix,
    kCCUniformMVMatrix,
    kCCUniformMVPMatrix,
    kCCUniformTime,
    kCCUniformSinTime,
    kCCUniformCosTime,
    kCCUniformRandom01,
    kCCUniformSampler,
    kCCUniform_MAX,
};

// Keys of the built-in programs in the shader cache.
#define kCCShader_PositionTextureColor "ShaderPositionTextureColor"
#define kCCShader_PositionTextureColorAlphaTest "ShaderPositionTextureColorAlphaTest"
#define kCCShader_PositionColor "ShaderPositionColor"
#define kCCShader_PositionTexture "ShaderPositionTexture"
#define kCCShader_PositionTexture_uColor "ShaderPositionTexture_uColor"
#define kCCShader_PositionTextureA8Color "ShaderPositionTextureA8Color"
#define kCCShader_Position_uColor "ShaderPosition_uColor"
#define kCCShader_PositionLengthTexureColor "ShaderPositionLengthTextureColor"
#define kCCShader_ControlSwitch "Shader_ControlSwitch"
#define kCCShader_SS5Player "ShaderSS5Player"

// Names of the built-in uniforms.
#define kCCUniformPMatrix_s "CC_PMatrix"
#define kCCUniformMVMatrix_s "CC_MVMatrix"
#define kCCUniformMVPMatrix_s "CC_MVPMatrix"
#define kCCUniformTime_s "CC_Time"
#define kCCUniformSinTime_s "CC_SinTime"
#define kCCUniformCosTime_s "CC_CosTime"
#define kCCUniformRandom01_s "CC_Random01"
#define kCCUniformSampler_s "CC_Texture0"
#define kCCUniformAlphaTestValue "CC_alpha_value"

// Attribute names, bound at the indices of kCCVertexAttrib_* (ccGLStateCache.h).
#define kCCAttributeNameColor "a_color"
#define kCCAttributeNamePosition "a_position"
#define kCCAttributeNameTexCoord "a_texCoord"

class CCGLProgram : public CCObject {
public:
    CCGLProgram();
    ~CCGLProgram() override;

    // Creates the program and compiles and attaches each source that is not null.
    // False when a shader does not compile (the reason is logged).
    bool initWithVertexShaderByteArray(const GLchar* vShaderByteArray, const GLchar* fShaderByteArray);
    // The same from two shader files, each name resolved by the file utilities. False, with
    // a log line, when a file cannot be read.
    bool initWithVertexShaderFilename(const char* vShaderFilename, const char* fShaderFilename);

    // Binds an attribute name to an index; only effective before link.
    void addAttribute(const char* attributeName, GLuint index);
    // Links, then frees the shader objects. Answers the link status; a failure is logged.
    bool link();
    void use();
    // Finds the built-in uniforms and points CC_Texture0 at texture unit 0.
    void updateUniforms();

    // Whether the value must be uploaded: false for location -1 and for bytes equal to
    // the last ones cached for that location.
    bool updateUniformLocation(GLint location, const GLvoid* data, unsigned int bytes);

    // The program must be current for these.
    void setUniformLocationWith1i(GLint location, GLint i1);
    void setUniformLocationWith1f(GLint location, GLfloat f1);
    void setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4);
    void setUniformLocationWith4fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays);
    void setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrixArray, unsigned int numberOfMatrices);

    // Projection, model-view and their product, the clocks and the random vector.
    void setUniformsForBuiltins();

    // The shader's info log; empty when there is none (or the shader is already freed).
    std::string vertexShaderLog() const;
    std::string fragmentShaderLog() const;

    GLuint getProgram() const { return m_uProgram; }
    GLint getUniformLocation(int slot) const { return m_uUniforms[slot]; }
    bool usesTime() const { return m_bUsesTime; }

private:
    bool compileShader(GLuint* shader, GLenum type, const GLchar* source);
    static std::string shaderLog(GLuint shader);

    GLuint m_uProgram = 0;
    GLuint m_uVertShader = 0;
    GLuint m_uFragShader = 0;
    GLint m_uUniforms[kCCUniform_MAX] = {};
    std::unordered_map<GLint, std::vector<unsigned char>> m_uniformCache;
    bool m_bUsesTime = false;
};

} // namespace engine
