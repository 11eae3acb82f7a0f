#include "framework/lifetime/ObservableLife.h"

namespace velmo {

ObservableLife& ObservableLife::Of(Node& node) {
  if (auto* found = node.Get<ObservableLife>()) return *found;
  return node.Add<ObservableLife>();
}

namespace {
// Hooks may add hooks while they run; those run too.
void RunAll(std::vector<std::function<void()>>& hooks) {
  for (std::size_t i = 0; i < hooks.size(); ++i) {
    const auto hook = hooks[i];
    hook();
  }
}
}  // namespace

void ObservableLife::OnDisable() { RunAll(disableHooks); }

void ObservableLife::OnDestroyed() { RunAll(destroyHooks); }

VELMO_REGISTER(ObservableLife);

}  // namespace velmo
