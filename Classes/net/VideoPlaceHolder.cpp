#include "Classes/net/VideoPlaceHolder.h"

VideoPlaceHolder* VideoPlaceHolder::shared()
{
    static VideoPlaceHolder* placeholder = new VideoPlaceHolder();
    return placeholder;
}
