#pragma once
// The file-system settings shared by the packed-archive loaders; for now the retry count of
// their downloads, which the server's constants set.

class CriFsHelper {
public:
    int getRetryCount() const { return m_retryCount; }
    // Negative counts are ignored.
    void setRetryCount(int count);

private:
    int m_retryCount = 0;
};

// The process-wide instance, made on first use.
CriFsHelper* getCriFsHelper();
