// The schedule dialogs' view of the running application: the preferences' schedule list, the
// front backup-set window's document, new backup-set windows, and the machine's sleep support.
#pragma once

#include "scheduledialogs/TScheduleDialogHost.h"

class TApplicationScheduleDialogHost : public TScheduleDialogHost {
public:
    TScheduleArray* Schedules() override;
    Handle FindScheduleOfFrontSet() override;
    TMirrorlaneFile* FrontSetDocument() override;
    OSErr OpenDocumentBehind(const FSSpec& document, WindowRef behind) override;
    Boolean HasPowerManager() override;
};

// Installed at start-up, once the preferences are read; removed at the end.
void InstallScheduleDialogHost();
void RemoveScheduleDialogHost();
