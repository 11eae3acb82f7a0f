#pragma once

namespace velmo::services {

// Makes the objects the device talks to, kept across scenes: the platform bridge (with the ads bridge) and
// the device bridge. Start-up calls it once, after the platform is installed and before the global module
// starts the ad manager and the analytics.
void CreateBridgeObjects();

// Puts the services' objects into the start scene: the identity check's gate (with the healthy-play notice it
// switches on), the attribution milestones and the cross-promotion settings. Joins the identity check and the
// level count to the framework's hooks.
void BuildStartObjects();

}  // namespace velmo::services
