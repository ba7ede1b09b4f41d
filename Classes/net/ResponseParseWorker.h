#pragma once
// The background half of answer parsing. A worker thread reads a background answer's envelope,
// checks the body's signature, decrypts the body and splits it into plain data: one
// ParsedAnswer per answer, holding every tag's records in the order the main thread must run
// them. It holds no tag table and no response part and touches no game state; the payload key
// travels in the job by its key-table name and is used only through the key table's cipher.
//
// The main thread pushes jobs and pops finished answers; each queue is guarded by its own
// mutex, held for one push or pop. A condition variable wakes the worker.

#include <picojson.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class SSLUtils;

struct ParseJob {
    std::string requestId;  // for the log's label
    std::string text;       // the answer
    std::string key;        // the key-table name of the request's payload key
    bool versionInfoFlag = false;
};

struct ParsedTag {
    std::string tag;
    picojson::value values;  // always an array: the tag's records
    bool versionInfoFlag = false;
};

// Everything one answer yields, in dispatch order (possibly nothing).
struct ParsedAnswer {
    std::vector<ParsedTag> tags;
};

class ResponseParseWorker {
public:
    // `verifier` checks body signatures; it must outlive the worker.
    explicit ResponseParseWorker(const SSLUtils* verifier);
    // Stops the thread after the jobs already queued.
    ~ResponseParseWorker();
    ResponseParseWorker(const ResponseParseWorker&) = delete;
    ResponseParseWorker& operator=(const ResponseParseWorker&) = delete;

    // Main thread: queues an answer.
    void push(ParseJob job);
    // Main thread: the oldest finished answer, whole; false when none is finished.
    bool pop(ParsedAnswer& answer);

    // The decoding itself, on any thread: the header and message values as one-record arrays,
    // then, when the body's signature holds and its clear text is a JSON object other than
    // "[]", each inner tag's value as an array (a lone value becomes its only element).
    static ParsedAnswer decode(const ParseJob& job, const SSLUtils* verifier);

private:
    void run();

    const SSLUtils* m_verifier;
    std::mutex m_inputMutex;
    std::condition_variable m_wake;
    std::deque<ParseJob> m_input;
    bool m_stop = false;
    std::mutex m_outputMutex;
    std::deque<ParsedAnswer> m_output;
    std::thread m_thread;
};

// Reads `text` up to its first zero byte as JSON. On failure logs "parseError", the label, the
// position where reading stopped and the text's length (never the text or the reader's
// message, which quotes the text) and answers false.
bool readAnswerJson(const std::string& text, const std::string& label, picojson::value& out);

// An answer body: the signature is checked first (an unsigned body is never decrypted), then
// the cipher text is decrypted with the request key's row and read as a JSON object. False for
// a bad or missing signature, a failed or empty decryption, "[]" or anything but an object.
bool readVerifiedBody(const SSLUtils* verifier, const std::string& cipherText, const std::string& signature,
                      const char* key, const std::string& label, picojson::value& out);
