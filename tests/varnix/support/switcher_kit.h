// Helpers shared by the tests of the switcher's remaining branches
// (frame memory, the small operation roots, the set-up items and the
// registers): rows found by their menu path, a table of rows checked
// field by field, value codes as hex, and the end-to-end road's way of
// learning a client's index and of closing a client.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>
#include <unistd.h>

#include "tests/support/support.h"
#include "tests/varnix/support/varnix_stack.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/core/cmdtree.h"

namespace switcher_kit {

// The row a menu path (names joined by "@") names below table; null when
// there is none.
inline const CmdString_t *row_in(const CmdString_t *table, const std::string &path)
{
    const CmdString_t *row = nullptr;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t at = path.find('@', pos);
        std::string name = path.substr(pos, at == std::string::npos ? std::string::npos : at - pos);
        if (table == nullptr)
            return nullptr;
        row = nullptr;
        for (const CmdString_t *r = table; r->name != nullptr; r++)
            if (name == r->name) {
                row = r;
                break;
            }
        if (row == nullptr)
            return nullptr;
        if (at == std::string::npos)
            break;
        table = row->child;
        pos = at + 1;
    }
    return row;
}

// The same from the root of the tree.
inline const CmdString_t *row_at(const std::string &path) { return row_in(Topmenu_tbl, path); }

// The rows of a table (without its end row).
inline int rows_of(const CmdString_t *table)
{
    int n = 0;
    while (table != nullptr && table[n].name != nullptr)
        n++;
    return n;
}

// The value of commondata field kind of a row (-1 when it sets another).
inline int cd_value(const CmdString_t *row, uint32_t kind)
{
    return ((row->commondata >> 16) & 0xFF) == kind ? static_cast<int>(row->commondata & 0xFFFF) : -1;
}

// A row as a listing gives it: its path from the root, commands, encoder,
// decoder and scale type.
struct RowCase {
    const char *path;
    uint16_t cmd1, cmd2;
    EncFunc enc;
    DecFunc dec;
    int scv;
};

// Every row of rows found from the root with the fields it lists.
template <size_t N> void expect_rows(const RowCase (&rows)[N])
{
    for (const RowCase &c : rows) {
        const CmdString_t *row = row_at(c.path);
        ASSERT_NE(row, nullptr) << c.path;
        EXPECT_EQ(row->cmd1, c.cmd1) << c.path;
        EXPECT_EQ(row->cmd2, c.cmd2) << c.path;
        EXPECT_EQ(row->encfunc, c.enc) << c.path;
        EXPECT_EQ(row->decfunc, c.dec) << c.path;
        EXPECT_EQ(row->scvindex, c.scv) << c.path;
    }
}

// A 16-bit code of a value text through a scale type, as hex "HH LL".
inline std::string code_hex(const char *text, int scv)
{
    uint16_t code = 0;
    scv_asc2para(&code, text, static_cast<unsigned>(scv));
    char b[8];
    snprintf(b, sizeof b, "%02X %02X", code >> 8, code & 0xFF);
    return b;
}

// The self-diagnosis reads of a V6.00 switcher, in group order.
inline std::vector<std::string> selfdiag_reads(const char *host)
{
    std::vector<std::string> out;
    auto add = [&](int g, int first, int last) {
        for (int s = first; s <= last; s++) {
            char m[40];
            snprintf(m, sizeof m, "%s 03 04 20 1B %02X %02X", host, g, s);
            out.push_back(m);
        }
    };
    add(0, 0, 31);
    for (int f : {1, 17, 65, 81, 97, 113, 129})
        add(1, f, f + (f < 65 ? 2 : 4));
    add(2, 0, 31);
    add(3, 1, 4);
    add(4, 1, 3);
    add(4, 17, 19);
    add(4, 33, 37);
    add(5, 0, 31);
    add(6, 1, 4);
    for (int g : {7, 8, 9}) {
        char m[40];
        snprintf(m, sizeof m, "%s 03 03 20 1B %02X", host, g);
        out.push_back(m);
    }
    add(11, 1, 4);
    add(12, 0, 3);
    add(13, 1, 4);
    return out;
}

// The end-to-end road with the client bookkeeping these tests share.
class Road : public varnix_stack::ClientStack {
protected:
    // Reads client c until the log names its index: the record of the
    // refused line it sends shows it. The daemon tells a row's refusal at
    // its level once and later ones at the debug level, so the debug level
    // is asked for first.
    bool index_of_client_is(int c, std::string &acc_c, int index, const std::string &refused)
    {
        send_line(c, "put Option@LogFile@LogLevel@Set#0");
        const std::string mark = "data->cid =         [" + std::to_string(index) + "]";
        auto marks = [&] {
            const std::string l = log();
            size_t n = 0;
            for (size_t p = 0; (p = l.find(mark, p)) != std::string::npos; p += mark.size())
                n++;
            return n;
        };
        size_t before = marks();
        send_line(c, refused);
        return sync(c, acc_c) && marks() > before;
    }
    // Closes client c and waits until Varnix has freed its index.
    void close_client(int c, int index)
    {
        close(c);
        fds.erase(std::find(fds.begin(), fds.end(), c));
        const std::string closed = "ERR_CONN_CLOSED occured on client_fd[" + std::to_string(index) + "]";
        ASSERT_TRUE(testsupport::wait_until([&] { return log().find(closed) != std::string::npos; },
                                            testsupport::kWaitMs));
    }
};

} // namespace switcher_kit
