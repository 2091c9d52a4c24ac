// Shared pieces of the master snapshot and shotbox register pages: the
// Store/Recall page with its layer tabs under the single list, and the
// Store Edit grid of eight columns with its SWR ALL and ALL buttons; and
// the name and button-path helpers the other register pages share.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int REGPAGE_GRID_COLUMNS = 8;

// What one register kind gives its Store/Recall page.
struct RegStorePage {
    const char *who;          // log prefix
    const char *list_path;    // List notification path
    const char *current_path; // Current Register notification path
    int list;                 // list id of the single list
    int count;                // number of registers
    int *sel;                 // selected register index, -1 none
    int *layer_redraw;
    int (*list_tly)(const char *value);
    int (*list_read)();       // fills the list or asks for it
    int (*list_close)();
    int (*model_rule)(int on);
    int (*single_init)();
    int (*layer_draw)();
    int (*layer_sel)(int x, int y);
};

int regpage_store_create(const RegStorePage &p, int flag);
int regpage_store_proc(const RegStorePage &p, int msg, intptr_t ax, intptr_t bx);

// The register list of one kind with its layer tabs.
struct RegLists {
    int count;  // registers
    int layers; // layer tabs
    int *layer, *layer_redraw;
    int *layout; // 0 no list, 1 single list with layers, 2 two lists
    void (*tables_ready)();
    const char *(*tab)(int i);
    void (*header)();
    void (*fill)(int i);
    int (*exist)(int i);
};

int regpage_single_init(const RegLists &l);
int regpage_dual_init(const RegLists &l);
int regpage_layer_draw(const RegLists &l);
// A touch on the layer tabs: 1 when it chose a tab, else 0.
int regpage_layer_sel(const RegLists &l, int x, int y);
// Repaints the layer tabs when asked for (single list only).
int regpage_layer_tick(const RegLists &l);

// Captions of the eight region columns from first_column on; with
// trimmed the third and fourth are shown off.
void regpage_list_header(int first_column, bool trimmed, const char *(*caption)(int c));
// The effects-processor model rule: on a VQE model 5 the two regions go
// off and trimmed is set; 1 when the rule is taken off again and the
// caller is to restore its layer tables.
int regpage_model_rule(int on, int *trimmed, int32_t *vqe3, int32_t *vqe4);

// The Store Edit grid of one register kind.
struct RegEditGrid {
    int rows;
    int all_y; // top of the SWR ALL and ALL buttons
    int (*select)[REGPAGE_GRID_COLUMNS];
    int (*pushed)[REGPAGE_GRID_COLUMNS];
    int *swr_all_pushed, *all_pushed, *redraw;
    int (*region)(int r, int c); // -1 no cell
    bool (*switcher)(int r, int c);
};

// What one register kind gives its Store Edit page.
struct RegEditPage {
    const RegEditGrid *grid;
    const char *list_path;
    int count;      // registers
    int *sel;       // register index being edited
    int *knob_mode; // 0 no assign knob, else the kind's mode
    int *open;      // nullptr when the kind keeps no open flag
    int (*list_tly)(const char *value);
    void (*tables_ready)();
    void (*restore_tables)();
    void (*trim)();
    void (*init)();
    void (*buttons)();
    void (*set_knob_mode)(int mode);
    void (*paint)();
    void (*touch)(int x, int y);
    void (*knob)(int knob, int v); // knobs other than the register knob 1
    int *undo_enable;
    int *register_redraw;
    bool (*edit_locked)();
    void (*keep_undo)(int index);             // undo record = register index
    void (*send_store)(int number, int undo); // stores the edit (0) or undo (1) record
    void (*undo_to_edit)();                   // edit record = undo record
};

int regpage_edit_create(const RegEditPage &p, int flag);
// Store stores the edited record (kept for Undo); Undo stores the kept one.
void regpage_edit_store(const RegEditPage &p);
void regpage_edit_undo(const RegEditPage &p);

// Tick, touch, List notification and knob of the edit page: 1 when msg
// was one of them.
int regpage_edit_proc(const RegEditPage &p, int msg, intptr_t ax, intptr_t bx);
// Takes out the cells a single-processor dual link, 3D or VQE dual link
// system has no region for; cell gives the region of a grid cell.
void regpage_edit_trim(int32_t *(*cell)(int r, int c));
// First selected cell with a region (row by row); -1 none.
int regpage_grid_reference(const RegEditGrid &g);
// A touch on the grid or its ALL buttons: 1 when the selection changed.
int regpage_grid_touch(const RegEditGrid &g, int x, int y);
// No cell selected or pushed.
void regpage_grid_clear(const RegEditGrid &g);
// Lets pushed cells and buttons come up after their time.
void regpage_grid_tick(const RegEditGrid &g, int ms);
// Face of a cell with a region.
void regpage_grid_cell_face(int x, int y, bool selected, bool pushed);
// The SWR ALL and ALL buttons, then the grid area is shown.
void regpage_grid_all_buttons(const RegEditGrid &g);
// Register line of the edit page, without showing it.
void regpage_edit_title(int number, const char *name, bool locked);
void regpage_locked_warning();
void regpage_locked_error();
// An entered register name made fit in name: 0, or -1 when nothing is
// left of it.
int regpage_rename_text(const char *text, char *name, size_t size);
// Button command without its "#..." part, in buf.
const char *regpage_cut_path(const char *cmd, char *buf, size_t size);
