// Command text helpers: bounded copies, command templates, splitting of
// paths and values, the path hash, local notifications, disable
// conditions, page offsets and register numbers.
#pragma once

#include <cstdint>

// Declares helpers that work on plain C strings and caller-supplied buffers. The version code
// passes ktr_strncpy the full size of the destination array, and turns blanks into commas so that
// SplitVars can cut a line into fields.
extern const char *const True;
extern const char *const False;

const char *Bool(int flag);
const char *ToggleBool(int flag);

char *ktr_strncpy(char *dst, const char *src, unsigned size);
char *ktr_strncat(char *dst, const char *src, unsigned size);
char *strncpy_close(char *dst, const char *src, int n);
char *strncpy_secu(char *dst, const char *src, unsigned size, unsigned n);

int StrICmp(const char *a, const char *b);
int StrNICmp(const char *a, const char *b, int n);
const char *StrIStr(const char *text, const char *pattern);

int StrFileName(char *text);
int StrFatFileName(char *text);
int StrRegName(char *text);
int StrSourceName(char *text);
int StrClean(char *text);
int StrUpr(char *text);
int StrLwr(char *text);

const char *NumStr(unsigned n);
int Reg2Index(int reg);
int Index2Reg(int index);

int32_t Hash(const char *path);
char *FindVarPointer(char *line);
const char *FindVarPointer(const char *line);
// Callers compare the result with the number of fields they need before reading any entry:
// GetProcVersion wants 7, the macro header reader 3. The line must be writable, and callers may
// shorten a field through its pointer.
int SplitVars(char *values, char **fields, int max);
int SplitCmds(char *path, char **parts, int max);
int SendDummyTally(const char *line);
int IsDisableCondition(const char *conditions, const char *value);

int DecodeCommand(char *out, const char *tmpl, int size);
int DecodeCommandWithVar(char *out, const char *tmpl, const char *var, int size);
int AddPageOffset(uint32_t *page_id);
