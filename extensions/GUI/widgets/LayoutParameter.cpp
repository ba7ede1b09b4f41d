#include "extensions/GUI/widgets/LayoutParameter.h"

namespace engine::ui {

const Margin MarginZero;

namespace {
template <typename T>
T* layoutParameterMake()
{
    T* parameter = new T();
    parameter->autorelease();
    return parameter;
}
} // namespace

LayoutParameter* LayoutParameter::create() { return layoutParameterMake<LayoutParameter>(); }
LinearLayoutParameter* LinearLayoutParameter::create() { return layoutParameterMake<LinearLayoutParameter>(); }
RelativeLayoutParameter* RelativeLayoutParameter::create() { return layoutParameterMake<RelativeLayoutParameter>(); }

LayoutParameter* LayoutParameter::createCloneInstance() { return LayoutParameter::create(); }
LayoutParameter* LinearLayoutParameter::createCloneInstance() { return LinearLayoutParameter::create(); }
LayoutParameter* RelativeLayoutParameter::createCloneInstance() { return RelativeLayoutParameter::create(); }

void LayoutParameter::copyProperties(LayoutParameter* model)
{
    if (model)
        m_margin = model->m_margin;
}

void LinearLayoutParameter::copyProperties(LayoutParameter* model)
{
    LayoutParameter::copyProperties(model);
    if (auto* linear = dynamic_cast<LinearLayoutParameter*>(model))
        m_gravity = linear->m_gravity;
}

void RelativeLayoutParameter::copyProperties(LayoutParameter* model)
{
    LayoutParameter::copyProperties(model);
    if (auto* relative = dynamic_cast<RelativeLayoutParameter*>(model)) {
        m_align = relative->m_align;
        m_relativeName = relative->m_relativeName;
        m_relativeToWidgetName = relative->m_relativeToWidgetName;
    }
}

LayoutParameter* LayoutParameter::clone()
{
    LayoutParameter* copy = createCloneInstance();
    copy->copyProperties(this);
    return copy;
}

} // namespace engine::ui
