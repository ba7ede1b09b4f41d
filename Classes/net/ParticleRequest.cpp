#include "Classes/net/ParticleRequest.h"

ParticleRequest::ParticleRequest()
{
    autorelease();
}
