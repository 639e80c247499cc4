#include "app/Wiring.h"

void Wiring::Awake() {}
