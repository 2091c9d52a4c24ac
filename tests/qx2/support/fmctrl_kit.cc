#include "tests/qx2/support/fmctrl_kit.h"

#include "qx2/framemem/framemem.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <SDL/SDL.h>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>

namespace fmctrl_kit {

namespace {

std::vector<Msg> Recorded;

int record(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    if (msg == LMSG_FMCTRLCHANGE || msg == LMSG_FMFOLDERCHANGE)
        Recorded.push_back({msg, ax, bx, cx});
    return 0;
}

const PageProcDef kRecorder = {record, nullptr};

} // namespace

std::ostream &operator<<(std::ostream &os, const Msg &m)
{
    return os << (m.msg == LMSG_FMCTRLCHANGE ? "FMCTRLCHANGE(" : "FMFOLDERCHANGE(") << m.ax << "," << m.bx << ","
              << m.cx << ")";
}

void tally(const std::string &path, const std::string &value)
{
    // The handler gets the path's hash beside its text; both pointers are valid only for the
    // length of this call.
    FMCtrlProc(MSG_COMMAND, MsgArg(path.c_str()), MsgArg(value.c_str()), Hash(path.c_str()), 0);
}

std::string status_bits(std::initializer_list<int> regs)
{
    // Register k is bit k % 32 of word k / 32, and word 3 is printed first, so register 0 ends up
    // in the last digit. Registers 0 and 33 give words 1 and 2, hence
    // "00000000000000000000000200000001". Indexes must stay within 0-127.
    uint32_t word[4] = {0, 0, 0, 0};
    for (int k : regs)
        word[k / 32] |= 1u << (k % 32);
    char out[40];
    std::snprintf(out, sizeof out, "%08X%08X%08X%08X", word[3], word[2], word[1], word[0]);
    return out;
}

std::string folder_block(const std::map<int, int> &ids, int fill)
{
    std::string s;
    // Two digits a register with register 0 first, the reverse of status_bits(): {1: 10} with fill
    // 0 starts "000A00". Ids must fit in 0-255 to keep the width.
    for (int k = 0; k < 128; k++) {
        auto it = ids.find(k);
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", it == ids.end() ? fill : it->second);
        s += hex;
    }
    return s;
}

std::string thumb_file(int w, int h, uint32_t colour, uint32_t corner)
{
    // These masks make a pixel value equal 0xRRGGBB, so the colours are passed to SDL_FillRect
    // unconverted.
    SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    SDL_FillRect(s, nullptr, colour);
    SDL_Rect r{0, 0, 1, 1};
    SDL_FillRect(s, &r, corner);
    char mem[65536];
    SDL_RWops *rw = SDL_RWFromMem(mem, sizeof mem);
    SDL_SaveBMP_RW(s, rw, 0);
    // The save leaves the stream open at the end of the picture, so its position is the BMP's
    // size. The whole picture has to fit in mem.
    int n = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    std::string header(64, '\x5A');
    return header + std::string(mem, n > 0 ? static_cast<size_t>(n) : 0);
}

int get_label(const std::string &line)
{
    const std::string head = "put File@Frame Memory@Get#L";
    if (line.compare(0, head.size(), head) != 0)
        return -1;
    // atoi stops at the comma after the label, so "#L12,..." gives 12.
    return std::atoi(line.c_str() + head.size());
}

std::string model_dump()
{
    std::ostringstream o;
    o << "max " << SYS_FmemRegMax << " ext " << Extended_Capacity << " getting " << ThumbGetting << "/"
      << ThumbGetting2 << "\n";
    for (int bank = 0; bank < 2; bank++) {
        const FmemRegEntry *t = bank ? FmemReg2 : FmemReg;
        // A bank without a table is skipped, and registers with nothing set print no line. The
        // thumbnail is shown as 0 or 1 rather than as an address, which keeps dumps comparable.
        for (int i = 0; t && i < SYS_FmemRegMax; i++) {
            const FmemRegEntry &e = t[i];
            if (e.stored || e.name[0] || e.folder || e.waiting || e.pending || e.retry || e.thumbnail)
                o << (bank ? "X" : "R") << i << " " << e.stored << " [" << e.name << "] f" << e.folder << " w"
                  << e.waiting << " p" << e.pending << " r" << e.retry << " t" << (e.thumbnail != nullptr) << "\n";
        }
    }
    for (int k = 0; k < Still_list.count; k++)
        o << "still " << Still_list.items[k]->main << "/" << Still_list.items[k]->sub << " f"
          << Still_list.items[k]->folder << "\n";
    for (int k = 0; k < Clip_list.count; k++) {
        const ClipEntry *c = Clip_list.items[k];
        o << "clip";
        for (int j = 0; j < c->main_count; j++)
            o << " m" << c->main[j];
        for (int j = 0; j < c->sub_count; j++)
            o << " s" << c->sub[j];
        o << " cur " << c->main_cur << "/" << c->sub_cur << " f" << c->folder << " a" << c->ancillary << "\n";
    }
    for (int k = 0; Folder_list.slot && k < 12; k++)
        o << "folder " << k << " [" << Folder_list.slot[k].name << "] " << Folder_list.slot[k].id << " "
          << int(Folder_list.slot[k].user) << "\n";
    o << "folders " << Folder_list.count << "\n";
    return o.str();
}

void ModelTest::SetUp()
{
    menu_kit::reset_runtime();
    // The directories are made before Log_Init() names a file in one of them.
    board.root.mkdirs("/var/log2");
    board.root.mkdirs("/var/tmp/FrameMemory");
    Log_Init("/var/log2/fm.log", 10000000);
    Log_SetLevel(0);
    ASSERT_TRUE(daemon.open());
    row = PageTable{0x25000000, {"Frame Memory", "Status"}, {{OBJ_PC, &kRecorder, 0}}, 0};
    Page = &row;
    GL_NowPage = row.id;
    PC_Create(&kRecorder, 0);
    SYS_FmemV6 = 1;
    FMCtrl_InitClipStillList();
    Recorded.clear();
}

void ModelTest::TearDown()
{
    // The page object goes while its page is still in place; Page is then cleared because it
    // points at row, a member that dies with the fixture.
    PC_Create(nullptr, 0);
    Page = nullptr;
    GL_NowPage = 0;
    daemon.close();
    menu_kit::reset_runtime();
    Log_Init(nullptr, 1000000);
    Recorded.clear();
}

void ModelTest::max_register(int n)
{
    tally("16@Frame Mem@Status@Max Register", std::to_string(n));
    lines();
    Recorded.clear();
}

void ModelTest::name_sense(int number, const std::string &name, const std::string &status)
{
    // The value is number, status, name: register 3 called "A" becomes "3,01,A".
    tally("16@Frame Mem@Status@File Name Sense", std::to_string(number) + "," + status + "," + name);
}

void ModelTest::store_all(std::initializer_list<const char *> names)
{
    int n = 1;
    for (const char *name : names)
        name_sense(n++, name);
}

std::string ModelTest::log() const { return board.root.exists("/var/log2/fm.log") ? board.root.read("/var/log2/fm.log") : ""; }

void ModelTest::own_switcher()
{
    ktr_strncpy(DEV_Swr[0].hostname, "SWR000D001", sizeof DEV_Swr[0].hostname);
    DEV_MySwr[0] = &DEV_Swr[0];
    SYS_MySwrMax = 1;
}

std::vector<Msg> ModelTest::seen()
{
    std::vector<Msg> out;
    // The swap leaves Recorded empty, so the next call returns only newer messages.
    out.swap(Recorded);
    return out;
}

} // namespace fmctrl_kit
