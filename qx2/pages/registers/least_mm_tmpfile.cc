// Menu-macro work files of the transfer lists in their minimal form: no
// work file is written, taken over or removed.
#include "qx2/pages/registers/registers.h"

int mm_macro_tmpfile_save(XferNode *) { return 0; }
int mm_macro_tmpfile_load(XferNode *, const char *) { return 0; }
int mm_macro_tmpfile_del(int) { return 0; }
