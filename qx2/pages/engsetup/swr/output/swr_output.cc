// The output and source tables of the Output pages and what fills them:
// the stores of the Source, Assign, format-converter output and re-entry
// notifications, the link-B rules of dual-link and 3D operation, and the
// reset of the section.
#include "qx2/pages/engsetup/swr/output/swr_output_local.h"

#include "qx2/runtime/log.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace swrout {

// Row r belongs to output r + 1. The stores below write the rows, and the list calls of the Output
// page are handed these label and re-entry buffers.
OutAssignRow OutAssign[48];
OutSourceEntry OutSource[2][256];
// Number of entries in use per class. Lookups stop here, so lowering the count is enough to forget
// entries without clearing them.
int OutSourceMax[2];
int OutClass = 0, OutAssignSelect = 0;
int FCOutSelect[4] = {-1, -1, -1, -1};
char SwitcherOutputSettingLine[16], SwitcherOutputSettingTime[16];

const char BarStr[] = "--";
const char NAStr[] = "No Assign";

// Order matters: isLinkB_Source starts at index 8 in 3D mode, so the eight entries with flags 5
// must stay at the head.
const LinkBEntry LinkB_Table[26] = {
    {"114", 5}, {"115", 5}, {"116", 5}, {"117", 5}, {"118", 5}, {"119", 5}, {"120", 5}, {"121", 5},
    {"123", 1}, {"125", 1},
    {"89", 2},  {"90", 2},  {"91", 2},  {"92", 2},  {"93", 2},  {"94", 2},  {"95", 2},  {"96", 2},
    {"97", 1},  {"98", 1},  {"99", 1},  {"100", 1}, {"101", 1}, {"102", 1}, {"103", 1}, {"104", 1},
};

namespace {

// Values longer than this are cut before they are split.
constexpr unsigned kValueMax = 256;

void copy_value(char *dst, const char *src, unsigned size) { ktr_strncpy(dst, src ? src : "", size); }

// The bank of an M/E preview source by its number (M/E number as
// isMP2SettingME takes it), -1 for other numbers.
int pvw_bank(int number)
{
    // The ranges have gaps, so 89 or 90 gives -1 and the source keeps its plain name.
    if (number >= 83 && number <= 88)
        return 1;
    if (number >= 91 && number <= 96)
        return 2;
    if (number >= 99 && number <= 104)
        return 3;
    if (number >= 108 && number <= 113)
        return 0;
    return -1;
}

bool is_pvw_name(const char *name)
{
    return !std::strcmp(name, "M/E-1 PVW") || !std::strcmp(name, "M/E-2 PVW") || !std::strcmp(name, "M/E-3 PVW") ||
           !std::strcmp(name, "P/P PVW");
}

// A label text of output row `row` (the format takes the output number
// and, for the converter labels, the converter output).
void set_label(int row, const char *format, int converter = 0)
{
    // The format "%d" leaves the converter argument unused, which printf formatting permits. Row
    // 14 with converter 1 gives "15 (FC Output1)", 15 characters, which fits the 20-byte label.
    char text[48];
    std::snprintf(text, sizeof text, format, row + 1, converter);
    ktr_strncpy(OutAssign[row].label, text, sizeof OutAssign[row].label);
}

void label_plain(int row) { set_label(row, "%d"); }

} // namespace

bool read_int(const char *text, int *out)
{
    if (!text)
        return false;
    const char *p = text;
    if (*p == '-' || *p == '+')
        p++;
    int digits = 0;
    long v = 0;
    // Digits past the ninth are counted but not added, so a long text cannot overflow v and is
    // then refused by the count.
    for (; *p >= '0' && *p <= '9'; p++, digits++)
        if (digits < 9)
            v = v * 10 + (*p - '0');
    if (digits == 0 || digits > 9 || *p)
        return false;
    *out = static_cast<int>(text[0] == '-' ? -v : v);
    return true;
}

bool read_decimal(const char *text, double *out)
{
    if (!text)
        return false;
    const char *p = text;
    if (*p == '-' || *p == '+')
        p++;
    int digits = 0, fraction = 0;
    for (; *p >= '0' && *p <= '9'; p++)
        digits++;
    // A digit on either side of the point is enough: "3." and ".5" pass, while "." alone fails the
    // sum test below.
    if (*p == '.')
        for (p++; *p >= '0' && *p <= '9'; p++)
            fraction++;
    // The scan settles the form before atof runs, because atof would also take exponents and
    // ignore trailing text.
    if (digits + fraction == 0 || digits > 9 || fraction > 9 || *p)
        return false;
    *out = std::atof(text);
    return true;
}

int isFcModel() { return SwrSetup_ModelIn(64 | 128 | 256 | 512 | 1024); }

int isDualOr3D() { return SwrSetup_DualLink() || SwrSetup_3D() ? 1 : 0; }

