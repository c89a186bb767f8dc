#pragma once
// The run-wide values of the foundation (the scene records and the static fields of its components)
// go back to those of an application start at every engine start. Content calls this once before the
// first run; a test of the foundation calls it itself. The single-instance bases register their own
// resets the first time their type is used.

// Registers the foundation's resets as engine start hooks, once per process however often it is called.
void registerFoundationResets();
