// Resume files: the settings records and the frame rate they belong to
// ("zekresume.dat"), the current project and EDL ("zekprojresume.dat") and
// the one-byte sort-order and pop-up files in "SYSTEM/". Each main file is
// held in memory and written through on every change; a write goes to a
// side file that is synchronised and then renamed over the file, so a crash
// or power cut leaves either the old or the new file in place, never half
// of one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"

#pragma pack(push, 1)

struct _ZekResumeData {
    uint32_t version;
    int32_t rate;
    _ZEK_SETUP_DATA setup;
    _ZEK_INIT_DATA init;
    _ZEK_AUXSETUP_DATA auxsetup;
};

struct _ZEK_PROJ_RSM {
    uint32_t version;
    char proj[9];
    char edl[9];
    uint8_t dummy[2];
};

#pragma pack(pop)

static_assert(sizeof(_ZekResumeData) == 11302);
static_assert(offsetof(_ZekResumeData, rate) == 4);
static_assert(offsetof(_ZekResumeData, setup) == 8);
static_assert(offsetof(_ZekResumeData, init) == 1344);
static_assert(offsetof(_ZekResumeData, auxsetup) == 9570);
static_assert(sizeof(_ZEK_PROJ_RSM) == 24);
static_assert(offsetof(_ZEK_PROJ_RSM, proj) == 4);
static_assert(offsetof(_ZEK_PROJ_RSM, edl) == 13);
static_assert(offsetof(_ZEK_PROJ_RSM, dummy) == 22);

inline constexpr uint32_t ZEK_RESUME_VERSION = 1;
inline constexpr const char *ZEK_RESUME_FILE = "zekresume.dat";
inline constexpr const char *ZEK_PROJ_RESUME_FILE = "zekprojresume.dat";

// Resume file.
int zekResumeRead();
int rsm_fix_dir(const char *path);
int rsm_create(int fd, long size);
int rsm_restore(const _ZekResumeData *image);
void zekResumeWriteSetup();
void zekResumeWriteInit();
void zekResumeWriteAuxsetup();
void zekResumeWriteFrameRate();
// The held image, or null when the file is not in use.
const _ZekResumeData *zekResumeGetImage();
// Forgets both files (the state before the resume stage).
void zekResumeReset();

// Project resume file.
int zekProjResumeRestore();
int proj_rsm_make_new(int fd, long size, int with_default);
void proj_rsm_err(int fd, const char *message);
void zekProjResumeWrite(const char *project, const char *edl);
void zekProjResumeCler();
const char *zek_ProjResumeGetProj();
const char *zek_ProjResumeGetEDL();
int zekProjIsResume(const char *project, const char *edl);

// One-byte files in "SYSTEM/".
void zekSysResumeRestore();
void zekSysOrderResumeRestore(const char *folder);
void zekFListOrderResumeRestore(const char *folder);
void MltSpltPopupLineResumeRestore(const char *folder);
void zekSysOrderResumeWrite(int value);
void zekFListOrderResumeWrite(int value);
void MltSpltPopupLineResumeWrite(int value);

// The resume stage: resume file, project resume file, one-byte files.
int zekRsmReadAll();
// Writes the setup, initial-settings and aux-setup records and the rate.
void zekRsmWriteAll();
