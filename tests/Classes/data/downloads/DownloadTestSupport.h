#pragma once
// The writable directory and user defaults of MstFixture, the loopback content server, and
// frame steps of the director's scheduler for the download and install tests.

#include "tests/Classes/data/MstFixture.h"
#include "tests/support/ContentServerFixture.h"
#include "tests/support/LoopbackServer.h"

#include "Classes/data/WritableFiles.h"
#include "engine/CCDirector.h"
#include "engine/CCScheduler.h"
#include "platform/download_task/TransferPump.h"

#include <functional>

class DownloadTestBase : public MstFixture {
protected:
    void SetUp() override
    {
        MstFixture::SetUp();
        ASSERT_TRUE(content.start());
        engine::platform::ensureFolder(getWritableDirectory());
    }
    void TearDown() override
    {
        platform::TransferPump::setClock(nullptr);
        MstFixture::TearDown();
    }

    static void frame() { engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f / 60.0f); }
    // Steps frames until `done` holds (transfers run on real sockets, so this waits on them).
    static bool framesUntil(const std::function<bool()>& done)
    {
        return testsupport::waitUntil([&done] {
            frame();
            return done();
        });
    }

    testsupport::ContentServerFixture content;
};
