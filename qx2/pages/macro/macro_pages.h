// The macro pages' rows of the page table.
#pragma once

#include "qx2/pages/macro/macro_attach.h"
#include "qx2/pages/macro/macro_offline_edit.h"
#include "qx2/pages/macro/macro_online_edit.h"
#include "qx2/pages/macro/macro_register.h"

// The off-line editor first: a register page that opens finds its work
// file and copies it into the register.
#define MACRO_PAGE_ROWS                                                                                              \
    PageRow_MacroOfflineEdit, PageRow_MacroRegisterLock, PageRow_MacroRegisterCopy, PageRow_MacroRegisterDelete, PageRow_MacroRegisterRename, \
        PageRow_MacroAttachment, PageRow_MacroTimeline, PageRow_MacroTimelineRewind, PageRow_MacroOnlineEdit,
