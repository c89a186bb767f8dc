// The island's pond with the real player rig: a basin deep enough to swim and dive in, whose water
// switches the scene to its under-water look, caustics and sound.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/EnvironmentFixture.h"
#include "content/environments/Environments.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/WaterZone.h"

using namespace engine;

namespace {

// The base constructor has already loaded the scene, swapped the environment and found the player,
// so a test body can use walker() at once.
class IslandPondTest : public EnvironmentFixture {
  protected:
    IslandPondTest() : EnvironmentFixture("Assets/DINOISLAND") {}
    FPSRigidBodyWalker& walker() const { return *player->getComponent<FPSRigidBodyWalker>(); }
};

}  // namespace

TEST_F(IslandPondTest, ThePlayerDivesInThePondAndItsLookLastsWhileTheCameraIsUnder) {
    using environment_content::kPondCentre;
    WaterZone* pond = environment->getComponentInChildren<WaterZone>();
    ASSERT_NE(pond, nullptr);
    EXPECT_NEAR(pond->WaterTop(), environment_content::pondSurface(), 1e-4f);
    EXPECT_GT(pond->WaterTop() - environment_content::pondFloor(), 2.0f);  // deeper than the player
    // The ground query has to agree with the pond's floor, because the dive below takes its height
    // from pondFloor(); a mismatch would put the feet inside the ground or above it.
    EXPECT_NEAR(environment_content::groundHeight("Assets/DINOISLAND", kPondCentre.x, kPondCentre.z),
                environment_content::pondFloor(), 1e-4f);
    for (Transform* child : environment->transform().children()) {
        const Vector3 at = child->position();
        const std::string& name = child->gameObject().name();
        // rfind with position 0 matches only at the start of the name, so this keeps the children
        // whose names begin with Tree or Rock and skips the rest.
        if (name.rfind("Tree", 0) != 0 && name.rfind("Rock", 0) != 0) continue;
        EXPECT_GT(std::hypot(at.x - kPondCentre.x, at.z - kPondCentre.z), environment_content::kPondRadius)
            << name;
    }
    // Read while the camera is still dry: diving replaces this shared colour, and the last part of
    // the test needs the old one to compare with.
    const Color fog = RenderSettings::current().fogColor;

    teleport({kPondCentre.x, environment_content::pondFloor(), kPondCentre.z});
    // At 1/64 s a frame this is 32 frames, time for the water and the walker to react to the move.
    engine.runFor(0.5);
    EXPECT_TRUE(walker().inWater);
    EXPECT_TRUE(walker().swimming);
    EXPECT_TRUE(walker().holdingBreath);
    // The checks after this describe the under-water look, so the test stops here if that state
    // never came on.
    ASSERT_TRUE(pond->effectsState);
    EXPECT_EQ(RenderSettings::current().fogColor, pond->underwaterFogColor);
    EXPECT_TRUE(pond->causticsLight->activeSelf());
    EXPECT_NE(pond->causticsLight->getComponent<Light>()->cookie, nullptr);
    EXPECT_TRUE(pond->audioSource->isPlaying());
    EXPECT_FALSE(pond->waterPlaneTop->activeSelf());

    // Back on the shore the scene's own look returns.
    teleport({kPondCentre.x,
              environment_content::groundHeight("Assets/DINOISLAND", kPondCentre.x, kPondCentre.z - 40.0f),
              kPondCentre.z - 40.0f});
    engine.runFor(0.5);
    EXPECT_FALSE(walker().inWater);
    EXPECT_FALSE(pond->effectsState);
    EXPECT_EQ(RenderSettings::current().fogColor, fog);
    EXPECT_FALSE(pond->causticsLight->activeSelf());
    EXPECT_TRUE(pond->waterPlaneTop->activeSelf());
}
