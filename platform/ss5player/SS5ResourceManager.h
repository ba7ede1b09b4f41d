#pragma once
// The player kit's resource manager: projects loaded under names, asked for, removed one by
// one or all at once. Files are read through a reader the host installs (the engine's file
// access); a project that cannot be read or parsed is reported through the host's logger as
// "Can't load project data > " and the path. It records the paths it was asked to read.

#include "platform/ss5player/SS5Project.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ss {

class ResourceManager {
public:
    using FileReader = std::function<bool(const std::string& path, std::vector<unsigned char>& out)>;
    using Logger = std::function<void(const std::string& line)>;

    static ResourceManager* getInstance();
    static void destroyInstance();

    void setFileReader(FileReader reader) { m_reader = std::move(reader); }
    void setLogger(Logger logger) { m_logger = std::move(logger); }

    // Reads and parses the file and keeps the project under the name (replacing one there).
    bool addData(const std::string& name, const std::string& path);
    bool isDataKeyExists(const std::string& name) const { return m_projects.count(name) != 0; }
    // The project of the name, or null.
    const Project* getProject(const std::string& name) const;
    // The path the project of the name was read from; empty when none is loaded.
    std::string getProjectPath(const std::string& name) const;
    void removeData(const std::string& name) { m_projects.erase(name); }
    void removeAllData() { m_projects.clear(); }
    std::size_t dataCount() const { return m_projects.size(); }

    const std::vector<std::string>& readRequests() const { return m_reads; }

private:
    struct Entry {
        std::string path;
        Project project;
    };
    void log(const std::string& line) const;

    FileReader m_reader;
    Logger m_logger;
    std::map<std::string, Entry> m_projects;
    std::vector<std::string> m_reads;
};

}  // namespace ss
