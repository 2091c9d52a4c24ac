// Effects-processor mirror: four units of eight channels; a message is
// walked down the address tables once per selected channel.
#include "varnix/codecs/vqe_mirror.h"

#include "varnix/core/log.h"
#include "varnix/core/vqenotice.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Keeps an in-memory copy of settings for four units of eight channels and serves messages that
// write, read or count them. Constexpr builders lay the address tables out at compile time, each
// table starting at the byte where the one before it ended, so leaf rows carry their own offset
// inside a channel area. A message enters through vqe_bridgefunc_bufaccess, which picks units and
// channels, lets walk follow the index bytes to a decoder and offset, checks the length and then
// calls the decoder on this shared buffer. vqe_addr_walk does the same lookup for channel 0
// without touching the buffer. No lock is taken here around the buffer.
unsigned char VqeBuf[VQE_BUF_SIZE];

namespace {

// Bytes a decoder's place takes in a channel area (header included); 0 for
// the decoders that store nothing.
struct LeafDef {
    LeafDecoder dec;
    // The next item starts right behind this many bytes, so the size must cover everything the
    // decoder stores at its offset. A value that is too small makes neighbouring items overlap.
    uint32_t size;
};
// The plain sizes are three more than the value they hold: 4 for one byte, 5 for two, 7 for four,
// 11 for eight and 35 for thirty-two.
constexpr LeafDef L_byte{vqe_dec_byte, 4};
constexpr LeafDef L_short{vqe_dec_short, 5};
constexpr LeafDef L_long{vqe_dec_long, 7};
constexpr LeafDef L_data3{vqe_dec_data3, 6};
constexpr LeafDef L_data8{vqe_dec_data8, 11};
constexpr LeafDef L_data32{vqe_dec_data32, 35};
constexpr LeafDef L_defkf{vqe_dec_defkfduration, 7};
constexpr LeafDef L_byte_pm{vqe_dec_byte_patternmodify, 4};
constexpr LeafDef L_short_pm{vqe_dec_short_patternmodify, 5};
constexpr LeafDef L_combine{vqe_dec_combinestatus, 4};
// The crop item keeps one header for its 128 places of 4 bytes.
constexpr LeafDef L_crop{vqe_dec_initialcrop, 3 + 128 * 4};
constexpr LeafDef L_gpiinout{vqe_dec_gpiinout, 8 * 4};
constexpr LeafDef L_gpiaction{vqe_dec_gpiaction, 8 * 35};
constexpr LeafDef L_wipemode{vqe_dec_vqewipemodedata, 300 * 4};
constexpr LeafDef L_numarg1{vqe_dec_byte_with_numarg1, 256 * 4};
constexpr LeafDef L_name{vqe_dec_data8_name, 205 * 11};
// With size 0 a row still gets an offset, but the running position does not move, so the next item
// starts at the same place.
constexpr LeafDef L_error{vqe_dec_errorstatus, 0};
constexpr LeafDef L_progress{vqe_dec_fileprocessprogress, 0};
constexpr LeafDef L_selfdiag{vqe_dec_selfdiagnosis, 0};
constexpr LeafDef L_ss_attr{vqe_dec_ss_attribute, 0};
constexpr LeafDef L_ss_list{vqe_dec_ss_list, 0};
constexpr LeafDef L_ss_tally{vqe_dec_ss_tally, 0};
constexpr LeafDef L_al_exist{vqe_dec_autoload_exist, 0};
constexpr LeafDef L_al_start{vqe_dec_autoload_start, 0};

// An inclusive range of index values that share one decoder and size. A single index is written
// with first equal to last.
struct Span {
    uint8_t first;
    uint8_t last;
    LeafDef def;
};

struct Built {
    VqeAddrTable t;
    // First free byte after the table. The next table takes it as its start, which chains all
    // tables into one channel layout without gaps.
    uint32_t end;
};

// Leaf rows in list order, each item taking the next free place.
constexpr Built leaves(std::initializer_list<Span> spans, uint32_t start)
{
    Built b{};
    uint32_t cur = start;
    for (const Span &s : spans)
        for (unsigned k = s.first; k <= s.last; k++) {
            b.t[k] = VqeAddrRow{nullptr, nullptr, s.def.dec, cur, 0, 0};
            cur += s.def.size;
        }
    b.end = cur;
    return b;
}

// The indexes 16, 20, 24, 32, 36, 40, ... 192, 196 (value mod 16 is 0, 4
// or 8) of the joystick snapshot tables.
constexpr Built js_leaves(LeafDef def, uint32_t start)
{
    Built b{};
    uint32_t cur = start;
    // The step of 4 meets the values 12 mod 16 as well, and the condition drops them: 16, 20 and
    // 24 get places, 28 does not, 32 does. The bound of 196 cuts the last group to two, which
    // gives 35 rows in all.
    for (unsigned k = 16; k <= 196; k += 4)
        if (k % 16 == 0 || k % 16 == 4 || k % 16 == 8) {
            b.t[k] = VqeAddrRow{nullptr, nullptr, def.dec, cur, 0, 0};
            cur += def.size;
        }
    b.end = cur;
    return b;
}

// Works on a copy and leaves offsets and end unchanged, so hooks can be added without moving any
// item. The list names single indexes, not a range, and a later call for the same index replaces
// the earlier hook.
constexpr Built with_hook(Built b, std::initializer_list<uint8_t> idx, int (*hook)())
{
    for (uint8_t i : idx)
        b.t[i].hook = hook;
    return b;
}

struct Link {
    uint8_t index;
    const VqeAddrRow *child;
};
// Link rows have offset 0 and skip 0: they add nothing to the place and consume just their own
// index byte. The child pointers must refer to tables with static storage, as the namespace-scope
// constants here have.
constexpr VqeAddrTable links(std::initializer_list<Link> ls)
{
    VqeAddrTable t{};
    for (const Link &l : ls)
        t[l.index] = VqeAddrRow{l.child, nullptr, nullptr, 0, 0, 0};
    return t;
}

// ---- leaf tables, in the order of their places in a channel area ------
constexpr Built SC = leaves({{0, 2, L_byte}, {129, 135, L_byte}, {128, 128, L_data3}, {144, 144, L_long}}, 0);
constexpr Built SS_Mon = leaves({{0, 3, L_short}}, SC.end);
// Index 10 is left out because ss_with_mon turns that row into a link to SS_Mon.
constexpr Built SS0 = leaves({{0, 3, L_byte},
                              {8, 9, L_byte},
                              {11, 12, L_byte},
                              {80, 82, L_byte},
                              {16, 16, L_gpiinout},
                              {24, 25, L_gpiinout},
                              {17, 17, L_gpiaction},
                              {83, 83, L_defkf}},
                             SS_Mon.end);
constexpr Built SA = leaves({{0, 2, L_short}, {16, 16, L_short}}, SS0.end);
// Each of the eight indexes takes 515 bytes, so this table alone fills 4120 bytes of the channel
// area.
constexpr Built XA = leaves({{0, 7, L_crop}}, SA.end);
// The hook goes on the two indexes 128 and 138 only, not on those between them.
constexpr Built US = with_hook(
    leaves({{128, 134, L_byte}, {136, 139, L_byte}, {160, 163, L_byte}, {176, 179, L_byte}}, XA.end), {128, 138},
    vqe_dec_vf_vqe_input_output);
constexpr Built UA = leaves({{0, 1, L_short}, {128, 129, L_short}, {176, 177, L_short}}, US.end);
constexpr Built XP = leaves({{0, 3, L_byte}}, UA.end);

// Index 80 stands last in the list, so its place lies behind that of index 248 even though its
// number is lower.
constexpr Built PB0_plain =
    leaves({{0, 0, L_byte},     {16, 16, L_byte},   {18, 18, L_byte},   {20, 22, L_byte},   {24, 24, L_byte},
            {32, 34, L_byte},   {36, 37, L_byte},   {40, 40, L_byte},   {48, 51, L_byte},   {56, 56, L_byte},
            {60, 60, L_byte},   {64, 74, L_byte},   {82, 82, L_byte},   {86, 87, L_byte},   {91, 91, L_byte},
            {95, 104, L_byte},  {112, 114, L_byte}, {117, 118, L_byte}, {122, 127, L_byte}, {137, 168, L_byte},
            {176, 184, L_byte}, {192, 193, L_byte}, {196, 198, L_byte}, {204, 205, L_byte}, {208, 211, L_byte},
            {216, 219, L_byte}, {224, 226, L_byte}, {228, 228, L_byte}, {232, 236, L_byte}, {240, 248, L_byte},
            {80, 80, L_combine}},
           XP.end);
// The calls nest from the inside out, and no index appears in two lists, so their order does not
// matter. Every index named also has a leaf row above; a hook on an unlisted index would never
// run, because bufaccess refuses an address without a decoder first.
constexpr Built PB0 = with_hook(
    with_hook(with_hook(with_hook(with_hook(with_hook(with_hook(PB0_plain, {18, 22, 192, 204, 216, 224, 240},
                                                                vqe_dec_vf_vqe_edge),
                                                      {82, 86, 87, 96, 97, 99, 101, 102, 103, 104, 208, 209},
                                                      vqe_dec_vf_vqe_video_modify),
                                            {49, 50, 51}, vqe_dec_vf_vqe_freeze),
                                  {160}, vqe_dec_vf_vqe_non_linear),
                        {64, 67, 70, 144, 145}, vqe_dec_vf_vqe_light_trail),
              {16}, vqe_dec_vf_vqe_input_output),
    {36, 40, 56, 60, 196}, vqe_dec_vf_vqe_enhanced_video_modify);
constexpr Built PB1 =
    with_hook(with_hook(with_hook(leaves({{0, 4, L_byte}, {8, 9, L_byte}, {16, 17, L_byte}}, PB0.end), {8},
                                  vqe_dec_vf_vqe_edge),
                        {16}, vqe_dec_vf_vqe_non_linear),
              {0}, vqe_dec_vf_vqe_light_trail);
constexpr Built ST =
    leaves({{16, 16, L_byte},   {19, 19, L_byte},   {24, 29, L_byte},   {32, 33, L_byte},   {48, 48, L_byte},
            {50, 51, L_byte},   {65, 78, L_byte},   {80, 81, L_byte},   {88, 89, L_byte},   {97, 97, L_byte},
            {112, 113, L_byte}, {128, 142, L_byte}, {144, 153, L_byte}, {160, 168, L_byte}, {176, 179, L_byte},
            {184, 186, L_byte}, {192, 192, L_byte}, {196, 196, L_byte}, {200, 200, L_byte}, {204, 204, L_byte},
            {208, 209, L_byte}, {212, 213, L_byte}, {216, 218, L_byte}, {224, 224, L_byte}},
           PB1.end);
// Both joystick tables accept the same indexes but store different sizes, so each has places of
// its own: 7 bytes per item here and 4 in the next table.
constexpr Built JSS = js_leaves(L_long, ST.end);
constexpr Built JSP = js_leaves(L_byte, JSS.end);
constexpr Built JSP_Grp = leaves({{4, 4, L_byte},
                                  {8, 8, L_byte},
                                  {12, 12, L_byte},
                                  {16, 16, L_byte},
                                  {20, 20, L_byte},
                                  {24, 24, L_byte},
                                  {28, 28, L_byte},
                                  {32, 32, L_byte},
                                  {252, 252, L_byte}},
                                 JSP.end);
constexpr Built JPA = leaves({{16, 27, L_short},
                              {32, 43, L_short},
                              {48, 59, L_short},
                              {64, 75, L_short},
                              {80, 91, L_short},
                              {96, 107, L_short},
                              {112, 123, L_short},
                              {128, 139, L_short},
                              {144, 155, L_short},
                              {160, 171, L_short},
                              {176, 187, L_short},
                              {192, 199, L_short}},
                             JSP_Grp.end);
constexpr Built JPA_Grp = leaves({{4, 35, L_short}, {252, 255, L_short}}, JPA.end);
constexpr Built AS0 =
    leaves({{1, 5, L_short},     {10, 10, L_short},   {15, 15, L_short},   {20, 20, L_short},   {26, 29, L_short},
            {32, 34, L_short},   {49, 51, L_short},   {64, 84, L_short},   {96, 97, L_short},   {105, 108, L_short},
            {110, 113, L_short}, {115, 118, L_short}, {128, 130, L_short}, {132, 133, L_short}, {136, 137, L_short},
            {140, 141, L_short}, {144, 155, L_short}, {160, 170, L_short}, {176, 187, L_short}, {192, 198, L_short},
            {200, 203, L_short}, {208, 214, L_short}, {224, 247, L_short}},
           JPA_Grp.end);
constexpr Built AS1 =
    leaves({{0, 57, L_short},    {64, 72, L_short},   {80, 83, L_short},   {88, 90, L_short},   {96, 99, L_short},
            {112, 119, L_short}, {128, 152, L_short}, {160, 172, L_short}, {176, 182, L_short}, {184, 191, L_short},
            {208, 225, L_short}, {240, 252, L_short}},
           AS0.end);
constexpr Built AS2 = leaves({{0, 2, L_short}, {16, 23, L_short}, {32, 33, L_short}}, AS1.end);
constexpr Built ASP_Eff = leaves({{1, 29, L_byte}, {63, 63, L_byte}, {128, 132, L_byte}, {255, 255, L_byte}}, AS2.end);
constexpr Built ASP_Hue = leaves({{1, 7, L_byte}, {255, 255, L_byte}}, ASP_Eff.end);
constexpr Built MS =
    leaves({{0, 11, L_short},    {16, 26, L_short},   {32, 46, L_short},   {48, 82, L_short},   {84, 86, L_short},
            {89, 90, L_short},   {92, 94, L_short},   {96, 98, L_short},   {100, 102, L_short}, {104, 106, L_short},
            {112, 114, L_short}, {116, 118, L_short}, {120, 122, L_short}, {124, 130, L_short}},
           ASP_Hue.end);
constexpr Built PS = leaves({{0, 0, L_byte_pm}}, MS.end);
constexpr Built PA = leaves({{0, 1, L_short_pm}}, PS.end);
// All items here and in SnapTally have size 0, so both tables end where PA ended and IF starts at
// that same byte.
constexpr Built Snap = leaves({{31, 36, L_ss_attr}, {64, 65, L_ss_list}}, PA.end);
constexpr Built SnapTally = leaves({{1, 2, L_ss_tally}, {48, 48, L_ss_tally}, {64, 67, L_ss_tally}}, Snap.end);
// Rows of size 0 stand between storing ones. Index 13, for example, has the same offset as index
// 14 behind it, which does no harm to the layout since only the latter takes up bytes.
constexpr Built IF = leaves({{5, 5, L_long},
                             {12, 12, L_wipemode},
                             {13, 13, L_error},
                             {14, 14, L_byte},
                             {16, 18, L_byte},
                             {64, 66, L_byte},
                             {80, 81, L_byte},
                             {19, 19, L_progress},
                             {20, 24, L_selfdiag},
                             {55, 55, L_selfdiag},
                             {35, 35, L_data8},
                             {36, 36, L_name},
                             {49, 50, L_data32},
                             {51, 51, L_numarg1},
                             {54, 54, L_short}},
                            SnapTally.end);
// The last link of the chain, so its end is the length of the whole channel layout. A table added
// behind it must take over its role in the assertion below.
constexpr Built IFAutoLoad = leaves({{17, 17, L_al_exist}, {18, 18, L_al_start}}, IF.end);

// Every item of a channel area stays inside it.
static_assert(IFAutoLoad.end <= VQE_CHANNEL_SIZE);

// Builds the final table from a copy of SS0, giving index 10 a child and no decoder. That address
// needs one index byte more: with cmd1 2, byte 6 = 10 and byte 7 = 1, the walk ends at offset 53 +
// 5 = 58 and the data starts at byte 8.
constexpr Built ss_with_mon()
{
    Built b = SS0;
    b.t[10].child = SS_Mon.t.data();
    return b;
}

} // namespace

