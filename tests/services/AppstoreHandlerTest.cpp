/*
 * Checks that the store handler can be reached through its static accessor, that a request to open
 * an app opens no URL on the device, and that the closing hook writes its log line.
 */
#include "ServicesFixture.h"
#include "services/AppTracking.h"
#include "services/AppstoreHandler.h"

using services_test::ServicesFixture;

namespace {

class AppstoreHandlerTest : public ServicesFixture {};

TEST_F(AppstoreHandlerTest, TheStoreHooksDoNothingHere) {
    auto& tracking = createAppTracking();
    e.step();
    EXPECT_EQ(AppTracking::Instance.get(), tracking.getComponent<AppTracking>());
    AppstoreHandler* handler = AppstoreHandler::Instance();
    ASSERT_NE(handler, nullptr);
    handler->openAppInStore("com.example.test");
    EXPECT_TRUE(device().openedUrls().empty());
    handler->appstoreClosed();
    EXPECT_TRUE(log.contains("AppstoreHandler:: Appstore closed."));
}

}  // namespace
