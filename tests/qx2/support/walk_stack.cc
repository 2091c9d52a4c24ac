#include "tests/qx2/support/walk_stack.h"

#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/file/pc_file_bkgd.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/census_kit.h"
#include "tests/support/support.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include <SDL/SDL_image.h>

namespace walk_stack {

using namespace testsupport;

std::string one_line(const char *caption)
{
    std::string s = caption ? caption : "";
    for (char &c : s)
        if (c == '\n')
            c = ' ';
    return s;
}

namespace {

const testsupport::Relay *CurrentRelay = nullptr;

// The page jump window's origin and the places of its keys (40 pixels
// square, touched at their middle).
constexpr int WinX = 185, WinY = 90;
constexpr int DigitX[10] = {267, 267, 321, 375, 267, 321, 375, 267, 321, 375};
constexpr int DigitY[10] = {371, 312, 312, 312, 253, 253, 253, 194, 194, 194};
constexpr int DotX = 321, DotY = 371, EnterX = 375, EnterY = 371, CloseX = 425, CloseY = 10;

// The title bar's page key.
constexpr int PageKeyX = 40, PageKeyY = 30;
// Shots after the page key's touch that may show the page jump window
// before it is taken as kept away: it is drawn on the tick after the
// touch, which the third shot after the touch shows.
constexpr int JumpWindowShots = 4;

// Words of captions whose buttons are never touched by the walk: they end
// the program, change stored data or ask to (a confirmation box).
constexpr const char *DeniedWords[] = {
    "shut", "reboot", "power", "format", "delete", "clear", "init", "copy", "reset", "erase", "remove",
    "factory", "default", "restore", "store", "save", "load", "recall", "move", "swap", "rename", "lock",
    "install", "update", "exec", "cancel", "abort", "undo", "learn", "write", "import", "export", "all",
    "yes", "ok", "fmt", "force", "recovery", "hdd", "upload", "download", "transfer", "backup", "sampling",
    "log", "send", "create", "append",
};

// Pages whose buttons are never touched: the service page runs board tools.
constexpr uint32_t NoTouchPages[] = {0x99990000};

// Button kinds that send their command: 1 and 5 toggle, 2 put their
// argument, 3 put it or null, 4 trigger. Kinds 6, 9, 10 and 15 open
// another page; the rest are drawn only.
bool sends_command(int type) { return type >= 1 && type <= 5; }

std::string lower(std::string s)
{
    for (char &c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool denied(const char *caption)
{
    std::string c = lower(one_line(caption));
    for (const char *w : DeniedWords) {
        std::string word = w;
        // Whole words only for the short ones ("ok", "all", "yes").
        for (size_t p = c.find(word); p != std::string::npos; p = c.find(word, p + 1)) {
            bool start = p == 0 || !std::isalpha(static_cast<unsigned char>(c[p - 1]));
            bool end = p + word.size() >= c.size() || !std::isalpha(static_cast<unsigned char>(c[p + word.size()]));
            if (word.size() > 3 || (start && end))
                return true;
        }
    }
    return false;
}

std::string hex8(uint32_t id)
{
    char b[16];
    std::snprintf(b, sizeof b, "%08X", id);
    return b;
}

// The name qx2 gives the shots of page id: main number and the low byte of
// the sub number.
std::string shot_prefix(uint32_t id)
{
    char b[32];
    std::snprintf(b, sizeof b, "menuss_%04X_%02X", id >> 16, id & 0xFF);
    return b;
}

std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        out.push_back(l);
    }
    return out;
}

// True when `text` holds a line that starts with path followed by "#".
bool has_value_line(const std::string &text, const std::string &path)
{
    std::string key = path + "#";
    for (size_t p = text.find(key); p != std::string::npos; p = text.find(key, p + 1))
        if (p == 0 || text[p - 1] == '\n')
            return true;
    return false;
}

// Lines the census lists as not served (unknown to the tree, refused or left
// silent): nothing waits for an answer to them or for what they send.
bool listed_unserved(const std::string &line)
{
    static const std::vector<census_kit::Listed> list = census_kit::listed();
    for (census_kit::Outcome o : {census_kit::Outcome::Unknown, census_kit::Outcome::Refused, census_kit::Outcome::Silent})
        if (census_kit::listed_as(list, o, line))
            return true;
    return false;
}

} // namespace

std::string walk_sent_lines() { return CurrentRelay ? CurrentRelay->from_client(0) : std::string(); }

const ListedPage kListed[] = {
    {0x33110100, "STATS key (Status)", "not built yet"},
    {0x74110000, "DIAG key", "not built yet"},
    {0x73410000, "Engineering Setup: VQE", "not built yet"},
    {0x73510000, "Engineering Setup: DCU", "not built yet"},
    {0x73610000, "Engineering Setup: Router/Tally", "not built yet"},
    {0, nullptr, nullptr},
};

// The units' models reach the menu from the daemon's settings, and the
// walked system's are the models that offer the most pages. The pages
// below need units of another model: the shard of that model set walks
// them (and does not excuse them), the others list them. The second
// program's pages of the banks are walked against a system whose banks
// run Multi Program 2, the newer frame memory's pages against a system
// whose switchers report it in their function lists.
const ListedPage kOtherSystem[] = {
    {0x73330008, "Simple P/P Re-Entry Assign (switcher type 0x100)",
     "offered only while the setup pages address the simple P/P switcher: the simple-pp shard walks it"},
    {0x73260008, "Custom Button GXN-2444 Button (a reference panel of the GXN-2444 family, panel type 4, 8, 16 or 32)",
     "offered only on the compact panels: the compact-panel shard walks it"},
    {0x24510000, "Colour corrector Copy/Swap of the wide switchers (switcher type 0x200 or 0x400)",
     "offered only on the wide switchers: the wide-switcher shard walks it"},
    {0, nullptr, nullptr},
};

namespace {

// The group pages that stand in for the pages of their group while a
// register-file transfer runs in the background: the page request shows
// them only then.
const ListedPage kTransferNotice = {0, "Background-transfer notice of a group",
                                    "shown only in place of the group's pages while a file transfer runs"};
bool transfer_notice(uint32_t id)
{
    const PageTable *row = SearchPageTable_Free_ALL(0, id);
    if (!row)
        return false;
    for (const PageSlot &slot : row->slots)
        if (slot.kind == OBJ_PC && slot.def == &pc_file_bkgdfiletransfer)
            return true;
    return false;
}

const ListedPage *other_system(uint32_t id)
{
    for (const ListedPage *l = kOtherSystem; l->id; l++)
        if (l->id == id)
            return l;
    if (transfer_notice(id))
        return &kTransferNotice;
    return nullptr;
}

} // namespace

std::string page_number(uint32_t id, int sub_bits)
{
    char b[32];
    if (id & 0xFFFF)
        std::snprintf(b, sizeof b, "%04X.%X", id >> 16, id & ((1u << sub_bits) - 1));
    else
        std::snprintf(b, sizeof b, "%04X", id >> 16);
    return b;
}

std::string typed_number(uint32_t id)
{
    std::string n = page_number(id);
    for (char c : n)
        if (c != '.' && !std::isdigit(static_cast<unsigned char>(c)))
            return {};
    return n;
}

bool guarded(const std::string &typed)
{
    static const char *const kGuarded[] = {"4172", "4178", "8888", "9991", "9991.1", "9991.2", "9991.3",
                                           "9991.4", "9991.9", "4196.58"};
    for (const char *g : kGuarded)
        if (typed == g)
            return true;
    return false;
}

// The simulated panel link takes eight times the board's bytes a field:
// the daemon's initial read of the panel, which the menu's first reads
// wait behind, ends that much sooner on a loaded machine.
PageWalk::PageWalk() : RealStack("LogInitLevel=3\nVSendByteCount=2048\n")
{
    // The daemon's initial read walks a few rows a field: fields as fast as
    // the simulator sends them end it in seconds. The walk itself goes at
    // the panel's own rate (walk).
    start_field_rate_hz = 3000;
    // The walk's touches and shots go to one long-lived xdotool.
    xdo_feed = true;
}

void PageWalk::SetUp()
{
    // tolm, started by Varnix from the root; the probes of the processors'
    // data network answer that nothing is reachable, and the board tools
    // that would change the machine only record their arguments.
    ASSERT_TRUE(root.wrap_tool("/usr/local/sbin/tolm", bin_path("tolm")));
    for (const char *tool : {"/bin/ping", "/usr/sbin/rpcinfo"})
        root.stand_in_tool(tool, 1);
    for (const char *tool : {"/usr/local/sbin/netlaneset", "/bin/mount", "/bin/umount", "/usr/sbin/install-hd",
                             "/usr/sbin/destroy-hd", "/usr/sbin/initial-hd-recovery", "/usr/sbin/install-var",
                             "/usr/sbin/install-data", "/sbin/hwclock", "/bin/date", "/sbin/reboot",
                             "/usr/sbin/shalt", "/usr/local/sbin/loadfeed", "/usr/sbin/logbackup",
                             "/usr/sbin/logbackup2"})
        root.stand_in_tool(tool, 0);
    RealStack::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    // qx2 logs page changes (level 5) to its own file.
    root.write("/qx2.ini", "I/FAddress=127.0.0.1\nLogFileName=/var/log2/qx2.log\n");
    CurrentRelay = &relay;
}

void PageWalk::TearDown()
{
    CurrentRelay = nullptr;
    RealStack::TearDown();
}

size_t PageWalk::qx2_log_size()
{
    qx2_log(0);
    return qx2_log_.size();
}

std::string PageWalk::qx2_log(size_t from)
{
    // qx2 turns its log over at a megabyte; the tail follows it across.
    if (!qx2_tail_)
        qx2_tail_ = std::make_unique<real_stack::LogTail>(root.at("/var/log2/qx2.log"), 0);
    qx2_log_ += qx2_tail_->more();
    return from < qx2_log_.size() ? qx2_log_.substr(from) : std::string();
}

std::string PageWalk::shots_dir() const
{
    const char *env = std::getenv("PAGE_WALK_SHOTS");
    std::string dir = env && *env ? env : bin_path("../walk-shots");
    mkdir(dir.c_str(), 0755);
    return dir;
}

bool PageWalk::type_number(const std::string &typed)
{
    for (char c : typed) {
        if (c == '.')
            click(WinX + DotX + 20, WinY + DotY + 20);
        else
            click(WinX + DigitX[c - '0'] + 20, WinY + DigitY[c - '0'] + 20);
    }
    click(WinX + EnterX + 20, WinY + EnterY + 20);
    return true;
}

bool PageWalk::jump(uint32_t id, PageResult &r)
{
    std::string typed = typed_number(id);
    if (typed.empty()) {
        r.problem = "its number has a hex letter, which no key of the page jump window gives";
        return false;
    }
    // A touch that comes while the menu is still busy with the previous
    // one is taken for the same press and dropped, as on the panel, and a
    // busy start can leave the menu elsewhere: the menu logs what reached
    // the field at Enter, and a page that did not come is typed again. A
    // page the menu does not offer in this system is typed again only when
    // the field lost a key.
    char called[64];
    std::snprintf(called, sizeof called, "CreatePage(%Xh) Called", id);
    // What the menu logged of a try: the field at Enter, the pages built.
    auto jump_lines = [](const std::string &log) {
        std::string seen;
        for (const std::string &line : lines_of(log))
            if (line.find("Page jump: \"") != std::string::npos || line.find("CreatePage(") != std::string::npos)
                seen += "\n  " + line;
        return seen.empty() ? std::string(" nothing of the jump") : seen;
    };
    size_t from = 0;
    for (int attempt = 1;; attempt++) {
        if (!open_window(PageKeyX, PageKeyY, xmenu_stack::JumpKeys, JumpWindowShots)) {
            // A window a touch opened is in the way: its Close key (value
            // window, keyboard, the page jump window opened for Page Set) or
            // the No or OK key of a box, then once more, waiting as long as
            // the window may take (the page key's touch may have been lost
            // to a busy pass).
            for (auto [x, y] : {std::pair{400 + 175 + 20, 110 + 10 + 15}, std::pair{4 + 718 + 25, 90 + 15 + 15},
                                std::pair{WinX + CloseX + 20, WinY + CloseY + 15},
                                std::pair{200 + 210 + 30, 140 + 248 + 15}, std::pair{200 + 155 + 30, 140 + 248 + 15}})
                click(x, y);
            if (!open_window(PageKeyX, PageKeyY, xmenu_stack::JumpKeys)) {
                r.problem = "the page jump window did not open";
                return false;
            }
        }
        if (guarded(typed)) {
            // A service engineer's knock: "4178.1" twice opens the guarded pages.
            type_number("4178.1");
            type_number("4178.1");
        }
        from = qx2_log_size();
        type_number(typed);
        // The Enter was handled; a page it opens is built on the pass after
        // it, before the next shot is saved.
        std::string name = save_shot("menuss_");
        if (!name.empty())
            unlink(name.c_str());
        std::string l = qx2_log(from);
        bool field_held = l.find("Page jump: \"" + typed + "\" entered") != std::string::npos;
        if (l.find(called) != std::string::npos || attempt == 3 || (field_held && other_system(id)))
            break;
        std::printf("page %s, attempt %d: %s typed, no page %s; the menu logged:%s\n", hex8(id).c_str(), attempt,
                    typed.c_str(), hex8(id).c_str(), jump_lines(l).c_str());
        // The window is still open when nothing was created.
        if (l.find("CreatePage(") == std::string::npos)
            click(WinX + CloseX + 20, WinY + CloseY + 15);
    }
    std::string l = qx2_log(from);
    if (l.find(called) == std::string::npos) {
        // The menu shows another page in its place (a page it does not
        // offer in this system): the window has closed already, and its
        // Close key's place would touch the page shown.
        if (l.find("CreatePage(") != std::string::npos) {
            r.problem = "the menu showed another page for " + typed + "; it logged:" + jump_lines(l);
            return false;
        }
        r.problem = "the page jump window refused " + typed + "; it logged:" + jump_lines(l);
        click(WinX + CloseX + 20, WinY + CloseY + 15);
        return false;
    }
    size_t c = l.find("Can't find ID: ");
    if (c != std::string::npos) {
        r.problem = l.substr(c, l.find('\n', c) - c);
        return false;
    }
    // The page actually shown: a user page is added to the history with
    // its id, others show in the name of their shots.
    if (IsUserPages(id)) {
        char shown[64];
        std::snprintf(shown, sizeof shown, " Page: %Xh", id);
        if (l.find(shown) == std::string::npos) {
            size_t p = l.find(" Page: ");
            r.problem = "the page jump window led to another page" +
                        (p == std::string::npos ? std::string() : " (" + l.substr(p + 1, l.find('\n', p) - p - 1) + ")");
            return false;
        }
    }
    // The page built in its place: the last page the menu created or
    // added to its history since, when it is another one (a page that
    // leads to another in this state of the menu, the off-line macro
    // editor without its work file, say). Once a shot of another page
    // shows it, the page will not come.
    auto built_instead = [&] {
        const std::string after = qx2_log(from);
        size_t at = after.find(called);
        if (at == std::string::npos)
            return std::string();
        char own[32];
        std::snprintf(own, sizeof own, "%Xh", id);
        std::string last;
        for (const std::string &line : lines_of(after.substr(at + std::strlen(called))))
            for (const char *key : {"CreatePage(", " Page: "}) {
                size_t p = line.find(key);
                if (p != std::string::npos)
                    last = line.compare(p + std::strlen(key), std::strlen(own), own) == 0 ? "" : line.substr(p);
            }
        return last;
    };
    std::string name, instead;
    wait_until(
        [&] {
            name = save_shot("menuss_");
            if (name.empty())
                return false;
            if (name.compare(menu_kit::shot_dir(root).size() + 1, shot_prefix(id).size(), shot_prefix(id)) == 0)
                return true;
            unlink(name.c_str());
            name.clear();
            instead = built_instead();
            return !instead.empty();
        },
        Long);
    if (name.empty()) {
        r.problem = instead.empty() ? "no shot of the page came"
                                    : "the menu showed another page for " + typed + " (" + instead + ")";
        return false;
    }
    unlink(name.c_str());
    return true;
}

void PageWalk::wait_sending_over()
{
    size_t at_rest = sent_size();
    wait_until(
        [&] {
            size_t before = at_rest;
            lines_read();
            at_rest = sent_size();
            return at_rest == before;
        },
        Long);
}

void PageWalk::touch_buttons(uint32_t id, PageResult &r)
{
    const PageTable *row = nullptr;
    for (const PageTable *p = PageTableRows; p->id != 0xFFFFFFFFu; p++)
        if (p->id == id)
            row = p;
    if (!row)
        return;
    bool no_touch = std::find(std::begin(NoTouchPages), std::end(NoTouchPages), id) != std::end(NoTouchPages);
    auto touchable = [&](const ButtonDef *b) {
        return !no_touch && sends_command(b->type) && !b->read_only && !denied(b->caption) && b->command[0] &&
               b->command[0][0] != '#';
    };
    std::vector<const ButtonDef *> buttons;
    for (int s = 0; s < 8 && row->slots[s].kind > 0; s++)
        if (row->slots[s].kind == OBJ_BT && row->slots[s].def)
            for (const ButtonDef *b = static_cast<const ButtonDef *>(row->slots[s].def); b->id > 0; b++) {
                if (touchable(b))
                    buttons.push_back(b);
                else
                    r.skipped++;
            }
    if (buttons.empty())
        return;
    // qx2 sends at most 33 lines a pass, and a page that reads and
    // subscribes many rows (and reads again on their answers) keeps its
    // queue full for many passes: a touch's command would wait behind them
    // and go out after the shot that ends the touch. The touches start
    // once a look of two shots sees nothing more sent.
    wait_sending_over();
    // What the simulator receives while nothing is touched (the daemon's
    // own reads) is not counted for a touch.
    std::set<procsim::Bytes> quiet;
    sim->clear_received();
    lines_read();
    for (const procsim::Frame &f : sim->received())
        quiet.insert(f.payload);
    for (const ButtonDef *b : buttons) {
        Touch t;
        t.caption = one_line(b->caption);
        if (t.caption.empty())
            t.caption = "#" + std::to_string(b->id);
        sim->clear_received();
        size_t from = sent_size(), answers_from = answers().size();
        click((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
        // The touch was handled; what it sends has gone out once the
        // next pass has run, and a page it opened shows in the name of
        // the next shot.
        std::string name = save_shot(shot_prefix(id));
        if (!name.empty())
            unlink(name.c_str());
        for (const std::string &l : lines_of(sent().substr(from)))
            if (l.rfind("put ", 0) == 0 || l.rfind("set ", 0) == 0) {
                t.line = l;
                break;
            }
        if (!t.line.empty()) {
            std::string path = t.line.substr(4, t.line.find('#') - 4);
            auto reached = [&] {
                for (const procsim::Frame &f : sim->received())
                    if (!quiet.count(f.payload))
                        return true;
                return false;
            };
            auto answered = [&] { return has_value_line(answers().substr(answers_from), path); };
            // The command reaches the simulator, or Varnix answers the
            // row itself; once it has answered, whatever it sends the
            // processors has gone out by the time qx2 read the answer. A
            // command the census lists as not served is taken as it is.
            if (!listed_unserved(t.line))
                wait_until([&] { return reached() || answered(); }, Long);
            if (!reached() && answered())
                lines_read();
            t.reached = reached();
            t.answered = answered();
        }
        if (name.empty()) {
            // A button that led to another page: back to this one.
            t.caption += " (led to another page)";
            r.touches.push_back(t);
            PageResult again;
            if (!reach(id, again))
                return;
            continue;
        }
        r.touches.push_back(t);
    }
}

void PageWalk::check_subscriptions(std::vector<PageResult> &pages, const std::vector<size_t> &from,
                                   const std::vector<size_t> &to)
{
    std::string s = sent();
    std::set<std::string> unawaited; // paths whose line the census lists as not served
    for (size_t i = 0; i < pages.size(); i++) {
        std::set<std::string> seen;
        for (const std::string &l : lines_of(s.substr(from[i], to[i] - from[i]))) {
            std::string path;
            if (l.rfind("add ", 0) == 0)
                path = l.substr(4);
            else if (l.rfind("read ", 0) == 0)
                path = l.substr(5);
            // "add <path>#<argument>" subscribes a row for one argument:
            // its values come as "<path>#<argument>,...".
            path = path.substr(0, path.find('#'));
            if (!path.empty() && seen.insert(path).second) {
                pages[i].subscriptions.push_back(path);
                if (listed_unserved(l))
                    unawaited.insert(path);
            }
        }
    }
    // Every value the daemon gives comes within the deadline; a row the
    // census lists as not served is not waited for (and shows as silent
    // when nothing came for it meanwhile). The rows told so far are kept
    // as a set, read on from where the last look ended.
    std::set<std::string> told;
    size_t told_upto = 0;
    auto take_answers = [&] {
        const std::string a = answers();
        for (size_t nl = a.find('\n', told_upto); nl != std::string::npos; nl = a.find('\n', told_upto)) {
            std::string_view line(a.data() + told_upto, nl - told_upto);
            size_t hash = line.find('#');
            if (hash != std::string_view::npos)
                told.emplace(line.substr(0, hash));
            told_upto = nl + 1;
        }
    };
    auto awaited = [&] {
        take_answers();
        for (const PageResult &p : pages)
            for (const std::string &path : p.subscriptions)
                if (!unawaited.count(path) && !told.count(path))
                    return false;
        return true;
    };
    wait_until(awaited, Long);
    take_answers();
    for (PageResult &p : pages) {
        p.silent.clear();
        for (const std::string &path : p.subscriptions)
            if (!told.count(path))
                p.silent.push_back(path);
    }
}

namespace {

// ---- layout rules

// The picture an ordinary button of this type is drawn with at rest and
// the font of its caption; null for the transfers, which centre their
// caption on one line.
struct CaptionBox {
    const char *picture;
    int font, top;
};
CaptionBox caption_box(const ButtonDef &b)
{
    switch (b.type) {
    case BT_TOGGLE: case BT_SELECTOR: case BT_SELECTOR_RELEASE: case BT_KNOB_ASSIGN:
        return {b.knob || b.type == BT_KNOB_ASSIGN ? "TGA_p0o0a0" : "TGL_p0o0", 3, 12};
    case BT_EXECUTE: case BT_EXECUTE_LAMP: return {"EXE_p0o0", 3, 12};
    case BT_TAB: return {"TAB_p0", 4, 10};
    case BT_PD: return {"PD_p0o0", 4, 6};
    case BT_PDl: return {"PDl_p0o0", 4, 12};
    case BT_TRR: case BT_TRL: return {nullptr, 3, 30};
    case BT_JMP_10: return {"JMP_10_p0", 3, 12};
    case BT_JMP_Key: return {"JMP_Key_p0", 3, 12};
    case BT_JMP_Pop: return {"JMP_Pop_p0", 3, 12};
    case BT_JMP_Find: return {"JMP_Find_p0", 3, 12};
    default: return {"JMP_p0", 3, 12};
    }
}

// Width of a picture of the graphics set, 0 when there is none.
int picture_width(const char *name)
{
    static std::map<std::string, int> widths;
    auto it = widths.find(name);
    if (it != widths.end())
        return it->second;
    SDL_Surface *p = IMG_Load((menu_kit::data_dir() + "/graphics/" + name + ".png").c_str());
    const int w = p ? p->w : 0;
    if (p)
        SDL_FreeSurface(p);
    return widths[name] = w;
}

// Captions the ordinary button draw wraps inside a word: the caption's
// lines as the draw lays them out in the menu's own font (the text the
// caption draw hands to the box, as the box breaks it) are walked beside
// the caption; a line break the caption does not have, between two glyphs
// of one word, is a fault unless that word alone is as wide as a line.
void broken_captions(const PageTable &row, std::vector<std::string> &out)
{
    int32_t saved[TDL_FONT_COUNT][TDL_FONT_CODES];
    std::memcpy(saved, FontOfs, sizeof saved);
    std::ifstream f(menu_kit::data_dir() + "/font_ofs.dat", std::ios::binary);
    if (!f.read(reinterpret_cast<char *>(FontOfs), sizeof FontOfs)) { // little-endian like this machine
        std::memcpy(FontOfs, saved, sizeof saved);
        out.push_back("the menu's font is missing");
        return;
    }
    for (int s = 0; s < 8 && row.slots[s].kind > 0; s++) {
        if (row.slots[s].kind != OBJ_BT || !row.slots[s].def)
            continue;
        for (const ButtonDef *b = static_cast<const ButtonDef *>(row.slots[s].def); b->id > 0; b++) {
            const CaptionBox box = caption_box(*b);
            const char *cap = b->caption;
            if (!box.picture || !cap || cap[0] == '_' || (b->draw_cb && b->draw_cb != bt_drw_normal))
                continue;
            const int width = picture_width(box.picture) - 10;
            char text[512], lines[1024];
            if (width <= 0 ||
                TDL_BoxLines(width, BT_CaptionText(width, cap, box.font, text, sizeof text), box.font, lines,
                             sizeof lines) != 0)
                continue;
            for (size_t i = 0, j = 0; cap[i] && lines[j];) {
                if (cap[i] == lines[j]) {
                    i++, j++;
                    continue;
                }
                j++; // a break of the wrap
                if (cap[i] == ' ') {
                    while (cap[i] == ' ')
                        i++;
                    continue;
                }
                if (i == 0 || cap[i - 1] == ' ' || cap[i - 1] == '\n')
                    continue;
                size_t from = i, to = i;
                while (from > 0 && cap[from - 1] != ' ' && cap[from - 1] != '\n')
                    from--;
                while (cap[to] && cap[to] != ' ' && cap[to] != '\n')
                    to++;
                const std::string word(cap + from, to - from);
                if (TDL_GetSymbolWidth(word.c_str(), box.font) < width)
                    out.push_back("button " + std::to_string(b->id) + ": caption \"" + one_line(cap) +
                                  "\" is broken inside \"" + word + "\"");
            }
        }
    }
    std::memcpy(FontOfs, saved, sizeof saved);
}

// Closed outlines in the work area (x 98-701, y 74-525), found by their
// top-left corner, their unbroken left side and the top-right corner that
// ends their top line, and the parts of their bottom, left and right lines
// that a picture crosses: six or more pixels in a row where the pixels
// just inside and just outside the line are of one colour, which is
// neither the line's, the page background's, nor the commonest colour
// beside the frame's left side outside or inside (a fill that the frame is
// drawn on, the cells on both sides of a grid line). Thinner lines that cross a frame
// (signal lines, cross-hairs) are not pictures.
void crossed_frames(SDL_Surface *shot, std::vector<std::string> &out)
{
    constexpr int X1 = 98, Y1 = 74, X2 = 701, Y2 = 525;
    constexpr uint32_t kBg = 0x100E18;
    if (!shot || shot->w <= X2 + 1 || shot->h <= Y2 + 1)
        return;
    std::vector<uint32_t> pixels(static_cast<size_t>(shot->w) * static_cast<size_t>(shot->h));
    for (int y = 0; y < shot->h; y++)
        for (int x = 0; x < shot->w; x++)
            pixels[static_cast<size_t>(y) * static_cast<size_t>(shot->w) + static_cast<size_t>(x)] =
                menu_kit::surface_rgb(shot, x, y);
    auto at = [&](int x, int y) {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(shot->w) + static_cast<size_t>(x)];
    };
    struct Side {
        const char *name;
        int x, y, dx, dy, len, nx, ny; // start, step along, length, step outward
    };
    for (int y1 = Y1; y1 < Y2; y1++)
        for (int x1 = X1; x1 < X2; x1++) {
            const uint32_t c = at(x1, y1);
            if (c == kBg || at(x1 + 1, y1) != c || at(x1, y1 + 1) != c || at(x1 + 1, y1 + 1) == c ||
                at(x1 - 1, y1) == c || at(x1, y1 - 1) == c)
                continue;
            int y2 = y1;
            while (y2 < Y2 && at(x1, y2 + 1) == c)
                y2++;
            if (y2 - y1 < 20 || at(x1 + 1, y2) != c)
                continue;
            // The last top-right corner before the next top-left corner.
            int x2 = -1;
            for (int x = x1 + 20; x <= X2; x++) {
                if (at(x, y1) != c)
                    continue;
                if (at(x + 1, y1) == c && at(x, y1 + 1) == c && at(x + 1, y1 + 1) != c && at(x - 1, y1) != c)
                    break;
                if (at(x - 1, y1) == c && at(x, y1 + 1) == c && at(x + 1, y1) != c && at(x - 1, y1 + 1) != c)
                    x2 = x;
            }
            if (x2 < 0)
                continue;
            const Side sides[] = {
                {"bottom", x1 + 1, y2, 1, 0, x2 - x1 - 1, 0, 1},
                {"left", x1, y1 + 1, 0, 1, y2 - y1 - 1, -1, 0},
                {"right", x2, y1 + 1, 0, 1, y2 - y1 - 1, 1, 0},
                {"top", x1 + 1, y1, 1, 0, x2 - x1 - 1, 0, -1},
            };
            // What lies around the frame and what fills it: the commonest
            // colours just outside and just inside its left side, which
            // the frame was found by.
            std::map<uint32_t, int> around, fill;
            for (int y = y1 + 1; y < y2; y++) {
                around[at(x1 - 1, y)]++;
                fill[at(x1 + 1, y)]++;
            }
            auto commonest = [](const std::map<uint32_t, int> &m) {
                return std::max_element(m.begin(), m.end(), [](auto &a, auto &b) { return a.second < b.second; })
                    ->first;
            };
            const uint32_t outer = commonest(around), inner = commonest(fill);
            // Captions are set into top lines: the top line is not checked.
            for (const Side &sd : sides) {
                if (sd.ny < 0)
                    continue;
                int run = 0, first = 0;
                uint32_t colour = 0;
                auto report = [&](int end) {
                    if (run >= 6)
                        out.push_back("a picture crosses the " + std::string(sd.name) + " line of the frame (" +
                                      std::to_string(x1) + ", " + std::to_string(y1) + ")-(" + std::to_string(x2) +
                                      ", " + std::to_string(y2) + ") at (" + std::to_string(sd.x + sd.dx * first) +
                                      ", " + std::to_string(sd.y + sd.dy * first) + ")-(" +
                                      std::to_string(sd.x + sd.dx * (end - 1)) + ", " +
                                      std::to_string(sd.y + sd.dy * (end - 1)) + ")");
                    run = 0;
                };
                for (int k = 0; k < sd.len; k++) {
                    const int x = sd.x + sd.dx * k, y = sd.y + sd.dy * k;
                    const uint32_t in = at(x - sd.nx, y - sd.ny), outside = at(x + sd.nx, y + sd.ny);
                    const bool crossed = in == outside && in != c && in != kBg && in != outer && in != inner;
                    if (crossed && run > 0 && in == colour) {
                        run++;
                        continue;
                    }
                    report(k);
                    if (crossed) {
                        run = 1, first = k, colour = in;
                    }
                }
                report(sd.len);
            }
        }
}

} // namespace

std::vector<std::string> layout_faults(const PageTable &row, SDL_Surface *shot)
{
    std::vector<std::string> out;
    broken_captions(row, out);
    crossed_frames(shot, out);
    return out;
}

std::vector<std::string> button_faults(const PageTable &row, SDL_Surface *shot, const std::vector<ButtonRect> &buttons,
                                       const std::vector<uint32_t> &clear)
{
    std::vector<std::string> out = layout_faults(row, shot);
    if (!shot) {
        out.push_back("no picture of the page");
        return out;
    }
    auto spilt = [&](int x, int y) {
        return std::find(clear.begin(), clear.end(), menu_kit::surface_rgb(shot, x, y)) == clear.end();
    };
    for (const ButtonRect &b : buttons) {
        int right = 0, below = 0;
        for (int y = b.top; y <= b.bottom; y++)
            right += spilt(b.right + 1, y);
        for (int x = b.left; x <= b.right; x++)
            below += spilt(x, b.bottom + 1);
        const std::string at = "the picture of the button at " + std::to_string(b.left) + ", " + std::to_string(b.top);
        if (right)
            out.push_back(at + " reaches past its right side (" + std::to_string(right) + " pixels)");
        if (below)
            out.push_back(at + " reaches past its bottom (" + std::to_string(below) + " pixels)");
    }
    return out;
}

namespace {

// ---- the lamps of the selection buttons

// A selection button of a page: a selector, or a toggle of a group, that
// the ordinary button code lights from its row (not a LOCAL one the page
// lights itself); its row as the page decodes it and the value that
// lights it.
struct Lamp {
    const ButtonDef *b;
    std::string path, lit_on;
};

bool selection_button(const ButtonDef *b)
{
    const bool kind = b->type == BT_SELECTOR || b->type == BT_SELECTOR_RELEASE ||
                      (b->type == BT_TOGGLE && b->group && b->group[0]);
    const char *c = b->command[0];
    return kind && c && c[0] && c[0] != '#' && std::strncmp(c, "LOCAL", 5) != 0 &&
           (!b->tally_cb || b->tally_cb == bt_tly_normal) && (!b->draw_cb || b->draw_cb == bt_drw_normal);
}

std::vector<Lamp> lamps_of(const PageTable &row)
{
    std::vector<Lamp> out;
    // The page's tree decodes "~" in its rows, as when the page is built.
    const uint32_t now = GL_NowPage;
    const char *const *tree = GL_NowTree;
    GL_NowPage = row.id;
    GL_NowTree = row.path;
    for (int s = 0; s < 8 && row.slots[s].kind > 0; s++)
        if (row.slots[s].kind == OBJ_BT && row.slots[s].def)
            for (const ButtonDef *b = static_cast<const ButtonDef *>(row.slots[s].def); b->id > 0; b++) {
                if (!selection_button(b))
                    continue;
                char tmpl[1024], path[1024];
                std::snprintf(tmpl, sizeof tmpl, "%s", b->command[0]);
                char *var = const_cast<char *>(FindVarPointer(tmpl));
                std::string argument = var;
                if (var > tmpl && var[-1] == '#')
                    var[-1] = 0;
                DecodeCommand(path, tmpl, sizeof path);
                out.push_back({b, path, b->type == BT_TOGGLE ? "true" : argument});
            }
    GL_NowPage = now;
    GL_NowTree = tree;
    return out;
}

// The pictures a selection button is drawn with, lit or not: released or
// pressed, and with a knob its knob-owner variants.
struct LampPicture {
    const char *name;
    bool lit;
};
constexpr LampPicture kLampPictures[] = {
    {"TGL_p0o1", true},    {"TGL_p1o1", true},    {"TGL_p0o0", false},   {"TGL_p1o0", false},
    {"TGA_p0o1a0", true},  {"TGA_p0o1a1", true},  {"TGA_p1o1a0", true},  {"TGA_p1o1a1", true},
    {"TGA_p0o0a0", false}, {"TGA_p0o0a1", false}, {"TGA_p1o0a0", false}, {"TGA_p1o0a1", false},
};

SDL_Surface *lamp_picture(int i)
{
    static std::vector<menu_kit::Shot> pictures;
    if (pictures.empty())
        for (const LampPicture &p : kLampPictures)
            pictures.emplace_back(IMG_Load((menu_kit::data_dir() + "/graphics/" + p.name + ".png").c_str()),
                                  SDL_FreeSurface);
    return pictures[static_cast<size_t>(i)].get();
}

// 1 when the shot shows the button lit, 0 unlit, -1 neither (disabled,
// hidden, undecided or drawn over). The picture's top rows and left
// columns are compared, where no caption is drawn; a few pixels of them
// may be covered.
int lamp_in_shot(SDL_Surface *shot, const ButtonDef *b)
{
    double best[2] = {0, 0};
    for (int i = 0; i < static_cast<int>(std::size(kLampPictures)); i++) {
        SDL_Surface *p = lamp_picture(i);
        if (!p)
            continue;
        const int w = std::min(p->w, b->x2 - b->x1 + 1), h = std::min(p->h, b->y2 - b->y1 + 1);
        if (b->x1 < 0 || b->y1 < 0 || b->x1 + w > shot->w || b->y1 + h > shot->h)
            return -1;
        int same = 0, all = 0;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                if (x < 6 || y < 6) {
                    all++;
                    same += menu_kit::surface_rgb(p, x, y) == menu_kit::surface_rgb(shot, b->x1 + x, b->y1 + y);
                }
        if (all)
            best[kLampPictures[i].lit] = std::max(best[kLampPictures[i].lit], double(same) / all);
    }
    if (best[1] >= 0.95 && best[0] < 0.95)
        return 1;
    if (best[0] >= 0.95 && best[1] < 0.95)
        return 0;
    return -1;
}

// The values told in `text` ("path#value" lines) for the rows of `paths`,
// each its last.
std::map<std::string, std::string> told_values(const std::string &text, const std::set<std::string> &paths)
{
    std::map<std::string, std::string> out;
    for (const std::string &l : lines_of(text)) {
        size_t hash = l.find('#');
        if (hash != std::string::npos && paths.count(l.substr(0, hash)))
            out[l.substr(0, hash)] = l.substr(hash + 1);
    }
    return out;
}

// Where in `text` the last "path#value" line for `path` between `from`
// and `to` begins (`to` when there is none).
size_t last_told_at(const std::string &text, size_t from, size_t to, const std::string &path)
{
    size_t found = to;
    const std::string key = path + "#";
    for (size_t at = text.find(key, from); at != std::string::npos && at < to; at = text.find(key, at + 1))
        if (at == 0 || text[at - 1] == '\n')
            found = at;
    return found;
}

} // namespace

void PageWalk::check_lamps(std::vector<PageResult> &pages, const std::vector<size_t> &from,
                           const std::vector<size_t> &to) const
{
    const std::string s = sent(), a = answers();
    // A page's lamps are compared with the rows it had subscribed when
    // its shot was taken, not those its touches subscribed.
    for (size_t i = 0; i < pages.size(); i++)
        compare_lamps(pages[i], from[i], pages[i].sent_lamps ? std::min(pages[i].sent_lamps, to[i]) : to[i], s, a);
}

void PageWalk::compare_lamps(PageResult &p, size_t from, size_t to, const std::string &s, const std::string &a) const
{
    p.lamps_checked = p.lamps_untold = p.lamps_changed = p.lamps_unseen = 0;
    p.lamps_wrong.clear();
    p.lamps_unsubscribed.clear();
    p.lamps_wrong_told.clear();
    const PageTable *row = nullptr;
    for (const PageTable *t = PageTableRows; t->id != 0xFFFFFFFFu; t++)
        if (t->id == p.id)
            row = t;
    if (!p.walked || p.shot.empty() || !row)
        return;
    const std::vector<Lamp> lamps = lamps_of(*row);
    if (lamps.empty())
        return;
    // The rows the page subscribed and did not give up before its shot
    // (a page that rewrites a button's row removes the old one, and
    // adds it again when it keeps the row). qx2 sends a few dozen
    // lines a pass: a long page's last ones go out after its shot.
    std::map<std::string, bool> live;
    const size_t shot_at = std::min(std::max(p.sent_shot, from), to);
    for (size_t at = from, nl; at < to && (nl = s.find('\n', at)) != std::string::npos && nl < to;
         at = nl + 1) {
        std::string l = s.substr(at, nl - at);
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        if (l.rfind("add ", 0) == 0)
            live[l.substr(4)] = true;
        else if (l.rfind("remove ", 0) == 0 && at < shot_at)
            live[l.substr(7)] = false;
    }
    std::set<std::string> paths;
    for (const Lamp &l : lamps)
        if (live.count(l.path) && live[l.path])
            paths.insert(l.path);
    // The shot shows what was told before the pass it ends began; a row
    // told anew within that pass may show either value.
    const auto before = told_values(a.substr(p.told_from, p.told_drawn - p.told_from), paths);
    const auto during = told_values(a.substr(p.told_drawn, p.told_shot - p.told_drawn), paths);
    menu_kit::Shot shot = menu_kit::load_shot(p.shot);
    if (!shot)
        return;
    for (const Lamp &l : lamps) {
        if (!paths.count(l.path)) {
            p.lamps_unsubscribed.push_back("\"" + one_line(l.b->caption) + "\" (" + l.path + ")");
            continue;
        }
        auto told = before.find(l.path);
        if (told == before.end()) {
            p.lamps_untold++;
            continue;
        }
        auto again = during.find(l.path);
        if (again != during.end() && again->second != told->second) {
            p.lamps_changed++;
            continue;
        }
        const int shown = lamp_in_shot(shot.get(), l.b);
        if (shown < 0) {
            p.lamps_unseen++;
            continue;
        }
        p.lamps_checked++;
        if (shown != (told->second == l.lit_on)) {
            p.lamps_wrong.push_back("\"" + one_line(l.b->caption) + "\" (" + l.path + "#" + l.lit_on +
                                    "): the daemon told \"" + told->second + "\", the button shows " +
                                    (shown ? "lit" : "unlit"));
            p.lamps_wrong_told.push_back(last_told_at(a, p.told_from, p.told_drawn, l.path));
        }
    }
}

namespace {

// The lamps' part of a shard's summary: how many were compared, and each
// that showed another selection than the daemon told.
std::string lamp_summary(const std::vector<PageResult> &pages)
{
    int checked = 0, wrong = 0, unsubscribed = 0, untold = 0, changed = 0, unseen = 0;
    std::string lines;
    for (const PageResult &p : pages) {
        checked += p.lamps_checked;
        unsubscribed += static_cast<int>(p.lamps_unsubscribed.size());
        untold += p.lamps_untold;
        changed += p.lamps_changed;
        unseen += p.lamps_unseen;
        wrong += static_cast<int>(p.lamps_wrong.size());
        for (const std::string &w : p.lamps_wrong)
            lines += "lamp " + hex8(p.id) + " " + w + "\n";
        for (const std::string &u : p.lamps_unsubscribed)
            lines += "lamp not subscribed " + hex8(p.id) + " " + u + "\n";
    }
    return "selection lamps: " + std::to_string(checked) + " compared with the value told, " + std::to_string(wrong) +
           " showing another; not compared: " + std::to_string(unsubscribed) + " whose row the page did not subscribe, " +
           std::to_string(untold) + " not told before the shot, " +
           std::to_string(changed) + " told anew in the shot's pass, " + std::to_string(unseen) +
           " showing neither lamp\n" + lines;
}

} // namespace

std::string PageWalk::summary(const char *shard, const std::vector<PageResult> &pages) const
{
    std::ostringstream o;
    int walked = 0, subs = 0, silent = 0, touches = 0, reached = 0, answered_only = 0, skipped = 0;
    for (const PageResult &p : pages) {
        walked += p.walked;
        subs += static_cast<int>(p.subscriptions.size());
        silent += static_cast<int>(p.silent.size());
        skipped += p.skipped;
        for (const Touch &t : p.touches) {
            touches++;
            reached += t.reached;
            answered_only += !t.reached && t.answered;
        }
    }
    o << "=== page walk, " << shard << ": " << walked << " of " << pages.size() << " pages walked; " << subs
      << " subscriptions, " << silent << " silent; " << touches << " touches, " << reached
      << " reached the simulator, " << answered_only << " answered by Varnix alone; " << skipped
      << " buttons not touched (denied or own actions)\n";
    o << "walked:";
    for (const PageResult &p : pages)
        if (p.walked)
            o << " " << hex8(p.id);
    o << "\n";
    for (const PageResult &p : pages)
        if (!p.walked)
            o << "not walked " << hex8(p.id) << ": " << p.problem << "\n";
    for (const PageResult &p : pages)
        for (const std::string &path : p.silent)
            o << "silent " << hex8(p.id) << ": " << path << "\n";
    for (const PageResult &p : pages)
        for (const Touch &t : p.touches) {
            if (t.reached)
                continue;
            o << "touch " << hex8(p.id) << " \"" << t.caption << "\": "
              << (t.line.empty() ? "no command sent"
                                 : t.line + (t.answered ? " (answered by Varnix, nothing to the simulator)"
                                                        : " (no answer, nothing to the simulator)"))
              << "\n";
        }
    o << "listed (not in the page table):";
    for (const ListedPage *l = kListed; l->id; l++)
        if (!SearchPageTable_Free_ALL(0, l->id))
            o << "\n  " << hex8(l->id) << " " << l->what << ": " << l->why;
    o << "\n";
    return o.str();
}

void PageWalk::wait_startup_end()
{
    // The start-up sequence ends with the disk check, which the stand-in of
    // sfdisk records; the menu then builds its initial page once no message
    // pane is up. The Initial Read pane closes when every unit the daemon
    // told of has ended its read. The line every built page sends does not
    // show the end by itself: the top menu's answer opens a page too.
    const std::string calls = root.at("/var/tmp/sfdisk.calls");
    ASSERT_TRUE(wait_until(
        [&] {
            struct stat st {};
            return stat(calls.c_str(), &st) == 0 && st.st_size > 0;
        },
        StartLong))
        << "qx2's start-up did not reach its disk check\n" << tail(0);
    auto reads_ended = [&] {
        const std::string a = answers(), key = "Info@Initial Read Status#";
        std::map<char, bool> ended; // each unit told of: its last state is "end"
        for (size_t p = a.find(key); p != std::string::npos; p = a.find(key, p + 1)) {
            size_t u = p + key.size();
            if ((p == 0 || a[p - 1] == '\n') && u + 1 < a.size() && a[u + 1] == ',')
                ended[a[u]] = a.compare(u + 2, 3, "end") == 0;
        }
        return std::all_of(ended.begin(), ended.end(), [](const auto &e) { return e.second; });
    };
    ASSERT_TRUE(wait_until(reads_ended, StartLong)) << "the daemon told qx2 of an initial read that did not end\n"
                                                    << tail(0);
    // The pane closed and the initial page drawn.
    ASSERT_TRUE(lines_drawn()) << "qx2 saved no shots after its start-up";
}

void PageWalk::start_menu()
{
    ASSERT_TRUE(run_qx2(bin_path("qx2"), {{"QX2LOGLEVEL", "5"}}));
    ASSERT_NO_FATAL_FAILURE(wait_started());
    ASSERT_NO_FATAL_FAILURE(wait_startup_end());
    // The menu knows what the switcher offers (the newer frame memory
    // among it) once the daemon has given it switcher 1's function list.
    ASSERT_TRUE(wait_until(
        [&] { return has_value_line(answers(), "Engineering Setup@System@Install@License@Function List@SWR1"); },
        StartLong))
        << "the daemon gave no function list of switcher 1";
    // The quick field rate served the daemon's initial read; the pages are
    // walked at the panel's own, as each field costs the daemon a pass over
    // every subscription.
    sim->set_field_rate(procsim::Options{}.field_rate_hz);
    // The pointer rests in the window's bottom right corner, where the
    // keys for the shots go.
    xdo_send("mousemove --window " + win + " 795 595");
}

bool PageWalk::take_page_shot(uint32_t id, PageResult &r)
{
    // Values that came with the page are drawn in its picture: the third
    // shot after the page was built.
    r.told_drawn = answers().size();
    lines_read();
    std::string name = save_shot(shot_prefix(id));
    r.told_shot = answers().size();
    r.sent_shot = sent_size();
    if (name.empty())
        return false;
    // The lamps are compared with the walk's own copy, in its root: the
    // shots folder is shared by every walk of the build, and another run
    // of the same shard writes the same names.
    root.mkdirs("/walk-shots");
    r.shot = root.at("/walk-shots/" + hex8(id) + ".bmp");
    for (const std::string &to : {r.shot, shots_dir() + "/" + hex8(id) + ".bmp"}) {
        std::ifstream in(name, std::ios::binary);
        std::ofstream out(to, std::ios::binary | std::ios::trunc);
        out << in.rdbuf();
    }
    unlink(name.c_str());
    return true;
}

void PageWalk::await_lamps(PageResult &r, size_t start)
{
    const PageTable *row = nullptr;
    for (const PageTable *t = PageTableRows; t->id != 0xFFFFFFFFu; t++)
        if (t->id == r.id)
            row = t;
    if (r.shot.empty() || !row || lamps_of(*row).empty())
        return;
    // qx2 sends a few dozen lines a pass: a long page's last subscriptions
    // go out after its shot. The lamps are compared once it has sent them
    // all (a look of two shots sees nothing more sent); a row told only
    // while the page before was up is told to this page by the answer to
    // its own subscription.
    wait_sending_over();
    r.sent_lamps = sent_size();
    compare_lamps(r, start, r.sent_lamps, sent(), answers());
    if (r.lamps_wrong.empty())
        return;
    // How many of the daemon's lines followed each first wrong lamp's
    // value before the first shot's pass began.
    const std::string a = answers();
    std::string first;
    for (size_t k = 0; k < r.lamps_wrong.size(); k++) {
        const size_t at = r.lamps_wrong_told[k];
        first += "\n  " + r.lamps_wrong[k] + "; " +
                 std::to_string(std::count(a.begin() + static_cast<std::ptrdiff_t>(std::min(at, r.told_drawn)),
                                           a.begin() + static_cast<std::ptrdiff_t>(r.told_drawn), '\n')) +
                 " lines of the daemon came after the value and before the shot's pass";
    }
    wait_until(
        [&] {
            if (!take_page_shot(r.id, r))
                return false;
            r.lamp_shots++;
            r.sent_lamps = std::max(r.sent_lamps, sent_size());
            compare_lamps(r, start, r.sent_lamps, sent(), answers());
            return r.lamps_wrong.empty();
        },
        Long);
    std::printf("page %s: %s after %d more shots:%s\n", hex8(r.id).c_str(),
                r.lamps_wrong.empty() ? "the lamps showed what was told" : "the lamps still differ", r.lamp_shots,
                first.c_str());
    std::fflush(stdout);
}

void PageWalk::walk(const char *shard, bool (*in_shard)(uint32_t id))
{
    ASSERT_NO_FATAL_FAILURE(start_menu());
    std::vector<PageResult> pages;
    std::vector<size_t> from, to;
    const std::string dir = shots_dir();
    for (const PageTable *row = PageTableRows; row->id != 0xFFFFFFFFu; row++) {
        if (!in_shard(row->id))
            continue;
        PageResult r;
        r.id = row->id;
        SCOPED_TRACE("page " + hex8(row->id));
        size_t start = sent_size();
        r.told_from = answers().size();
        if (reach(row->id, r)) {
            take_page_shot(row->id, r);
            r.walked = true;
            await_lamps(r, start);
            menu_kit::Shot picture(r.shot.empty() ? nullptr : SDL_LoadBMP(r.shot.c_str()), SDL_FreeSurface);
            for (const std::string &fault : layout_faults(*row, picture.get()))
                ADD_FAILURE() << "page " << hex8(row->id) << ": " << fault;
            touch_buttons(row->id, r);
        }
        if (!r.walked && !offered_here && other_system(row->id))
            r.problem = std::string("needs another system: ") + other_system(row->id)->why;
        else
            EXPECT_TRUE(r.walked) << "page " << hex8(row->id) << ": " << r.problem;
        from.push_back(start);
        to.push_back(sent_size());
        pages.push_back(r);
        if (!qx2.running())
            break;
    }
    EXPECT_TRUE(qx2.running()) << tail(0);
    check_subscriptions(pages, from, to);
    check_lamps(pages, from, to);
    std::string text = summary(shard, pages) + lamp_summary(pages);
    for (const PageResult &p : pages)
        for (const std::string &w : p.lamps_wrong)
            ADD_FAILURE() << "page " << hex8(p.id) << ": selection lamp " << w;
    // Pages the menu could not find while it was walked: one in the page
    // table is a fault, any other waits in the list.
    std::set<uint32_t> missing;
    const std::string all = qx2_log(0), key = "Can't find ID: ";
    for (size_t p = all.find(key); p != std::string::npos; p = all.find(key, p + 1))
        missing.insert(static_cast<uint32_t>(std::strtoul(all.c_str() + p + key.size(), nullptr, 16)));
    for (uint32_t id : missing) {
        EXPECT_EQ(SearchPageTable_Free_ALL(0, id), nullptr) << "qx2 could not find page " << hex8(id)
                                                            << ", which is in its page table";
        text += "qx2 could not find " + hex8(id) + "\n";
    }
    std::printf("%s", text.c_str());
    std::fflush(stdout);
    std::ofstream(dir + "/" + shard + ".txt") << text;
    // Every line qx2 sent during the shard is served by the daemon or
    // listed with its reason.
    EXPECT_EQ(census_kit::unlisted_report(walk_sent_lines(), 10001 + off, root.at("/var/log2/Varnix.log")), "");
}

} // namespace walk_stack
