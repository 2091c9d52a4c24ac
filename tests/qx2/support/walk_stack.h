// The page walk: the menu program of this build under Xvfb against the real
// Varnix (which starts tolm) and the processor simulator's complete default
// system, or the variant of it that a shard names. Each page of qx2's page table is reached through the menu's own
// page jump window, its picture is kept for review, its subscriptions are
// checked for a value from the daemon, the lamps of its selection buttons
// in its picture are compared with the values the daemon told, and each
// harmless button is touched once. Pages the menu leads to that are not in the page table yet are
// listed, not walked.
#pragma once

#include "qx2/runtime/page.h"
#include "tests/qx2/support/real_stack.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace walk_stack {

// A button caption on one line: its line breaks as blanks.
std::string one_line(const char *caption);

// Every line qx2 sent on its text link during the shard that runs now
// ("\n"-terminated); empty outside a shard.
std::string walk_sent_lines();

// The layout faults of a page that the walk shows: captions of its buttons
// that the ordinary button draw breaks inside a word that would fit a line
// of the button alone, in the menu's own font; and, in its picture `shot`
// (when given), pictures that cross a frame drawn around them (a closed
// outline in the work area whose bottom or side line has the same picture
// on both sides of it along a part of the line). Each fault is one line of
// text.
std::vector<std::string> layout_faults(const PageTable &row, SDL_Surface *shot);

// A page's own drawn button, edges included.
struct ButtonRect {
    int left, top, right, bottom;
};
// The layout faults of page `row` in `shot`, and, for each of the buttons
// the page draws itself, a picture that spills past the button's right side
// or its bottom: pixels in the column just right of it or the row just
// below it whose colour is none of `clear` (the background, the frames and
// the labels drawn beside it).
std::vector<std::string> button_faults(const PageTable &row, SDL_Surface *shot, const std::vector<ButtonRect> &buttons,
                                       const std::vector<uint32_t> &clear);

// A page the menu leads to that is not in the page table: its id and why it
// waits.
struct ListedPage {
    uint32_t id;
    const char *what;
    const char *why;
};
extern const ListedPage kListed[];
// Pages of the page table that the menu's own rules keep out of reach in
// the walked system: each needs units of another model, or a configuration
// that the menu cannot learn through the daemon yet (what). They are
// listed with it, not failed, while the page jump window refuses them
// (except on a shard whose system offers them); once reached they are
// walked.
extern const ListedPage kOtherSystem[];

// The number of page `id` as the menu writes it: the main number in four
// hex digits, then, when the sub number is not 0, "." and its low
// `sub_bits` bits in hex without leading zeros (16 the whole sub number,
// as the page jump window's field takes it; 8 its low byte, as the base
// frame writes it on its history buttons).
std::string page_number(uint32_t id, int sub_bits = 16);
// How the page jump window's field spells `id` (page_number); empty when a
// digit is a letter (the window has only 0-9).
std::string typed_number(uint32_t id);
// True when the window takes `typed` only after "4178.1" was entered twice.
bool guarded(const std::string &typed);

// One touch of a button and what came of it.
struct Touch {
    std::string caption;
    std::string line;     // the command qx2 sent, empty when none
    bool reached = false; // the simulator received bytes after it
    bool answered = false; // Varnix sent the row back to qx2
};

