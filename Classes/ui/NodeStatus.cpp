#include "Classes/ui/NodeStatus.h"

NodeStatus* NodeStatus::create()
{
    NodeStatus* status = new NodeStatus();
    status->autorelease();
    return status;
}
