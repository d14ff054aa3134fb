// A document file of the two-fork file system: a data fork of bytes and a resource fork of
// typed resources.
//
// TFile names one file (fileSpec), creates, opens, reads, writes and saves it, asks the user
// for a place when it has none, and offers sequential byte and text access to its data fork,
// which it keeps open from opening to Free. The resource fork is never kept open: each
// operation that needs it opens it, makes it the current resource file and closes it again,
// except OpenResourceFork, whose caller closes what it gets.
//
// A subclass sets its creator, type and format version in Init and moves its own data in
// ReadFromDisk and WriteToDisk; TFile supplies the checks and dialogs around them. Every
// platform result is stored in gLastError and handed to CheckError unless said otherwise.
#pragma once

#include "objects/TObject.h"
#include "platform/FilesTypes.h"

enum : OSType {
    kDefaultFileCreator = FOUR_CHAR("????"),
    kDefaultFileType = FOUR_CHAR("bzy "),
};

enum : UInt32 { kFileBaseEstimatedSize = 2382 };

class TFile : public TObject {
public:
    // Closes the data fork, flushes the volume, then releases the object.
    void Free() override;
    // An untitled file: no place, creator "????", type "bzy ", format version 0.
    virtual void Init();

    // Asks for a file of this creator and type; false when nothing was chosen, else
    // ReadFromDisk's result.
    virtual Boolean OpenWithDialog();
    // WriteToDisk when the document is on disk, else SaveAs.
    virtual Boolean Save();
    // Asks for a name and folder and writes the document there.
    virtual Boolean SaveAs();
    // Creates the file (replacing one of the same name).
    virtual Boolean CreateFile();
    virtual Boolean OpenDataFork();
    // The resource fork opened (created when missing) and made current, or -1. The caller closes
    // it with CloseResFile.
    virtual SInt16 OpenResourceFork();
    virtual Boolean ReadFromDisk();
    virtual Boolean WriteToDisk();
    // True when closing may go on; reason 1 closes the document, any other quits.
    virtual Boolean ConfirmClose(SInt16 reason);
    virtual void MarkDirty();
    // The bytes a save needs on the volume.
    virtual UInt32 EstimatedSize();
    virtual UInt32 DataLength();
    virtual void SeekToStart();
    virtual void SeekToEnd();
    // A stationery pad becomes an untitled document, so that its first save asks for a place.
    virtual void CheckStationery();

    virtual void WriteString(ConstStr255Param s);
    virtual void WriteChar(UInt8 c);
    virtual void WriteTab();
    virtual void WriteReturn();
    virtual void WriteHandle(Handle h);
    // One byte; false at the end of the file or on a failed read (not reported).
    virtual Boolean ReadChar(UInt8& c);
    // Reads up to the delimiter (not kept), at most 255 bytes; true only when the delimiter was
    // read.
    virtual Boolean ReadUntil(StringPtr dst, UInt8 delimiter);
    // From the current position: the data fork's length in bytes, into h.
    virtual void ReadAll(Handle h);
    virtual void ReadBytes(Handle h, UInt32 n);
    // Keeps the last maxBytes bytes of the data fork, starting after the first delimiter found
    // among the first searchLimit kept bytes. False (and nothing changed) when the fork is
    // shorter than maxBytes.
    virtual Boolean KeepTail(UInt32 maxBytes, UInt8 delimiter, UInt32 searchLimit);

    // True when this class reads the format version stored in the document's "fVer" 128.
    Boolean CheckFormatVersion();

    FSSpec fileSpec;
    Boolean isDirty;
    Boolean onDisk;
    OSType creator;
    OSType fileType;
    SInt16 dataForkRefNum;
    UInt16 formatVersion;

protected:
    // The free-space and lock checks that precede every write: true when the write may go on,
    // else the message has been shown.
    Boolean CheckRoomToWrite();
    void CloseDataFork();
    // Writes the version and format resources into the document's resource fork.
    void WriteVersionResources();
};
