#pragma once
// The in-app store page hook. On this platform no store page opens inside the game.

#include <string>
#include <vector>

#include "foundation/Singleton.h"

class AppstoreHandler : public Singleton<AppstoreHandler> {
  public:
    std::vector<std::string> splitarray;
    std::string version;

    void openAppInStore(const std::string& appID);
    void appstoreClosed();
};
