#include "extensions/csb/BinaryLayoutLoader.h"

#include "engine/platform/CCCommon.h"

#include <zlib.h>


namespace engine::extension {

namespace {

std::uint32_t csbLoaderReadWord(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool csbLoaderRefuse(const char* reason)
{
    logMessage("BinaryLayoutLoader: damaged file (%s)", reason);
    return false;
}

}  // namespace

bool BinaryLayoutLoader::readBuffer(const unsigned char* bytes, std::size_t size)
{
    if (m_loaded) {
        return true;
    }
    if (bytes == nullptr || size < kHeaderSize) {
        return csbLoaderRefuse("shorter than its header");
    }
    const std::uint32_t inflatedSize = csbLoaderReadWord(bytes + 64);
    const std::uint32_t compressedSize = csbLoaderReadWord(bytes + 68);
    const std::uint32_t attributeOffset = csbLoaderReadWord(bytes + 76);
    const std::uint32_t nodeOffset = csbLoaderReadWord(bytes + 80);
    const std::uint32_t poolOffset = csbLoaderReadWord(bytes + 84);
    const unsigned char* block = bytes + kHeaderSize;
    const std::size_t available = size - kHeaderSize;

    std::vector<unsigned char> data;
    if (compressedSize != 0) {
        if (compressedSize > available) {
            return csbLoaderRefuse("compressed block past the end of the file");
        }
        if (inflatedSize == 0 || inflatedSize > kMaxDataBlockSize) {
            return csbLoaderRefuse("inflated size out of bounds");
        }
        data.resize(inflatedSize);
        uLongf produced = inflatedSize;
        if (uncompress(data.data(), &produced, block, compressedSize) != Z_OK || produced != inflatedSize) {
            return csbLoaderRefuse("data block does not inflate to its size");
        }
    } else {
        // A stored block runs to the end of the file.
        if (available > kMaxDataBlockSize) {
            return csbLoaderRefuse("data block too large");
        }
        data.assign(block, block + available);
    }

    const std::uint64_t blockSize = data.size();
    if (attributeOffset > nodeOffset || nodeOffset > poolOffset || poolOffset > blockSize ||
        static_cast<std::uint64_t>(nodeOffset) + kNodeRecordSize > poolOffset) {
        return csbLoaderRefuse("area offsets outside the block or out of order");
    }

    m_block.swap(data);
    m_attributeOffset = attributeOffset;
    m_nodeOffset = nodeOffset;
    m_poolOffset = poolOffset;
    // Every text that starts at or before the pool's last NUL ends inside the pool.
    m_poolTextLimit = 0;
    for (std::size_t i = m_block.size(); i > m_poolOffset; --i) {
        if (m_block[i - 1] == '\0') {
            m_poolTextLimit = i - m_poolOffset;
            break;
        }
    }
    if (!checkTree()) {
        m_block.clear();
        m_block.shrink_to_fit();
        return csbLoaderRefuse("node tree leaves its tables");
    }
    m_loaded = true;
    return true;
}

BinaryLayoutNode* BinaryLayoutLoader::getRootNode()
{
    return m_loaded ? nodeAt(0) : nullptr;
}

std::uint32_t BinaryLayoutLoader::word(std::size_t offset) const
{
    return csbLoaderReadWord(&m_block[offset]);
}

BinaryLayoutNode* BinaryLayoutLoader::nodeAt(std::uint32_t nodeAreaOffset)
{
    return reinterpret_cast<BinaryLayoutNode*>(&m_block[m_nodeOffset + nodeAreaOffset]);
}

const unsigned char* BinaryLayoutLoader::objectRecord(std::int16_t objectIndex) const
{
    return &m_block[static_cast<std::size_t>(objectIndex) * kObjectRecordSize];
}

const unsigned char* BinaryLayoutLoader::attributeRecord(std::int16_t objectIndex, std::int16_t attributeIndex) const
{
    const std::uint32_t arrayOffset = csbLoaderReadWord(objectRecord(objectIndex) + 8);
    return &m_block[m_attributeOffset + arrayOffset + static_cast<std::size_t>(attributeIndex) * kAttributeRecordSize];
}

bool BinaryLayoutLoader::isText(std::uint32_t poolOffset) const
{
    return poolOffset < m_poolTextLimit;
}

bool BinaryLayoutLoader::isObject(std::int16_t objectIndex) const
{
    return objectIndex >= 0 && static_cast<std::uint64_t>(objectIndex) < m_attributeOffset / kObjectRecordSize &&
           isText(csbLoaderReadWord(objectRecord(objectIndex) + 4));
}

bool BinaryLayoutLoader::isAttribute(std::int16_t objectIndex, std::int16_t attributeIndex) const
{
    const std::uint64_t areaSize = m_nodeOffset - m_attributeOffset;
    const std::uint64_t offset = static_cast<std::uint64_t>(csbLoaderReadWord(objectRecord(objectIndex) + 8)) +
                                 static_cast<std::uint64_t>(attributeIndex) * kAttributeRecordSize;
    return offset + kAttributeRecordSize <= areaSize &&
           isText(csbLoaderReadWord(attributeRecord(objectIndex, attributeIndex) + 4));
}

bool BinaryLayoutLoader::checkTree() const
{
    const std::uint64_t areaSize = m_poolOffset - m_nodeOffset;
    // A tree visits each record once; more visits mean shared or circular children.
    const std::uint64_t maxVisits = areaSize / kNodeRecordSize;
    std::uint64_t visits = 0;
    // Descriptions are shared by many nodes: each object is checked once, and for each object
    // the attributes below the highest index checked so far.
    const std::size_t objectCount = m_attributeOffset / kObjectRecordSize;
    std::vector<std::int32_t> checkedAttributes(objectCount, -1);  // -1: the object is unchecked
    std::vector<std::uint32_t> pending{0};
    while (!pending.empty()) {
        const std::uint32_t at = pending.back();
        pending.pop_back();
        if (++visits > maxVisits) {
            return false;
        }
        const auto* node = reinterpret_cast<const BinaryLayoutNode*>(&m_block[m_nodeOffset + at]);
        const std::int16_t objectIndex = node->objectIndex();
        const std::int16_t attributeIndex = node->attributeIndex();
        if (!isText(node->valueOffset())) {
            return false;
        }
        if (objectIndex >= 0) {
            if (static_cast<std::size_t>(objectIndex) >= objectCount) {
                return false;
            }
            std::int32_t& checked = checkedAttributes[static_cast<std::size_t>(objectIndex)];
            if (checked < 0) {
                if (!isObject(objectIndex)) {
                    return false;
                }
                checked = 0;
            }
            if (attributeIndex >= checked) {
                for (std::int32_t a = checked; a <= attributeIndex; ++a) {
                    if (!isAttribute(objectIndex, static_cast<std::int16_t>(a))) {
                        return false;
                    }
                }
                checked = attributeIndex + 1;
            }
        } else if (attributeIndex >= 0) {
            // A value node: its child field names it, it has no children.
            if (!isText(node->childOffset())) {
                return false;
            }
            continue;
        }
        const std::uint32_t count = node->getChildCount();
        if (count == 0) {
            continue;
        }
        const std::uint64_t first = node->childOffset();
        if (first + static_cast<std::uint64_t>(count) * kNodeRecordSize > areaSize) {
            return false;
        }
        for (std::uint32_t i = 0; i < count; ++i) {
            pending.push_back(static_cast<std::uint32_t>(first + i * kNodeRecordSize));
        }
    }
    return true;
}

}  // namespace engine::extension
