// Software install from the memory card: the package file install.cfg, the
// units' version and status files, and the installer that puts a
// package's files on the menu computer or sends them to a unit.
//
// A package is a folder on the card with an install.cfg of keyword lines:
// "TITLE <text>", "VERSION <text>", "TARGET <name>" and one
// "FILE <file> [<name on the unit>]" line per file to install, the file
// named relative to the folder of install.cfg. The menu program's files
// (target 0) are rpm packages installed on the menu computer; the files of
// the other targets go by file transfer to the unit's host.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct InstallFile {
    std::string source;      // below the package folder
    std::string destination; // name on the unit
};

struct InstallCfg {
    char title[128];
    char version[32];
    char target[8];
    std::vector<InstallFile> files;
};

// Reads the package file at path: 0, or -1 when it does not open. A FILE
// line whose file name could leave the package folder (an absolute name,
// a ".." part, a name beginning '-', control bytes) or whose unit name is
// not one plain name is refused with an "[Error]" entry in the error list,
// and the package with it (-1).
int InstallCfg_Read(const char *path, InstallCfg *cfg);

// The files a package sends, as the run reports them.
extern int install_filelist_array;
extern int install_filelist_label[256];
extern char install_filelist_src[256][128];

// Result of one file of a parallel install: transfer label, the caller's
// index and the transfer's status text ("OK..." on success).
using InstallResultFn = void (*)(int label, int index, const char *status);

// Installs the package at path on target (0 menu program, 1 switcher, 2
// effects processor, 3 panel CPU, 4 DCU) of host (this panel's host for 3
// and 4 when null or empty), one file after the other: 0, -1 on failure,
// -2 when the package is for the other panel model. Errors go to the error
// list.
int SystemInstall(const char *path, int target, const char *host);

// Checks and parses the package (path: the record's first field); target 0
// installs at once and gives that install's result; targets 1-4 start one
// transfer per file to host, count each in *counter, record its label and
// source in the file list and call cb (label, index, status) when it ends.
// -1 (with "[Error]" texts in the error list) when the package is missing
// or unreadable, the target is not 0-4 or the package does not fit the
// panel model; otherwise the number of transfers started.
int SystemInstall_for_parallel(const char *package, int target, const char *host, InstallResultFn cb, int index,
                               int *counter);

// Drops the bookkeeping of transfers still running (the run gave up on
// them): their results no longer reach a callback.
void SystemInstall_ForgetPending();

// Version ranking and model masks of packages and units.
// The rank of a package: its version text's major, minor, build and
// revision packed field by field (no field spills into another) above the
// title's kind (upgrade, full, other), so that a larger rank is the package
// to prefer; a text without a major number ranks below every other.
int64_t install_version_rank(const char *version, const char *title);
// Target code of a TARGET text, compared exactly: -1 for none.
int install_target_code(const char *target);
// Model bits of a package title or a unit's model text for a target code.
int install_model_mask(int target, const char *text);

// Back to the start-up state (tests).
void SystemInstall_Reset();
