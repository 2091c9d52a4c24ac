// The effects-processor trees under load.
// - A put fanned out to four processors and four channels: the text line
//   parsed, the path walked, the 16-bit value converted per message (each
//   reads the reference processor's format and aspect); 16 messages.
// - One notification pass with 31 text clients subscribed to 200
//   effects-processor items, after the processors changed every item, and
//   with nothing changed.
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/menu_panel.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Times two routes through the VQE menu tree: building the messages of one text put, and the
// read_tallydata() pass that turns mirrored processor values into queued client lines. Both start
// from setup_state(), which resets the process-wide mirrors, configuration and subscriptions. The
// notification benchmarks then subscribe each client to the same cached paths, run one pass and
// drop its lines, so that the initial lines stay out of the figures. Changes are made by writing
// to the mirror the very reads that the subscriptions stored.
constexpr int CLIENTS = 31;
constexpr int ITEMS = 200;

void setup_state()
{
    initinfo_set_defaults(&InitInfo);
    InitInfo.InitialRead = 0;
    InitInfo.ReadTallyDataInterval = 0;
    Log_SetLevel(10);
    cdmb_clear_all();
    panel_bridgefunc_init();
    vqe_bridgefunc_init();
    procstatus_pnl = 129;
    sysconf_clear();
    sys_dec_syscon_tally(1, 1, 1);
    for (unsigned d = 17; d <= 20; d++)
        sys_dec_syscon_tally(1, d, d - 16);
    pnl_set_vqerefch(0x0F0F0F0Fu);
    pnl_set_vqeselch(0x0F0F0F0Fu);
    // A group-H format with aspect 1 on every processor.
    for (uint8_t host = 3; host <= 6; host++) {
        // The third byte counts what follows the first three: 8 bytes in all, so 5.
        unsigned char fmt[] = {host, CLASS_VQE, 5, 0x0F, 0x00, 0x00, 128, 3};
        vqe_bridgefunc_bufaccess(WR_DATA, fmt);
        unsigned char asp[] = {host, CLASS_VQE, 5, 0x0F, 0x00, 0x00, 129, 1};
        vqe_bridgefunc_bufaccess(WR_DATA, asp);
    }
}

// Nodes of zero length carry no message and are left out of the count.
int count_messages(const CmdData *list)
{
    int n = 0;
    for (; list != nullptr; list = list->next)
        if (list->length != 0)
            n++;
    return n;
}

void BM_VqePutFanOut(benchmark::State &state)
{
    setup_state();
    int64_t messages = 0;
    for (auto _ : state) {
        // The array is initialised anew in each iteration, since the parser gets a writable buffer
        // and may cut it up.
        char line[] = "put 15@VQE@15@Edge@Border/Crop@Border@Top#5";
        char *rest = nullptr;
        int cmdid = analyze_client_command(line, &rest);
        ClientCmdData_t record;
        memset(&record, 0, sizeof record);
        analyze_client_arg(cmdid, &record, rest);
        record.cmdid = cmdid;
        CmdData *list = nullptr;
        create_command(&record, &list);
        int n = count_messages(list);
        // Freed before the check, so that leaving the loop on an error does not leak the list.
        cmddata_free(&list);
        if (n != 16) {
            state.SkipWithError("the put did not fan out to 16 messages");
            break;
        }
        messages += n;
    }
    state.SetItemsProcessed(messages);
}
BENCHMARK(BM_VqePutFanOut);

// 200 16-bit and 8-bit leaves of the effects-processor tree, in tree order.
std::vector<std::string> item_paths()
{
    std::vector<std::string> paths;
    const CmdString_t *vqe = nullptr;
    for (const CmdString_t *r = Topmenu_tbl; r->name != nullptr; r++)
        if (strcmp(r->name, "VQE") == 0)
            vqe = r->child;
    // Depth-first walk that appends to one shared vector, so the ITEMS limit holds across all
    // levels of the recursion. A null table ends it at once, which leaves the result empty if no
    // VQE row was found.
    struct Walk {
        std::vector<std::string> &out;
        const CmdString_t *root;
        void operator()(const CmdString_t *t, const std::string &prefix, int depth)
        {
            if (t == nullptr || depth > 12)
                return;
            for (const CmdString_t *r = t; r->name != nullptr && out.size() < ITEMS; r++) {
                // Rows that link back to the VQE root or the top menu would send the walk round in
                // circles; the depth limit bounds other loops.
                if (r->child == root || r->child == Topmenu_tbl)
                    continue;
                std::string p = prefix + "@" + r->name;
                if (r->child == nullptr && r->encfunc != nullptr && r->decfunc != nullptr &&
                    std::find(out.begin(), out.end(), p) == out.end())
                    out.push_back(p);
                (*this)(r->child, p, depth + 1);
            }
        }
    } walk{paths, vqe};
    walk(vqe, "VQE", 1);
    return paths;
}

