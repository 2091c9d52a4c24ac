// What the start-up and the key road use of the EDL engine.
#pragma once

int lo_intInit();
void lo_intBackup();
void lo_intRegBackup();
void lo_intReinit(const char *path);
void lo_intRegInit(const char *path);
void lo_clean_up_reg(const char *path);
