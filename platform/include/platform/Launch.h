// Launching: one instance of the application runs for each user. The first launch listens on a
// local socket in the user's runtime folder (only the same user may connect); a later launch
// hands its documents to it, as an Open Documents event, or without documents a Reopen
// Application event, and ends. The first launch itself receives Open Application or Open
// Documents. SIGTERM, SIGINT and the end of the desktop session become a Quit Application
// event. Every event arrives through the event queue (AppleEvents.h).
#pragma once

#include "platform/Types.h"

#include <string>
#include <vector>

namespace platform {

enum class LaunchOutcome {
    kFirstInstance,   // this process runs: its launch event is queued
    kHandedOver,      // a running instance took the launch: this process should end
};

// Call once at start-up, with the application running, and the documents named on the command
// line (relative paths are taken from the current folder).
LaunchOutcome StartLaunch(const std::vector<std::string>& documents);

// Passes a launch to the running instance and waits for its answer. False when no instance
// listens or it did not take the launch. Safe to call from any thread.
bool HandOverLaunch(const std::vector<std::string>& documents);

// Queues Open Documents for the paths that name existing items (Open Application when none
// does), or, with `reopen`, Reopen Application when there are no documents.
OSErr PostLaunchEvent(const std::vector<std::string>& paths, bool reopen);

// Turns SIGTERM, SIGINT and the end of the desktop session into Quit Application events.
void WatchTerminationRequests();

// Turns a change of the desktop's theme or palette into an appearance-changed event ("appr" /
// "thme"); changes that come while one waits are covered by it.
void WatchAppearanceChanges();

// Where the instance socket lives: $XDG_RUNTIME_DIR/mirrorlane/instance, or a private folder of
// the user's under /tmp when there is no runtime folder.
std::string LaunchSocketPath();

// Stops listening (tests start and stop instances in one process).
void StopLaunchListenerForTesting();

} // namespace platform