// Filled by the first subscribe_all() and reused by later runs, so the tree is walked once while
// it yields paths.
std::vector<std::string> Items;

void subscribe_all()
{
    setup_state();
    if (Items.empty())
        Items = item_paths();
    for (int cid = 0; cid < CLIENTS; cid++)
        for (const std::string &p : Items) {
            std::string l = "add " + p;
            process_client_command(l.data(), cid);
        }
    remove_all_proc_sendqueue();
}

// Every stored read of every subscription reported back with a new value.
void change_all(uint8_t v)
{
    // cmd_array holds records of a two-byte length, high byte first, and then that many message
    // bytes. A length of 7 takes 9 bytes, so the next record starts at at + 9.
    for (Clientdmb *b = Clientdmb_top; b != nullptr; b = b->next) {
        int at = 0;
        while (at + 2 <= b->length) {
            int len = (b->cmd_array[at] << 8) | b->cmd_array[at + 1];
            // A short or overrunning record ends the walk of this block only; the next
            // subscription is still handled.
            if (len < 7 || at + 2 + len > b->length)
                break;
            unsigned char m[64] = {};
            if (len + 4 <= static_cast<int>(sizeof m) && b->cmd_array[at + 3] == CLASS_VQE) {
                memcpy(m, b->cmd_array + at + 2, static_cast<size_t>(len));
                // Four value bytes are appended to the stored read: v = 1 gives 1, 2, 3, 4.
                for (int i = 0; i < 4; i++)
                    m[len + i] = static_cast<unsigned char>(v + i);
                // The length byte excludes the first three bytes: a 7-byte read grows to 11, so it
                // becomes 8.
                m[2] = static_cast<unsigned char>(len + 4 - 3);
                vqe_bridgefunc_bufaccess(WR_DATA, m);
            }
            at += 2 + len;
        }
    }
}

int queued_lines()
{
    int n = 0;
    for (int cid = 0; cid < CLIENTS; cid++)
        n += client_sendqueue_nodes(cid);
    return n;
}

void drop_lines()
{
    for (int cid = 0; cid < CLIENTS; cid++)
        remove_all_client_sendqueue(cid);
}

void BM_VqeNotifyPassAllChanged(benchmark::State &state)
{
    subscribe_all();
    read_tallydata();
    drop_lines();
    int64_t lines = 0;
    uint8_t v = 1;
    for (auto _ : state) {
        state.PauseTiming();
        change_all(v);
        // A step of 5 exceeds the spread of the four value bytes, so each byte differs from the
        // one before: 1, 2, 3, 4 is followed by 6, 7, 8, 9. Wrapping past 255 keeps this true.
        v = static_cast<uint8_t>(v + 5);
        state.ResumeTiming();
        read_tallydata();
        state.PauseTiming();
        int n = queued_lines();
        // The limit is half of the full 31 x 200, that is 3100 lines, so not every item has to
        // yield a line.
        if (n < CLIENTS * ITEMS / 2)
            state.SkipWithError("subscribers missed lines");
        lines += n;
        drop_lines();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(lines);
    // The real number of paths, which is below ITEMS if the tree has fewer matching leaves.
    state.counters["items"] = static_cast<double>(Items.size());
    cdmb_clear_all();
}
BENCHMARK(BM_VqeNotifyPassAllChanged)->Unit(benchmark::kMillisecond);

void BM_VqeNotifyPassIdle(benchmark::State &state)
{
    subscribe_all();
    read_tallydata();
    drop_lines();
    for (auto _ : state)
        read_tallydata();
    // Nothing is dropped inside the loop, so this one check catches a line queued by any of the
    // passes.
    if (queued_lines() != 0)
        state.SkipWithError("lines without a change");
    drop_lines();
    cdmb_clear_all();
}
BENCHMARK(BM_VqeNotifyPassIdle);

} // namespace
