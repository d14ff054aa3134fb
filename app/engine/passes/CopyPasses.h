// The two copy passes. Each first walks both trees and records what it will copy (the report of
// files to update, the space needed, the warnings), checks the destination's free space, shows
// the report when asked or warned, then copies from its lists, or in a second walk when the
// lists overflowed, and last applies the folder attributes.
#pragma once

#include "platform/Types.h"

Boolean CopySourceToDestination();
Boolean CopyDestinationToSource();
void CopySourceFSSpecArrayToDestinationFSSpecArray();
// listCapacity from the free memory: one record in each of the three lists per 216 bytes above
// a reserve of 200000 bytes, between 100 and 10000; 50 when there is less than the reserve.
void SetUpInternalBufferSize();
void SetVolumeBackupDate(SInt16 volume);
