#pragma once
// A kind of the engine (physics, navigation, audio, UI, input, SDK stand-ins...) that takes part in the
// frame. Modules are created on first use through Engine::module<T>() and live as long as the engine.

namespace engine {

class GameObject;

class EngineModule {
  public:
    virtual ~EngineModule() = default;

    // Phase 1, before anything else of the frame: sample input, poll outside services.
    virtual void beginFrame() {}
    // Phase 3, once per physics step after the components' FixedUpdate: simulate, then report contacts.
    virtual void physicsStep(float /*dt*/) {}
    // Phase 6: animation evaluation.
    virtual void animate(float /*dt*/) {}
    // Phase 8: rendering (headless: camera hooks and recorded state).
    virtual void render() {}
    // After deferred destruction and a pending scene load.
    virtual void endFrame() {}
    // A scene was built and woken (navigation meshes are baked here).
    virtual void sceneLoaded() {}
    // Lower runs first within a phase.
    virtual int moduleOrder() const { return 0; }
};

}  // namespace engine