struct PageResult {
    uint32_t id = 0;
    bool walked = false;
    std::string problem; // why it was not walked
    std::string shot;    // the walk's own copy of its picture (the shots folder has another)
    std::vector<std::string> subscriptions, silent;
    std::vector<Touch> touches;
    int skipped = 0; // buttons of the page not touched (denied or own actions)
    // Where the daemon's answers stood when the page was asked for, when
    // the pass its shot shows began and when the shot was saved; where
    // qx2's lines stood at the shot.
    size_t told_from = 0, told_drawn = 0, told_shot = 0, sent_shot = 0;
    // Selection buttons whose lamp in the shot was compared with the value
    // the daemon told for their row, and those that showed another.
    int lamps_checked = 0;
    std::vector<std::string> lamps_wrong;
    // Not compared: the page did not subscribe the button's row (listed),
    // the row was not told before the shot or was told anew within the
    // shot's pass, or the button showed neither lamp (disabled, hidden,
    // undecided, drawn over).
    std::vector<std::string> lamps_unsubscribed;
    int lamps_untold = 0, lamps_changed = 0, lamps_unseen = 0;
    // For each lamp of lamps_wrong: where the last value told for its row
    // begins in the daemon's answers.
    std::vector<size_t> lamps_wrong_told;
    // Shots taken again before the lamps showed what was told, and where
    // qx2's lines stood when they were compared (0 before).
    int lamp_shots = 0;
    size_t sent_lamps = 0;
};

class PageWalk : public real_stack::RealStack {
protected:
    PageWalk();
    void SetUp() override;
    void TearDown() override;

    // Walks every page of the page table whose id `in_shard` takes, in
    // table order, and prints the shard's summary.
    void walk(const char *shard, bool (*in_shard)(uint32_t id));
    // Starts the menu and waits until its start-up has ended, the daemon
    // has told it switcher 1's function list and the simulator's fields
    // come at the panel's own rate: the state the walk opens pages in.
    void start_menu();
    // True for a shard whose system is the one that offers each page it
    // walks (a model set of its own): a page listed as another system's
    // fails there too when it does not open.
    bool offered_here = false;
    // How the walk reaches page `id`: the page jump window (jump). A shard
    // whose page opens only through another page's button reaches it so.
    virtual bool reach(uint32_t id, PageResult &r) { return jump(id, r); }
    bool jump(uint32_t id, PageResult &r);
    // qx2's own log from byte `from` of the whole (every generation read so
    // far is kept).
    std::string qx2_log(size_t from);
    size_t qx2_log_size();

private:
    // Waits, once wait_started has, until qx2's start-up has really ended:
    // its disk check ran, every initial read it was told of ended and its
    // initial page is drawn.
    void wait_startup_end();
    bool type_number(const std::string &typed);
    // Waits until a look of two shots sees qx2 send nothing more (at most
    // Long).
    void wait_sending_over();
    void touch_buttons(uint32_t id, PageResult &r);
    void check_subscriptions(std::vector<PageResult> &pages, const std::vector<size_t> &from,
                             const std::vector<size_t> &to);
    // For each selection button of a walked page whose row the daemon told
    // a value for before the page's shot: the shot shows it lit exactly
    // when that value is its own.
    void check_lamps(std::vector<PageResult> &pages, const std::vector<size_t> &from,
                     const std::vector<size_t> &to) const;
    // check_lamps for one page, whose lines qx2 sent from `from` to `to`
    // in `sent_text`, against the daemon's `told` answers.
    void compare_lamps(PageResult &p, size_t from, size_t to, const std::string &sent_text,
                       const std::string &told) const;
    // Saves the page's shot in the walk's root (and a copy in the shots
    // folder), with where the daemon's answers and qx2's lines stood
    // around it; false when none came.
    bool take_page_shot(uint32_t id, PageResult &r);
    // Compares the page's lamps once qx2 has sent all the page's
    // subscriptions. qx2 reads and sends a bounded number of lines a pass:
    // the answers to a page that subscribes many rows may still wait when
    // the shot is taken, and a value told while the page before was up
    // reaches this one only with the answer to its own subscription. While
    // a lamp shows another selection than the one told, the page is shot
    // again (the told values up to each new shot), for at most Long.
    void await_lamps(PageResult &r, size_t start);
    std::string summary(const char *shard, const std::vector<PageResult> &pages) const;
    std::string shots_dir() const;

    std::string qx2_log_;
    std::unique_ptr<real_stack::LogTail> qx2_tail_; // qx2's log, from its start
};

} // namespace walk_stack
