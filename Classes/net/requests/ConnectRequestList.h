#pragma once
// The process-wide queue of requests that screens collect for the next screen change. The
// queue holds one reference to each queued request; the creator's reference travels with the
// request to the transport when it is sent (or is released at once when the unique form
// refuses a duplicate). Main thread only.
//
// Feature screens find or create their own request classes through the typed templates;
// the framework's own classes have named operations.

#include "Classes/net/requests/BaseRequest.h"

#include "engine/CCArray.h"
#include "engine/CCObject.h"

#include <cstring>

class OptionUpdateRequest;
class PartyDeckEditRequest;
class RoutineWorldUpdateRequest;
class UpdateSwitchInfoRequest;
class UpdateUserInfoRequest;

class ConnectRequestList : public engine::CCObject {
public:
    static ConnectRequestList* shared();

    ConnectRequestList();
    ~ConnectRequestList() override;

    // With `unique` and a queued request of the same id, releases `request` and queues
    // nothing (false); otherwise appends it with a reference of the queue's own (true); the
    // caller's reference stays with the request and goes to the transport when it is sent.
    bool addRequest(BaseRequest* request, bool unique);
    bool addUniqueRequest(BaseRequest* request) { return addRequest(request, true); }
    // Takes the request out of the queue; the queue's reference is released when `release`.
    void removeRequest(BaseRequest* request, bool release);
    // Empties the queue, releasing every queued request.
    void clear();
    unsigned int getCount() const;
    BaseRequest* getRequestAt(unsigned int index) const;
    // The first queued request whose id equals the text, or null.
    BaseRequest* findById(const char* requestId) const;

    // The first queued request of class T (walking from the front; a null element ends the
    // walk), or null.
    template <class T>
    T* findFirst() const
    {
        for (unsigned int i = 0; i < requests->count(); ++i) {
            engine::CCObject* element = requests->objectAtIndex(i);
            if (!element) return nullptr;
            if (T* found = dynamic_cast<T*>(element)) return found;
        }
        return nullptr;
    }
    template <class T>
    bool has() const
    {
        return findFirst<T>() != nullptr;
    }
    // The queued request of class T, or a new one made with its plain constructor and queued.
    // The queue holds a reference and the creation reference travels with the request to the
    // screen that sends it.
    template <class T>
    T* getOrAdd()
    {
        if (T* found = findFirst<T>()) return found;
        T* created = new T();
        requests->addObject(created);
        return created;
    }

    RoutineWorldUpdateRequest* getRoutineWorldUpdateRequest();
    UpdateUserInfoRequest* getUpdateUserInfoRequest();
    OptionUpdateRequest* getOptionUpdateRequest();
    UpdateSwitchInfoRequest* getUpdateSwitchInfoRequest();
    UpdateSwitchInfoRequest* findUpdateSwitchInfoRequest() const;
    // The first queued PartyDeckEditRequest, whatever table it saves, or a new one for the
    // table in use, queued: any number of deck edits before a send make one request. Defined
    // beside the request in the unit feature.
    PartyDeckEditRequest* getPartyDeckEditRequest();

    // Hands every queued request over, in order, to a new array (not autoreleased, reference
    // count 1) with `first` (when not null, its reference taken over) in front, and empties
    // the queue. The array's references replace the queue's.
    engine::CCArray* takeAll(BaseRequest* first);

private:
    // BaseRequest objects in queueing order.
    engine::CCArray* requests;
};
