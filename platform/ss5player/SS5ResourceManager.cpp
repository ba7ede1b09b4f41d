#include "platform/ss5player/SS5ResourceManager.h"

namespace ss {

namespace {
ResourceManager* ss5ResourceManagerInstance = nullptr;
}

ResourceManager* ResourceManager::getInstance()
{
    if (!ss5ResourceManagerInstance) ss5ResourceManagerInstance = new ResourceManager();
    return ss5ResourceManagerInstance;
}

void ResourceManager::destroyInstance()
{
    delete ss5ResourceManagerInstance;
    ss5ResourceManagerInstance = nullptr;
}

void ResourceManager::log(const std::string& line) const
{
    if (m_logger) m_logger(line);
}

bool ResourceManager::addData(const std::string& name, const std::string& path)
{
    m_reads.push_back(path);
    std::vector<unsigned char> bytes;
    Project project;
    std::string error;
    if (!m_reader || !m_reader(path, bytes) || !readProject(bytes.data(), bytes.size(), project, &error)) {
        log("Can't load project data > " + path + (error.empty() ? std::string() : " (" + error + ")"));
        return false;
    }
    m_projects[name] = Entry{path, std::move(project)};
    return true;
}

const Project* ResourceManager::getProject(const std::string& name) const
{
    const auto it = m_projects.find(name);
    return it == m_projects.end() ? nullptr : &it->second.project;
}

std::string ResourceManager::getProjectPath(const std::string& name) const
{
    const auto it = m_projects.find(name);
    return it == m_projects.end() ? std::string() : it->second.path;
}

}  // namespace ss
