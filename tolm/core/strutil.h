// Bounded string and file helpers for fixed-size text fields.
#pragma once

#include <cstddef>
#include <cstdio>

char *tlm_strncpy(char *dst, const char *src, size_t size);
char *tlm_strncat(char *dst, const char *src, size_t size);
int word_abstraction(const char *separators, char *text, char **rest);
void remove_crlf(char *line, size_t size);
int StrICmp(const char *a, const char *b);
int tlm_toupper(int c);
// Board path: resolved below PANEL_ROOT before the unlink.
int tlm_unlink(const char *path);
int tlm_fclose(FILE *fp);
int tlm_close(int fd);
int tlm_sync();
int main_fclose(FILE *fp);
int main_close(int fd);
