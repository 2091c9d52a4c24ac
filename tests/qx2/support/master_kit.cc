/*
 * Formats registers as the comma-separated text of a list and reads the pages' store and rename
 * commands back into a model, so a test can compare what a page sent with what a list would then
 * show. ShotboxModel::apply fills the registers, and list_line prints one of them through
 * shotbox_value. PageFixture opens a page and drives it with window messages, while the fake clock
 * of win_kit stands still except where window_key moves it on.
 */
#include "tests/qx2/support/master_kit.h"

#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"

#include <cstdlib>
#include <sstream>

namespace win_kit {
extern bool FakeClock;
extern uint32_t FakeNow;
} // namespace win_kit

namespace master_kit {

// An index that values lacks is written as 0, so there are always 25 values: number 3, name A and
// {1: 7} give "3,A,,,0,7,0" and so on.
std::string master_value(int n, const std::string &name, const std::string &empty, const std::string &lock,
                         const std::map<int, int> &values)
{
    std::string s = std::to_string(n) + "," + name + "," + empty + "," + lock;
    for (int i = 0; i < 25; i++) {
        auto it = values.find(i);
        s += "," + std::to_string(it == values.end() ? 0 : it->second);
    }
    return s;
}

// An entry that is not in the map becomes an empty field, which keeps every later entry at its own
// position.
std::string shotbox_value(int n, const std::string &name, const std::string &mark, const std::string &autorun,
                          const std::map<int, std::string> &entries)
{
    std::string s = std::to_string(n) + "," + name + "," + mark + "," + autorun;
    for (int i = 0; i < 40; i++) {
        auto it = entries.find(i);
        s += "," + (it == entries.end() ? std::string() : it->second);
    }
    return s;
}

// Looks at the entries alone: a register with just a name or the autorun flag still counts as
// empty.
bool ModelReg::empty() const
{
    for (const std::string &e : entry)
        if (!e.empty())
            return false;
    return true;
}

// Keeps empty fields, also at the end: "5,true,," gives four fields. The field count in apply
// depends on this.
static std::vector<std::string> split(const std::string &s)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == ',') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

bool ShotboxModel::apply(const std::string &line)
{
    const std::string store = "put Shotbox@Register@Store/Recall@Edit@Store#";
    const std::string rename = "put Shotbox@Register@Rename@Rename#";
    if (line.rfind(store, 0) == 0) {
        std::vector<std::string> f = split(line.substr(store.size()));
        // Number, autorun flag and 40 entries. A store leaves the name of the register as it was.
        if (f.size() != 42)
            return false;
        int n = std::atoi(f[0].c_str());
        // atoi gives 0 for text that is no number, so this check turns that down too.
        if (n < 1 || n > 99)
            return false;
        reg[n].autorun = f[1] == "true";
        for (int i = 0; i < 40; i++)
            reg[n].entry[i] = f[2 + i];
        return true;
    }
    if (line.rfind(rename, 0) == 0) {
        std::string rest = line.substr(rename.size());
        size_t comma = rest.find(',');
        if (comma == std::string::npos)
            return false;
        int n = std::atoi(rest.substr(0, comma).c_str());
        if (n < 1 || n > 99)
            return false;
        // Only the first comma separates: "7,A,B" names register 7 "A,B".
        reg[n].name = rest.substr(comma + 1);
        return true;
    }
    return false;
}

// n must be 0 to 99, as it is not checked. The autorun flag, stored as "true", is listed as "AR".
std::string ShotboxModel::list_line(int n) const
{
    const ModelReg &r = reg[n];
    std::map<int, std::string> e;
    for (int i = 0; i < 40; i++)
        if (!r.entry[i].empty())
            e[i] = r.entry[i];
    return "Shotbox@Register@Store/Recall@List#" + shotbox_value(n, r.name, "", r.autorun ? "AR" : "", e);
}

void PageFixture::SetUp()
{
    pages_kit::PageTest::SetUp();
    Register_ResetCache();
    Master_ResetState();
    Shotbox_ResetState();
    win_kit::FakeClock = true;
    win_kit::FakeNow = 100000;
}

// The fake clock goes off before the base class takes the page down; the page states are reset
// after that.
void PageFixture::TearDown()
{
    win_kit::FakeClock = false;
    pages_kit::PageTest::TearDown();
    Register_ResetCache();
    Master_ResetState();
    Shotbox_ResetState();
}

void PageFixture::open_page(const PageTable &row)
{
    row_ = row;
    open_row(row_);
    tick();
}

std::vector<std::string> PageFixture::puts()
{
    std::vector<std::string> out;
    for (const std::string &l : sent())
        if (l.rfind("put ", 0) == 0)
            out.push_back(l);
    return out;
}

void PageFixture::touch(int x, int y) { lmsg(MSG_TOUCHDOWN, x, y); }
void PageFixture::knob(int k, int v) { lmsg(LMSG_KNOBVAR, k, v); }

// Touches two pixels inside the key's corner, then ticks three times with the clock 200 further
// each time, so that timed work of the window can run. An unknown code fails the test.
void PageFixture::window_key(int code)
{
    for (WindowKeyRow *r = Window_Keys(); r && r->code > 0; r++)
        if (r->code == code) {
            WindowProc(MSG_TOUCHDOWN, WinX + r->x + 2, WinY + r->y + 2, 0, 0);
            for (int i = 0; i < 3; i++) {
                win_kit::FakeNow += 200;
                WindowProc(MSG_TICK, 0, 0, 0, 0);
            }
            return;
        }
    ADD_FAILURE() << "no window key " << std::hex << code;
}

// 1 for state 1, 0 for any other state, hidden included, and -1 when there is no such button.
int PageFixture::disabled(int id)
{
    const ButtonEntry *b = BT_Find(id);
    return b ? b->state == 1 : -1;
}

} // namespace master_kit
