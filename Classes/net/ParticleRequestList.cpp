#include "Classes/net/ParticleRequestList.h"

#include "Classes/net/ParticleRequest.h"

ParticleRequestList* ParticleRequestList::shared()
{
    static ParticleRequestList* list = new ParticleRequestList();
    return list;
}

ParticleRequestList::ParticleRequestList() : requests(new engine::CCArray()) {}

ParticleRequestList::~ParticleRequestList()
{
    requests->release();
}

ParticleRequest* ParticleRequestList::add(int targetId, const std::string& effectName, int order, int kind, int option,
                                          float posX, float posY, float scale)
{
    ParticleRequest* request = new ParticleRequest();
    request->setTargetId(targetId);
    request->setPosX(posX);
    request->setPosY(posY);
    request->setScale(scale);
    request->setEffectName(effectName);
    request->setOrder(order);
    request->setKind(kind);
    request->setOption(option);
    requests->addObject(request);
    return request;
}
