/*
 * Stores the count of consecutive selections in the save under one fixed key, uncached, so it
 * survives a restart.
 */
#include "screens/models/QiPaoDataClass.h"

#include "screens/models/ModelStore.h"

namespace velmo {

int QiPaoDataClass::curContinuousSelectionIncentive() {
  return models::Store().GetInt("curContinuousSelectionIncentive");
}

void QiPaoDataClass::curContinuousSelectionIncentive(int value) {
  models::Store().SetInt("curContinuousSelectionIncentive", value);
}

}  // namespace velmo
