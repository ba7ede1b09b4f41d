// Writes the effect runtime's shader pack ("bm/bmshaderpack.bin") and the combination table
// compiled into the runtime, from one description of what each table row means. The build runs
// it into the build tree; a test runs it again and compares the bytes.
//
// Usage: bm_shader_generator <output folder>
//   writes <folder>/bm/bmshaderpack.bin and <folder>/ShaderCombinations.cpp
//
// The rows (4489; the last is all -1) fall into ranges by the primitive they serve, and inside
// a range their bits are the material settings of the parameter block:
//   0-895      quads, particles, stripes: 448 rows untextured, then 448 textured. Inside the 448,
//              row / 64 is the shading step (0 none, then modes 2, 3, 1, 4, 5, 6) and row % 64 is
//              alpha (bits 0-1: 0 none, 1 greater family, 2 less family, 3 equal family), soft
//              edge (4), fog (8), screen-space UV for layer 1 (16) and for layer 2 (32).
//   896-4479   models: 1792 rows untextured, then 1792 textured. Inside, row / 256 is the shading
//              step as above and row % 256 is alpha (bits 0-1), specular (4), fall-off (8), soft
//              edge (16), fog (32), bit 64 unused, screen-space UV for layer 1 (128).
//   4480-4487  simple particles: 4480-4483 untextured, 4484-4487 textured, the low two bits alpha;
//              the only rows with a program part (1 untextured, 2 textured).
// Layouts follow the ranges: layout 0 untextured, 1 one layer, 2 two layers, 3 two layers with
// normal, tangent and binormal (normal-mapped lighting); models 4 untextured, 5 one layer, and
// 2 or 3 for two layers; simple particles 6 and 7.
//
// Definitions:
//   alphaFunc 0-5 are greater, greater-or-equal, less, less-or-equal, equal, not-equal on 8-bit
//   alpha: a shader compares with alphaTestParam.x (the device moves the reference one step of
//   1/255 for the -or-equal functions) and, in the equal family, negates when alphaTestParam.y
//   is 1 (not-equal).
//   Shading modes combine two texture layers: 1 multiply, 2 add, 3 subtract, 4 the second
//   layer's alpha as a mask, 5 normal-mapped lighting (the second layer is the normal map), 6
//   distortion (the second layer's red and green move the first layer's coordinates by
//   distDMapMid.xy).
//   UV mode 1 samples a layer in screen space.
//   Soft edges fade alpha where the scene's depth (depthTex) comes near: (scene - fragment
//   depth) x softParam.x, clamped. Fog mixes toward fogColor by clamp(fogArea.x + fogArea.y x
//   view depth).
//   Models are lit only by specular and fall-off (the game sets light and ambient to 0):
//   specular.rgb x max(dot(reflected light, eye), 0) ^ specular.w, and the fall-off
//   mix(falloffColor1, falloffColor2, rim) x rim with rim = (1 - |dot(normal, eye)|) ^
//   falloffParam.w.
//   The runtime uploads its matrices transposed, so the shaders multiply row vectors: v * M.
//   Layer colours ride in in_tex1 (layer 1) and in_tex3 (layer 2).

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr int kRows = 4489;

enum Primitive { kParticle, kModel, kSimple, kNone };

struct Features {
    Primitive primitive = kNone;
    bool textured = false;
    int shading = 0; // 0 none, else mode 1-6
    int alpha = 0;   // 0 none, 1 greater, 2 less, 3 equal family
    bool soft = false, fog = false, screenUv1 = false, screenUv2 = false;
    bool specular = false, falloff = false;
    int layout = -1;
    int third = 0;
};

const int kShadingOfStep[7] = {0, 2, 3, 1, 4, 5, 6};

int TwoLayerLayout(int shading) { return shading == 5 ? 3 : 2; }

