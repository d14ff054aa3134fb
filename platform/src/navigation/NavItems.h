// Conversions between the dialogs' paths and item specifications, and the check every chosen
// item passes (type list, item filter). Used by the Navigation Services calls only.
#pragma once

#include "platform/Navigation.h"

#include <QString>

namespace navigation {

// The path of an item specification; the item itself need not exist, its folder must.
// Empty when the folder cannot be found.
QString PathOfSpec(const FSSpec& spec);
// The item specification of a path; fnfErr (with spec filled) for a missing item in an existing folder.
OSErr SpecOfPath(const QString& path, FSSpec* spec);
// The path named by a typeFSS descriptor; empty for a null or unusable descriptor.
QString PathOfDesc(const AEDesc* desc);

// What a chooser accepts besides existence: an optional type list (files only) and an optional
// item filter with its reference.
struct ItemCheck {
    NavTypeListHandle typeList = nullptr;
    NavObjectFilterUPP filter = nullptr;
    void* callBackUD = nullptr;
    bool Accepts(const QString& path) const;
};

// Appends the specifications of the paths to a new list in reply->selection and sets
// validRecord; on error the reply is left invalid and empty.
OSErr FillReply(NavReplyRecord* reply, const QStringList& paths, bool allowMissing);
void ClearReply(NavReplyRecord* reply);

} // namespace navigation