namespace {
constexpr VqeAddrTable SSfull = ss_with_mon().t;
constexpr VqeAddrTable PBlinks = links({{0, PB0.t.data()}, {1, PB1.t.data()}});
constexpr VqeAddrTable JSPlinks = links({{0, JSP.t.data()}, {128, JSP_Grp.t.data()}});
constexpr VqeAddrTable JPAlinks = links({{0, JPA.t.data()}, {128, JPA_Grp.t.data()}});
constexpr VqeAddrTable ASlinks = links({{0, AS0.t.data()}, {1, AS1.t.data()}, {2, AS2.t.data()}});
constexpr VqeAddrTable ASPlinks = links({{128, ASP_Eff.t.data()}, {129, ASP_Hue.t.data()}});
constexpr VqeAddrTable SnapLinks = links({{0, Snap.t.data()}, {16, SnapTally.t.data()}});
constexpr VqeAddrTable IFAlinks = links({{0, IF.t.data()}, {1, IFAutoLoad.t.data()}});

struct CmdRow {
    uint8_t cmd1[4];
    // The number of cmd1 entries in use. It is needed because 0 is itself a valid cmd1: the unused
    // tail of a shorter list is zero, and taking it as an entry would overwrite row 0.
    int n;
    const VqeAddrRow *child;
    // 1 when the child holds the leaves directly and message byte 5 is passed over; 0 when byte 5
    // itself selects one of several child tables. Either way the leaf table is indexed by byte 6.
    uint32_t skip;
};

// Command values in one row share a child, so they reach the same stored places: cmd1 0 and 128
// with equal index bytes give the same offset and decoder.
constexpr VqeAddrTable cmd_table()
{
    const CmdRow rows[] = {
        {{0, 128}, 2, SC.t.data(), 1},
        {{2, 130, 131}, 3, SSfull.data(), 1},
        {{5, 133}, 2, SA.t.data(), 1},
        {{13, 141}, 2, XA.t.data(), 1},
        {{18, 146, 147}, 3, US.t.data(), 1},
        {{21, 149, 150, 151}, 4, UA.t.data(), 1},
        {{48, 176, 177}, 3, XP.t.data(), 1},
        {{50, 178, 179}, 3, PBlinks.data(), 0},
        {{52, 180, 181}, 3, ST.t.data(), 1},
        {{64, 192}, 2, JSS.t.data(), 1},
        {{67, 195}, 2, JSPlinks.data(), 0},
        {{72, 200}, 2, JPAlinks.data(), 0},
        {{80, 208, 209, 210}, 4, ASlinks.data(), 0},
        {{83, 211}, 2, ASPlinks.data(), 0},
        {{88, 216, 217, 218}, 4, MS.t.data(), 1},
        {{98, 226}, 2, PS.t.data(), 1},
        {{101, 229}, 2, PA.t.data(), 1},
        {{104, 232}, 2, SnapLinks.data(), 0},
        {{112, 240}, 2, IFAlinks.data(), 0},
    };
    VqeAddrTable t{};
    for (const CmdRow &r : rows)
        for (int i = 0; i < r.n; i++)
            t[r.cmd1[i]] = VqeAddrRow{r.child, nullptr, nullptr, 0, r.skip, 0};
    return t;
}
constexpr VqeAddrTable Cmd = cmd_table();
} // namespace

