#pragma once
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Node.h"
#include "framework/core/Singleton.h"

namespace velmo {

// Reusable objects by key: a free one is handed out again, else a copy of the template is made. Objects are
// destroyed only by Clear.
class ObjectPool : public Singleton<ObjectPool> {
 public:
  // Every object made for a key, in use (active) or free (inactive), in the order made.
  std::map<std::string, std::vector<Ref<Node>>, std::less<>> cache;

  Node& CreateObject(const std::string& key, const Node& go, Node* parent, glm::vec3 localPosition);
  // Deactivates `go`: it is free for the next CreateObject of its key. Null does nothing.
  void CollectObject(Node* go);
  // The same after `delay` seconds, on a routine of the whole run.
  void CollectObject(Node* go, float delay);
  void Clear(const std::string& key);
  void ClearAll();

 private:
  friend class Singleton<ObjectPool>;
  ObjectPool() = default;
};

}  // namespace velmo
