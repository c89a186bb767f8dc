#pragma once
// Typed members of the SDK settings and stand-in scripts. Each reader leaves `out` alone when the member
// is missing and throws SdkJsonError naming the member when it holds another kind of value or a number
// out of range, so a bad file is rejected whole with a reason instead of turning 1e300 into an integer.

#include <stdexcept>
#include <string>

#include "platform/core/Json.h"

namespace engine {

class SdkJsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

void readMember(const Json& object, const char* key, std::string& out);
void readMember(const Json& object, const char* key, bool& out);
// A finite number.
void readMember(const Json& object, const char* key, double& out);
// A whole number within [min, max].
void readMember(const Json& object, const char* key, int& out, int min, int max);

// The member as an object, or nullptr when missing; throws when it is there but not an object.
const Json* objectMember(const Json& object, const char* key);

}  // namespace engine
