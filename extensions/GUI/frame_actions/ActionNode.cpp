#include "extensions/GUI/frame_actions/ActionNode.h"

#include "engine/CCArray.h"
#include "engine/actions/CCActionInterval.h"
#include "extensions/GUI/frame_actions/ActionFrame.h"
#include "extensions/GUI/widgets/Widget.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/json/JsonValueReader.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine::extension {

namespace {

// The root first, then its widget children depth first, in child order.
ui::Widget* actionNodeFindWidget(ui::Widget* widget, int tag)
{
    if (widget->getActionTag() == tag)
        return widget;
    CCArray* children = widget->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i)
        if (auto* child = dynamic_cast<ui::Widget*>(children->objectAtIndex(i)))
            if (ui::Widget* found = actionNodeFindWidget(child, tag))
                return found;
    return nullptr;
}

// Key-frame fields that carry over between the binary key frames of one node.
struct ActionNodeBinaryState {
    int frameIndex = 0;
    int easingType = 0;
    std::vector<float> parameters;
    float positionX = 0.0f;
    float scaleX = 0.0f;
    int colorG = 255;
    int colorB = 255;
};

void actionNodeStamp(ActionFrame* frame, int index, int easing, const std::vector<float>& parameters)
{
    frame->setFrameIndex(index);
    frame->setEasingType(easing);
    frame->setEasingParameters(parameters);
}

} // namespace

ActionNode::ActionNode()
{
    m_frameArray = new CCArray();
    for (int i = 0; i < kKeyframeMax; ++i)
        m_frameArray->addObject(CCArray::create());
}

ActionNode::~ActionNode()
{
    setTarget(nullptr);
    if (m_runWrapper)
        m_runWrapper->release();
    if (m_action)
        m_action->release();
    m_frameArray->release();
}

CCArray* ActionNode::getFrames(int frameType) const
{
    if (frameType < 0 || frameType >= kKeyframeMax)
        return nullptr;
    return static_cast<CCArray*>(m_frameArray->objectAtIndex(unsigned(frameType)));
}

void ActionNode::addFrame(ActionFrame* frame)
{
    if (CCArray* list = frame ? getFrames(frame->getFrameType()) : nullptr)
        list->addObject(frame);
}

void ActionNode::loadFromJson(const rapidjson::Value& json, CCObject* root)
{
    JsonValueReader* r = JsonValueReader::sharedJsonValueReader();
    m_actionTag = r->getIntValue(json, "ActionTag", 0);
    const int count = r->getArrayCount(json, "actionframelist", 0);
    const rapidjson::Value& list = r->getSubValue(json, "actionframelist");
    for (int i = 0; i < count; ++i) {
        const rapidjson::Value& key = r->getElement(list, i);
        const int index = r->getIntValue(key, "frameid", 0);
        const int easing = r->getIntValue(key, "tweenType", 0);
        std::vector<float> parameters;
        const int nParameters = r->getArrayCount(key, "tweenParameter", 0);
        for (int p = 0; p < nParameters; ++p)
            parameters.push_back(r->getFloatValueFromArray(key, "tweenParameter", p, 0.0f));
        auto add = [&](ActionFrame* frame) {
            actionNodeStamp(frame, index, easing, parameters);
            addFrame(frame);
            frame->release();
        };
        if (r->hasMember(key, "positionx")) {
            auto* frame = new ActionMoveFrame();
            frame->setPosition(CCPoint(r->getFloatValue(key, "positionx", 0.0f), r->getFloatValue(key, "positiony", 0.0f)));
            add(frame);
        }
        if (r->hasMember(key, "scalex")) {
            auto* frame = new ActionScaleFrame();
            frame->setScaleX(r->getFloatValue(key, "scalex", 0.0f));
            frame->setScaleY(r->getFloatValue(key, "scaley", 0.0f));
            add(frame);
        }
        if (r->hasMember(key, "rotation")) {
            auto* frame = new ActionRotationFrame();
            frame->setRotation(r->getFloatValue(key, "rotation", 0.0f));
            add(frame);
        }
        if (r->hasMember(key, "opacity")) {
            auto* frame = new ActionFadeFrame();
            frame->setOpacity(float(r->getIntValue(key, "opacity", 0)));
            add(frame);
        }
        if (r->hasMember(key, "colorr")) {
            auto* frame = new ActionTintFrame();
            frame->setColor(ccColor3B{uint8_t(r->getIntValue(key, "colorr", 0)), uint8_t(r->getIntValue(key, "colorg", 0)),
                                      uint8_t(r->getIntValue(key, "colorb", 0))});
            add(frame);
        }
    }
    bindToRoot(root);
}

