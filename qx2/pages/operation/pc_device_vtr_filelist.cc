// DDR/VTR File List page: the port notifications tell which DCU serial
// port serves each device, of which type it is and which file list it
// shares; the recorder's notices fill the file records of the selected
// device's group; the buttons update, sort, load, unload and make files.
#include "qx2/pages/operation/pc_device_vtr_filelist.h"

#include "qx2/draw/window.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ddrfile {

namespace {

constexpr char kPanelPort[] = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign";
constexpr char kDcu[2][5] = {"DCU1", "DCU2"};
constexpr char kFileList[] = "Device@DDR/VTR@File List@";

constexpr const char *MonthTable[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// ---- per port
int32_t DevDDRAssign[kPorts];
int32_t SameFileDev[kPorts];
char DevDDRType[kPorts][24];
char DevDDRTypeRK7L[kPorts][16];
char DevDDRTypeVDCP[kPorts][16];
int DevDDRNameMode[kPorts];

// ---- file records
DdrFileRecord *DdrFileList[kGroups][kMaxFiles];
int FileListMax[kGroups];
int FileStored[kGroups]; // leading records present
int FileSum;

// ---- page state
int DevSelect, SameID = -1, NoSelect;
int DDRDevType, DDROpType, DDRDevNameMode;
int UpdateExecFlag, StatusError, PaneProcID;
int DDREnable[kDevices];
char currentbuf[kDevices][25];
char inputddrfile[kDevices][25];
char devbuf[7];
// Columns greyed for the device type: Length, Update.
bool GreyLength, GreyUpdate;
// The progress pane keeps a pointer to its line: the line lives here, not
// in a record that an error completion frees.
char ProgLine[25];
// Name limit of the keyboard window that is open.
int NewFileLimit = 23;

bool valid_group(int g) { return g >= 0 && g < kGroups; }

// Rows stay within the 5120 of a list: four digits.
void row_text(DdrFileRecord *r, int row)
{
    std::snprintf(r->row, sizeof r->row, "%u", static_cast<unsigned>(row) % 10000u);
}

void free_group(int g)
{
    if (!valid_group(g))
        return;
    for (DdrFileRecord *&r : DdrFileList[g]) {
        if (r)
            GDL_Free(r);
        r = nullptr;
    }
    FileListMax[g] = 0;
    FileStored[g] = 0;
}

// Files of the group that can be selected: those announced and present.
int files(int g)
{
    if (!valid_group(g))
        return 0;
    return FileListMax[g] < FileStored[g] ? FileListMax[g] : FileStored[g];
}

bool read_dec(const char *s, int32_t *out) { return devpage_decimal32(s, out); }

// A 32-bit word in hexadecimal ("0x" optional), or "-1".
bool read_word(const char *s, int32_t *out)
{
    if (s && !std::strcmp(s, "-1")) {
        *out = -1;
        return true;
    }
    return vtr_word_parse("DDR/VTR file list", s, out) == 0;
}

bool bcd_word(uint32_t w)
{
    for (int i = 0; i < 8; i++, w >>= 4)
        if ((w & 0xF) > 9)
            return false;
    return true;
}

int bcd_byte(unsigned b) { return static_cast<int>((b >> 4) * 10 + (b & 0xF)); }

unsigned byte_of(int32_t w, int k) { return (static_cast<uint32_t>(w) >> (8 * k)) & 0xFF; }

// The device number n after the path prefix; 0 when it is not 1 to 12.
int device_of(const char *path, const char *item)
{
    char prefix[96];
    std::snprintf(prefix, sizeof prefix, "%s%s@", kFileList, item);
    size_t n = std::strlen(prefix);
    if (std::strncmp(path, prefix, n) != 0)
        return 0;
    int32_t d = 0;
    if (!read_dec(path + n, &d) || d < 1 || d > kDevices)
        return 0;
    return d;
}

void knob_file(int row) { NB_SetVar(2, DDRDevType == 2 ? row : row + 1); }

void apply_columns()
{
    LS_SetVStatus(2, 2, GreyLength ? 1 : 0);
    LS_SetVStatus(2, 3, GreyUpdate ? 1 : 0);
}

void fill_row(const DdrFileRecord *r, int row)
{
    LS_SetData(2, 0, row, r->row);
    LS_SetData(2, 1, row, r->name);
    LS_SetData(2, 2, row, r->length);
    LS_SetData(2, 3, row, r->update);
}

void fill_list(int g)
{
    LS_ClearData(2);
    for (int i = 0; valid_group(g) && i < FileStored[g]; i++)
        fill_row(DdrFileList[g][i], i);
    apply_columns();
}

void knob_range(int count)
{
    if (DDRDevType == 2)
        NB_SetMinMax(2, 0, 99);
    else
        NB_SetMinMax(2, 1, count > 0 ? count : 1);
}

// Follows the selection after an update: row 0 when outside the list.
void follow_selection(int count)
{
    if (NoSelect < 0 || NoSelect >= count)
        NoSelect = 0;
    knob_file(NoSelect);
    LS_SetNowLine(2, NoSelect);
}

void put(const char *item, const char *value)
{
    Net_SendCommandFormat("put %s%s@%d#%s", kFileList, item, DevSelect + 1, value);
}

// A name as a command value: a leading "#" would end the path.
void send_name(const char *item, const char *name, int limit)
{
    char v[25];
    ktr_strncpy(v, name, static_cast<unsigned>(limit + 1));
    if (v[0] == '#')
        v[0] = static_cast<char>(0x81);
    put(item, v);
}

// The error text of a status: the texts the caller gives for 1 and 2 (null
// for none), the unassigned device for 255, else the code.
void error_text(int status, const char *one, const char *two, char *out, size_t size)
{
    if (status == 1 && one)
        std::snprintf(out, size, "%s", one);
    else if (status == 2 && two)
        std::snprintf(out, size, "%s", two);
    else if (status == 255)
        std::snprintf(out, size, "ERROR (FF): No target device has been assigned");
    else
        std::snprintf(out, size, "ERROR (%02X)", static_cast<unsigned>(status) & 0xFFu);
}

// ---- subscriptions

void subscribe(const char *verb)
{
    for (int i = 0; i < kPorts; i++) {
        Net_SendCommandFormat("%s %s@%d@Device Assign", verb, kPanelPort, i);
        Net_SendCommandFormat("%s %s@%d@Same File List Set", verb, kPanelPort, i);
    }
    for (int p = 1; p <= 30; p++) {
        for (const char *d : kDcu)
            Net_SendCommandFormat("%s Engineering Setup@%s@Serial Port Assign@Device Type Set@%d", verb, d, p);
        for (const char *d : kDcu)
            Net_SendCommandFormat("%s Engineering Setup@%s@Serial Port Assign@DDR RK7L@%d@DDR Type", verb, d, p);
        for (const char *d : kDcu)
            Net_SendCommandFormat("%s Engineering Setup@%s@Serial Port Assign@DDR VDCP@%d@DDR Type", verb, d, p);
    }
    for (int n = 1; n <= kDevices; n++) {
        if (!std::strcmp(verb, "add"))
            currentbuf[n - 1][0] = 0;
        for (const char *item : {"Notice Start", "Notice Info", "Notice Complet", "Status", "File Name"})
            Net_SendCommandFormat("%s %s%s@%d", verb, kFileList, item, n);
    }
    for (const char *d : kDcu)
        for (int p = 1; p <= 30; p++)
            Net_SendCommandFormat("%s Engineering Setup@%s@Serial Port Assign@DDR VDCP@%d@Name Mode", verb, d, p);
}

// ---- port notifications

// The port of a DCU path: the fifth name is the port 1-30 of the DCU the
// second name names; -1 when the path is short or the port out of range.
int dcu_port(char *path, int names, char **part)
{
    if (SplitCmds(path, part, 6) < names)
        return -1;
    return devpage_dcu_port(part[1], part[4]);
}

int panel_port(char *path, char **part)
{
    if (SplitCmds(path, part, 6) < 6)
        return -1;
    return devpage_panel_port(part[4]);
}

int32_t assign_value(const char *v)
{
    int32_t n = -1;
    return !std::strcmp(v, "No Assign") || !read_dec(v, &n) ? -1 : n;
}

} // namespace

int ddrvtr_knob_device(int v);

namespace {

int store_assign(char *path, const char *value, int32_t *table)
{
    char *part[6];
    int port = panel_port(path, part);
    if (port < 0)
        return -1;
    table[port] = assign_value(value);
    return 0;
}

// The port of a DCU item path (the second and fifth names), -1 for none.
int item_port(char *path, int names)
{
    char *part[6];
    return dcu_port(path, names, part);
}

} // namespace

int ddrvtr_devassign_tly(char *path, const char *value) { return store_assign(path, value, DevDDRAssign); }
int ddrvtr_samefile_tly(char *path, const char *value) { return store_assign(path, value, SameFileDev); }

int ddrvtr_devtypeset_tly(char *path, const char *value)
{
    int port = item_port(path, 5);
    if (port < 0)
        return -1;
    ktr_strncpy(DevDDRType[port], value, sizeof DevDDRType[port]);
    if (port == kPorts - 1)
        ddrvtr_knob_device(DevSelect + 1);
    return 0;
}

int ddrvtr_devtype_rk7l_tly(char *path, const char *value)
{
    int port = item_port(path, 6);
    return port < 0 ? -1 : (ktr_strncpy(DevDDRTypeRK7L[port], value, sizeof DevDDRTypeRK7L[port]), 0);
}

int ddrvtr_devtype_vdcp_tly(char *path, const char *value)
{
    int port = item_port(path, 6);
    return port < 0 ? -1 : (ktr_strncpy(DevDDRTypeVDCP[port], value, sizeof DevDDRTypeVDCP[port]), 0);
}

int ddrvtr_devtype_vdcp_namemode_tly(char *path, const char *value)
{
    int port = item_port(path, 6);
    if (port < 0)
        return -1;
    DevDDRNameMode[port] = !std::strcmp(value, "Variable") ? 1 : 0;
    return 0;
}

// ---- the notice parser

int ddrvtr_parse_info(const char *value, DdrNotice *out)
{
    char buf[1024];
    char *f[6];
    if (!value || !out || std::strlen(value) >= sizeof buf) {
        Log_Output(3, LOGMOD_PAGES, "DDR/VTR file notice refused: no value or too long");
        return -1;
    }
    std::memcpy(buf, value, std::strlen(value) + 1);
    if (SplitVars(buf, f, 6) < 6) {
        Log_Output(3, LOGMOD_PAGES, "DDR/VTR file notice refused: not six values: %s", value);
        return -1;
    }
    DdrNotice n{};
    if (!read_dec(f[0], &n.number) || !read_dec(f[1], &n.total) || !read_word(f[2], &n.date) ||
        !read_word(f[3], &n.time) || !read_word(f[4], &n.length)) {
        Log_Output(3, LOGMOD_PAGES, "DDR/VTR file notice refused: unreadable number or word: %s", value);
        return -1;
    }
    if (n.total < 0 || n.total > kMaxFiles) {
        Log_Output(3, LOGMOD_PAGES, "DDR/VTR file notice refused: %d files announced, at most %d kept", n.total,
                   kMaxFiles);
        return -1;
    }
    if (!(n.date == -1 && n.time == -1)) {
        int month = bcd_byte(byte_of(n.date, 1));
        if (!bcd_word(static_cast<uint32_t>(n.date)) || !bcd_word(static_cast<uint32_t>(n.time)) || month < 1 ||
            month > 12) {
            Log_Output(3, LOGMOD_PAGES, "DDR/VTR file notice refused: date %08X time %08X not a BCD date and time",
                       static_cast<uint32_t>(n.date), static_cast<uint32_t>(n.time));
            return -1;
        }
    }
    if (n.length != -1 && !bcd_word(static_cast<uint32_t>(n.length))) {
        Log_Output(3, LOGMOD_PAGES, "DDR/VTR file notice: length %08X not BCD, shown empty",
                   static_cast<uint32_t>(n.length));
        n.length = -1;
    }
    // A comma belongs to the name: the name is the rest of the value. The
    // Load line carries it whole as the command's one text value.
    if (std::strpbrk(f[5], "\r\n")) {
        Log_Output(3, LOGMOD_PAGES, "DDR/VTR file notice refused: file name holds a line end");
        return -1;
    }
    ktr_strncpy(n.name, f[5], sizeof n.name);
    *out = n;
    return 0;
}

void ddrvtr_make_record(const DdrNotice &n, int row, DdrFileRecord *rec)
{
    std::memset(rec, 0, sizeof *rec);
    rec->number = n.number;
    row_text(rec, row);
    ktr_strncpy(rec->name, n.name, sizeof rec->name);
    if (n.length != -1)
        std::snprintf(rec->length, sizeof rec->length, "%02X:%02X:%02X:%02X", byte_of(n.length, 3),
                      byte_of(n.length, 2), byte_of(n.length, 1), byte_of(n.length, 0));
    if (n.date == -1 && n.time == -1)
        return;
    int month = bcd_byte(byte_of(n.date, 1));
    if (month < 1 || month > 12)
        return; // the parser refuses these; nothing indexes past the table
    std::snprintf(rec->update, sizeof rec->update, "%s.%02X.%02X%02X %02X:%02X", MonthTable[month - 1],
                  byte_of(n.date, 0), byte_of(n.date, 3), byte_of(n.date, 2), byte_of(n.time, 3),
                  byte_of(n.time, 2));
    std::snprintf(rec->sortkey, sizeof rec->sortkey, "%02X%02X%02X%02X%02X%02X%02X%02X", byte_of(n.date, 3),
                  byte_of(n.date, 2), byte_of(n.date, 1), byte_of(n.date, 0), byte_of(n.time, 3),
                  byte_of(n.time, 2), byte_of(n.time, 1), byte_of(n.time, 0));
}

int ddrvtr_progress(int received, int total)
{
    if (total <= 0 || received <= 0)
        return 0;
    long long p = static_cast<long long>(received) * 100 / total;
    return p > 100 ? 100 : static_cast<int>(p);
}

bool ddrvtr_before(const DdrFileRecord *a, const DdrFileRecord *b, SortOrder order)
{
    switch (order) {
    case SORT_FILENO: return a->number < b->number;
    case SORT_FILENAME: return std::strcmp(a->name, b->name) < 0;
    case SORT_UPDATE: return std::strcmp(a->sortkey, b->sortkey) > 0;
    }
    return false;
}

// Each position takes the first of the later records, the one it held
// going to the place of the record it gave way to.
void ddrvtr_sort(DdrFileRecord **recs, int n, SortOrder order)
{
    for (int i = 0; i < n - 1; i++)
        for (int j = i + 1; j < n; j++)
            if (ddrvtr_before(recs[j], recs[i], order)) {
                DdrFileRecord *t = recs[i];
                recs[i] = recs[j];
                recs[j] = t;
            }
    for (int i = 0; i < n; i++)
        row_text(recs[i], i + 1);
}

// ---- device notifications

int ddrvtr_start_tly(int, const char *value)
{
    int32_t status = 0;
    if (!read_dec(value, &status) || status == 0)
        return 0;
    char text[64];
    error_text(status, "ERROR (01): Device Busy", "ERROR (02): Not Connected", text, sizeof text);
    Pane_AppendMessage(PaneProcID, text);
    StatusError = status;
    return 0;
}

int ddrvtr_info_tly(int, const char *value)
{
    DdrNotice n;
    if (ddrvtr_parse_info(value, &n) != 0)
        return -1;
    int g = SameID;
    if (!valid_group(g)) {
        Log_Output(3, LOGMOD_PAGES, "DDR/VTR file notice dropped: the selected device has no file list");
        return -1;
    }
    if (FileSum < 0 || FileSum >= kMaxFiles) {
        Log_Output(3, LOGMOD_PAGES, "DDR/VTR file notice refused: file %d beyond the %d a list holds", FileSum + 1,
                   kMaxFiles);
        return -1;
    }
    auto *rec = static_cast<DdrFileRecord *>(GDL_Malloc(sizeof(DdrFileRecord)));
    if (!rec) {
        Log_Output(3, LOGMOD_PAGES, "DDR/VTR file notice dropped: no memory for the record");
        return -1;
    }
    if (DdrFileList[g][FileSum])
        GDL_Free(DdrFileList[g][FileSum]);
    DdrFileList[g][FileSum] = rec;
    FileListMax[g] = n.total;
    ddrvtr_make_record(n, DDRDevType == 2 ? FileSum : FileSum + 1, rec);
    fill_row(rec, FileSum);
    apply_columns();
    FileSum++;
    if (FileStored[g] < FileSum)
        FileStored[g] = FileSum;
    ktr_strncpy(ProgLine, rec->name, sizeof ProgLine);
    PaneProgress_SetProg(PaneProcID, ddrvtr_progress(FileSum, FileListMax[g]), ProgLine);
    return 0;
}

int ddrvtr_complet_tly(int, const char *value)
{
    int32_t status = 0;
    if (!read_dec(value, &status))
        return -1;
    int g = SameID;
    if (status == 0) {
        int count = files(g);
        knob_range(count);
        follow_selection(count);
        if (count > 0)
            BT_SetDisable(54, 0);
        Pane_Quit(PaneProcID);
        UpdateExecFlag = 0;
    } else if (status == 1) {
        if (valid_group(g))
            FileListMax[g] = FileSum < FileStored[g] ? FileSum : FileStored[g];
        int count = files(g);
        if (count == 0) {
            int v = DDRDevType == 2 ? 0 : 1;
            NB_SetMinMax(2, v, v);
            NB_SetVar(2, v);
        } else {
            if (DDRDevType == 2)
                NB_SetMinMax(2, 0, count - 1);
            else
                NB_SetMinMax(2, 1, count);
            follow_selection(count);
            BT_SetDisable(54, 0);
        }
        UpdateExecFlag = 0;
    } else {
        char text[64];
        error_text(status, nullptr, "ERROR (02): Communication Error", text, sizeof text);
        Pane_AppendMessage(PaneProcID, text);
        free_group(g);
        LS_ClearData(2);
        NoSelect = 0;
        StatusError = status;
        UpdateExecFlag = 0;
    }
    return 0;
}

int ddrvtr_status_tly(int, const char *value)
{
    int32_t status = 0;
    if (!read_dec(value, &status) || status == 0)
        return 0;
    char text[64];
    error_text(status, "ERROR (01)", "ERROR (02)", text, sizeof text);
    PaneMessage_Create("File Open Status", 2, text);
    return 0;
}

int ddrvtr_name_tly(int n, const char *value)
{
    ktr_strncpy(currentbuf[n - 1], value, sizeof currentbuf[n - 1]);
    if (n - 1 == DevSelect && DDREnable[DevSelect])
        LS_SetData(1, 1, 0, currentbuf[DevSelect]);
    return 0;
}

// ---- device selection

namespace {

struct TypeRow {
    const char *type;
    bool prefix;
    int dev_type;  // -1 unchanged
    int load;      // 0 by the RK7L type, 1 by the VDCP type, 2 Load, -1 unchanged
    bool new_file; // enabled as a recorder
    bool sort_no;  // File No and File Name
    bool sort_update;
    bool grey_length, grey_update;
};

constexpr TypeRow TypeRows[] = {
    {"DDR RK7L", false, 0, 0, true, true, true, false, false},
    {"DDR VDCP", false, 1, 1, true, true, false, false, true},
    {"Simple VDCP", true, 1, 1, true, true, false, true, true},
    {"Extended VTR", false, 2, 2, false, false, false, true, true},
    {"AS ES-BUS", false, 0, 2, false, true, true, false, false},
    {"DDR", true, -1, -1, false, true, false, false, false},
};

bool usable_type(const char *t)
{
    return !std::strncmp(t, "DDR", 3) || !std::strncmp(t, "Simple VDCP", 11) || !std::strcmp(t, "Extended VTR") ||
           !std::strcmp(t, "AS ES-BUS");
}

const TypeRow *type_row(const char *t)
{
    for (const TypeRow &r : TypeRows)
        if (r.prefix ? !std::strncmp(t, r.type, std::strlen(r.type)) : !std::strcmp(t, r.type))
            return &r;
    return nullptr;
}

void set_load(int op)
{
    DDROpType = op;
    BT_SetCaption(54, op ? "Unload" : "Load");
}

} // namespace

int ddrvtr_knob_device(int v)
{
    if (UpdateExecFlag) {
        NB_SetVar(1, DevSelect + 1);
        return 0;
    }
    for (int id = 49; id <= 54; id++)
        BT_SetDisable(id, 1);
    GreyLength = GreyUpdate = false;
    LS_SetVStatus(2, 2, 0);
    LS_SetVStatus(2, 3, 0);
    if (v < 1 || v > kDevices)
        return -1;
    std::snprintf(devbuf, sizeof devbuf, "DEV%d", v);
    LS_SetHeadStr(1, 0, devbuf);
    DevSelect = v - 1;
    int port = -1;
    for (int i = 0; i < kPorts && port < 0; i++)
        if (DevDDRAssign[i] == DevSelect && usable_type(DevDDRType[i]))
            port = i;
    if (port < 0) {
        DDREnable[DevSelect] = 0;
        SameID = -1;
        LS_SetData(1, 1, 0, "");
        LS_ClearData(2);
        return 0;
    }
    if (!valid_group(SameFileDev[port])) {
        SameID = -1;
        return 0;
    }
    SameID = SameFileDev[port];
    LS_SetData(1, 1, 0, currentbuf[DevSelect]);
    DDREnable[DevSelect] = 1;

    const TypeRow *t = type_row(DevDDRType[port]);
    bool new_file = false, sort_no = false, sort_update = false;
    if (t) {
        if (t->dev_type >= 0)
            DDRDevType = t->dev_type;
        if (t->load == 0)
            set_load(!std::strcmp(DevDDRTypeRK7L[port], "Recorder") ? 1 : 0);
        else if (t->load == 1)
            set_load(!std::strcmp(DevDDRTypeVDCP[port], "Recorder") ? 1 : 0);
        else if (t->load == 2)
            set_load(0);
        if (t->load == 1)
            DDRDevNameMode = DevDDRNameMode[port];
        new_file = t->new_file && DDROpType == 1;
        sort_no = t->sort_no;
        sort_update = t->sort_update;
        GreyLength = t->grey_length;
        GreyUpdate = t->grey_update;
    }
    fill_list(SameID);
    int count = files(SameID);
    if (count > 0) {
        NoSelect = 0;
        if (DDRDevType == 2)
            NB_SetMinMax(2, 0, 99);
        else
            NB_SetMinMax(2, 1, count);
        knob_file(0);
        LS_SetNowLine(2, 0);
        BT_SetDisable(54, 0);
    }
    BT_SetDisable(49, 0);
    BT_SetDisable(50, new_file ? 0 : 1);
    BT_SetDisable(51, sort_no ? 0 : 1);
    BT_SetDisable(52, sort_no ? 0 : 1);
    BT_SetDisable(53, sort_update ? 0 : 1);
    return 0;
}

int ddrvtr_knob_number(int v)
{
    int count = files(SameID);
    int row = DDRDevType == 2 ? v : v - 1;
    if (row < 0 || row >= count)
        return -1;
    NoSelect = row;
    LS_SetNowLine(2, row);
    return 0;
}

int ddrvtr_list_sel(int r)
{
    if (r < 0 || r >= files(SameID))
        return -1;
    NoSelect = r;
    knob_file(r);
    return 0;
}

// ---- buttons

int ddrvtr_update_sel()
{
    if (!valid_group(SameID))
        return -1;
    LS_ClearData(2);
    BT_SetDisable(54, 1);
    free_group(SameID);
    FileSum = 0;
    UpdateExecFlag = 1;
    PaneProcID = PaneProgress_Create("File List Update", "", 1);
    put("File List Update", "true");
    return 0;
}

int ddrvtr_cancel_sel()
{
    if (StatusError == 0)
        put("Cancel", "true");
    StatusError = 0;
    UpdateExecFlag = 0;
    return 0;
}

namespace {

void newfile_result(const char *text)
{
    char name[25];
    int limit = NewFileLimit < 1 ? 1 : NewFileLimit > 23 ? 23 : NewFileLimit;
    ktr_strncpy(name, text ? text : "", static_cast<unsigned>(limit + 1));
    if (!StrRegName(name)) {
        Log_Output(3, LOGMOD_PAGES, "DDR/VTR new file: nothing left of the name, nothing sent");
        return;
    }
    ktr_strncpy(inputddrfile[DevSelect], name, sizeof inputddrfile[DevSelect]);
    send_name("New File", name, limit);
}

} // namespace

void ddrvtr_newfile_core(const char *text) { newfile_result(text); }
void ddrvtr_newfile_vdcp_core(const char *text) { newfile_result(text); }

int ddrvtr_newfile_sel()
{
    if (UpdateExecFlag || DDRDevType == 2)
        return 0;
    if (!inputddrfile[DevSelect][0])
        ktr_strncpy(inputddrfile[DevSelect], "src001", sizeof inputddrfile[DevSelect]);
    if (DDRDevType == 0) {
        NewFileLimit = 23;
        CreateWindow(3, "New File", static_cast<const void *>(inputddrfile[DevSelect]),
                     WinTextFn{ddrvtr_newfile_core}, NewFileLimit, 0);
    } else {
        NewFileLimit = DDRDevNameMode == 1 ? 23 : 8;
        CreateWindow(3, "New File", static_cast<const void *>(inputddrfile[DevSelect]),
                     WinTextFn{ddrvtr_newfile_vdcp_core}, NewFileLimit, 0);
    }
    return 0;
}

int ddrvtr_load_sel()
{
    if (DDROpType == 1) {
        put("Unload", "true");
        return 0;
    }
    if (!valid_group(SameID) || NoSelect < 0 || NoSelect >= FileStored[SameID] || !DdrFileList[SameID][NoSelect])
        return -1;
    send_name("Load", DdrFileList[SameID][NoSelect]->name, 23);
    return 0;
}

namespace {

int sort_sel(SortOrder order)
{
    if (!valid_group(SameID))
        return -1;
    ddrvtr_sort(DdrFileList[SameID], FileStored[SameID], order);
    fill_list(SameID);
    NoSelect = 0;
    LS_SetNowLine(2, 0);
    NB_SetVar(2, 1);
    return 0;
}

} // namespace

int ddrvtr_sort_fileno_sel() { return sort_sel(SORT_FILENO); }
int ddrvtr_sort_filename_sel() { return sort_sel(SORT_FILENAME); }
int ddrvtr_sort_update_sel() { return sort_sel(SORT_UPDATE); }

// ---- what the tests look at

State state()
{
    return {DevSelect, SameID, NoSelect, DDRDevType, DDROpType, DDRDevNameMode, UpdateExecFlag, StatusError,
            PaneProcID, FileSum};
}
int group_count(int g) { return valid_group(g) ? FileListMax[g] : 0; }
int group_stored(int g) { return valid_group(g) ? FileStored[g] : 0; }
const DdrFileRecord *record(int g, int i)
{
    return valid_group(g) && i >= 0 && i < kMaxFiles ? DdrFileList[g][i] : nullptr;
}
int port_assign(int p) { return p >= 0 && p < kPorts ? DevDDRAssign[p] : -1; }
int port_samefile(int p) { return p >= 0 && p < kPorts ? SameFileDev[p] : -1; }
const char *port_type(int p) { return p >= 0 && p < kPorts ? DevDDRType[p] : ""; }
int device_enabled(int d) { return d >= 0 && d < kDevices ? DDREnable[d] : 0; }
const char *device_current(int d) { return d >= 0 && d < kDevices ? currentbuf[d] : ""; }
const char *device_input(int d) { return d >= 0 && d < kDevices ? inputddrfile[d] : ""; }

void reset()
{
    for (int g = 0; g < kGroups; g++)
        free_group(g);
    for (int p = 0; p < kPorts; p++) {
        DevDDRAssign[p] = SameFileDev[p] = -1;
        DevDDRType[p][0] = DevDDRTypeRK7L[p][0] = DevDDRTypeVDCP[p][0] = 0;
        DevDDRNameMode[p] = 0;
    }
    FileSum = 0;
    DevSelect = NoSelect = 0;
    SameID = -1;
    DDRDevType = DDROpType = DDRDevNameMode = 0;
    UpdateExecFlag = StatusError = PaneProcID = 0;
    std::memset(DDREnable, 0, sizeof DDREnable);
    std::memset(currentbuf, 0, sizeof currentbuf);
    std::memset(inputddrfile, 0, sizeof inputddrfile);
    devbuf[0] = ProgLine[0] = 0;
    GreyLength = GreyUpdate = false;
    NewFileLimit = 23;
    SelectDevNo = 0;
}

} // namespace ddrfile

