#pragma once
// The kind of a dealt reward card: "Defence Items", "Gold" or "Gorenade".

#include <string>

struct ButtonType {
    std::string buttonType;

    inline static const std::string DefenceItems = "Defence Items";
    inline static const std::string Gold = "Gold";
    inline static const std::string Grenade = "Gorenade";
};
