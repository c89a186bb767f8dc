/*
 * Runs the waves as one routine per wave: StartWave resets the counters, moves to the next record,
 * loads the spawners while they are paused, counts down and then releases them. Start prepares the
 * readouts and launches the first run. FixedUpdate keeps the wave readouts at the number still to
 * be killed, and Update fades the warm-up lines once StartWave has set fading_. The routine and
 * the frame methods share waveNumber, the two NPC counters and the fade fields, so the order
 * inside StartWave matters.
 */
#include "missions/WaveManager.h"

#include "enemies/NPCSpawner.h"
#include "missions/WarmupText.h"
#include "missions/WaveText.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/ui/Graphic.h"
#include "player/FPSPlayer.h"

namespace {

void setWave(const engine::Ref<WaveText>& text, int wave, int remaining) {
    if (WaveText* t = text.get()) {
        t->waveGui = wave;
        t->waveGui2 = remaining;
    }
}

}  // namespace

void WaveManager::Start() {
    if (!FPSPlayerComponent) FPSPlayerComponent = engine::Engine::get().findObjectOfType<FPSPlayer>();
    auto& source = gameObject().addComponent<engine::AudioSource>();
    source.setSpatialBlend(0.0f);
    asource = &source;
    setWave(WaveText, waveNumber, 0);
    setWave(WaveTextShadow, waveNumber, 0);
    setWarmup(countDown, false, false);
    // Kept so that StartWave can undo the drift of the last fade.
    if (engine::GameObject* t = WarmupUIText1.get())
        warmupTextStartPos1 = warmupTextPos1 = t->transform().localPosition();
    if (engine::GameObject* t = WarmupUIText2.get())
        warmupTextStartPos2 = warmupTextPos2 = t->transform().localPosition();
    if (auto* g = WarmupUIText1 ? WarmupUIText1->getComponent<engine::Graphic>() : nullptr)
        tempColor = g->color();
    if (auto* g = WarmupUIText2 ? WarmupUIText2->getComponent<engine::Graphic>() : nullptr)
        tempColor2 = g->color();
    startRoutine("StartWave", StartWave());
}

void WaveManager::FixedUpdate() {
    // With 12 to spawn and 5 killed the readout shows 7.
    setWave(WaveText, waveNumber, NpcsToSpawn - killedNpcs);
    setWave(WaveTextShadow, waveNumber, NpcsToSpawn - killedNpcs);
}

void WaveManager::Update() {
    if (!fading_) return;
    // The warm-up lines fade out and drift while the wave is on.
    fadeAlpha_ -= engine::Time::deltaTime();
    const float shift = kWarmupFadeShift * engine::Time::deltaTime();
    int index = 0;
    for (const auto* ref : {&WarmupUIText1, &WarmupUIText2}) {
        engine::GameObject* object = ref->get();
        // index moves on before the null test, so the second line keeps its own colour when the
        // first is missing.
        const engine::Color base = index++ == 0 ? tempColor : tempColor2;
        if (!object) continue;
        object->transform().setLocalPosition(object->transform().localPosition() +
                                             engine::Vector3{0.0f, shift, 0.0f});
        if (auto* g = object->getComponent<engine::Graphic>()) {
            engine::Color c = base;
            // The last step can overshoot, for instance 0.01 minus 0.02, so alpha is held at 0.
            c.a = fadeAlpha_ < 0.0f ? 0.0f : fadeAlpha_;
            g->setColor(c);
        }
        if (fadeAlpha_ <= 0.0f) object->setActive(false);
    }
    if (fadeAlpha_ <= 0.0f) fading_ = false;
}

