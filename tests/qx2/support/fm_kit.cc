/*
 * Runs one page at a time with an FM object and a recording page procedure. show_fm() removes the
 * previous page, fills the row, creates the objects and draws once. Messages to the page pass
 * through record(), which lets the page's own procedure, Inner, answer and stores local ones in
 * fm2_kit::Messages. Inner is state of the whole file, set by show_fm() and cleared by leave_fm().
 */
#include "tests/qx2/support/fm_kit.h"

#include "qx2/draw/scrollbar.h"
#include "qx2/framemem/pc_fm.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"

namespace fm_kit {

namespace {

// The page procedure the recorder hands every message to, null for none.
const PageProcDef *Inner = nullptr;

int record(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    int r = Inner && Inner->proc ? Inner->proc(msg, ax, bx, cx, dx) : 0;
    // A number with none of its top four bits set is answered but not recorded.
    if ((static_cast<uint32_t>(msg) & 0xF0000000u) == 0)
        return r;
    fm2_kit::LocalMsg m{msg, ax, bx, cx, ""};
    if (msg == LMSG_FMOUTCHANGE && bx)
        m.text = MsgText(bx);
    if (msg == LMSG_FMREGSEL && cx)
        m.text = MsgText(cx);
    fm2_kit::Messages.push_back(m);
    return r;
}

int create(int on) { return Inner && Inner->create ? Inner->create(on) : on ? 0 : 1; }

const PageProcDef Recorder = {record, create};

} // namespace

void FmTest::SetUp()
{
    Fm2Test::SetUp();
    SYS_FmemV6 = 0;
}

void FmTest::TearDown()
{
    leave_fm();
    FM_Reset();
    pc_fmem_Reset();
    Fm2Test::TearDown();
}

std::vector<std::string> FmTest::show_fm(const FmemDef *def, uint32_t id, const ButtonDef *buttons,
                                         const ListDef *list, const KnobDef *knobs, const PageProcDef *proc)
{
    leave_fm();
    sent();
    row = PageTable{};
    row.id = id;
    row.path[0] = "Frame Memory";
    int s = 0;
    row.slots[s++] = {OBJ_BA, &base_main, 0};
    if (buttons)
        row.slots[s++] = {OBJ_BT, buttons, 0};
    if (list)
        row.slots[s++] = {OBJ_LS, list, 0};
    const KnobDef *k = knobs ? knobs : fm2_kit::Knobs;
    row.slots[s++] = {OBJ_NB, k, 0};
    row.slots[s++] = {OBJ_FM, def, 0};
    row.slots[s++] = {OBJ_PC, &Recorder, 0};
    // Set before PC_Create(), since create() looks at Inner.
    Inner = proc;
    proc_ = proc;
    list_ = list;
    Page = &row;
    GL_NowPage = id;
    GL_NowTree = row.path;
    BA_Create(&base_main, 0);
    if (buttons)
        BT_Create(buttons, 0);
    if (list)
        LS_Create(list, 0);
    NB_Create(k, 0);
    // Drops what the base, buttons, list and knobs sent, so the result holds only lines from
    // FM_Create() and PC_Create().
    sent();
    FM_Create(def, 0);
    PC_Create(&Recorder, 0);
    std::vector<std::string> lines = sent();
    tick(0);
    fm2_kit::Messages.clear();
    return lines;
}

void FmTest::leave_fm()
{
    FM_Create(nullptr, 0);
    PC_Create(nullptr, 0);
    // Cleared after PC_Create(nullptr), so that Inner can still be reached while the page object
    // is destroyed.
    Inner = nullptr;
    LS_Create(nullptr, 0);
    NB_Create(nullptr, 0);
    BT_Create(nullptr, 0);
    BA_Create(nullptr, 0);
    CloseScrollBarAll();
}

} // namespace fm_kit
