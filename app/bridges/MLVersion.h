// The application's side of the version check: when to ask the shared checker of the
// BWClasses framework. The framework fetches the versions file, compares and tells the user.
#pragma once

// A check the user asked for (the application menu's command): every outcome is reported.
void CheckVersionNow();
// The start-up check: made when the last one lies more than seven days away (in either
// direction) from now, the application's modification date standing in before the first; the
// date of this start is stored in every case. Only a different version is reported.
void CheckVersionPeriodically();
