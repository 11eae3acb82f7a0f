#pragma once

namespace velmo::services {

// Makes the objects the device talks to, kept across scenes: the platform bridge (with the ads bridge) and
// the device bridge. Start-up calls it once, after the platform is installed and before the global module
// starts the ad manager and the analytics.
void CreateBridgeObjects();

}  // namespace velmo::services
