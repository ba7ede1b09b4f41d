#pragma once
// The file-system settings shared by the packed-archive loaders and installers: the retry count
// of their installs, which the server's constants set, and the ids of installs that failed
// their verification.

#include <vector>

class CriFsHelper {
public:
    int getRetryCount() const { return m_retryCount; }
    // Negative counts are ignored.
    void setRetryCount(int count);

    void addFailedResourceId(int id) { m_failedResourceIds.push_back(id); }
    const std::vector<int>& getFailedResourceIds() const { return m_failedResourceIds; }
    void clearFailedResourceIds() { m_failedResourceIds.clear(); }

private:
    int m_retryCount = 0;
    std::vector<int> m_failedResourceIds;
};

// The process-wide instance, made on first use.
CriFsHelper* getCriFsHelper();
