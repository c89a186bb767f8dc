#pragma once
// The run-wide records of the foundation (the scene records and the static fields of its components)
// back to the values of an application start. Content registers this as an engine start hook, so every
// engine (every test) starts from a clean run. The single-instance bases register their own resets.

void resetFoundationRecords();