using namespace ddrfile;

namespace {

// Notifications, the first match handled.
int command(const char *path, const char *value)
{
    if (!path || !value)
        return 0;
    if (int n = device_of(path, "Notice Info"))
        return ddrvtr_info_tly(n, value), 0;
    if (int n = device_of(path, "Notice Start"))
        return ddrvtr_start_tly(n, value), 0;
    if (int n = device_of(path, "Notice Complet"))
        return ddrvtr_complet_tly(n, value), 0;
    if (int n = device_of(path, "Status"))
        return ddrvtr_status_tly(n, value), 0;
    if (int n = device_of(path, "File Name"))
        return ddrvtr_name_tly(n, value), 0;
    char p[1024];
    if (std::strlen(path) >= sizeof p)
        return 0;
    std::memcpy(p, path, std::strlen(path) + 1);
    if (std::strstr(path, "Device Assign"))
        ddrvtr_devassign_tly(p, value);
    else if (std::strstr(path, "Same File List Set"))
        ddrvtr_samefile_tly(p, value);
    else if (std::strstr(path, "Device Type Set"))
        ddrvtr_devtypeset_tly(p, value);
    else if (std::strstr(path, "DDR RK7L") && std::strstr(path, "DDR Type"))
        ddrvtr_devtype_rk7l_tly(p, value);
    else if (std::strstr(path, "DDR VDCP") && std::strstr(path, "DDR Type"))
        ddrvtr_devtype_vdcp_tly(p, value);
    else if (std::strstr(path, "DDR VDCP") && std::strstr(path, "Name Mode"))
        ddrvtr_devtype_vdcp_namemode_tly(p, value);
    return 0;
}

void button(const char *cmd)
{
    char path[256];
    ktr_strncpy(path, cmd ? cmd : "", sizeof path);
    if (char *h = std::strchr(path, '#'))
        *h = 0;
    if (!std::strcmp(path, "LOCAL@Device@DDR/VTR@File List@File List Update"))
        ddrvtr_update_sel();
    else if (!std::strcmp(path, "LOCAL@Device@DDR/VTR@File List@New File"))
        ddrvtr_newfile_sel();
    else if (!std::strcmp(path, "LOCAL@Device@DDR/VTR@File List@Sort@File No"))
        ddrvtr_sort_fileno_sel();
    else if (!std::strcmp(path, "LOCAL@Device@DDR/VTR@File List@Sort@File Name"))
        ddrvtr_sort_filename_sel();
    else if (!std::strcmp(path, "LOCAL@Device@DDR/VTR@File List@Sort@Update"))
        ddrvtr_sort_update_sel();
    else if (!std::strcmp(path, "LOCAL@Device@DDR/VTR@File List@Load"))
        ddrvtr_load_sel();
}

} // namespace

