#include "tests/engine/audio/AudioTestSupport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace audiotest {

namespace {
// The tests run OpenAL Soft on its null driver even when started by hand.
const int g_driver = setenv("ALSOFT_DRIVERS", "null", 0);

int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}

void makeParents(const std::string& path)
{
    for (size_t i = 1; i < path.size(); ++i)
        if (path[i] == '/')
            ::mkdir(path.substr(0, i).c_str(), 0755);
}
} // namespace

TempDir::TempDir()
{
    (void)g_driver;
    const char* base = std::getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/audiotest.XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (::mkdtemp(buf.data()))
        m_path = buf.data();
}

TempDir::~TempDir()
{
    if (!m_path.empty())
        ::nftw(m_path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

std::string writeSound(const std::string& path, int format, int channels, int sampleRate, int64_t frames)
{
    makeParents(path);
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = sampleRate;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f)
        return std::string();
    std::vector<double> frame(static_cast<size_t>(channels));
    for (int64_t i = 0; i < frames; ++i) {
        double v = 0.25 * std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i) / sampleRate);
        for (double& s : frame)
            s = v;
        sf_writef_double(f, frame.data(), 1);
    }
    sf_close(f);
    return path;
}

std::vector<uint8_t> readBytes(const std::string& path)
{
    std::vector<uint8_t> out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return out;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        out.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return out;
}

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    makeParents(path);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    size_t n = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), f);
    return std::fclose(f) == 0 && n == bytes.size();
}

} // namespace audiotest
