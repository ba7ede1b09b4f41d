#pragma once
// The process-wide network status: 0 not reachable, 1 reachable through Wi-Fi, 2 through the
// cellular network (other values are passed on as they are). The application shell writes it
// from the reachability monitor; the system bar's signal icon shows it. Main thread only.

class NetworkStatus {
public:
    static int get();
    static void set(int status);
};
