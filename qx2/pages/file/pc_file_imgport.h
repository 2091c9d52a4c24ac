// The Image Import / Export page (7162): the device's frame-memory stills
// and clips of one folder (side A, always the Register) against the
// picture files (TIFF, BMP, TGA or PNG) of a memory-card or network-share
// directory (side B). Export turns the selected stills or clip frames into
// pictures, import turns the selected pictures into frame-memory registers;
// the file-access daemon converts through the export and import lists of
// the file-transfer client, this page picks, names and numbers them.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_menu.h"
#include "qx2/runtime/page.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fmem_xport {

// One picture file of side B.
struct XportFileNode {
    char name[20]; // the text after the last "/", 19 characters
    char date[20];
    char path[128];
};

// Page state; it survives page changes.
extern int XportType; // 0 TIFF, 1 BMP, 2 TGA, 3 PNG
extern const char *const XportTypeStr[4];
extern int XportDevB; // 2 memory card, 3 network share
extern const char *XportDevStrB;
extern char XportDirB[16];
extern char XportDirB_MC[16], XportDirB_Net[16];
extern const char XportNetworkPath[];
extern std::vector<XportFileNode> XportFile;
extern int XportListMaxB, XportListSelB;
extern int XportFind_ExecID, XportFind_ExecID2;
extern int XportFinedEndCounter;
extern int XportImport_PaneID, XportType_PaneID;
extern int XportDevB_PaneID, XportDirB_PaneID, XportFolA_PaneID;

// Side B's directory lists: entry 0 "/(root)", then the directories
// directly under the top in any-case order.
constexpr int XPORT_DIRLIST_MC_MAX = 120, XPORT_DIRLIST_NET_MAX = 200;
extern FileDirEntry XportDirListMC[XPORT_DIRLIST_MC_MAX], XportDirListNet[XPORT_DIRLIST_NET_MAX];
extern int XportDirListMCMax, XportDirListNetMax;

// "/(root)": the top of the card or share.
extern const char XportRoot[];

// The top of side B's kind: GL_ImportDataPath or XportNetworkPath.
const char *xport_top();
// Side B's file list: two finds (the format's pattern and its
// second-channel pattern) in the top or the chosen directory.
int xport_listB_init();
// One found path of either find; 0 when listed, -1 when left out.
int xport_find_tly(const char *path, const char *date);
int xport_find_end_tly();
// Side B's directory list of a kind and one listed directory of it.
int xport_get_dirlist(int kind);
int xport_dirlist_result(int kind, const char *path, const char *date);
// Side A's file type (only Still, Clip and Ext Clip are offered).
int xport_filetype_sel(int type);
// Side A's cursor and range (step by step as the dual pages).
int xport_listA_sel(int row);
int xport_knob_listA(int number);
int xport_knob_num(int n);
int xport_list_all();
int xport_listB_sel(int row);
// Pull-downs and their choices.
int xport_type_sel();
int xport_type_change(int id);
int xport_devB_sel();
int xport_devB_change(int id);
int xport_dirB_sel();
int xport_dirB_change(int id);
int xport_folA_sel();
int xport_folA_change(int id);
// Export of side A's selected rows: 0 when a list started, -1 when
// nothing was to be done.
int xport_export_sel();
int xport_export_result3(int label, intptr_t data);
// The import question, and its answer: 0 when an import started, -1 when
// nothing was imported.
int xport_import_sel();
int xport_import_exec(int answer);
int xport_import_result3(int label, intptr_t data);
// The register name a picture file gives: "M" or "S" and the first eight
// characters of the file name up to its first ".", cleaned.
void xport_regname(const char *path, char *out, size_t size);
// The Register-side row builder of this page.
void xport_register_init(int side, int slot);

// Back to the state at program start (tests).
void pc_file_imgport_Reset();

} // namespace fmem_xport

extern const ButtonDef bt_file2_xport[];
extern const ListDef ls_file2_xport[];
extern const KnobDef nb_file2_xport[];
extern const PageProcDef pc_file2_xport;
// The File menu's All tab bar (All, Import / Export) is the All page's.
extern TabDef hf_file_all[];

int pc_file2_xport_create(int on);
int pc_file2_xport_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

inline constexpr PageTable PageRow_FileImageXport = {
    0x71620000u,
    {"File", "All, External File", "Import / Export"},
    {{OBJ_BA, &base_file_main, 0},
     {OBJ_VF, vf_file, 6},
     {OBJ_HF, hf_file_all, 2},
     {OBJ_LS, ls_file2_xport, 0},
     {OBJ_BT, bt_file2_xport, 0},
     {OBJ_NB, nb_file2_xport, 0},
     {OBJ_PC, &pc_file2_xport, 0}},
    0,
};
