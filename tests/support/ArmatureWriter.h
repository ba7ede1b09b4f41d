#pragma once

// Writes one armature description as the three exported forms of armature files: the XML
// form (skews in degrees, y downwards, pivots in pixels), the JSON form, and the binary
// container holding the JSON tree with armature and display records in the positional member
// order the exporter fixes. For tests, fuzz seeds and benchmarks.

#include "tests/support/CsbWriter.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct ArmFrame {
    int duration = 1;
    float x = 0, y = 0;
    float kX = 0, kY = 0;  // radians
    float cX = 1, cY = 1;
    int z = 0;
    int displayIndex = 0;
    int easing = 0;
    bool tween = true;
    std::string event;
    std::vector<float> easingParams;
};

struct ArmTrack {
    std::string name;
    float delay = 0;
    std::vector<ArmFrame> frames;
};

struct ArmMovement {
    std::string name;
    int duration = 0, durationTo = 0, durationTween = 0;
    bool loop = true;
    int easing = 0;
    std::vector<ArmTrack> tracks;
};

struct ArmDisplay {
    std::string name;
    int type = 0;  // 0 sprite, 1 armature
    float skinX = 0, skinY = 0;
};

struct ArmBone {
    std::string name;
    std::string parent;
    int z = 0;
    float x = 0, y = 0;
    std::vector<ArmDisplay> displays;
};

struct ArmTexture {
    std::string name;
    float width = 0, height = 0;
    float pivotX = 0.5f, pivotY = 0.5f;  // fractions
    std::vector<std::pair<float, float>> contour;  // in stored order
};

struct ArmFile {
    std::string name = "marrow";
    float version = 0.2f;  // of the JSON and binary forms
    float contentScale = 1.0f;
    std::vector<ArmBone> bones;
    std::vector<ArmMovement> movements;
    std::vector<ArmTexture> textures;
    std::vector<std::string> sheets;
};

class ArmatureWriter {
public:
    static std::string num(double v)
    {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.9g", v);
        return buf;
    }

    static std::string xml(const ArmFile& f)
    {
        const double toDegrees = 1.0 / 0.017453292;
        std::string s = "<?xml version=\"1.0\"?>\n<skeleton name=\"" + f.name + "\" version=\"1.8\">\n<armatures>";
        s += "<armature name=\"" + f.name + "\">";
        for (const ArmBone& b : f.bones) {
            s += "<b name=\"" + b.name + "\"" + (b.parent.empty() ? "" : " parent=\"" + b.parent + "\"") +
                 " z=\"" + std::to_string(b.z) + "\">";
            for (const ArmDisplay& d : b.displays)
                s += "<d name=\"" + d.name + "\" isArmature=\"" + (d.type == 1 ? "1" : "0") + "\"/>";
            s += "</b>";
        }
        s += "</armature></armatures>\n<animations><animation name=\"" + f.name + "\">";
        for (const ArmMovement& m : f.movements) {
            s += "<mov name=\"" + m.name + "\" dr=\"" + std::to_string(m.duration) + "\" to=\"" +
                 std::to_string(m.durationTo) + "\" drTW=\"" + std::to_string(m.durationTween) + "\" lp=\"" +
                 (m.loop ? "1" : "0") + "\" twE=\"" + std::to_string(m.easing) + "\">";
            for (const ArmTrack& t : m.tracks) {
                s += "<b name=\"" + t.name + "\" dl=\"" + num(t.delay) + "\">";
                for (const ArmFrame& fr : t.frames) {
                    s += "<f x=\"" + num(fr.x) + "\" y=\"" + num(-fr.y) + "\" kX=\"" + num(fr.kX * toDegrees) +
                         "\" kY=\"" + num(-fr.kY * toDegrees) + "\" cX=\"" + num(fr.cX) + "\" cY=\"" + num(fr.cY) +
                         "\" z=\"" + std::to_string(fr.z) + "\" dI=\"" + std::to_string(fr.displayIndex) +
                         "\" dr=\"" + std::to_string(fr.duration) + "\" twE=\"" + std::to_string(fr.easing) +
                         "\" tweenFrame=\"" + (fr.tween ? "true" : "false") + "\"" +
                         (fr.event.empty() ? "" : " evt=\"" + fr.event + "\"") + "/>";
                }
                s += "</b>";
            }
            s += "</mov>";
        }
        s += "</animation></animations>\n<TextureAtlas>";
        for (const ArmTexture& t : f.textures) {
            s += "<SubTexture name=\"" + t.name + "\" width=\"" + num(t.width) + "\" height=\"" + num(t.height) +
                 "\" pX=\"" + num(t.pivotX * t.width) + "\" pY=\"" + num(t.height - t.pivotY * t.height) + "\">";
            if (!t.contour.empty()) {
                s += "<con>";
                for (const auto& v : t.contour) s += "<con_vt x=\"" + num(v.first) + "\" y=\"" + num(-v.second) + "\"/>";
                s += "</con>";
            }
            s += "</SubTexture>";
        }
        return s + "</TextureAtlas>\n</skeleton>\n";
    }