Features Decode(int row)
{
    Features f;
    if (row >= 4488) return f;
    if (row >= 4480) {
        f.primitive = kSimple;
        f.textured = row >= 4484;
        f.alpha = (row - 4480) & 3;
        f.layout = f.textured ? 7 : 6;
        f.third = f.textured ? 2 : 1;
        return f;
    }
    if (row >= 896) {
        int r = row - 896;
        f.primitive = kModel;
        f.textured = r >= 1792;
        if (f.textured) r -= 1792;
        const int low = r % 256;
        f.alpha = low & 3;
        f.specular = (low & 4) != 0;
        f.falloff = (low & 8) != 0;
        f.soft = (low & 16) != 0;
        f.fog = (low & 32) != 0;
        f.screenUv1 = (low & 128) != 0;
        if (f.textured) {
            f.shading = kShadingOfStep[r / 256];
            f.layout = f.shading == 0 ? 5 : TwoLayerLayout(f.shading);
        } else {
            f.layout = 4;
            f.screenUv1 = false;
        }
        return f;
    }
    int r = row;
    f.primitive = kParticle;
    f.textured = r >= 448;
    if (f.textured) r -= 448;
    const int low = r % 64;
    f.alpha = low & 3;
    f.soft = (low & 4) != 0;
    f.fog = (low & 8) != 0;
    if (f.textured) {
        f.shading = kShadingOfStep[r / 64];
        f.screenUv1 = (low & 16) != 0;
        f.screenUv2 = f.shading != 0 && (low & 32) != 0;
        f.layout = f.shading == 0 ? 1 : TwoLayerLayout(f.shading);
    } else {
        f.layout = 0;
    }
    return f;
}

bool TwoLayers(const Features& f) { return f.textured && f.shading != 0; }
bool HasNormals(const Features& f) { return f.layout == 3 || f.layout == 4 || f.layout == 5; }
bool LayerColours(const Features& f) { return f.layout == 1 || f.layout == 2 || f.layout == 3; }
bool Screen(const Features& f) { return f.soft || f.screenUv1 || f.screenUv2; }
bool Lit(const Features& f) { return f.primitive == kModel && HasNormals(f) && (f.specular || f.falloff); }

std::string VertexSource(const Features& f)
{
    std::string s = "attribute vec3 in_pos;\nattribute vec4 in_color;\n";
    if (f.textured || f.primitive == kSimple) s += "attribute vec2 in_tex0;\n";
    if (LayerColours(f)) s += "attribute vec4 in_tex1;\n";
    if (TwoLayers(f)) s += "attribute vec2 in_tex2;\nattribute vec4 in_tex3;\n";
    if (HasNormals(f)) s += "attribute vec3 in_normal;\n";
    if (f.layout == 3) s += "attribute vec3 in_tan;\nattribute vec3 in_binorm;\n";
    s += "uniform mat4 viewMat;\nuniform mat4 projMat;\nuniform vec4 offset;\n";
    if (f.primitive == kModel) s += "uniform mat4 worldMat;\nuniform vec4 diffuseColor;\nuniform vec4 falloffParam;\n";
    if (f.primitive == kModel && f.textured) s += "uniform mat4 tex1Mat;\n";
    if (f.primitive == kModel && TwoLayers(f)) s += "uniform mat4 tex2Mat;\n";
    if (f.fog) s += "uniform vec4 fogArea;\n";
    s += "varying vec4 v_color;\n";
    if (f.textured) s += "varying vec2 v_uv1;\nvarying vec4 v_layer1;\n";
    if (TwoLayers(f)) s += "varying vec2 v_uv2;\nvarying vec4 v_layer2;\n";
    if (Screen(f)) s += "varying vec4 v_screen;\n";
    if (f.fog) s += "varying float v_fog;\n";
    if (HasNormals(f) && (Lit(f) || f.shading == 5)) s += "varying vec3 v_normal;\nvarying vec3 v_eye;\n";
    if (f.layout == 3) s += "varying vec3 v_tangent;\nvarying vec3 v_binormal;\n";
    if (Lit(f) && f.falloff) s += "varying float v_falloffPower;\n";
    s += "void main() {\n";
    if (Lit(f) && f.falloff) s += "  v_falloffPower = falloffParam.w;\n";
    if (f.primitive == kModel) {
        s += "  vec4 world = vec4(in_pos, 1.0) * worldMat;\n";
        s += "  vec4 viewPos = (world + vec4(offset.xyz, 0.0)) * viewMat;\n";
        s += "  v_color = in_color * diffuseColor;\n";
    } else {
        s += "  vec4 world = vec4(in_pos + offset.xyz, 1.0);\n";
        s += "  vec4 viewPos = world * viewMat;\n";
        s += "  v_color = in_color;\n";
    }
    s += "  gl_Position = viewPos * projMat;\n";
    if (f.primitive == kSimple) s += "  gl_PointSize = 1.0;\n";
    if (f.textured) {
        s += f.primitive == kModel ? "  v_uv1 = (vec4(in_tex0, 0.0, 1.0) * tex1Mat).xy;\n" : "  v_uv1 = in_tex0;\n";
        s += LayerColours(f) ? "  v_layer1 = in_tex1;\n" : "  v_layer1 = vec4(1.0);\n";
    }
    if (TwoLayers(f)) {
        s += f.primitive == kModel ? "  v_uv2 = (vec4(in_tex2, 0.0, 1.0) * tex2Mat).xy;\n" : "  v_uv2 = in_tex2;\n";
        s += "  v_layer2 = in_tex3;\n";
    }
    if (Screen(f)) s += "  v_screen = gl_Position;\n";
    if (f.fog) s += "  v_fog = clamp(fogArea.x + fogArea.y * -viewPos.z, 0.0, 1.0);\n";
    if (HasNormals(f) && (Lit(f) || f.shading == 5)) {
        s += f.primitive == kModel ? "  v_normal = (vec4(in_normal, 0.0) * worldMat).xyz;\n  v_eye = falloffParam.xyz - world.xyz;\n"
                                   : "  v_normal = in_normal;\n  v_eye = vec3(0.0, 0.0, 1.0);\n";
    }
    if (f.layout == 3) s += "  v_tangent = in_tan;\n  v_binormal = in_binorm;\n";
    s += "}\n";
    return s;
}

