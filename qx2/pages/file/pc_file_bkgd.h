// The background-transfer notice: the page object of the group pages that
// the runtime shows in place of a page while a register-file transfer with
// the processors runs in the background, and the return of the transfer's
// progress pane when the operator comes back to the page that runs it.
#pragma once

#include "qx2/objects/objects.h"

#include <cstdint>

extern const PageProcDef pc_file_bkgdfiletransfer;

int pc_file_bkgdfiletransfer_create(int on);
int pc_file_bkgdfiletransfer_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
// Called by the register-file pages when they are created: while the
// current page carries a background-transfer mark its progress pane comes
// back on the screen and the queued requests report to it. 0.
int bkgdfiletransfer_progressbar_restore();