int isLinkB_Source(const char *number)
{
    // The answer also depends on LinkB_Mask, which the page sets. With mask 1 in dual link, "97"
    // (flags 1) matches and "89" (flags 2) does not.
    if (!number || !isDualOr3D())
        return 0;
    // In 3D mode the dual-link-only sources at the head are skipped.
    for (int i = SwrSetup_3D() ? 8 : 0; i < 26; i++)
        if (!std::strcmp(LinkB_Table[i].number, number) && (LinkB_Table[i].flags & LinkB_Mask))
            return 1;
    return 0;
}

int isLinkB_AssignList(int row)
{
    if (row < 0 || row > 47 || !isDualOr3D())
        return 0;
    if (isLinkB_OutputRow(row))
        return 1;
    // The table holds re-entry source numbers, so an aux bus row (cls 1) with the same number must
    // not match.
    return OutAssign[row].cls == 0 && isLinkB_Source(OutAssign[row].source) ? 1 : 0;
}

int isNoAssignSource256(const char *number)
{
    // The model is not tested here, so the caller has to limit the question to model 256.
    static const char *const kNo[] = {"82", "87", "88", "95", "96", "103", "104", "112", "113"};
    if (!number)
        return 0;
    for (const char *n : kNo)
        if (!std::strcmp(n, number))
            return 1;
    return 0;
}

const char *source_name(int cls, const char *number)
{
    if (cls < 0 || cls > 1 || !number)
        return nullptr;
    // The result points into the table, so its text changes when the entry is stored again or the
    // section is reset.
    for (int i = 0; i < OutSourceMax[cls] && i < 256; i++)
        if (!std::strcmp(OutSource[cls][i].number, number))
            return OutSource[cls][i].name;
    return nullptr;
}

void outassign_init_rows()
{
    // Class, inhibit and re-entry text are left as they were; label and source alone are
    // rewritten.
    for (int r = 0; r < 48; r++) {
        label_plain(r);
        ktr_strncpy(OutAssign[r].source, "0", sizeof OutAssign[r].source);
    }
}

// The value holds number, name and class. A known number is overwritten in its place and a new one
// is appended, so positions stay stable until KILL or a new page creation.
int source_store(const char *value, SourceStored *r)
{
    char buf[kValueMax];
    copy_value(buf, value, sizeof buf);
    *r = {};
    // After KILL, cls and index are just zero and name no entry, so callers must look at kill
    // first.
    if (!std::strcmp(buf, "KILL")) {
        OutSourceMax[0] = OutSourceMax[1] = 0;
        r->kill = 1;
        return 0;
    }
    char *f[4];
    int n = SplitVars(buf, f, 4);
    int cls_code = 0;
    if (n != 3) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s: %d fields, 3 needed: [%.64s]", kPathSource, n, value ? value : "");
        return -1;
    }
    if (!read_int(f[2], &cls_code)) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s: class is not a number: [%.32s]", kPathSource, f[2]);
        return -1;
    }
    // Class code 9 is the aux bus list; other numbers go to the re-entry list.
    int cls = cls_code == 9 ? 1 : 0;
    char number[4];
    // Cut to the table field's size before the search, so that the comparison uses the same form
    // as the stored text.
    ktr_strncpy(number, f[0], sizeof number);
    int idx = 0;
    while (idx < OutSourceMax[cls] && std::strcmp(OutSource[cls][idx].number, number))
        idx++;
    // idx reaches 256 when the class is full and the number is new. A full class still accepts
    // updates of numbers it knows.
    if (idx > 255) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s: class %d full, source [%s] refused", kPathSource, cls, number);
        return -1;
    }
    OutSourceEntry &e = OutSource[cls][idx];
    if (idx == OutSourceMax[cls])
        OutSourceMax[cls] = idx + 1;
    ktr_strncpy(e.number, number, sizeof e.number);
    ktr_strncpy(e.name, f[1], sizeof e.name);
    int num = 0;
    // Works on the name just copied, so a repeated notification does not add a second "1". Number
    // 84 named "M/E-1 PVW" is bank 1 and becomes "M/E-1 PVW1" if isMP2SettingME(1) returns 1.
    if (read_int(number, &num) && is_pvw_name(e.name)) {
        int bank = pvw_bank(num);
        if (bank >= 0 && isMP2SettingME(bank) == 1)
            ktr_strncat(e.name, "1", sizeof e.name);
    }
    if (cls == 0 && isDualOr3D() && !std::strcmp(e.name, "VQE Monitor Video"))
        ktr_strncpy(e.name, "VQE Monitor", sizeof e.name);
    r->cls = cls;
    r->index = idx;
    return 0;
}

