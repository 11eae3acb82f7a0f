#pragma once

namespace velmo::app {

class Game;

// Joins the framework's start-up to the services, the progression models and the device, then builds the start
// scene, whose first frame starts the chain: configuration, the identity check, the hub and its first screen.
// Until the home screens exist, the hub shows the puppy's corner of the salon in their place.
bool StartFramework(Game& game);

// Vibration goes to the device bridge, as the player's vibration setting allows.
void JoinDevice();

}  // namespace velmo::app
