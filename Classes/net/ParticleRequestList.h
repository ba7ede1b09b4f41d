#pragma once
// The process-wide list of particle requests; the list holds the only lasting reference.

#include "engine/CCArray.h"
#include "engine/CCObject.h"

#include <string>

class ParticleRequest;

class ParticleRequestList : public engine::CCObject {
public:
    static ParticleRequestList* shared();
    ParticleRequestList();
    ~ParticleRequestList() override;

    // Sets the target, position, scale, name, order, kind and option in this order and appends.
    ParticleRequest* add(int targetId, const std::string& effectName, int order, int kind, int option, float posX,
                         float posY, float scale);
    // The name effect screens know `add` by: the count, mode and second count are the order,
    // kind and option.
    ParticleRequest* addRequest(int targetId, const std::string& effectName, int count, int mode, int secondCount,
                                float posX, float posY, float scale)
    {
        return add(targetId, effectName, count, mode, secondCount, posX, posY, scale);
    }
    ParticleRequest* addKind1(int targetId, const std::string& effectName, int order, int option, float posX,
                              float posY, float scale)
    {
        return add(targetId, effectName, order, 1, option, posX, posY, scale);
    }
    ParticleRequest* addKind2(int targetId, const std::string& effectName, int order, int option, float posX,
                              float posY, float scale)
    {
        return add(targetId, effectName, order, 2, option, posX, posY, scale);
    }
    ParticleRequest* addKind1(int targetId, const std::string& effectName, float posX, float posY, float scale)
    {
        return add(targetId, effectName, 0, 1, 0, posX, posY, scale);
    }
    ParticleRequest* addKind2(int targetId, const std::string& effectName, float posX, float posY, float scale)
    {
        return add(targetId, effectName, 0, 2, 0, posX, posY, scale);
    }

    engine::CCArray* getRequests() const { return requests; }

private:
    engine::CCArray* requests;
};
