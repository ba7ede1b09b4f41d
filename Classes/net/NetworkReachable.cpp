#include "Classes/net/NetworkReachable.h"

#include "platform/reachability/Reachability.h"

bool isNetworkReachable()
{
    return platform::Reachability::shared().currentStatus() != platform::Reachability::kNotReachable;
}
