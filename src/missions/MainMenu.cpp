#include "missions/MainMenu.h"

void MainMenu::Start() {
    menuDisplayed = false;
}

void MainMenu::Update() {}