std::string FragmentSource(const Features& f)
{
    std::string s = "precision mediump float;\n";
    s += "uniform vec4 colorScale;\n";
    if (f.alpha != 0) s += "uniform vec4 alphaTestParam;\n";
    if (f.fog) s += "uniform vec4 fogColor;\n";
    if (f.soft) s += "uniform sampler2D depthTex;\nuniform vec4 softParam;\n";
    if (f.textured) s += "uniform sampler2D baseTex;\n";
    if (TwoLayers(f)) s += "uniform sampler2D subTex;\n";
    if (f.textured && f.shading == 6) s += "uniform vec4 distDMapMid;\n";
    if (f.textured && f.shading == 5) s += "uniform vec4 lightDir;\nuniform vec4 lightColor;\nuniform vec4 ambientLightColor;\n";
    if (Lit(f)) {
        if (f.specular) s += "uniform vec4 specular;\n";
        if (f.specular && !(f.textured && f.shading == 5)) s += "uniform vec4 lightDir;\n";
        // The fall-off power comes through a varying: a uniform both stages declare would need
        // one precision in both.
        if (f.falloff) s += "uniform vec4 falloffColor1;\nuniform vec4 falloffColor2;\nvarying float v_falloffPower;\n";
    }
    s += "varying vec4 v_color;\n";
    if (f.textured) s += "varying vec2 v_uv1;\nvarying vec4 v_layer1;\n";
    if (TwoLayers(f)) s += "varying vec2 v_uv2;\nvarying vec4 v_layer2;\n";
    if (Screen(f)) s += "varying vec4 v_screen;\n";
    if (f.fog) s += "varying float v_fog;\n";
    if (HasNormals(f) && (Lit(f) || f.shading == 5)) s += "varying vec3 v_normal;\nvarying vec3 v_eye;\n";
    if (f.layout == 3) s += "varying vec3 v_tangent;\nvarying vec3 v_binormal;\n";
    s += "void main() {\n  vec4 c = v_color;\n";
    if (Screen(f)) s += "  vec2 screenUv = v_screen.xy / v_screen.w * 0.5 + 0.5;\n";
    if (f.textured) {
        s += f.screenUv1 ? "  vec2 uv1 = screenUv;\n" : "  vec2 uv1 = v_uv1;\n";
        if (TwoLayers(f)) {
            s += f.screenUv2 ? "  vec4 sub = texture2D(subTex, screenUv) * v_layer2;\n" : "  vec4 sub = texture2D(subTex, v_uv2) * v_layer2;\n";
            if (f.shading == 6) s += "  uv1 += (sub.rg - 0.5) * distDMapMid.xy;\n";
        }
        s += "  vec4 base = texture2D(baseTex, uv1) * v_layer1;\n";
        switch (f.shading) {
        case 1: s += "  base *= sub;\n"; break;
        case 2: s += "  base.rgb += sub.rgb;\n"; break;
        case 3: s += "  base.rgb -= sub.rgb;\n"; break;
        case 4: s += "  base.a *= sub.a;\n"; break;
        case 5:
            if (f.layout == 3)
                s += "  vec3 n = normalize(mat3(normalize(v_tangent), normalize(v_binormal), normalize(v_normal)) * (sub.rgb * 2.0 - 1.0));\n"
                     "  base.rgb *= max(dot(n, -normalize(lightDir.xyz)), 0.0) * lightColor.rgb + ambientLightColor.rgb;\n";
            break;
        default: break;
        }
        s += "  c *= base;\n";
    }
    if (Lit(f)) {
        s += "  vec3 normal = normalize(v_normal);\n  vec3 eye = normalize(v_eye);\n";
        if (f.specular)
            s += "  vec3 reflected = reflect(normalize(lightDir.xyz), normal);\n"
                 "  c.rgb += specular.rgb * pow(max(dot(reflected, eye), 0.0), max(specular.w, 1.0));\n";
        if (f.falloff)
            s += "  float rim = pow(1.0 - abs(dot(normal, eye)), max(v_falloffPower, 0.0001));\n"
                 "  c.rgb += mix(falloffColor1.rgb, falloffColor2.rgb, rim) * rim;\n";
    }
    s += "  c *= colorScale;\n";
    switch (f.alpha) {
    case 1: s += "  if (!(c.a > alphaTestParam.x)) discard;\n"; break;
    case 2: s += "  if (!(c.a < alphaTestParam.x)) discard;\n"; break;
    case 3: s += "  if ((abs(c.a - alphaTestParam.x) < 0.5 / 255.0) == (alphaTestParam.y > 0.5)) discard;\n"; break;
    default: break;
    }
    if (f.soft) s += "  c.a *= clamp((texture2D(depthTex, screenUv).r - gl_FragCoord.z) * softParam.x, 0.0, 1.0);\n";
    if (f.fog) s += "  c.rgb = mix(c.rgb, fogColor.rgb, v_fog);\n";
    s += "  gl_FragColor = c;\n}\n";
    return s;
}

