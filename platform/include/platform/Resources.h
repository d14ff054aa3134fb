// The Resource Manager: typed, numbered resources kept in resource files and loaded as Memory
// Manager handles.
//
// Open resource files form a chain: the most recently opened file first, the application's own
// resource file (opened by InitResources) last. The current resource file is where the "1"
// calls look, where resources are added, and where GetResource starts its search down the
// chain. Every call records its result, which ResError returns.
//
// A resource file is either a plain file holding the resource-file format (OpenResFileAtPath)
// or the resource fork of an item, kept in its AppleDouble companion or AppleSingle file
// (OpenResourceForkAtPath, see ForkStore.h). Changes are kept in memory and written when the
// file is updated or closed; each write replaces the whole file atomically, so that a crash
// leaves the old resources or the new ones, never a mix.
#pragma once

#include "platform/FilePermissions.h"
#include "platform/Types.h"

// Resource attributes.
enum : SInt16 {
    resSysRefBit = 7,
    resSysHeap = 64,
    resPurgeable = 32,
    resLocked = 16,
    resProtected = 8,
    resPreload = 4,
    resChanged = 2,
};

// Resource file attributes.
enum : SInt16 {
    mapReadOnly = 128,
    mapCompact = 64,
    mapChanged = 32,
};

enum : SInt16 { kResFileNotOpened = -1 };

// Opening, creating and closing. The open calls return a reference number, or -1 with ResError
// set: fnfErr (no such file), eofErr (no resource fork, or an empty one), mapReadErr (damaged),
// permErr (write access asked for and not allowed). Opening a file that is already open returns
// its reference number again and makes it current; it is closed by as many CloseResFile calls.
SInt16 OpenResFileAtPath(const char* path, SInt8 permission);
SInt16 OpenResourceForkAtPath(const char* itemPath, SInt8 permission);
// Writes an empty resource map: into a plain file (created when missing) or into the resource
// fork of an existing item. dupFNErr when there already is a non-empty resource fork.
void CreateResFileAtPath(const char* path);
void CreateResourceForkAtPath(const char* itemPath);
// Opens the application's own resource file, read-only, at the end of the chain, and makes it
// current. Returns its reference number, or -1.
SInt16 InitResources(const char* applicationResourcePath);
// The reference number InitResources returned, or -1.
SInt16 GetApplicationResFile();
// Writes the file's changes, releases its resources' handles and closes it. The current file
// becomes the next one down the chain.
void CloseResFile(SInt16 refNum);
// Writes the file's changes (nothing when there are none).
void UpdateResFile(SInt16 refNum);
void UseResFile(SInt16 refNum);
SInt16 CurResFile();
SInt16 HomeResFile(Handle theResource);
SInt16 GetResFileAttrs(SInt16 refNum);
void SetResFileAttrs(SInt16 refNum, SInt16 attrs);
OSErr ResError();

// Getting resources. The "1" calls look in the current file only; the others search the chain
// from the current file down. A missing resource gives null and resNotFound.
Handle GetResource(ResType theType, SInt16 theID);
Handle Get1Resource(ResType theType, SInt16 theID);
Handle GetNamedResource(ResType theType, ConstStr255Param name);
Handle Get1NamedResource(ResType theType, ConstStr255Param name);
// index runs from 1 to the count.
Handle GetIndResource(ResType theType, SInt16 index);
Handle Get1IndResource(ResType theType, SInt16 index);
void Get1IndType(ResType* theType, SInt16 index);
SInt16 CountResources(ResType theType);
SInt16 Count1Resources(ResType theType);
SInt16 Count1Types();
// An id of that type not used in the current file (at least 128).
SInt16 Unique1ID(ResType theType);
void LoadResource(Handle theResource);

// Information about a resource.
void GetResInfo(Handle theResource, SInt16* theID, ResType* theType, Str255 name);
// Changes the id and, unless name is null, the name; refused (resAttrErr) for a protected
// resource or an id already used by another resource of the type.
void SetResInfo(Handle theResource, SInt16 theID, ConstStr255Param name);
SInt16 GetResAttrs(Handle theResource);
void SetResAttrs(Handle theResource, SInt16 attrs);
long GetResourceSizeOnDisk(Handle theResource);
long GetMaxResourceSize(Handle theResource);

// Changing resources. Refused in a file opened read-only or marked mapReadOnly.
// AddResource adds the handle's contents to the current file; addResFailed when the handle is
// null or already a resource, or the file already has a resource of that type and id.
void AddResource(Handle theData, ResType theType, SInt16 theID, ConstStr255Param name);
// Takes the resource out of its file; the handle stays, as an ordinary handle.
void RemoveResource(Handle theResource);
// Marks the handle's contents to be written when the file is updated or closed.
void ChangedResource(Handle theResource);
// Takes a changed resource's contents into its file's map now; the file is written when it is
// updated or closed.
void WriteResource(Handle theResource);
// The handle becomes an ordinary handle that the caller owns; the resource stays in the file.
// Refused (resAttrErr) for a changed resource that has not been written.
void DetachResource(Handle theResource);
// Disposes of the resource's handle; the next Get loads it again. Refused (resAttrErr) for a
// changed resource that has not been written.
void ReleaseResource(Handle theResource);

// Strings: 'STR ' resources hold one length-prefixed string, 'STR#' resources a 16-bit count
// and that many length-prefixed strings.
StringHandle GetString(SInt16 stringID);
// String `index` (from 1) of 'STR#' strListID, searched down the chain; the empty string when
// the list or the index does not exist. Never reads past the end of a short resource.
void GetIndString(Str255 theString, SInt16 strListID, SInt16 index);
