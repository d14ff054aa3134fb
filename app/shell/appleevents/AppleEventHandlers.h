// The application's seven Apple event handlers, installed at start-up in this order: Open
// Application, Reopen Application, Appearance Changed, Open Documents, Print Documents, Show
// Preferences, Quit Application.
#pragma once

void InstallAppleEventHandlers();
void RemoveAppleEventHandlers();
