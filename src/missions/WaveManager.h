#pragma once
// The wave-survival director of the framework's game types: a warm-up countdown, then every spawner
// gets its share of the wave record; a new wave starts when the spawners report the last one gone.

#include <vector>

#include "enemies/MultiDimensionalInt.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

class FPSPlayer;
class NPCSpawner;
class WaveText;
class WarmupText;

class WaveManager : public engine::Component {
  public:
    static constexpr float kWaveCompleteTime = 3.0f;
    static constexpr float kWaveEndBulletTime = 1.0f;  // the slow-motion beat at the end of a wave
    static constexpr float kWarmupFadeShift = 9.0f;    // units per second

    engine::Ref<FPSPlayer> FPSPlayerComponent;
    std::vector<engine::Ref<NPCSpawner>> NpcSpawners;
    std::vector<MultiDimensionalInt> waves;
    float warmupTime = 30.0f;
    float startTime = -512.0f;
    float countDown = 0.0f;
    int NpcsToSpawn = 0;
    int killedNpcs = 0;
    int waveNumber = 0;
    engine::AudioClip* waveStartFx = nullptr;
    engine::AudioClip* waveEndFx = nullptr;
    engine::Ref<engine::AudioSource> asource;
    bool fxPlayed = false;
    bool fxPlayed2 = false;
    bool lastWave = false;
    engine::Ref<::WaveText> WaveText;
    engine::Ref<::WaveText> WaveTextShadow;
    engine::Ref<::WarmupText> WarmupText;
    engine::Ref<::WarmupText> WarmupTextShadow;
    engine::Color tempColor = engine::Color::white();
    engine::Color tempColor2 = engine::Color::white();
    engine::Ref<engine::GameObject> WarmupUIText1;
    engine::Ref<engine::GameObject> WarmupUIText2;
    engine::Vector3 warmupTextPos1 = engine::Vector3::zero();
    engine::Vector3 warmupTextPos2 = engine::Vector3::zero();
    engine::Vector3 warmupTextStartPos1 = engine::Vector3::zero();
    engine::Vector3 warmupTextStartPos2 = engine::Vector3::zero();

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    // Started when the director starts and by a spawner when a wave's last dinosaur is gone.
    engine::Routine StartWave();

  private:
    void setWarmup(float seconds, bool begins, bool complete);
    void handOutWave();
    float fadeAlpha_ = 0.0f;
    bool fading_ = false;
};