int pc_device_ddrvtr_filelist_create(int flag)
{
    if (!flag) {
        subscribe("remove");
        SelectDevNo = DevSelect;
        return 1;
    }
    DevSelect = SelectDevNo >= 0 && SelectDevNo < kDevices ? SelectDevNo : 0;
    for (int id = 49; id <= 54; id++)
        BT_SetDisable(id, 1);
    subscribe("add");
    LS_SetData(1, 0, 0, "Current");
    // DevSelect is 0-11: its number fits the buffer.
    std::snprintf(devbuf, sizeof devbuf, "DEV%u", static_cast<unsigned>(static_cast<uint8_t>(DevSelect + 1)));
    LS_SetHeadStr(1, 0, devbuf);
    NB_SetVar(1, DevSelect + 1);
    return 0;
}

int pc_device_ddrvtr_filelist_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: command(MsgText(ax), MsgText(bx)); break;
    case LMSG_PANEQUIT: ddrvtr_cancel_sel(); break;
    case LMSG_LISTSEL:
        if (ax == 2)
            ddrvtr_list_sel(static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            ddrvtr_knob_device(static_cast<int>(bx));
        else if (ax == 2)
            ddrvtr_knob_number(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL: button(MsgText(ax)); break;
    default: break;
    }
    return 0;
}

const PageProcDef pc_device_ddrvtr_filelist = {pc_device_ddrvtr_filelist_proc, pc_device_ddrvtr_filelist_create};