    static std::string json(const ArmFile& f)
    {
        std::string s = "{\"content_scale\":" + num(f.contentScale) + ",\"armature_data\":[{\"name\":\"" + f.name +
                        "\",\"version\":" + num(f.version) + ",\"bone_data\":[";
        for (size_t i = 0; i < f.bones.size(); ++i) {
            const ArmBone& b = f.bones[i];
            s += std::string(i ? "," : "") + "{\"name\":\"" + b.name + "\",\"parent\":\"" + b.parent +
                 "\",\"x\":" + num(b.x) + ",\"y\":" + num(b.y) + ",\"z\":" + std::to_string(b.z) +
                 ",\"display_data\":[";
            for (size_t j = 0; j < b.displays.size(); ++j) {
                const ArmDisplay& d = b.displays[j];
                s += std::string(j ? "," : "") + "{\"name\":\"" + d.name + "\",\"displayType\":" +
                     std::to_string(d.type) + ",\"skin_data\":[{\"x\":" + num(d.skinX) + ",\"y\":" + num(d.skinY) +
                     "}]}";
            }
            s += "]}";
        }
        s += "]}],\"animation_data\":[{\"name\":\"" + f.name + "\",\"mov_data\":[";
        for (size_t i = 0; i < f.movements.size(); ++i) {
            const ArmMovement& m = f.movements[i];
            s += std::string(i ? "," : "") + "{\"name\":\"" + m.name + "\",\"dr\":" + std::to_string(m.duration) +
                 ",\"to\":" + std::to_string(m.durationTo) + ",\"drTW\":" + std::to_string(m.durationTween) +
                 ",\"lp\":" + (m.loop ? "true" : "false") + ",\"twE\":" + std::to_string(m.easing) +
                 ",\"mov_bone_data\":[";
            for (size_t j = 0; j < m.tracks.size(); ++j) {
                const ArmTrack& t = m.tracks[j];
                s += std::string(j ? "," : "") + "{\"name\":\"" + t.name + "\",\"dl\":" + num(t.delay) +
                     ",\"frame_data\":[";
                int start = 0;
                for (size_t k = 0; k < t.frames.size(); ++k) {
                    const ArmFrame& fr = t.frames[k];
                    s += std::string(k ? "," : "") + "{\"x\":" + num(fr.x) + ",\"y\":" + num(fr.y) +
                         ",\"kX\":" + num(fr.kX) + ",\"kY\":" + num(fr.kY) + ",\"cX\":" + num(fr.cX) +
                         ",\"cY\":" + num(fr.cY) + ",\"z\":" + std::to_string(fr.z) +
                         ",\"dI\":" + std::to_string(fr.displayIndex) + ",\"dr\":" + std::to_string(fr.duration) +
                         ",\"fi\":" + std::to_string(start) + ",\"twE\":" + std::to_string(fr.easing) +
                         ",\"tweenFrame\":" + (fr.tween ? "true" : "false") +
                         (fr.event.empty() ? "" : ",\"evt\":\"" + fr.event + "\"");
                    if (!fr.easingParams.empty()) {
                        s += ",\"twEP\":[";
                        for (size_t p = 0; p < fr.easingParams.size(); ++p)
                            s += std::string(p ? "," : "") + num(fr.easingParams[p]);
                        s += "]";
                    }
                    s += "}";
                    start += fr.duration;
                }
                s += "]}";
            }
            s += "]}";
        }
        s += "]}],\"texture_data\":[";
        for (size_t i = 0; i < f.textures.size(); ++i) {
            const ArmTexture& t = f.textures[i];
            s += std::string(i ? "," : "") + "{\"name\":\"" + t.name + "\",\"width\":" + num(t.width) +
                 ",\"height\":" + num(t.height) + ",\"pX\":" + num(t.pivotX) + ",\"pY\":" + num(t.pivotY) +
                 ",\"contour_data\":[";
            if (!t.contour.empty()) {
                // Stored last vertex first.
                s += "{\"vertex\":[";
                for (size_t k = t.contour.size(); k > 0; --k)
                    s += std::string(k != t.contour.size() ? "," : "") + "{\"x\":" + num(t.contour[k - 1].first) +
                         ",\"y\":" + num(t.contour[k - 1].second) + "}";
                s += "]}";
            }
            s += "]}";
        }
        s += "],\"config_file_path\":[";
        for (size_t i = 0; i < f.sheets.size(); ++i) s += std::string(i ? "," : "") + "\"" + f.sheets[i] + "\"";
        return s + "]}";
    }