// These references publish the file-local tables under the names in the header. They bind at
// compile time, so they are usable from static initializers elsewhere.
const VqeAddrTable &VqeCmd_tbl = Cmd;
const VqeAddrTable &VqeSC_tbl = SC.t;
const VqeAddrTable &VqeSS_Mon_tbl = SS_Mon.t;
const VqeAddrTable &VqeSS_tbl = SSfull;
const VqeAddrTable &VqeSA_tbl = SA.t;
const VqeAddrTable &VqeXA_tbl = XA.t;
const VqeAddrTable &VqeUS_tbl = US.t;
const VqeAddrTable &VqeUA_tbl = UA.t;
const VqeAddrTable &VqeXP_tbl = XP.t;
const VqeAddrTable &VqePB_ID0_tbl = PB0.t;
const VqeAddrTable &VqePB_ID1_tbl = PB1.t;
const VqeAddrTable &VqePB_tbl = PBlinks;
const VqeAddrTable &VqeST_tbl = ST.t;
const VqeAddrTable &VqeJSS_tbl = JSS.t;
const VqeAddrTable &VqeJSP_tbl = JSP.t;
const VqeAddrTable &VqeJSP_Grp_tbl = JSP_Grp.t;
const VqeAddrTable &VqeJSP_ID0_tbl = JSPlinks;
const VqeAddrTable &VqeJPA_tbl = JPA.t;
const VqeAddrTable &VqeJPA_Grp_tbl = JPA_Grp.t;
const VqeAddrTable &VqeJPA_ID0_tbl = JPAlinks;
const VqeAddrTable &VqeAS_ID0_tbl = AS0.t;
const VqeAddrTable &VqeAS_ID1_tbl = AS1.t;
const VqeAddrTable &VqeAS_ID2_tbl = AS2.t;
const VqeAddrTable &VqeAS_tbl = ASlinks;
const VqeAddrTable &VqeASP_Grp_Eff_tbl = ASP_Eff.t;
const VqeAddrTable &VqeASP_Grp_Hue_tbl = ASP_Hue.t;
const VqeAddrTable &VqeASP_ID0_tbl = ASPlinks;
const VqeAddrTable &VqeMS_tbl = MS.t;
const VqeAddrTable &VqePS_tbl = PS.t;
const VqeAddrTable &VqePA_tbl = PA.t;
const VqeAddrTable &VqeSnapShot_tbl = Snap.t;
const VqeAddrTable &VqeSnapShot_Tally_tbl = SnapTally.t;
const VqeAddrTable &VqeSnapShot_ID0_tbl = SnapLinks;
const VqeAddrTable &VqeIF_tbl = IF.t;
const VqeAddrTable &VqeIFAutoLoad_tbl = IFAutoLoad.t;
const VqeAddrTable &VqeIFA_tbl = IFAlinks;

