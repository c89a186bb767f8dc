#pragma once
// The scene builders. Each creates its scene's objects with their editor-set values inside the engine's
// build scope, so nothing wakes before the whole scene is in place.

void buildStartupScene();
void buildLoadingScene();
void buildGameUIScene();