engine::Routine WaveManager::StartWave() {
    countDown = warmupTime;
    NpcsToSpawn = 0;
    killedNpcs = 0;
    ++waveNumber;
    // Past the last record the count wraps: with 3 waves, the start after wave 3 gives wave 1
    // again and sets lastWave.
    if (waveNumber > static_cast<int>(waves.size())) {
        waveNumber = 1;
        lastWave = true;
    }
    setWave(WaveText, waveNumber, 0);
    setWave(WaveTextShadow, waveNumber, 0);
    // A start on wave 1 with lastWave unset goes straight to the countdown; after a wrap wave 1
    // gets this pause too.
    if (waveNumber > 1 || lastWave) {
        setWarmup(countDown, false, true);
        if (!fxPlayed2 && waveEndFx && asource) asource->playOneShot(waveEndFx);
        fxPlayed2 = true;
        if (FPSPlayer* player = FPSPlayerComponent.get()) {
            player->startRoutine("ActivateBulletTime", player->ActivateBulletTime(kWaveEndBulletTime));
        }
        co_await engine::WaitForSeconds(kWaveCompleteTime);
        fxPlayed2 = false;
    }
    for (const auto* ref : {&WarmupUIText1, &WarmupUIText2}) {
        if (engine::GameObject* object = ref->get()) object->setActive(true);
    }
    if (engine::GameObject* t = WarmupUIText1.get()) t->transform().setLocalPosition(warmupTextStartPos1);
    if (engine::GameObject* t = WarmupUIText2.get()) t->transform().setLocalPosition(warmupTextStartPos2);
    handOutWave();

    fxPlayed = false;
    while (countDown > 0.0f) {
        setWarmup(countDown, false, false);
        co_await engine::NextFrame();
        countDown -= engine::Time::deltaTime();
    }
    countDown = 0.0f;
    if (!fxPlayed && waveStartFx && asource) asource->playOneShot(waveStartFx);
    fxPlayed = true;
    // handOutWave left its spawners paused; they are released here, after the countdown.
    for (const auto& ref : NpcSpawners) {
        if (NPCSpawner* spawner = ref.get()) spawner->pauseSpawning = false;
    }
    setWarmup(0.0f, true, false);
    fadeAlpha_ = 1.0f;
    fading_ = true;
}

void WaveManager::handOutWave() {
    if (waves.empty()) {
        engine::Log::error("WaveManager on {0}: no wave records; the spawners get nothing", name());
        return;
    }
    // waveNumber counts from 1 and the records from 0. StartWave's wrap keeps it from running past
    // the end of a list that is not empty.
    const MultiDimensionalInt& wave = waves[static_cast<std::size_t>(waveNumber - 1)];
    for (std::size_t i = 0; i < NpcSpawners.size(); ++i) {
        NPCSpawner* spawner = NpcSpawners[i].get();
        if (!spawner) continue;
        // The four lists are parallel and may differ in length; a spawner needs an entry in each.
        if (i >= wave.NpcCounts.size() || i >= wave.NpcLoads.size() || i >= wave.NpcDelay.size() ||
            i >= wave.NpcTypes.size()) {
            engine::Log::error("WaveManager: wave {0} has no entry for spawner {1}; it stays as it is",
                               waveNumber, static_cast<int>(i));
            continue;
        }
        spawner->NPCTemplate = wave.NpcTypes[i];
        spawner->NpcsToSpawn = wave.NpcCounts[i];
        spawner->maxActiveNpcs = wave.NpcLoads[i];
        spawner->spawnDelay = wave.NpcDelay[i];
        spawner->pauseSpawning = true;
        spawner->huntPlayer = true;
        spawner->unlimitedSpawning = false;
        // Summed on top of the 0 set by StartWave; skipped spawners add nothing to the total.
        NpcsToSpawn += spawner->NpcsToSpawn;
    }
}

void WaveManager::setWarmup(float seconds, bool begins, bool complete) {
    for (const auto* ref : {&WarmupText, &WarmupTextShadow}) {
        // The leading :: picks the class, as the member of the same name hides it here.
        if (::WarmupText* t = ref->get()) {
            t->warmupGui = seconds;
            t->waveBegins = begins;
            t->waveComplete = complete;
        }
    }
}
