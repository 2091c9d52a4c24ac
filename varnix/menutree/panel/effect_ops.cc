// The operations on the panel's effect registers: lock, effect dissolve,
// delete and rename over the regions of a region bitmap, copy, move, swap
// and merge between two named regions, and the crosspoint hold row that
// takes no verb. Each sends timeline-group messages with a one-byte
// command (the low byte of the row's cmd1) and no write flag.
#include "varnix/menutree/panel/effect_reg.h"

#include "varnix/core/log.h"
#include "varnix/menutree/panel/effect_local.h"

#include <cstring>

using namespace effreg;

namespace {

constexpr int MOD = LOGMOD_EFFECT_REG;

// The operations act on put and set alone.
bool verb_ok(const char *who, const ClientCmdData_t *r)
{
    if (r->cmdid == CMDID_PUT || r->cmdid == CMDID_SET)
        return true;
    Log_Output(3, MOD, "%s: illegal cmd_id [%d].", who, r->cmdid);
    return false;
}

bool usable(const char *who, const ClientCmdData_t *r, CmdData **list)
{
    Log_Output(0, MOD, "%s: ENTER", who);
    return r != nullptr && r->cmdargp != nullptr && list != nullptr && verb_ok(who, r);
}

int finish(const char *who, CmdData **list)
{
    log_cmddata(who, *list);
    Log_Output(0, MOD, "%s: EXIT", who);
    return 0;
}

// The regions the bits of a checked bitmap select, in bit order; their
// bits in bits.
int selected(const char *bitmap, int *bits, int *regions)
{
    int n = 0;
    for (int bit = 0; bit < REGION_BITS; bit++)
        if (is_regionbitmap_on(bitmap, bit)) {
            bits[n] = bit;
            regions[n] = RegionBitmapTable[bit];
            n++;
        }
    return n;
}

// A register the region holds; logged when it does not.
bool held(const char *who, int region, long reg)
{
    int count = effect_region_registers(region);
    if (reg < count)
        return true;
    Log_Output(3, MOD, "%s: register [%ld] beyond the [%d] registers of region [%d].", who, reg, count, region);
    return false;
}

// The region a name gives; "MACRO" is the macro timeline region where the
// row sets num_arg1 to 1. -1 (logged) for a name no region has.
int region_of(const char *who, const ClientCmdData_t *r, const char *name)
{
    int code = effect_search_regionid(name);
    if (code < 0) {
        Log_Output(3, MOD, "%s: illegal region name [%s].", who, name);
        return -1;
    }
    if (code == REGION_MACRO && r->num_arg1 == 1)
        code = REGION_MACRO_TL;
    return code;
}

// The bitmap, first and last register of the operations over a bitmap,
// with the regions the bitmap selects; false (logged) on bad fields.
struct Span {
    int bits[REGION_BITS];
    int regions[REGION_BITS];
    int n = 0;
    long first = 0;
    long last = 0;
};

bool read_span(const char *who, const Fields &fl, Span *s)
{
    if (!check_bitmap(who, MOD, fl.f[0]) || !parse_register(who, MOD, "first register", fl.f[1], &s->first) ||
        !parse_register(who, MOD, "last register", fl.f[2], &s->last))
        return false;
    s->n = selected(fl.f[0], s->bits, s->regions);
    if (s->n == 0) {
        Log_Output(3, MOD, "%s: region bitmap [%s] selects no region.", who, fl.f[0]);
        return false;
    }
    return true;
}

// Every selected region holds both registers.
bool span_held(const char *who, const Span &s)
{
    for (int i = 0; i < s.n; i++)
        if (!held(who, s.regions[i], s.first) || !held(who, s.regions[i], s.last))
            return false;
    return true;
}

void append_span(CmdData *node, int region, long first, long last)
{
    append_byte(node, static_cast<uint8_t>(region));
    append_be16(node, static_cast<uint16_t>(first));
    append_be16(node, static_cast<uint16_t>(last));
}

// One message per selected region: the region's span, then the tail bytes.
int span_messages(ClientCmdData_t *r, CmdData **list, const Span &s, const uint8_t *tail, int n)
{
    for (int i = 0; i < s.n; i++) {
        CmdData *node = effect_node(r, list);
        if (node == nullptr)
            return -1;
        append_span(node, s.regions[i], s.first, s.last);
        for (int k = 0; k < n; k++)
            append_byte(node, tail[k]);
    }
    return 0;
}

// A local effects-processor source has its remote half (plus 16) too: a
// second message carries both regions plus 16. Where the destination is
// no local effects-processor region, plus 16 would name an unrelated
// region (P/P + 16 is VQE1, Dev1 + 16 is P-Bus): that message is left out.
bool remote_pair(const char *who, int src, int dst)
{
    if (!local_vqe(src))
        return false;
    if (local_vqe(dst))
        return true;
    Log_Output(3, MOD, "%s: destination region [%d] has no remote half, region [%d] to [%d] left out.", who, dst,
               src + REGION_VQE_REMOTE, dst + REGION_VQE_REMOTE);
    return false;
}

// Registers a delete sends for a bitmap bit: the effects-processor bits as
// given, the device, P-Bus and macro bits up to 250, the others up to 99;
// false when the first register is past the limit (the region is skipped).
bool delete_limits(int bit, long *first, long *last)
{
    if (bit >= 12 && bit <= 27)
        return true;
    long limit = (bit >= 28 && bit <= 40) || bit == 44 ? 250 : 99;
    if (*first > limit)
        return false;
    if (*last > limit)
        *last = limit;
    return true;
}

} // namespace

