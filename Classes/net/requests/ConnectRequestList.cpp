#include "Classes/net/requests/ConnectRequestList.h"

#include "Classes/net/requests/OptionUpdateRequest.h"
#include "Classes/net/requests/RoutineWorldUpdateRequest.h"
#include "Classes/net/requests/UpdateSwitchInfoRequest.h"
#include "Classes/net/requests/UpdateUserInfoRequest.h"

ConnectRequestList* ConnectRequestList::shared()
{
    static ConnectRequestList* instance = new ConnectRequestList();
    return instance;
}

ConnectRequestList::ConnectRequestList() : requests(new engine::CCArray()) {}

ConnectRequestList::~ConnectRequestList()
{
    requests->release();
}

bool ConnectRequestList::addRequest(BaseRequest* request, bool unique)
{
    if (!request) return false;
    if (unique && findById(request->getRequestId())) {
        request->release();
        return false;
    }
    requests->addObject(request);
    return true;
}

void ConnectRequestList::removeRequest(BaseRequest* request, bool release)
{
    if (!request || !requests->containsObject(request)) return;
    requests->removeObject(request, release);
}

void ConnectRequestList::clear()
{
    requests->removeAllObjects();
}

unsigned int ConnectRequestList::getCount() const
{
    return requests->count();
}

BaseRequest* ConnectRequestList::getRequestAt(unsigned int index) const
{
    if (index >= requests->count()) return nullptr;
    return static_cast<BaseRequest*>(requests->objectAtIndex(index));
}

BaseRequest* ConnectRequestList::findById(const char* requestId) const
{
    if (!requestId) return nullptr;
    for (unsigned int i = 0; i < requests->count(); ++i) {
        BaseRequest* request = static_cast<BaseRequest*>(requests->objectAtIndex(i));
        if (!request) continue;
        const char* id = request->getRequestId();
        if (id && std::strcmp(id, requestId) == 0) return request;
    }
    return nullptr;
}

RoutineWorldUpdateRequest* ConnectRequestList::getRoutineWorldUpdateRequest()
{
    return getOrAdd<RoutineWorldUpdateRequest>();
}

UpdateUserInfoRequest* ConnectRequestList::getUpdateUserInfoRequest()
{
    return getOrAdd<UpdateUserInfoRequest>();
}

OptionUpdateRequest* ConnectRequestList::getOptionUpdateRequest()
{
    return getOrAdd<OptionUpdateRequest>();
}

UpdateSwitchInfoRequest* ConnectRequestList::getUpdateSwitchInfoRequest()
{
    return getOrAdd<UpdateSwitchInfoRequest>();
}

UpdateSwitchInfoRequest* ConnectRequestList::findUpdateSwitchInfoRequest() const
{
    return findFirst<UpdateSwitchInfoRequest>();
}

engine::CCArray* ConnectRequestList::takeAll(BaseRequest* first)
{
    engine::CCArray* list = new engine::CCArray(requests->count() + (first ? 1 : 0));
    if (first) {
        list->addObject(first);
        first->release();
    }
    list->addObjectsFromArray(requests);
    requests->removeAllObjects();
    return list;
}
