#include "enemies/RemoveBody.h"

void RemoveBody::Start() {}
void RemoveBody::FixedUpdate() {}
