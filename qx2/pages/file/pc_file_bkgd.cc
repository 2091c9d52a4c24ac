// The background-transfer notice.
#include "qx2/pages/file/pc_file_bkgd.h"

#include "qx2/draw/tdl.h"
#include "qx2/framemem/file.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"

const PageProcDef pc_file_bkgdfiletransfer = {pc_file_bkgdfiletransfer_proc, pc_file_bkgdfiletransfer_create};

int pc_file_bkgdfiletransfer_create(int on)
{
    if (!on)
        return 1;
    // The page's own drawing pushes the screen.
    TDL_SymbolS(120, 100, "Operation in this menu is inhibited\nduring file transfer.", 9, 0xFFFFFF);
    return 0;
}

int pc_file_bkgdfiletransfer_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

int bkgdfiletransfer_progressbar_restore()
{
    if (!BkgdFileTransfer_Check(GL_NowPage))
        return 0;
    // The page is drawn whole before the pane stands over it: while the
    // pane is open no tick reaches the page's objects.
    RefreshScreen();
    int pane = PaneProgress_RestoreCreate(0);
    BkgdFileTransfer_ReplacePaneID(pane);
    BkgdFileTransfer_SetPaneID(pane);
    return 0;
}