// Returns 0 for a normal output and 1 for a link-B output, which the page must draw as "--".
// Fields are checked before the row is written, so a refused value leaves it unchanged.
int assign_store(const char *value, int *row)
{
    char buf[kValueMax];
    copy_value(buf, value, sizeof buf);
    char *f[4];
    int n = SplitVars(buf, f, 4);
    int out = 0, cls_code = 0;
    if (n != 3) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s: %d fields, 3 needed: [%.64s]", kPathAssign, n, value ? value : "");
        return -1;
    }
    if (!read_int(f[0], &out) || out < 1 || out > 48) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s: output [%.32s] outside 1-48", kPathAssign, f[0]);
        return -1;
    }
    if (!read_int(f[2], &cls_code)) {
        Log_Output(3, LOGMOD_SWR_SETUP, "%s: class is not a number: [%.32s]", kPathAssign, f[2]);
        return -1;
    }
    OutAssignRow &a = OutAssign[out - 1];
    ktr_strncpy(a.source, f[1], sizeof a.source);
    a.cls = cls_code == 9 ? 1 : 0;
    *row = out - 1;
    // The class from the value stays in the row; the source alone is replaced.
    if (isDualOr3D() && isLinkB_OutputRow(out - 1)) {
        ktr_strncpy(a.source, "0", sizeof a.source);
        return 1;
    }
    return 0;
}

int fcoutput_store(const char *path, const char *value)
{
    size_t plen = std::strlen(kPathFcOut);
    int n = 0, v = 0;
    // The text after the prefix must be the bare converter index, 0-3.
    if (!path || std::strncmp(path, kPathFcOut, plen) || !read_int(path + plen, &n) || n < 0 || n > 3) {
        Log_Output(3, LOGMOD_SWR_SETUP, "FC output: converter index refused: [%.80s]", path ? path : "");
        return -1;
    }
    if (!read_int(value, &v) || v < 0 || v > 7) {
        Log_Output(3, LOGMOD_SWR_SETUP, "FC output %d: value [%.32s] outside 0-7", n, value ? value : "");
        return -1;
    }
    FCOutSelect[n] = v;
    // The previous choice is not remembered, so the eight labels go back to plain numbers before
    // the current choices are written again.
    for (int r = 14; r <= 21; r++)
        label_plain(r);
    const int m256 = SwrSetup_ModelIn(256);
    // Both converters are labelled on each call, since the loop above also wiped the other one's
    // label. Value 3 for converter 0 marks row 17: "18 (FC Output1)", or "18 (FC1)" on model 256.
    // If both chose the same output, the second label stays.
    if (isFCBoardExist(1) && isOutBoardExist(1))
        for (int k = 0; k < 2; k++) {
            int b = FCOutSelect[k];
            // Still -1 until this converter has been notified.
            if (b < 0 || b > 7)
                continue;
            set_label(14 + b, m256 ? "%d (FC%d)" : "%d (FC Output%d)", k + 1);
        }
    // Outputs 39 and 40 belong to converters 3 and 4 at fixed places, so FCOutSelect[2] and [3] do
    // not move these labels.
    if (!m256) {
        bool second = isFCBoardExist(2) && isOutBoardExist(2);
        for (int k = 0; k < 2; k++) {
            if (second)
                set_label(38 + k, "%d (FC Output%d)", 3 + k);
            else
                label_plain(38 + k);
        }
    }
    return 0;
}

int reentry_store(const char *path, const char *value)
{
    size_t plen = std::strlen(kPathReEntry);
    int n = 0, v = 0;
    if (!path || std::strncmp(path, kPathReEntry, plen) || !read_int(path + plen, &n) || n < 0 || n > 23) {
        Log_Output(3, LOGMOD_SWR_SETUP, "ReEntryAssign: index refused: [%.80s]", path ? path : "");
        return -1;
    }
    if (!read_int(value, &v) || v < 0 || v > 49) {
        Log_Output(3, LOGMOD_SWR_SETUP, "ReEntryAssign@%d: value [%.32s] outside 0-49", n, value ? value : "");
        return -1;
    }
    // The longest text, "Primary 49", takes 11 bytes with its end and fits the 12-byte field.
    if (v == 0)
        ktr_strncpy(OutAssign[n].reentry, NAStr, sizeof OutAssign[n].reentry);
    else
        std::snprintf(OutAssign[n].reentry, sizeof OutAssign[n].reentry, "Primary %d", v);
    // Row 0 is a success too, so callers must test for >= 0 and not for zero.
    return n;
}

} // namespace swrout

void SwrOutput_Reset()
{
    // Labels are empty after this until outassign_init_rows writes the numbers again.
    std::memset(swrout::OutAssign, 0, sizeof swrout::OutAssign);
    std::memset(swrout::OutSource, 0, sizeof swrout::OutSource);
    swrout::OutSourceMax[0] = swrout::OutSourceMax[1] = 0;
    swrout::OutClass = swrout::OutAssignSelect = 0;
    // Zero is a valid output offset (output 15), so "not notified" needs -1 and cannot come from a
    // memset.
    for (int &v : swrout::FCOutSelect)
        v = -1;
    swrout::SwitcherOutputSettingLine[0] = swrout::SwitcherOutputSettingTime[0] = 0;
    swrcrop::swrcrop_reset(); // the 4:3 Crop page
}