    // The binary form of a JSON armature document (any JSON text of that shape).
    static std::string csbFromJson(const std::string& jsonText, bool compress = false)
    {
        rapidjson::Document d;
        d.Parse(jsonText.c_str());
        CsbWriterNode root = CsbWriterNode::fromJson(d, "ArmatureFile");
        for (CsbWriterNode& member : root.children) {
            if (member.name != "armature_data") continue;
            for (CsbWriterNode& armature : member.children) armature = positionalArmature(armature);
        }
        const std::vector<unsigned char> bytes = CsbWriter::write(root, compress);
        return std::string(bytes.begin(), bytes.end());
    }

    static std::string csb(const ArmFile& f, bool compress = false) { return csbFromJson(json(f), compress); }

    // An armature of `bones` bones in a chain of ten, `movements` movements with one track per
    // bone of `frames` key frames each, and one texture per bone.
    static ArmFile generate(int bones, int movements, int frames)
    {
        ArmFile f;
        f.name = "lattice";
        for (int b = 0; b < bones; ++b) {
            ArmBone bone;
            bone.name = "bone" + std::to_string(b);
            if (b % 10 != 0) bone.parent = "bone" + std::to_string(b - 1);
            bone.z = b;
            bone.x = float(b % 7);
            bone.displays.push_back({"skin" + std::to_string(b) + ".png", 0, 1.5f, -2.5f});
            f.bones.push_back(bone);
            ArmTexture t;
            t.name = "skin" + std::to_string(b);
            t.width = 32, t.height = 48, t.pivotX = 0.25f, t.pivotY = 0.75f;
            t.contour = {{0, 0}, {32, 0}, {32, 48}, {0, 48}};
            f.textures.push_back(t);
        }
        for (int m = 0; m < movements; ++m) {
            ArmMovement mov;
            mov.name = "move" + std::to_string(m);
            mov.duration = frames * 2;
            mov.durationTo = 4;
            mov.easing = m % 30;
            for (int b = 0; b < bones; ++b) {
                ArmTrack t;
                t.name = "bone" + std::to_string(b);
                for (int k = 0; k < frames; ++k) {
                    ArmFrame fr;
                    fr.duration = 2;
                    fr.x = float(k), fr.y = float(b), fr.kX = 0.01f * k, fr.kY = 0.01f * k;
                    fr.cX = 1.0f + 0.001f * k;
                    fr.easing = k % 4;
                    t.frames.push_back(fr);
                }
                mov.tracks.push_back(t);
            }
            f.movements.push_back(mov);
        }
        return f;
    }

private:
    // Children of an armature record: an unread record, the version, the name, the bones.
    static CsbWriterNode positionalArmature(const CsbWriterNode& json)
    {
        CsbWriterNode out;
        out.letter = 'Q';
        out.children.push_back(CsbWriterNode::value('S', "kind", "armature"));
        out.children.push_back(CsbWriterNode::value('T', "version", "0.1"));
        out.children.push_back(CsbWriterNode::value('S', "name", ""));
        CsbWriterNode bones;
        bones.letter = 'R';
        bones.name = "bone_data";
        for (const CsbWriterNode& c : json.children) {
            if (c.name == "version") out.children[1].text = c.text;
            if (c.name == "name") out.children[2].text = c.text;
            if (c.name == "bone_data") bones = c;
        }
        for (CsbWriterNode& bone : bones.children)
            for (CsbWriterNode& member : bone.children)
                if (member.name == "display_data")
                    for (CsbWriterNode& display : member.children) display = positionalDisplay(display);
        out.children.push_back(bones);
        return out;
    }

    // Children of a display record: the name, the type, the skins, then the rest; an armature
    // display carries its name as the record's own text.
    static CsbWriterNode positionalDisplay(const CsbWriterNode& json)
    {
        CsbWriterNode out;
        out.letter = 'Q';
        CsbWriterNode name = CsbWriterNode::value('S', "name", "");
        CsbWriterNode type = CsbWriterNode::value('T', "displayType", "0");
        CsbWriterNode skins;
        skins.letter = 'R';
        skins.name = "skin_data";
        std::vector<CsbWriterNode> rest;
        for (const CsbWriterNode& c : json.children) {
            if (c.name == "name") name = c;
            else if (c.name == "displayType") type = c;
            else if (c.name == "skin_data") skins = c;
            else rest.push_back(c);
        }
        if (type.text == "1") out.text = name.text;
        out.children = {name, type, skins};
        out.children.insert(out.children.end(), rest.begin(), rest.end());
        return out;
    }
};

}  // namespace testsupport