void ActionNode::loadFromBinary(BinaryLayoutLoader* loader, BinaryLayoutNode* node, CCObject* root)
{
    BinaryLayoutNode* children = node->getChildren(loader);
    BinaryLayoutNode* frameList = nullptr;
    for (int i = 0; i < node->getChildCount(); ++i) {
        const char* name = children[i].getName(loader);
        if (std::strcmp(name, "ActionTag") == 0)
            m_actionTag = std::atoi(children[i].getValue(loader));
        else if (std::strcmp(name, "actionframelist") == 0)
            frameList = &children[i];  // the last one of the name wins
    }
    if (frameList) {
        ActionNodeBinaryState state;
        BinaryLayoutNode* keys = frameList->getChildren(loader);
        for (int k = 0; k < frameList->getChildCount(); ++k) {
            state.parameters.clear();
            state.colorG = state.colorB = 255;
            BinaryLayoutNode* fields = keys[k].getChildren(loader);
            for (int f = 0; f < keys[k].getChildCount(); ++f) {
                const char* name = fields[f].getName(loader);
                const char* value = fields[f].getValue(loader);
                ActionFrame* made = nullptr;
                if (std::strcmp(name, "frameid") == 0) {
                    state.frameIndex = std::atoi(value);
                } else if (std::strcmp(name, "tweenType") == 0) {
                    state.easingType = std::atoi(value);
                } else if (std::strcmp(name, "tweenParameter") == 0) {
                    BinaryLayoutNode* items = fields[f].getChildren(loader);
                    for (int p = 0; p < fields[f].getChildCount(); ++p)
                        state.parameters.push_back(float(std::atof(items[p].getValue(loader))));
                } else if (std::strcmp(name, "positionx") == 0) {
                    state.positionX = float(std::atof(value));
                } else if (std::strcmp(name, "positiony") == 0) {
                    auto* frame = new ActionMoveFrame();
                    frame->setPosition(CCPoint(state.positionX, float(std::atof(value))));
                    made = frame;
                } else if (std::strcmp(name, "scalex") == 0) {
                    state.scaleX = float(std::atof(value));
                } else if (std::strcmp(name, "scaley") == 0) {
                    auto* frame = new ActionScaleFrame();
                    frame->setScaleX(state.scaleX);
                    frame->setScaleY(float(std::atof(value)));
                    made = frame;
                } else if (std::strcmp(name, "rotation") == 0) {
                    auto* frame = new ActionRotationFrame();
                    frame->setRotation(float(std::atof(value)));
                    made = frame;
                } else if (std::strcmp(name, "opacity") == 0) {
                    auto* frame = new ActionFadeFrame();
                    frame->setOpacity(float(std::atoi(value)));
                    made = frame;
                } else if (std::strcmp(name, "colorb") == 0) {
                    state.colorB = std::atoi(value);
                } else if (std::strcmp(name, "colorg") == 0) {
                    state.colorG = std::atoi(value);
                } else if (std::strcmp(name, "colorr") == 0) {
                    auto* frame = new ActionTintFrame();
                    frame->setColor(ccColor3B{uint8_t(std::atoi(value)), uint8_t(state.colorG), uint8_t(state.colorB)});
                    made = frame;
                }
                if (made) {
                    actionNodeStamp(made, state.frameIndex, state.easingType, state.parameters);
                    addFrame(made);
                    made->release();
                }
            }
        }
    }
    bindToRoot(root);
}

void ActionNode::bindToRoot(CCObject* root)
{
    auto* widget = dynamic_cast<ui::Widget*>(root);
    if (!widget)
        return;
    if (ui::Widget* found = actionNodeFindWidget(widget, m_actionTag))
        setTarget(found);
}

void ActionNode::setTarget(CCObject* target)
{
    if (target == m_object)
        return;
    if (auto* old = dynamic_cast<ui::Widget*>(m_object))
        old->removeDestructionObserver(this);
    m_object = target;
    m_targetLost = false;
    if (auto* widget = dynamic_cast<ui::Widget*>(m_object))
        widget->addDestructionObserver(this);
}

void ActionNode::widgetDestroyed(ui::Widget* widget)
{
    if (widget != m_object)
        return;
    m_object = nullptr;
    m_targetLost = true;
    // The run can never finish now: dropped, so the track counts as done and nothing reaches
    // for the dead widget through it.
    if (m_runWrapper) {
        m_runWrapper->release();
        m_runWrapper = nullptr;
    }
}

CCNode* ActionNode::getTargetNode() { return dynamic_cast<CCNode*>(m_object); }

