#pragma once

class Engine;

namespace WindowEvents {

/// Passes what the system has sent on to `InputFeed` and to the engine, and locks the real cursor as `Input` wants it.
void Pump(Engine& engine);

}  // namespace WindowEvents
