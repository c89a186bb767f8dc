/*
 * Destroys an object carrying a GCCollector and checks through the cleanup log of
 * engine::Resources that the removal triggers "unload" and then "collect", in that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/FoundationResets.h"
#include "foundation/GCCollector.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"

TEST(GCCollectorTest, ItsObjectGoingReleasesUnusedAssetsThenCollects) {
    registerFoundationResets();
    engine::Engine engine;
    engine::GameObject& gc = engine.createObject("GC");
    gc.addComponent<GCCollector>();
    engine.step();
    // Clearing after the first frame means that the entries compared below can only come from the
    // destruction.
    engine::Resources::clearCleanupLog();

    engine.destroy(gc);
    EXPECT_TRUE(engine::Resources::cleanupLog().empty()) << "destruction waits for the end of the frame";
    engine.step();
    EXPECT_EQ(engine::Resources::cleanupLog(), (std::vector<std::string>{"unload", "collect"}));
}
