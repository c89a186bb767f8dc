#pragma once
// The run-wide values of the scene flow (the loading pass's once-per-run app-open flag) go back to those
// of an application start at every engine start. Content calls this once before the first run; a test
// of the scene flow calls it itself.

// Registers the scene flow's resets (and those of the layers below) as engine start hooks, once per
// process however often it is called.
void registerSceneFlowResets();