int effect_enc_lock(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "effect_enc_lock";
    if (!usable(who, r, list))
        return -1;
    Fields fl;
    Span s;
    if (!split_fields(who, MOD, r->value, ",", &fl) || !field_count(who, MOD, fl, 4) || !read_span(who, fl, &s) ||
        !span_held(who, s))
        return -1;
    uint8_t lock = strcmp(fl.f[3], "true") == 0 ? 1 : 0;
    if (span_messages(r, list, s, &lock, 1) < 0)
        return -1;
    return finish(who, list);
}

int effect_enc_effectdissolve(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "effect_enc_effectdissolve";
    if (!usable(who, r, list))
        return -1;
    Fields fl;
    Span s;
    long duration = 0;
    if (!split_fields(who, MOD, r->value, ",", &fl) || !field_count(who, MOD, fl, 5) || !read_span(who, fl, &s) ||
        !span_held(who, s) || !parse_number(who, MOD, "duration", fl.f[4], 0, 0x7FFF, &duration))
        return -1;
    uint16_t word = static_cast<uint16_t>(duration | (strcmp(fl.f[3], "true") == 0 ? 0x8000 : 0));
    const uint8_t be[2] = {static_cast<uint8_t>(word >> 8), static_cast<uint8_t>(word & 0xFF)};
    if (span_messages(r, list, s, be, 2) < 0)
        return -1;
    return finish(who, list);
}

int effect_enc_delete(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "effect_enc_delete";
    if (!usable(who, r, list))
        return -1;
    Fields fl;
    Span s;
    if (!split_fields(who, MOD, r->value, ",", &fl) || !field_count(who, MOD, fl, 3) || !read_span(who, fl, &s))
        return -1;
    // The effects-processor regions take the registers as given: they must
    // hold them.
    for (int i = 0; i < s.n; i++)
        if (s.bits[i] >= 12 && s.bits[i] <= 27 && (!held(who, s.regions[i], s.first) || !held(who, s.regions[i], s.last)))
            return -1;
    int sent = 0;
    for (int i = 0; i < s.n; i++) {
        long first = s.first, last = s.last;
        if (!delete_limits(s.bits[i], &first, &last)) {
            Log_Output(3, MOD, "%s: first register [%ld] past the registers of region [%d], region skipped.", who,
                       first, s.regions[i]);
            continue;
        }
        CmdData *node = effect_node(r, list);
        if (node == nullptr)
            return -1;
        append_span(node, s.regions[i], first, last);
        sent++;
    }
    if (sent == 0) {
        Log_Output(3, MOD, "%s: no region of [%s] holds register [%ld].", who, fl.f[0], s.first);
        return -1;
    }
    return finish(who, list);
}

