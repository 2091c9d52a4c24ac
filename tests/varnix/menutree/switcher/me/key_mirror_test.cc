// The switcher mirror holds every item that the key leaves read and
// write: every leaf of a key's branches, walked from the root for every key
// type, has its query served by the mirror, its relative writes land on an
// item, and no two items share bytes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/varnix/support/keys_kit.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/menutree/switcher/me/key_type.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_me.h"

using namespace keys_kit;

namespace {

class KeyMirror : public KeyFixture {
protected:
    // The paths of every leaf below the key rows (the Transition branch is
    // the key transitions', tested with them).
    static void leaves(const CmdString_t *table, const std::string &path, std::vector<std::string> &out)
    {
        for (const CmdString_t *r = table; r->name != nullptr; r++) {
            std::string p = path + "@" + r->name;
            if (r->encfunc != nullptr)
                out.push_back(p);
            if (r->child != nullptr)
                leaves(r->child, p, out);
        }
    }
    static std::vector<std::string> key_leaves(const std::string &key)
    {
        std::vector<std::string> out;
        for (const CmdString_t *r = ME1V01_tbl; r->name != nullptr; r++)
            if (strcmp(r->name, "Transition") != 0)
                leaves(r->child, key + "@" + r->name, out);
        return out;
    }
    // Reads a query from the mirror; the value bytes, or "" when the mirror
    // has no item for it.
    static std::string read_item(const Bytes &query, int *width)
    {
        unsigned char msg[KTR_ANSWER_SIZE] = {};
        memcpy(msg, query.data(), query.size());
        int flags = ktr_bridgefunc_bufaccess(RD_DATA, msg);
        *width = msg[2] + 3 - static_cast<int>(query.size());
        if (flags < 0 || *width <= 0)
            return "";
        return hex(Bytes(msg + query.size(), msg + query.size() + *width));
    }
};

TEST_F(KeyMirror, EveryReadOfEveryKeyTypeIsAnItem)
{
    std::map<std::string, int> widths; // address -> width
    for (uint8_t type : {1, 2, 4, 5, 8, 136}) {
        for (int key = 0; key < 4; key++) {
            swr_kit::reset_state();
            ASSERT_GE(set_keytype(1, key, type), 0);
            for (const std::string &path : key_leaves("M/E-1@Key" + std::to_string(key + 1))) {
                Walked w = walk(CMDID_GET, path);
                if (w.result < 0)
                    continue; // leaves that only write
                for (const Bytes &q : w.raw) {
                    int width = 0;
                    std::string v = read_item(q, &width);
                    EXPECT_NE(v, "") << path << " type " << int(type) << ": " << hex(q);
                    widths[hex(q)] = width;
                }
            }
        }
    }
    // Key fill, the key types' items, masks, washes, chroma keys, resizers,
    // video process and the link: all of them were asked.
    EXPECT_GT(widths.size(), 600u);
}

TEST_F(KeyMirror, RelativeWritesLandOnItems)
{
    ASSERT_GE(set_keytype(1, 0, 1), 0);
    ASSERT_GE(set_keytype(1, 1, 4), 0);
    ASSERT_GE(set_keytype(1, 2, 5), 0);
    ASSERT_GE(set_keytype(1, 3, 2), 0);
    int writes = 0;
    for (int key = 0; key < 4; key++) {
        for (const std::string &path : key_leaves("M/E-1@Key" + std::to_string(key + 1))) {
            Walked w = walk(CMDID_SET, path + "#diff1");
            if (w.result != 1)
                continue; // not a 16-bit relative write
            for (Bytes m : w.raw) {
                m[4] &= 0x7F; // as the switcher reports it
                EXPECT_GE(swr_kit::mirror_write(m), 0) << path << ": " << hex(m);
                writes++;
            }
        }
    }
    EXPECT_GT(writes, 300);
}

TEST_F(KeyMirror, NoTwoItemsShareBytes)
{
    // The queries of every key of two banks, one item per address.
    std::map<std::string, Bytes> queries;
    for (uint8_t type : {1, 2, 4, 5}) {
        for (const char *bank : {"M/E-1", "M/E-3 SUB"}) {
            for (int key = 0; key < 4; key++) {
                swr_kit::reset_state();
                ASSERT_GE(set_keytype(1, key, type), 0);
                ASSERT_GE(set_keytype(7, key, type), 0);
                std::string k = std::string(bank) + "@Key" + std::to_string(key + 1);
                for (const std::string &path : key_leaves(k)) {
                    Walked w = walk(CMDID_GET, path);
                    if (w.result < 0)
                        continue;
                    // The link keeps one external key and one feed for all
                    // banks (the bank is part of their value).
                    for (const Bytes &q : w.raw)
                        if (q[3] != 0x28)
                            queries[hex(q)] = q;
                }
            }
        }
    }
    swr_kit::reset_state();
    // Each item gets its own value: what it reads right after its write.
    std::map<std::string, std::string> expected;
    unsigned n = 0;
    for (const auto &[name, q] : queries) {
        int width = 0;
        if (read_item(q, &width).empty())
            continue;
        Bytes m = q;
        for (int i = 0; i < width; i++)
            m.push_back(static_cast<uint8_t>(n * 7 + i * 31 + 1));
        m[2] = static_cast<uint8_t>(m.size() - 3);
        n++;
        ASSERT_GE(swr_kit::mirror_write(m), 0) << name;
        expected[name] = read_item(q, &width);
    }
    ASSERT_GT(expected.size(), 600u);
    for (const auto &[name, value] : expected) {
        int width = 0;
        EXPECT_EQ(read_item(queries[name], &width), value) << name;
    }
}

} // namespace
