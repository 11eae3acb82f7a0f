/*
 * Reuses inactive nodes by key and clones the template when none is free. Being inactive is the
 * only mark of a free node, so deactivating a pooled node elsewhere also frees it.
 */
#include "framework/pool/ObjectPool.h"

#include "engine/layout/Clone.h"

namespace velmo {

Node& ObjectPool::CreateObject(const std::string& key, const Node& go, Node* parent, glm::vec3 localPosition) {
  Node* found = nullptr;
  if (const auto it = cache.find(key); it != cache.end())
    for (const auto& n : it->second)
      if (n && !n->ActiveSelf()) {
        found = n.Get();
        break;
      }
  // A reused node ignores the template passed in, so a key has to stay with one template.
  if (found) {
    found->SetPosition(localPosition);
    found->SetParent(parent, true);
  } else {
    found = &Clone(go, parent);
    found->SetPosition(localPosition);
    cache[key].emplace_back(found);
  }
  found->SetName(key);
  found->SetActive(true);
  return *found;
}

void ObjectPool::CollectObject(Node* go) {
  if (go) go->SetActive(false);
}

void ObjectPool::CollectObject(Node* go, float delay) {
  // The node is held by a Ref during the delay, and collecting null does nothing.
  Engine::Get().timers.After(Owner::Run(), delay, [this, ref = Ref<Node>(go)] { CollectObject(ref.Get()); });
}

void ObjectPool::Clear(const std::string& key) {
  const auto it = cache.find(key);
  if (it == cache.end()) return;
  for (const auto& n : it->second)
    if (n) n->Destroy();
  cache.erase(it);
}

void ObjectPool::ClearAll() {
  while (!cache.empty()) Clear(cache.begin()->first);
}

}  // namespace velmo
