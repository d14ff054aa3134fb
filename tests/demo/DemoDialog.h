// The demonstration's dialog: a message with a parameter text, an editable name field, a check
// box, a date, and OK and Cancel, built from an item list made in code. It runs modeless
// through DialogSelect so that it can sit beside the controls window.
#pragma once

#include "platform/Dialogs.h"

#include <functional>
#include <string>

class DemoDialog {
public:
    using Report = std::function<void(const std::string&)>;

    DemoDialog(const Rect& bounds, Report report);
    ~DemoDialog();
    DemoDialog(const DemoDialog&) = delete;
    DemoDialog& operator=(const DemoDialog&) = delete;

    DialogRef Dialog() const { return fDialog; }
    // Handles an event for the dialog; true when it was the dialog's.
    bool Handle(const EventRecord& event);
    // The centre of the name field (global).
    Point FieldCenter() const;

private:
    DialogRef fDialog = nullptr;
    Report fReport;
    std::string fLastText;
};
