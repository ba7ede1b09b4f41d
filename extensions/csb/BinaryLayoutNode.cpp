#include "extensions/csb/BinaryLayoutNode.h"

#include "extensions/csb/BinaryLayoutLoader.h"

#include <cstring>

namespace engine::extension {

namespace {

std::uint32_t csbNodeReadWord(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Booleans are stored as text: only a text beginning with '0' is false.
CsbValueType csbNodeBooleanOf(const char* text)
{
    return text[0] == '0' ? kCsbFalseType : kCsbTrueType;
}

}  // namespace

std::uint32_t BinaryLayoutNode::valueOffset() const
{
    return csbNodeReadWord(m_record + 8);
}

std::uint32_t BinaryLayoutNode::childOffset() const
{
    return csbNodeReadWord(m_record + 12);
}

unsigned char BinaryLayoutNode::getChildCount() const
{
    return isValueNode() ? 0 : countByte();
}

BinaryLayoutNode* BinaryLayoutNode::getChildren(BinaryLayoutLoader* loader) const
{
    return getChildCount() == 0 ? nullptr : loader->nodeAt(childOffset());
}

const char* BinaryLayoutNode::getValue(BinaryLayoutLoader* loader) const
{
    char* text = loader->text(valueOffset());
    if (text[0] == 'n' && std::strcmp(text, "null") == 0 && getType(loader) == kCsbStringType) {
        text[0] = '\0';
    }
    return text;
}

const char* BinaryLayoutNode::getName(BinaryLayoutLoader* loader) const
{
    const std::int16_t object = objectIndex();
    const std::int16_t attribute = attributeIndex();
    if (object >= 0 && attribute >= 0) {
        return loader->text(csbNodeReadWord(loader->attributeRecord(object, attribute) + 4));
    }
    if (object >= 0) {
        const char* value = loader->text(valueOffset());
        return value[0] != '\0' ? value : loader->text(csbNodeReadWord(loader->objectRecord(object) + 4));
    }
    if (attribute >= 0) {
        return loader->text(childOffset());
    }
    return loader->text(valueOffset());
}

CsbValueType BinaryLayoutNode::getType(BinaryLayoutLoader* loader) const
{
    const std::int16_t object = objectIndex();
    const std::int16_t attribute = attributeIndex();
    if (object >= 0 && attribute < 0) {
        return kCsbObjectType;
    }
    if (object < 0 && attribute < 0) {
        return kCsbArrayType;
    }
    if (object >= 0) {
        const auto letter = static_cast<signed char>(loader->attributeRecord(object, attribute)[0]);
        if (letter == 'O' || letter == 'P') {
            return csbNodeBooleanOf(loader->text(valueOffset()));
        }
        return static_cast<CsbValueType>(letter - 'N');
    }
    const std::uint8_t type = countByte();
    if (type == kCsbFalseType || type == kCsbTrueType) {
        return csbNodeBooleanOf(loader->text(valueOffset()));
    }
    return static_cast<CsbValueType>(type);
}

}  // namespace engine::extension