void ActionNode::setUnitTime(float seconds)
{
    m_fUnitTime = seconds;
    buildActions();
}

CCAction* ActionNode::buildActions()
{
    if (!m_object)
        return nullptr;
    CCArray* sequences = CCArray::create();
    for (int type = 0; type < kKeyframeMax; ++type) {
        CCArray* frames = getFrames(type);
        if (frames->count() == 0)
            continue;
        CCArray* steps = CCArray::create();
        ActionFrame* previous = nullptr;
        for (unsigned int i = 0; i < frames->count(); ++i) {
            auto* frame = static_cast<ActionFrame*>(frames->objectAtIndex(i));
            CCActionInterval* step =
                previous ? frame->getAction(m_fUnitTime * (float(frame->getFrameIndex()) - float(previous->getFrameIndex())), previous)
                         : frame->getAction(0.0f);
            if (step)
                steps->addObject(step);
            previous = frame;
        }
        if (steps->count() > 0)
            sequences->addObject(CCSequence::create(steps));
    }
    // Each build replaces both the built action and what ran it; each is released once here.
    if (m_runWrapper) {
        m_runWrapper->release();
        m_runWrapper = nullptr;
    }
    if (m_action) {
        m_action->release();
        m_action = nullptr;
    }
    if (sequences->count() == 0)
        return nullptr;
    m_action = CCSpawn::create(sequences);
    m_action->retain();
    return m_action;
}

void ActionNode::play()
{
    if (!m_object || !m_action)
        return;
    if (m_runWrapper)
        m_runWrapper->release();
    m_runWrapper = CCSequence::create(static_cast<CCFiniteTimeAction*>(m_action), nullptr);
    m_runWrapper->retain();
    runOnTarget();
}

void ActionNode::runOnTarget()
{
    CCNode* node = getTargetNode();
    if (node && m_runWrapper)
        node->runAction(m_runWrapper);
}

void ActionNode::stop()
{
    CCNode* node = getTargetNode();
    if (node && m_runWrapper)
        node->stopAction(m_runWrapper);
}

bool ActionNode::isDoneOnce()
{
    if (!m_runWrapper)
        return true;
    return m_runWrapper->isDone();
}

void ActionNode::easeToFrame(float duration, float progress, ActionFrame* source, ActionFrame* destination)
{
    CCActionInterval* action = destination->getAction(duration, source);
    CCNode* node = getTargetNode();
    if (!action || !node)
        return;
    action->startWithTarget(node);
    action->update(progress);
}

bool ActionNode::updateToTime(float time)
{
    bool result = false;
    for (int type = 0; type < kKeyframeMax; ++type) {
        CCArray* frames = getFrames(type);
        ActionFrame* previous = nullptr;
        for (unsigned int i = 0; i < frames->count(); ++i) {
            auto* frame = static_cast<ActionFrame*>(frames->objectAtIndex(i));
            const float at = float(frame->getFrameIndex()) * m_fUnitTime;
            if (at == time) {
                easeToFrame(1.0f, 1.0f, nullptr, frame);
                result = true;
                break;
            }
            if (at > time) {
                if (!previous) {
                    easeToFrame(1.0f, 1.0f, nullptr, frame);
                    result = false;
                } else {
                    const float duration = (float(frame->getFrameIndex()) - float(previous->getFrameIndex())) * m_fUnitTime;
                    easeToFrame(duration, 1.0f, nullptr, previous);
                    easeToFrame(duration, (time - float(previous->getFrameIndex()) * m_fUnitTime) / duration, previous,
                                frame);
                    result = true;
                }
                break;
            }
            previous = frame;
        }
    }
    return result;
}

int ActionNode::getFirstFrameIndex() const
{
    int first = 99999;
    bool any = false;
    for (int type = 0; type < kKeyframeMax; ++type) {
        CCArray* frames = getFrames(type);
        if (frames->count() == 0)
            continue;
        any = true;
        const int index = static_cast<ActionFrame*>(frames->objectAtIndex(0))->getFrameIndex();
        if (index < first)
            first = index;
    }
    return any ? first : 0;
}

int ActionNode::getLastFrameIndex() const
{
    int last = -1;
    bool any = false;
    for (int type = 0; type < kKeyframeMax; ++type) {
        CCArray* frames = getFrames(type);
        if (frames->count() == 0)
            continue;
        any = true;
        const int index = static_cast<ActionFrame*>(frames->lastObject())->getFrameIndex();
        if (index > last)
            last = index;
    }
    return any ? last : 0;
}

} // namespace engine::extension
