// The run's records as the application keeps them: the logs layer's activity log and update
// report (TLogsRunRecords), with the keepActivityLog preference taken as it stands when each
// run starts.
#pragma once

#include "run/TLogsRunRecords.h"

class TShellRunRecords : public TLogsRunRecords {
public:
    void LogRunSeparator() override;
};
