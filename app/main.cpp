#include "engine/engine.h"

int main() {
  rp::Engine engine;
  engine.Tick(1.0f / 60);
  return 0;
}
