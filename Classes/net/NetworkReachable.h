#pragma once
// Whether the device has any network route, as the reachability monitor reports it.

bool isNetworkReachable();
