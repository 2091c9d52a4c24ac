// Version texts of the menu computer's own software: the running system,
// the other system partition and the restore package, kept in
// GL_MenuDetailInfo and written to "/var/tmp/version2/MENU".
#pragma once

#include <cstddef>

extern char GL_MenuDetailInfo[13][256];
extern const char *const MenuDetailLabel[13];

int GetMenuDetailInfo();
int GetProcVersion(const char *root, char *out, size_t size);
int currentinformation_zek(char *out, size_t size);
int currentinformation_recovery(const char *root, char *out1, char *out2, char *out3, size_t size1, size_t size2,
                                size_t size3);
int currentinformation_restore(const char *root, char *out1, char *out2, char *out3, size_t size1, size_t size2,
                               size_t size3);
// Shortens an editor date text in place (see the version file layout).
void ShortenZekDate(char *date);
