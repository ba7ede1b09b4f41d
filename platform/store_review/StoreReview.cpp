#include "platform/store_review/StoreReview.h"

namespace platform {

StoreReview& StoreReview::shared()
{
    static StoreReview review;
    return review;
}

}  // namespace platform
