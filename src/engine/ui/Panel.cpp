/*
 * Closes a panel once, setting its flags before onClose so that a listener calling Close again
 * gets false.
 */
#include "engine/ui/Panel.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace velmo {

bool Panel::Close() {
  if (closed_) return false;
  closed_ = closing_ = true;
  onClose();
  // Checked after the listeners, which may have ended the panel.
  if (destroyOnClose && Alive()) GetNode().Destroy();
  return true;
}

bool Panel::BeginClosing() {
  if (closing_) return false;
  closing_ = true;
  return true;
}

void Panel::Describe(Fields& f) { f("destroyOnClose", destroyOnClose); }

VELMO_REGISTER(Panel);

}  // namespace velmo
