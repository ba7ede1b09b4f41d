#pragma once

// One component's record for the component tests, from JSON text or as the binary container
// of the same object, optionally read as if from a scene file at the given full path.

#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/scene/SceneComponentData.h"
#include "tests/support/CsbWriter.h"

#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <vector>

namespace scenetest {

class ComponentRecord {
public:
    ComponentRecord(const std::string& json, bool binary, const std::string& sceneFile = std::string())
    {
        m_document.Parse(json.c_str());
        m_data.filePath = sceneFile;
        if (!binary) {
            m_data.json = &m_document;
            return;
        }
        m_file = testsupport::CsbWriter::writeJson(m_document, "component", false);
        m_loader = std::make_unique<engine::extension::BinaryLayoutLoader>();
        if (m_loader->readBuffer(m_file.data(), m_file.size())) {
            m_data.node = m_loader->getRootNode();
            m_data.loader = m_loader.get();
        }
    }
    engine::extension::SceneComponentData* data() { return &m_data; }

private:
    rapidjson::Document m_document;
    std::vector<unsigned char> m_file;
    std::unique_ptr<engine::extension::BinaryLayoutLoader> m_loader;
    engine::extension::SceneComponentData m_data;
};

}  // namespace scenetest