// Sources stored once each, numbered by first use.
struct SourceSet {
    std::vector<std::string> sources;
    std::map<std::string, int> index;
    int Add(const std::string& s)
    {
        auto it = index.find(s);
        if (it != index.end()) return it->second;
        sources.push_back(s);
        return index[s] = int(sources.size()) - 1;
    }
};

void Put32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

std::string Section(const std::vector<std::string>& sources)
{
    std::string table, data, out;
    for (const std::string& s : sources) {
        Put32(table, 0);
        Put32(table, std::uint32_t(data.size()));
        Put32(table, std::uint32_t(s.size()));
        data += s;
    }
    Put32(out, std::uint32_t(sources.size()));
    Put32(out, std::uint32_t(table.size()));
    Put32(out, std::uint32_t(data.size()));
    Put32(out, 0);
    return out + table + data;
}

bool WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    ::mkdir(folder.c_str(), 0755);
    ::mkdir((folder + "/bm").c_str(), 0755);

    SourceSet vertex, fragment;
    const std::vector<std::string> parts = {"// no program part\n", "// program part: untextured point particles\n",
                                            "// program part: textured point particles\n"};
    std::string table = "// Written by bm_shader_generator from its row description; do not edit.\n"
                        "#include \"Classes/effect/bm/framework/ShaderProgram.h\"\n\n"
                        "namespace ml {\nnamespace bm {\nnamespace framework {\n\n"
                        "namespace {\nconst ShaderCombination kRows[kCombinationRows] = {\n";
    for (int row = 0; row < kRows; ++row) {
        const Features f = Decode(row);
        char line[96];
        if (f.layout < 0) {
            std::snprintf(line, sizeof line, "    {-1, -1, -1, -1},\n");
        } else {
            const int v = vertex.Add(VertexSource(f));
            const int p = fragment.Add(FragmentSource(f));
            std::snprintf(line, sizeof line, "    {%d, %d, %d, %d},\n", v, p, f.third, f.layout);
        }
        table += line;
    }
    table += "};\n} // namespace\n\nconst ShaderCombination* ShaderCombinationTable() { return kRows; }\n\n"
             "} // namespace framework\n} // namespace bm\n} // namespace ml\n";
    const std::string pack = Section(vertex.sources) + Section(fragment.sources) + Section(parts);
    if (!WriteFile(folder + "/bm/bmshaderpack.bin", pack) || !WriteFile(folder + "/ShaderCombinations.cpp", table)) {
        std::fprintf(stderr, "bm_shader_generator: cannot write into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
