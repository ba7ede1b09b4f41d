#pragma once
// Writers of the small UI fixture formats: glyph lines of bitmap-font descriptions and
// sprite-animation projects of the player kit's stand-in (see platform/ss5player/SS5Project.h).

#include "app/ChromeResourceSet.h"

#include <string>
#include <vector>

namespace testsupport {

// One glyph line of a bitmap-font description.
inline std::string fontGlyphLine(char letter, int x, int width, int height, int advance)
{
    return ChromeResourceSet::fontGlyphLine(letter, x, width, height, advance);
}

struct ProjectAnimationSpec {
    std::string name;
    int frames = 1;
    int fps = 60;
    std::vector<std::pair<int, std::string>> userData;  // frame, text
};

// A project in the kit's fixture format; values are written as given (16-bit counts and
// 8-bit lengths truncated), so a test can also write ones out of range.
inline std::string ss5ProjectBytes(const std::string& texture, const std::vector<ProjectAnimationSpec>& animations)
{
    std::string out = "SSFX";
    auto u8 = [&out](int v) { out.push_back(static_cast<char>(v & 0xFF)); };
    auto u16 = [&](int v) {
        u8(v);
        u8(v >> 8);
    };
    auto text = [&](const std::string& s) {
        u8(static_cast<int>(s.size()));
        out += s;
    };
    u16(1);
    text(texture);
    u16(static_cast<int>(animations.size()));
    for (const ProjectAnimationSpec& a : animations) {
        text(a.name);
        u16(a.frames);
        u8(a.fps);
        u16(static_cast<int>(a.userData.size()));
        for (const auto& [frame, value] : a.userData) {
            u16(frame);
            text(value);
        }
    }
    return out;
}

} // namespace testsupport
