// What level 8's code shares beyond its bases: small lookups on names, nodes and the game screen.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "care/level08/Tools.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Node.h"
#include "framework/rig/RigExtension.h"
#include "framework/screen/UIMgr.h"
#include "screens/game/GameUI.h"

namespace velmo::Logic::Level8 {

inline SpriteRenderer* RendererOf(const Ref<Node>& node) { return node ? node->Get<SpriteRenderer>() : nullptr; }

// A name as authored: without the marks that copies add.
inline std::string Plain(std::string name) {
  for (std::size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
  return name;
}

}  // namespace velmo::Logic::Level8

namespace velmo::Logic::Level8::HuLiTool {
namespace {

// Every object of the carpet but the always-shown first.
inline void HideCarpetBut0(carpetController& c) {
  for (std::size_t i = 1; i < c.allCarpet.size(); ++i) SetActive(c.allCarpet[i], false);
}

inline Global::UI::GameUI* Game() { return dynamic_cast<Global::UI::GameUI*>(UIMgr::Get("GameUI")); }

inline void PlayClip(const Ref<Rig>& rig, const char* clip, bool loop) {
  if (rig) RigExtension::SetAnimation(*rig, clip, loop);
}

inline Ref<Rig> RigOf(const Ref<Node>& node) { return node ? Ref<Rig>(node->Get<Rig>()) : Ref<Rig>(); }

}  // namespace
}  // namespace velmo::Logic::Level8::HuLiTool