int32_t VqeInitReadInfo[4][3];

// Each bit stands for one unit, so a group is the sum of its members: units 1 and 3 give 0x1 + 0x4
// = 0x5. The result 0 doubles as the mark of an unknown host id, which bufaccess refuses.
unsigned vqe_host_units(uint8_t host)
{
    switch (host) {
    case HOST_VQE1:
        return 0x1;
    case HOST_VQE2:
        return 0x2;
    case HOST_VQE3:
        return 0x4;
    case HOST_VQE4:
        return 0x8;
    case HOST_VQE13:
        return 0x5;
    case HOST_VQE24:
        return 0xA;
    case HOST_VQE12:
        return 0x3;
    case HOST_VQE34:
        return 0xC;
    case HOST_VQE23:
        return 0x6;
    case HOST_VQE14:
        return 0x9;
    case HOST_VQE123:
        return 0x7;
    case HOST_VQE234:
        return 0xE;
    case HOST_VQE_ALL:
        return 0xF;
    default:
        return 0;
    }
}

// Clears the values of all units and channels, together with whatever headers and counts the
// decoders keep beside them. It always returns 0.
int vqe_bridgefunc_init()
{
    memset(VqeBuf, 0, sizeof VqeBuf);
    return 0;
}

namespace {

struct Walk {
    uint32_t offset;
    LeafDecoder decoder;
    int (*hook)();
    int last;     // message position of the last index byte looked up
    int data_pos; // first data byte
};

// The walk of one channel; count is byte 2 of the message.
void walk(const unsigned char *msg, int count, uint32_t offset, Walk *w)
{
    const VqeAddrRow *table = VqeCmd_tbl.data();
    w->offset = offset;
    w->decoder = nullptr;
    w->hook = nullptr;
    // Bytes from position 4 to the end, given that the message is count + 3 bytes long. pos and
    // remaining move by the same step, so pos + remaining stays count + 3 and no index byte is
    // read past the end.
    int remaining = count - 1;
    int pos = 4;
    for (;;) {
        const VqeAddrRow &row = table[msg[pos]];
        w->last = pos;
        w->offset += row.offset;
        if (row.decoder)
            w->decoder = row.decoder;
        if (row.hook)
            w->hook = row.hook;
        // An end of the path: a leaf, or an unlisted index whose empty row leaves decoder null.
        // For a leaf at byte 6 the data starts at byte 7, which is already the end of the message
        // if no data follows.
        if (row.child == nullptr) {
            w->data_pos = pos + 1 + static_cast<int>(row.skip);
            return;
        }
        table = row.child;
        pos += static_cast<int>(1 + row.skip);
        remaining -= static_cast<int>(1 + row.skip);
        // The message ran out before a leaf was reached. With count 3 and cmd1 0, remaining starts
        // at 2 and drops by 2, so the walk stops here without a decoder.
        if (remaining <= 0) {
            w->data_pos = pos;
            return;
        }
    }
}

} // namespace

