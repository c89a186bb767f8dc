#pragma once
// The run-wide values of the services (the pending reward handler, the no-internet message flag) go back
// to those of an application start at every engine start. Content calls this once before the first
// run; a test of the services calls it itself.

// Registers the services' resets (and the foundation's, which they build on) as engine start hooks,
// once per process however often it is called.
void registerServicesResets();
