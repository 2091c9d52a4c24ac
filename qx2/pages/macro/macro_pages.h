// The macro pages' rows of the page table.
#pragma once

#include "qx2/pages/file/pc_file_macro.h"
#include "qx2/pages/macro/macro_attach.h"
#include "qx2/pages/macro/macro_offline_edit.h"
#include "qx2/pages/macro/macro_online_edit.h"
#include "qx2/pages/macro/macro_register.h"

// The Macro File page first, then the off-line editor in the same top
// menu (a register page or the File Edit page that opens finds its work
// file and copies it into the register), then the File Edit page and the
// on-line editor it opens.
#define MACRO_PAGE_ROWS                                                                                              \
    PageRow_FileMacro, PageRow_MacroOfflineEdit, PageRow_FileMacroDetail, PageRow_MacroOnlineEdit,                   \
        PageRow_MacroRegisterLock, PageRow_MacroRegisterCopy, PageRow_MacroRegisterDelete, PageRow_MacroRegisterRename, \
        PageRow_MacroAttachment, PageRow_MacroTimeline, PageRow_MacroTimelineRewind,