// Looks an address up without running the decoder or hook. out may be null when only the existence
// of the address matters, and it is left untouched on failure.
int vqe_addr_walk(const unsigned char *msg, VqeAddrWalk *out)
{
    if (msg == nullptr || msg[2] < 2)
        return -1;
    Walk w{};
    walk(msg, msg[2], 0, &w);
    if (w.decoder == nullptr)
        return -1;
    if (out) {
        out->offset = w.offset;
        out->decoder = w.decoder;
        out->hook = w.hook;
        out->data_pos = w.data_pos;
    }
    return 0;
}

// Returns -1 for a refused message, otherwise the flags byte the decoders filled, so 0 to 255. In
// RD_DATA the message is both request and reply, so the caller's array needs room for the value
// behind the index bytes.
int vqe_bridgefunc_bufaccess(int mode, unsigned char *msg)
{
    if (msg == nullptr)
        return -1;
    int count = msg[2];
    if (log_get_loglevel() <= 0) {
        printf("vqe_bridgefunc_bufaccess: mode = %d, incomming data = [", mode);
        for (int i = 0; i < count + 3; i++)
            printf("%02X ", msg[i]);
        printf("].\n");
    }
    // Must come before the channel mask is read: with count 0 the message is only three bytes long
    // and has no byte 3.
    if (count == 0) {
        printf("vqe_bridgefunc_bufaccess: bc == 0, can not continue analyze.\n");
        for (int i = 0; i < 3; i++)
            Log_Output(3, LOGMOD_VQE_BRIDGEFUNC_BUFACCESS, "#####");
        Log_Output(3, LOGMOD_VQE_BRIDGEFUNC_BUFACCESS, "vqe_bridgefunc_bufaccess: bc == 0, can not continue analyze.");
        for (int i = 0; i < 3; i++)
            Log_Output(3, LOGMOD_VQE_BRIDGEFUNC_BUFACCESS, "#####");
        fflush(nullptr);
        return -1;
    }
    unsigned units = vqe_host_units(msg[0]);
    if (units == 0) {
        printf("vqe_bridgefunc_bufaccess: Illegal Host ID [%02X].\n", msg[0]);
        return -1;
    }
    unsigned chmask = msg[3];
    // A read gives one value back, so these two pairs are narrowed to their lower unit: 1 for the
    // pair 1 and 3, 2 for the pair 2 and 4.
    if (mode == RD_DATA && msg[0] == HOST_VQE13)
        units = 0x1;
    if (mode == RD_DATA && msg[0] == HOST_VQE24)
        units = 0x2;
    // The counting modes ignore the units and channels in the message and cover all 32 channel
    // areas. The host id must still be a known one, as it was checked above.
    if (mode == ADD_REFCOUNT || mode == SUB_REFCOUNT || mode == SUB_SENDCOUNT) {
        units = 0xF;
        chmask = 0xFF;
    }
    if (msg[1] != CLASS_VQE)
        return -1;
    // The walk needs an address byte behind the channel mask.
    if (count < 2) {
        Log_Output(3, LOGMOD_VQE_BRIDGEFUNC_BUFACCESS, "vqe_bridgefunc_bufaccess: count [%d] holds no address.", count);
        return -1;
    }

    unsigned char flags = 0;
    int result = 0;
    bool any = false;
    // If the mask selects no channel, no walk takes place, so even an unknown address goes
    // unreported and the result is 0.
    for (int ch = 0; ch < 8; ch++) {
        if (!(chmask & (1u << ch)))
            continue;
        Walk w{};
        // The path is the same for each channel; only the starting offset differs. An item at
        // offset 12 lies at 2 * 16128 + 12 = 32268 for channel bit 2.
        walk(msg, count, static_cast<uint32_t>(ch) * VQE_CHANNEL_SIZE, &w);
        if (w.decoder == nullptr) {
            printf("vqe_bridgefunc_bufaccess: No function exist for decode [0x%02X].\n", msg[w.last]);
            printf("vqe_bridgefunc_bufaccess: Sorry, not supported yet.\n");
            return -1;
        }
        unsigned char *data = msg + w.data_pos;
        // A message shorter than its decoder's layout is refused whole.
        int have = count + 3 - w.data_pos;
        int need = vqe_data_need(w.decoder, mode, data);
        if (have < need) {
            Log_Output(3, LOGMOD_VQE_BRIDGEFUNC_BUFACCESS,
                       "vqe_bridgefunc_bufaccess: cmd1 [0x%02X]: [%d] data bytes, [%d] needed.", msg[4],
                       have < 0 ? 0 : have, need);
            return -1;
        }
        any = true;
        for (int u = 0; u < 4; u++) {
            if (!(units & (1u << u)))
                continue;
            // The decoder gets the start of the unit plus an offset that already includes the
            // channel. Unit bit 2 starts at 2 * 129024 = 258048. All calls share one flags byte,
            // while result keeps just the return value of the last call.
            result = w.decoder(mode, VqeBuf + static_cast<uint32_t>(u) * VQE_UNIT_SIZE, w.offset, data, &flags);
            // Runs after the decoder, so the hook finds the new value in the buffer. It is called
            // once per unit and channel, gets no arguments to tell them apart, and its return
            // value is ignored.
            if (mode == WR_DATA && w.hook)
                w.hook();
        }
        // Only the lowest selected channel is read, since the reply has room for one value at the
        // data position.
        if (mode == RD_DATA)
            break;
    }
    // Extends the count by the bytes the decoder reports, so the reply covers the value: a count
    // of 4 and a result of 1 give 5. The sum is cut to one byte.
    if (mode == RD_DATA && any)
        msg[2] = static_cast<unsigned char>(msg[2] + result);
    return any ? flags : 0;
}