int effect_enc_rename(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "effect_enc_rename";
    if (!usable(who, r, list))
        return -1;
    Fields fl;
    long reg = 0;
    if (!split_fields(who, MOD, r->value, ",", &fl) || !field_count(who, MOD, fl, 3) ||
        !check_bitmap(who, MOD, fl.f[0]) || !parse_register(who, MOD, "register", fl.f[1], &reg))
        return -1;
    int bits[REGION_BITS], regions[REGION_BITS];
    int n = selected(fl.f[0], bits, regions);
    if (n == 0) {
        Log_Output(3, MOD, "%s: region bitmap [%s] selects no region.", who, fl.f[0]);
        return -1;
    }
    for (int i = 0; i < n; i++)
        if (!held(who, regions[i], reg))
            return -1;
    uint8_t name[8] = {};
    size_t len = strlen(fl.f[2]);
    if (len > sizeof name) {
        Log_Output(3, MOD, "%s: register name [%s] cut to [%d] characters.", who, fl.f[2], static_cast<int>(sizeof name));
        len = sizeof name;
    }
    memcpy(name, fl.f[2], len);
    for (int i = 0; i < n; i++) {
        CmdData *node = effect_node(r, list);
        if (node == nullptr)
            return -1;
        append_byte(node, static_cast<uint8_t>(regions[i]));
        append_be16(node, static_cast<uint16_t>(reg));
        append_bytes(node, name, sizeof name);
    }
    return finish(who, list);
}

int effect_enc_copymove(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "effect_enc_copymove";
    if (!usable(who, r, list))
        return -1;
    Fields fl;
    long first = 0, last = 0, dreg = 0;
    if (!split_fields(who, MOD, r->value, ",", &fl) || !field_count(who, MOD, fl, 6))
        return -1;
    int src = region_of(who, r, fl.f[0]);
    int dst = src < 0 ? -1 : region_of(who, r, fl.f[3]);
    if (dst < 0 || !parse_register(who, MOD, "first register", fl.f[1], &first) ||
        !parse_register(who, MOD, "last register", fl.f[2], &last) ||
        !parse_register(who, MOD, "destination register", fl.f[4], &dreg) || !held(who, src, first) ||
        !held(who, src, last) || !held(who, dst, dreg))
        return -1;
    uint8_t mode = strcmp(fl.f[5], "true") == 0 ? 1 : 3;
    int pairs = remote_pair(who, src, dst) ? 2 : 1;
    for (int p = 0; p < pairs; p++) {
        int plus = p == 0 ? 0 : REGION_VQE_REMOTE;
        CmdData *node = effect_node(r, list);
        if (node == nullptr)
            return -1;
        append_span(node, src + plus, first, last);
        append_byte(node, static_cast<uint8_t>(dst + plus));
        append_be16(node, static_cast<uint16_t>(dreg));
        append_byte(node, mode);
    }
    return finish(who, list);
}

int effect_enc_merge(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "effect_enc_merge";
    if (!usable(who, r, list))
        return -1;
    Fields fl;
    long sreg = 0, dreg = 0;
    if (!split_fields(who, MOD, r->value, ",", &fl) || !field_count(who, MOD, fl, 4))
        return -1;
    int src = region_of(who, r, fl.f[0]);
    int dst = src < 0 ? -1 : region_of(who, r, fl.f[2]);
    if (dst < 0 || !parse_register(who, MOD, "source register", fl.f[1], &sreg) ||
        !parse_register(who, MOD, "destination register", fl.f[3], &dreg) || !held(who, src, sreg) ||
        !held(who, dst, dreg))
        return -1;
    int pairs = remote_pair(who, src, dst) ? 2 : 1;
    for (int p = 0; p < pairs; p++) {
        int plus = p == 0 ? 0 : REGION_VQE_REMOTE;
        CmdData *node = effect_node(r, list);
        if (node == nullptr)
            return -1;
        append_byte(node, static_cast<uint8_t>(src + plus));
        append_be16(node, static_cast<uint16_t>(sreg));
        append_byte(node, static_cast<uint8_t>(dst + plus));
        append_be16(node, static_cast<uint16_t>(dreg));
    }
    return finish(who, list);
}

int effect_enc_xpthold(ClientCmdData_t *r, CmdData **)
{
    Log_Output(3, MOD, "effect_enc_xpthold: illegal cmd_id [%d].", r != nullptr ? r->cmdid : -1);
    return -1;
}
