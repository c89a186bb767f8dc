#pragma once
// The editor's data as code: registers every scene and template of the game before the first load, and
// each layer's resets of its run-wide values. Safe to call more than once (each
// test does); the last registration of a name wins.

class ContentRegistry {
  public:
    static void registerAll();
};
