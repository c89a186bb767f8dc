#pragma once
// One managed remote switch: its key and its current value.

#include <string>

struct RC_Bool {
    std::string Key;
    bool Value = false;
};
