/*
 * Keeps the one shared ServiceContext, built at the first Get().
 */
#include "services/ServiceContext.h"

namespace velmo::services {

ServiceContext& ServiceContext::Get() {
  static ServiceContext context;
  return context;
}

}  // namespace velmo::services
