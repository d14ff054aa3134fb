/*
 * Fills in a user-item registration: InitObject runs first, then the dialog, item number and both
 * procedures are stored.
 */
#include "controls/TUserItem.h"

void TUserItem::Set(DialogRef dialog, SInt16 item, UserItemDrawProc draw, UserItemClickProc click)
{
    InitObject();
    fDialog = dialog;
    fItem = item;
    fDrawProc = draw;
    fClickProc = click;
}
