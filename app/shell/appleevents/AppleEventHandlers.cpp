/*
 * Keeps each installed Apple event handler in gHandlers, so that RemoveAppleEventHandlers can free
 * them all. Install makes one handler, registers it for its class and ID through Init, and records
 * it.
 */
#include "appleevents/AppleEventHandlers.h"
#include "platform/Errors.h"

#include "appleevents/TAEAppearanceChanged.h"
#include "appleevents/TAEOpenApp.h"
#include "appleevents/TAEOpenDoc.h"
#include "appleevents/TAEPrintDoc.h"
#include "appleevents/TAEQuitApp.h"
#include "appleevents/TAEReopenApp.h"
#include "appleevents/TAEShowPreferences.h"
#include "errors/CheckError.h"
#include "objects/ReportResult.h"

#include <vector>

namespace {

std::vector<TAppleEvent*> gHandlers;

template <class T>
void Install(AEEventClass eventClass, AEEventID eventID)
{
    auto* handler = new T;
    CheckMemError();
    handler->Init(eventClass, eventID);
    gHandlers.push_back(handler);
}

} // namespace

void InstallAppleEventHandlers()
{
    // Existing handlers are freed first, so calling this twice leaves only one set of handlers in
    // the list.
    RemoveAppleEventHandlers();
    Install<TAEOpenApp>(kCoreEventClass, kAEOpenApplication);
    Install<TAEReopenApp>(kCoreEventClass, kAEReopenApplication);
    Install<TAEAppearanceChanged>(kAppearanceEventClass, kAEAppearanceChanged);
    Install<TAEOpenDoc>(kCoreEventClass, kAEOpenDocuments);
    Install<TAEPrintDoc>(kCoreEventClass, kAEPrintDocuments);
    Install<TAEShowPreferences>(kCoreEventClass, kAEShowPreferences);
    Install<TAEQuitApp>(kCoreEventClass, kAEQuitApplication);
}

void RemoveAppleEventHandlers()
{
    for (TAppleEvent* handler : gHandlers)
        handler->Free();
    // The list is emptied so that a later install or removal does not free the same handlers
    // twice.
    gHandlers.clear();
}
