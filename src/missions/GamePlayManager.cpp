#include "missions/GamePlayManager.h"

engine::Ref<GamePlayManager> GamePlayManager::_GamePlayManager;

void GamePlayManager::Awake() {
    if (!_GamePlayManager) _GamePlayManager = this;
}
void GamePlayManager::Start() {}
void GamePlayManager::Update() {}
void GamePlayManager::FixedUpdate() {}
void GamePlayManager::OnDestroy() {}
void GamePlayManager::UpdateEnemiesLeftPanel(int /*total*/, int /*left*/) {}
bool GamePlayManager::getAutoFireStatus() const {
    return false;
}
void GamePlayManager::AddHealEffect() {}
engine::Routine GamePlayManager::ControlBuyBulletPanel(std::string /*mode*/) {
    co_return;
}
void GamePlayManager::ShowGameWinPanel(int /*totalkillCount*/, int /*totalheadshotCount*/,
                                       int /*totalbossKill*/) {}
void GamePlayManager::ShowResurgencePanel() {}
void GamePlayManager::showfailWindow() {}
void GamePlayManager::setNextLevelIndex(int /*index*/) {}
