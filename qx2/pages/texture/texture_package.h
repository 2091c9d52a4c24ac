// Texture package builder: up to 64 bitmaps of one memory-card folder
// assigned to the user texture patterns 101-164 and laid out in the
// effects processors' 8 x 8 cell texture memory; "Make Package" converts
// them to vector files through the file-transfer client and writes the
// package list bmap_usr.lst and the install description INSTALL.CFG beside
// them. The Texture Package page drives these functions.
#pragma once

#include "qx2/framemem/file.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/registers/layout.h"

#include <cstdint>
#include <ctime>

constexpr int TEXTURE_SLOTS = 64;
constexpr int TEXTURE_SOURCES = 1024;
constexpr int TEXTURE_DIRS = 32;
constexpr int TEXTURE_NAME_MAX = 12; // longest bitmap file name

struct TextureSlot {
    char number[4];  // "%d" of the pattern number 101-164
    char name[16];   // bitmap file name, empty when free
    char cells[4];   // "%d" of width x height cells
    int32_t wcells, hcells;
    int32_t x, y;    // cell column and row 0-7
};

struct TextureSource {
    char number[6];  // "%d" of position + 1
    char name[16];
    char cells[4];
    int32_t wcells, hcells;
};

extern TextureSlot Texture[TEXTURE_SLOTS];
extern TextureSource List[TEXTURE_SOURCES];
extern int ListMaxSrc;
extern TileKind inData[LAYOUT_KINDS];
extern TilePlacement outData[LAYOUT_MAX_PLACEMENTS];
extern char DirList[TEXTURE_DIRS][16];
extern int DirListMax;
extern char DirName[16];
extern char DirPath[128];
extern int CapacityNum, ListSelDst, ListSelSrc, GettingDirList, FileFindID, FileFindErrorNotice, PackageSel,
    PackageErr, drwCapacity, drwPattern, Dir_PaneID, MakePackage_PaneID;
extern const char BmapUsrLst[];
extern const char TargetPath[];

// Page objects of the Texture Package page.
extern const ButtonDef bt_texture_package[];
extern const ListDef ls_texture_package[];
extern const KnobDef nb_texture_package[];

// The clock INSTALL.CFG dates its title with (time(); tests set their own,
// null puts time() back).
void Texture_SetClock(time_t (*clock)());

int dir_init();
int get_dirlist();
int get_dirlist_result(int label, intptr_t data, const char *path, const char *date);
int texture_dir_sel();
// -1 item outside the list, -2 the folder already chosen, 0 changed.
int dir_change(int item);
int list_init();
int texture_init();
// One found bitmap path: 0 listed; -1 not a bitmap of the folder, -2 name
// too long, -3 not a 24-bit bitmap of at most 1024 x 1024, -4 list full.
int texture_find_tly(const char *path);
// Cells across and down of the bitmap at path (the board path, as the
// package folder names it): 0, or -1 when it is no usable 24-bit bitmap.
int ret_size(const char *path, int *wcells, int *hcells);
int texture_listdst_sel(int row);
int texture_listsrc_sel(int row);
int texture_knobdst_list(int value);
int texture_knobsrc_list(int value);
int texture_layout(int n);
int texture_select_sel();
int texture_delete_sel();
int texture_package_sel();
int texture_update();
int texture_package_make_start(int answer);
int texture_package_make_exec(int label, intptr_t data);
int put_bmap_usrlist();
int put_texture_config();
int get_bmap_usrlist();
int texture_capacity();
int texture_pattern();
// The vector file name of a bitmap name: its first ".bmp" (any case)
// becomes ".zsp", within 16 bytes.
void texture_vector_name(const char *name, char *out, size_t size);
// Removes every vector file and both package files of the package folder
// (a failed Make Package); 0, or -1 when the folder cannot be read.
int texture_package_cleanup();
// The transfer list of the conversion.
XferNode **Texture_ConvertList();

// Reads one package list from text (the reader of get_bmap_usrlist, for
// the list file and for tests): the slots it fills; -2 at a line without
// eight fields.
int texture_read_bmap_usrlist(const char *text, size_t length);

// Back to the state at program start (tests).
void texture_package_Reset();
