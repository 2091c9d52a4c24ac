// File-name parsing and register-name editing.
//
// Names come in the form register name, dot, processor name (which carries
// its own extension), for example MYLOGO.FMEM_001.SFM.
#pragma once

#include <cstddef>

int abstract_path_from_fullpath(const char *inpath, char *outpath, size_t size);
int abstract_fullfilename_from_fullpath(const char *path, char *filename, size_t size);
int abstract_extention(const char *path, char *ext, size_t size);
int abstract_filename_from_fullname(const char *fullname, char *filename, size_t size);
int abstract_regname_from_fullname(const char *fullname, char *regname, size_t size);
int abstract_procfilename_from_fullname(const char *fullname, char *procname, size_t size);
int abstract_regnumstr_from_fullname(const char *fullname, char *regnumstr, size_t size);
int abstract_regprefixstr_from_fullname(const char *fullname, char *regprefix, size_t size);

// Editors of the names inside a file's header (board paths).
int fio_edit_filename(const char *path, const char *procname);
int fio_edit_regname(const char *path, const char *regname);
int fio_edit_regname_normal(const char *path, const char *regname);
int fio_edit_regname_macroreg(const char *path, const char *regname);
