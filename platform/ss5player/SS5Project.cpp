#include "platform/ss5player/SS5Project.h"

#include <cstring>

namespace ss {

namespace {

class ProjectReader {
public:
    ProjectReader(const unsigned char* data, std::size_t size) : m_data(data), m_size(size) {}

    bool u8(int& out)
    {
        if (m_size - m_pos < 1) return false;
        out = m_data[m_pos++];
        return true;
    }
    bool u16(int& out)
    {
        if (m_size - m_pos < 2) return false;
        out = m_data[m_pos] | (m_data[m_pos + 1] << 8);
        m_pos += 2;
        return true;
    }
    bool text(std::string& out, int maxLength)
    {
        int length = 0;
        if (!u8(length) || length > maxLength || m_size - m_pos < static_cast<std::size_t>(length)) return false;
        out.assign(reinterpret_cast<const char*>(m_data + m_pos), static_cast<std::size_t>(length));
        m_pos += static_cast<std::size_t>(length);
        return true;
    }
    bool magic(const char* word)
    {
        std::size_t n = std::strlen(word);
        if (m_size - m_pos < n || std::memcmp(m_data + m_pos, word, n) != 0) return false;
        m_pos += n;
        return true;
    }
    bool atEnd() const { return m_pos == m_size; }

private:
    const unsigned char* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

bool projectFail(std::string* error, const char* reason)
{
    if (error) *error = reason;
    return false;
}

}  // namespace

const ProjectAnimation* Project::find(const std::string& name) const
{
    for (const ProjectAnimation& animation : animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

bool readProject(const unsigned char* data, std::size_t size, Project& out, std::string* error)
{
    if (!data) return projectFail(error, "no data");
    ProjectReader in(data, size);
    int version = 0;
    if (!in.magic("SSFX")) return projectFail(error, "not a project");
    if (!in.u16(version) || version != Project::kVersion) return projectFail(error, "unknown version");
    Project project;
    int count = 0;
    if (!in.text(project.textureName, Project::kMaxNameLength)) return projectFail(error, "bad texture name");
    if (!in.u16(count) || count < 1 || count > Project::kMaxAnimations) return projectFail(error, "bad animation count");
    for (int i = 0; i < count; ++i) {
        ProjectAnimation animation;
        int entries = 0;
        if (!in.text(animation.name, Project::kMaxNameLength) || animation.name.empty())
            return projectFail(error, "bad animation name");
        if (!in.u16(animation.frameCount) || animation.frameCount < 1 || animation.frameCount > Project::kMaxFrames)
            return projectFail(error, "bad frame count");
        if (!in.u8(animation.fps) || animation.fps < 1 || animation.fps > Project::kMaxFps)
            return projectFail(error, "bad frame rate");
        if (!in.u16(entries) || entries > Project::kMaxUserData || entries > animation.frameCount)
            return projectFail(error, "bad user-data count");
        for (int e = 0; e < entries; ++e) {
            UserDataEntry entry;
            if (!in.u16(entry.frame) || entry.frame >= animation.frameCount) return projectFail(error, "bad user-data frame");
            if (!in.text(entry.text, Project::kMaxNameLength)) return projectFail(error, "bad user-data text");
            animation.userData.push_back(std::move(entry));
        }
        project.animations.push_back(std::move(animation));
    }
    if (!in.atEnd()) return projectFail(error, "trailing bytes");
    out = std::move(project);
    return true;
}

}  // namespace ss
