// Scan results: the USB and directory status files, the split into
// directories and entries, the directory limits, file types and times, and
// the local lists while the link is down.
#include <algorithm>
#include <cstring>
#include <utime.h>

#include "tests/zekmain/support/flo_kit.h"

using flo_kit::reply;

namespace {

// Brings a list request to the point where its result can be fetched, then checks the list built
// from a status file or, with the link down, from the local directory. The usual path is
// usb_done() or dir_done(), which returns an id, then status_file() under that id, then the result
// call, which reads and removes the file. The caller owns the list it gets and hands it back to
// the matching free function. Other tests call the line parsers, the type lookup, the split and
// the directory limits directly. The last tests add the project filter and its scan mask, which
// must be set before the result is fetched.
class Scan : public flo_kit::FloFixture {
protected:
    // Starts a list with the link up and completes it with status 0.
    uint32_t usb_done()
    {
        link_up();
        EXPECT_EQ(floReqScanUsb(FLO_KEY_USB_SCAN), 0);
        uint32_t id = g_FloProcInfo.tolm_uniq_id;
        // For a USB list the reply and the status file go by the request id itself.
        deliver(reply(0xF0000013, id, 0));
        // Discards the posted keys, which these tests do not look at.
        keys();
        return id;
    }
    // Like usb_done() for a directory, but the reply and the status file go by the line id, which
    // is the request id plus one. That line id is returned.
    uint32_t dir_done(const char *dir, int type)
    {
        link_up();
        EXPECT_EQ(floReqScanDir(FLO_KEY_DIR_SCAN, dir, type), 0);
        uint32_t line = g_FloProcInfo.tolm_uniq_id + 1;
        deliver(reply(0xF0000003, line, 0));
        keys();
        return line;
    }
    // Keeps the order of the list, so a comparison with its result also checks the order.
    static std::vector<std::string> names(const _FloDirPart &p)
    {
        std::vector<std::string> out;
        for (int i = 0; i < p.num; i++)
            out.push_back(p.items[i].name);
        return out;
    }
};

constexpr const char *kTime = "Tue Mar 03 10:04:05 2009";

// After the line id come host, lum, mount path, type in hexadecimal, total, used, free and the
// name. The name is the rest of the line, so "Vendor  Product,X" keeps its comma and both spaces.
TEST_F(Scan, UsbListFromTheStatusFile)
{
    uint32_t id = usb_done();
    char head[16];
    snprintf(head, sizeof(head), "%08X", id);
    status_file(id, std::string(head) + ",2,0,/mnt/usb/usb1,00,1000,200,800,Vendor  Product,X\n" + head +
                        ",3,1,--,1f,-1,0,0,Card/Reader\n\n" + head + ",4,0,/mnt/usb/usb2,0,5,1,4," +
                        std::string(40, 'N') + "\n");
    int err = 0;
    _FloUsbInfo *list = nullptr;
    ASSERT_EQ(floResScanUsb(&err, &list, 0), FloResDoneOk);
    ASSERT_NE(list, nullptr);
    // Three devices are listed, but the one whose path is "--" has no mount and is left out; the
    // blank line is skipped too.
    ASSERT_EQ(list->num, 2);
    const _FloUsbItem &a = list->items[0];
    EXPECT_STREQ(a.name, "Vendor  Product,X");
    EXPECT_STREQ(a.path, "/mnt/usb/usb1/");
    EXPECT_EQ(a.host, 2);
    EXPECT_EQ(a.lum, 0);
    EXPECT_EQ(a.type, 0);
    EXPECT_EQ(a.total, 1000);
    EXPECT_EQ(a.used, 200);
    EXPECT_EQ(a.free, 800);
    // The name of 40 characters is cut to 32, without failing the line.
    EXPECT_EQ(std::string(list->items[1].name), std::string(32, 'N'));
    EXPECT_STREQ(list->items[1].path, "/mnt/usb/usb2/");
    EXPECT_FALSE(status_exists(id));
    floFreeUsb(&list);
    EXPECT_EQ(list, nullptr);
    // The first call has set the pointer to null, so a second call on it does nothing; a null
    // argument is accepted as well.
    floFreeUsb(&list);
    floFreeUsb(nullptr);
}

// Success with no usable device is a list of zero items, not a null pointer. The caller still has
// to free it.
TEST_F(Scan, UsbDeviceWithoutMediumLeavesAnEmptyList)
{
    uint32_t id = usb_done();
    status_file(id, "00000000,1,0,--,00,-1,-1,-1,Reader/Empty\n");
    int err = 0;
    _FloUsbInfo *list = nullptr;
    ASSERT_EQ(floResScanUsb(&err, &list, 0), FloResDoneOk);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->num, 0);
    floFreeUsb(&list);
}

TEST_F(Scan, UsbListWithTheShare)
{
    uint32_t id = usb_done();
    status_file(id, "00000000,1,0,/mnt/usb/usb1,00,10,5,5,A/B\n");
    int err = 0;
    _FloUsbInfo *list = nullptr;
    // A last argument other than 0 puts the share in front of the devices, so device indexes move
    // up by one. Its sizes are fixed figures, not measured ones.
    ASSERT_EQ(floResScanUsb(&err, &list, 1), FloResDoneOk);
    ASSERT_EQ(list->num, 2);
    EXPECT_STREQ(list->items[0].name, "NFS Server");
    EXPECT_STREQ(list->items[0].path, "/var/nfs/EDL/");
    EXPECT_EQ(list->items[0].total, 2000000000);
    EXPECT_EQ(list->items[0].used, 1000000000);
    EXPECT_EQ(list->items[0].free, 1000000000);
    EXPECT_EQ(list->items[0].host, 0);
    EXPECT_STREQ(list->items[1].name, "A/B");
    floFreeUsb(&list);
}

// The reply says success, but no status file was written. Errors found while reading the file
// carry bit 31 on top of errno, which keeps them apart from a status sent in the reply: ENOENT is
// 2, so the value is 0x80000002.
TEST_F(Scan, UnopenableStatusFileFailsWithBit31)
{
    usb_done();
    int err = 0;
    _FloUsbInfo *list = nullptr;
    EXPECT_EQ(floResScanUsb(&err, &list, 0), FloResDoneError);
    EXPECT_EQ(list, nullptr);
    // With bit 31 set the int is negative, so it is compared as unsigned.
    EXPECT_EQ(static_cast<uint32_t>(err), 0x80000000u | ENOENT);
    dir_done("/mnt/data/PROJ", FloFileTypeEdl);
    _FloDirInfo *info = nullptr;
    EXPECT_EQ(floResScanDir(&err, &info), FloResDoneError);
    EXPECT_EQ(info, nullptr);
    EXPECT_EQ(static_cast<uint32_t>(err), 0x80000000u | ENOENT);
}

// One bad line fails the whole list instead of being skipped. The caller gets no list and bit 31
// with EINVAL, and the status file is removed all the same.
TEST_F(Scan, BadUsbLinesFailTheList)
{
    const char *rows[] = {
        "00000000,1,0,/mnt/usb/usb1,00,10,5\n",               // fields missing
        "00000000,x,0,/mnt/usb/usb1,00,10,5,5,A\n",          // host not a number
        "00000000,1,0,/mnt/usb/usb1,zz,10,5,5,A\n",          // type not hexadecimal
        "00000000,1,0,/mnt/usb/usb1,00,99999999999,5,5,A\n", // total out of range
    };
    for (const char *row : rows) {
        uint32_t id = usb_done();
        status_file(id, row);
        int err = 0;
        _FloUsbInfo *list = nullptr;
        testing::internal::CaptureStderr();
        EXPECT_EQ(floResScanUsb(&err, &list, 0), FloResDoneError) << row;
        std::string text = testing::internal::GetCapturedStderr();
        EXPECT_NE(text.find("floTolmResScanUsb: Internal Error: "), std::string::npos) << text;
        EXPECT_EQ(list, nullptr);
        EXPECT_EQ(static_cast<uint32_t>(err), 0x80000000u | EINVAL);
        EXPECT_FALSE(status_exists(id));
        close(g_zek_if_tolm_fd);
        close(far_);
        far_ = -1;
    }
}

TEST_F(Scan, UsbMountPathMustFitTheItem)
{
    _FloUsbItem item;
    // 126 characters plus the added slash make 127, and the terminator fills 128. With 127
    // characters the slash no longer fits and the line is refused.
    std::string fits = "1,1,0," + std::string(126, 'p') + ",00,1,1,1,N";
    std::string too_long = "1,1,0," + std::string(127, 'p') + ",00,1,1,1,N";
    EXPECT_EQ(flo_tolm_usb_line_to_item(fits.c_str(), &item), 0);
    EXPECT_EQ(strlen(item.path), 127u);
    EXPECT_EQ(item.path[126], '/');
    EXPECT_EQ(flo_tolm_usb_line_to_item(too_long.c_str(), &item), -1);
}

// A status other than 0 in the reply ends the request without a list, and the caller gets the
// number as it came: 7, without bit 31.
TEST_F(Scan, UsbStatusReplyFailureGivesTheStatus)
{
    link_up();
    ASSERT_EQ(floReqScanUsb(FLO_KEY_USB_SCAN), 0);
    deliver(reply(0xF0000013, g_FloProcInfo.tolm_uniq_id, 7));
    int err = 0;
    _FloUsbInfo *list = nullptr;
    EXPECT_EQ(floResScanUsb(&err, &list, 0), FloResDoneError);
    EXPECT_EQ(err, 7);
    EXPECT_EQ(list, nullptr);
}

// A trailing slash marks a directory, which goes to part 0 whatever type is wanted. Part 1 takes
// the files of the wanted type, with the extension matched in either case, so README and P.EPJ are
// dropped. Text after the time is ignored.
TEST_F(Scan, DirectoryListSplitsDirectoriesAndTheWantedType)
{
    uint32_t line = dir_done("/mnt/usb/usb1/ZEK", FloFileTypeEdl);
    std::string d = "/mnt/usb/usb1/ZEK/";
    status_file(line, d + "SUB1/," + kTime + "\n" + d + "SUB2/," + kTime + "\n" + d + "A.EDL," + kTime + "\n" + d +
                          "README," + kTime + "\n" + d + "b.edl," + kTime + ",extra\n" + d + "P.EPJ,\n");
    int err = 0;
    _FloDirInfo *info = nullptr;
    ASSERT_EQ(floResScanDir(&err, &info), FloResDoneOk);
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->path, "/mnt/usb/usb1/ZEK/");
    // Counts the two parts, not the entries in them.
    EXPECT_EQ(info->num, 2);
    EXPECT_EQ(names(info->parts[0]), (std::vector<std::string>{"SUB1", "SUB2"}));
    EXPECT_EQ(names(info->parts[1]), (std::vector<std::string>{"A.EDL", "b.edl"}));
    EXPECT_EQ(info->parts[0].items[0].type, FloFileTypeDir);
    EXPECT_EQ(info->parts[1].items[1].type, FloFileTypeEdl);
    EXPECT_STREQ(info->parts[1].items[1].time, "2009/03/03 10:04");
    EXPECT_EQ(info->attr & FloAttrDisCreateDirBit, 0u);
    EXPECT_FALSE(status_exists(line));
    floFreeDir(&info);
    EXPECT_EQ(info, nullptr);
}

// A name of 31 characters is left out, for files and directories alike, while one of 30 is kept.
// The entry has to vanish entirely: a blank item in the list would count as a real one.
TEST_F(Scan, LongNameIsLeftOutWithoutABlankItem)
{
    for (int type : {FloFileTypeEdl, FloFileTypeOther, FloFileTypeTxt}) {
        uint32_t line = dir_done("/mnt/data/L", type);
        std::string d = "/mnt/data/L/";
        std::string n31(31, 'x'), n30(30, 'y');
        status_file(line, d + n31 + ".EDL," + kTime + "\n" + d + n31 + "/," + kTime + "\n" + d + n31 + "," + kTime +
                              "\n" + d + n30 + "," + kTime + "\n" + d + "D/," + kTime + "\n");
        int err = 0;
        _FloDirInfo *info = nullptr;
        ASSERT_EQ(floResScanDir(&err, &info), FloResDoneOk);
        EXPECT_EQ(names(info->parts[0]), std::vector<std::string>{"D"});
        // The kept name has no extension, so it shows up when other files are wanted and not in
        // the EDL or text list.
        if (type == FloFileTypeOther)
            EXPECT_EQ(names(info->parts[1]), std::vector<std::string>{n30});
        else
            EXPECT_EQ(info->parts[1].num, 0);
        for (int p = 0; p < 2; p++)
            for (int i = 0; i < info->parts[p].num; i++)
                EXPECT_NE(info->parts[p].items[i].name[0], '\0');
        floFreeDir(&info);
        close(g_zek_if_tolm_fd);
        close(far_);
        far_ = -1;
    }
}

TEST_F(Scan, BadDirectoryLinesFailOrAreSkipped)
{
    struct Row {
        const char *line;
        // 0 fills the item, 1 means the line is to be skipped, and -1 fails the whole list.
        int result; // of the line parser
    } rows[] = {
        {"/mnt/x", -1},                   // shorter than the directory
        {"/mnt/data/L/nocomma", -1},      // no time
        {"/mnt/data/L/../,Tue", 1},       // leaves the directory
        {"/mnt/data/L/a/b,Tue", 1},       // '/' inside a name
        {"/mnt/data/L/,Tue", 1},          // no name
        {"/mnt/data/L/ok,not a time", 0}, // time left empty
    };
    for (const Row &r : rows) {
        _FloDirItem item;
        // The second argument is the length of the directory prefix, slash included: 12 here.
        // "/mnt/x" has 6 characters and so cannot lie in that directory.
        EXPECT_EQ(flo_tolm_dir_line_to_item(r.line, strlen("/mnt/data/L/"), &item), r.result) << r.line;
        if (r.result == 0) {
            EXPECT_STREQ(item.time, "");
        }
    }
    uint32_t line = dir_done("/mnt/data/L", FloFileTypeEdl);
    // The first line is good, but the second makes the parser return -1, so the entry already read
    // is thrown away with the rest.
    status_file(line, "/mnt/data/L/A.EDL,Tue\n/mnt/x\n");
    int err = 0;
    _FloDirInfo *info = nullptr;
    EXPECT_EQ(floResScanDir(&err, &info), FloResDoneError);
    EXPECT_EQ(info, nullptr);
    EXPECT_EQ(static_cast<uint32_t>(err), 0x80000000u | EINVAL);
}

// Seconds are dropped and text after the year is ignored. A time that cannot be read leaves the
// field empty but keeps the entry.
TEST_F(Scan, TimeIsShownInTheListForm)
{
    struct Row {
        const char *time;
        const char *shown;
    } rows[] = {
        {"Tue Mar 03 10:04:05 2009", "2009/03/03 10:04"},
        {"Sun Dec 31 23:59:59 2028", "2028/12/31 23:59"},
        {"Mon Jan 01 00:00:00 2007,junk", "2007/01/01 00:00"},
        {"garbage", ""},
        {"", ""},
    };
    for (const Row &r : rows) {
        _FloDirItem item;
        std::string line = std::string("/d/E.EDL,") + r.time;
        ASSERT_EQ(flo_tolm_dir_line_to_item(line.c_str(), 3, &item), 0);
        EXPECT_STREQ(item.time, r.shown) << r.time;
    }
}

// The text after the last dot decides, in either case, so "a.b.EDL" is an EDL. Without a dot there
// is no extension, which makes the bare name "EDL" an ordinary file, while ".TXT" counts as text.
TEST_F(Scan, FileTypesByExtension)
{
    struct Row {
        const char *name;
        int type;
    } rows[] = {
        {"Edit.edl", FloFileTypeEdl}, {"README", FloFileTypeOther}, {"A.EST", FloFileTypeSetup},
        {"a.eis", FloFileTypeInit},   {"P.EPJ", FloFileTypeProj},   {"x.EdF", FloFileTypeEdlPack},
        {"list.txt", FloFileTypeTxt}, {"a.b.EDL", FloFileTypeEdl},  {"EDL", FloFileTypeOther},
        {"a.EDLX", FloFileTypeOther}, {"a.", FloFileTypeOther},     {".TXT", FloFileTypeTxt},
    };
    for (const Row &r : rows) {
        _FloDirItem item{};
        snprintf(item.name, sizeof(item.name), "%s", r.name);
        EXPECT_EQ(flo_get_type_of_regularfile(&item), r.type) << r.name;
    }
    EXPECT_EQ(floExtToFile("edl"), FloFileTypeEdl);
    EXPECT_EQ(floExtToFile(nullptr), FloFileTypeOther);
    _FloDirItem full;
    // Fills the name to its last byte with no terminator. The lookup has to stop at the end of the
    // array and treat the name as having no extension.
    memset(full.name, 'A', sizeof(full.name));
    EXPECT_EQ(flo_get_type_of_regularfile(&full), FloFileTypeOther);
}

// Items of the given type move to the front in their old order, and their number is returned. For
// {7, 6, 6, 7, 7} and type 7 the front holds the old positions 0, 3 and 4, and the result is 3.
// The order of the items behind them is not checked.
TEST_F(Scan, SplitKeepsTheOrderOfTheType)
{
    struct Row {
        std::vector<int> types;
        int type;
        int moved;
        std::vector<int> front; // original positions at the front, in order
    } rows[] = {
        {{6, 7, 7}, 7, 2, {1, 2}},
        {{7, 6, 6, 7, 7}, 7, 3, {0, 3, 4}},
        {{6, 6}, 7, 0, {}},
        {{7, 7}, 7, 2, {0, 1}},
        {{}, 7, 0, {}},
        {{2, 6, 2, 5, 2}, 2, 3, {0, 2, 4}},
    };
    for (const Row &r : rows) {
        std::vector<_FloDirItem> items(r.types.size());
        for (size_t i = 0; i < items.size(); i++) {
            items[i] = _FloDirItem{};
            items[i].type = static_cast<_FloFileType>(r.types[i]);
            // Tags each item with its starting position so that it can be recognised after the
            // split.
            items[i].num = static_cast<int32_t>(i);
        }
        int moved = flo_split_dir_info(items.data(), static_cast<int>(items.size()), r.type);
        EXPECT_EQ(moved, r.moved);
        for (size_t i = 0; i < r.front.size(); i++)
            EXPECT_EQ(items[i].num, r.front[i]);
    }
}

// Directories named D000.. with the given extra names mixed in.
std::vector<_FloDirItem> dirs(int n, std::vector<std::string> extra)
{
    std::vector<_FloDirItem> items;
    // Plain names and extras together make exactly n, so the last branch always finds an extra
    // left to take.
    int plain = n - static_cast<int>(extra.size());
    for (int i = 0; i < n; i++) {
        _FloDirItem it{};
        it.type = FloFileTypeDir;
        // Extras go in at positions 25, 75 and so on, taken from the back of the list; those not
        // placed by then go at the end. With n = 199 and {"SYSTEM", "PWON_LD"}, PWON_LD lands at
        // 25 and SYSTEM at 75. With n = 3 a single extra comes last.
        if (i % 50 == 25 && !extra.empty()) {
            snprintf(it.name, sizeof(it.name), "%s", extra.back().c_str());
            extra.pop_back();
        } else if (plain-- > 0) {
            snprintf(it.name, sizeof(it.name), "D%03d", i);
        } else {
            snprintf(it.name, sizeof(it.name), "%s", extra.back().c_str());
            extra.pop_back();
        }
        items.push_back(it);
    }
    return items;
}

// The disk holds 198 directories and a card 119, and SYSTEM is not counted on either. On the disk
// PWON_LD is taken out before counting; on a card it is an ordinary name. So 199 with both names
// leaves 198 shown and 197 counted, and one more may be made. With SYSTEM alone, 199 are shown and
// 198 counted, which is full.
TEST_F(Scan, DirectoryLimitsOnTheDiskAndOnCards)
{
    struct Row {
        int disk;
        int n;
        std::vector<std::string> extra;
        int shown;
        int allowed;
    } rows[] = {
        {1, 199, {"SYSTEM", "PWON_LD"}, 198, 1},
        {1, 199, {"SYSTEM"}, 199, 0},
        {0, 119, {}, 119, 0},
        {0, 118, {}, 118, 1},
        {0, 119, {"SYSTEM"}, 119, 1},
        {1, 198, {}, 198, 0},
        {1, 197, {}, 197, 1},
        {1, 250, {"SYSTEM", "PWON_LD"}, 199, 0},
        {1, 250, {}, 198, 0},
        {0, 130, {"PWON_LD"}, 119, 0},
        {1, 3, {"PWON_LD"}, 2, 1},
        {0, 0, {}, 0, 1},
    };
    for (const Row &r : rows) {
        std::vector<_FloDirItem> items = dirs(r.n, r.extra);
        _FloDirPart part{r.n, r.n ? items.data() : nullptr};
        // Trims the part in place by lowering its count and returns whether another directory may
        // be created.
        int allowed = floResAdjustScanDir(r.disk, &part);
        EXPECT_EQ(part.num, r.shown) << r.n << " disk " << r.disk;
        EXPECT_EQ(allowed, r.allowed) << r.n << " disk " << r.disk;
        bool sys = std::find(r.extra.begin(), r.extra.end(), "SYSTEM") != r.extra.end();
        if (sys) {
            // The helper never puts SYSTEM first in these rows, so finding it there shows that the
            // adjustment moved it.
            EXPECT_STREQ(part.items[0].name, "SYSTEM");
        }
        // Checked for the disk only, since a card may list this name.
        for (int i = 0; i < part.num && r.disk; i++)
            EXPECT_STRNE(part.items[i].name, "PWON_LD");
    }
}

// The same limits seen through a complete scan of the disk root. Both listings hold 199
// directories; the one with PWON_LD drops to 198 and leaves room, the other stays at 199 and is
// full.
TEST_F(Scan, HardDiskRootListingOf199Directories)
{
    struct Row {
        bool pwon;
        int shown;
        bool allowed;
    } rows[] = {{true, 198, true}, {false, 199, false}};
    for (const Row &r : rows) {
        uint32_t line = dir_done("/mnt/data/user/root/", FloFileTypeTxt);
        std::string text;
        std::vector<_FloDirItem> items = dirs(199, r.pwon ? std::vector<std::string>{"SYSTEM", "PWON_LD"}
                                                        : std::vector<std::string>{"SYSTEM"});
        for (const _FloDirItem &it : items)
            text += std::string("/mnt/data/user/root/") + it.name + "/," + kTime + "\n";
        text += std::string("/mnt/data/user/root/notes.txt,") + kTime + "\n";
        status_file(line, text);
        int err = 0;
        _FloDirInfo *info = nullptr;
        ASSERT_EQ(floResScanDir(&err, &info), FloResDoneOk);
        EXPECT_EQ(info->parts[0].num, r.shown);
        EXPECT_STREQ(info->parts[0].items[0].name, "SYSTEM");
        // The attribute says that creating is disabled, so it is the reverse of the value that
        // floResAdjustScanDir() returns.
        EXPECT_EQ((info->attr & FloAttrDisCreateDirBit) == 0, r.allowed);
        EXPECT_EQ(info->parts[1].num, 1);
        floFreeDir(&info);
        close(g_zek_if_tolm_fd);
        close(far_);
        far_ = -1;
    }
}

// A path on a USB mount gets the card limit, so 119 directories are all shown but no further one
// may be created.
TEST_F(Scan, CardWith119DirectoriesAllowsNoMore)
{
    uint32_t line = dir_done("/mnt/usb/usb1/", FloFileTypeEdl);
    std::string text;
    for (int i = 0; i < 119; i++)
        text += "/mnt/usb/usb1/D" + std::to_string(i) + "/," + kTime + "\n";
    status_file(line, text);
    int err = 0;
    _FloDirInfo *info = nullptr;
    ASSERT_EQ(floResScanDir(&err, &info), FloResDoneOk);
    EXPECT_EQ(info->parts[0].num, 119);
    EXPECT_NE(info->attr & FloAttrDisCreateDirBit, 0u);
    floFreeDir(&info);
}

TEST_F(Scan, LinkDownUsbListIsFixed)
{
    ASSERT_EQ(floReqScanUsb(FLO_KEY_USB_SCAN), 0);
    EXPECT_EQ(keys(), std::vector<uint16_t>{FLO_KEY_USB_SCAN});
    int err = 0;
    _FloUsbInfo *list = nullptr;
    // The share is asked for, yet the list keeps its five items: the fixed list ignores that
    // argument.
    ASSERT_EQ(floResScanUsb(&err, &list, 1), FloResDoneOk);
    ASSERT_EQ(list->num, 5);
    EXPECT_STREQ(list->items[0].name, "This is HDD for Debug");
    EXPECT_STREQ(list->items[0].path, "/tmp/");
    for (int i = 1; i < 5; i++) {
        EXPECT_EQ(std::string(list->items[i].name), "USB Device #" + std::to_string(i) + "(Dummy)");
        EXPECT_EQ(std::string(list->items[i].path), "/mnt/usb/usb" + std::to_string(i) + "/");
    }
    for (int i = 0; i < 5; i++) {
        // Sizes grow with the index: the last item has 5 * 654321 = 3271605 in total and 617280
        // used.
        EXPECT_EQ(list->items[i].total, (i + 1) * 654321);
        EXPECT_EQ(list->items[i].used, (i + 1) * 123456);
    }
    floFreeUsb(&list);
}

TEST_F(Scan, LinkDownDirectoryListReadsTheDirectory)
{
    root.write("/mnt/data/L/Edit.edl", std::string(1500, 'e'));
    root.write("/mnt/data/L/README", "");
    // With the extension this name has 36 characters and is left out.
    root.write("/mnt/data/L/" + std::string(32, 'n') + ".EDL", "");
    // With the extension this name has 31 characters and is kept here, whereas a list read from a
    // status file leaves out names of that length.
    root.write("/mnt/data/L/" + std::string(27, 'k') + ".EDL", "");
    root.mkdirs("/mnt/data/L/SUB");
    struct utimbuf t = {1236074645, 1236074645};
    // Pins the modification time so that the text shown for it can be predicted.
    utime(root.at("/mnt/data/L/Edit.edl").c_str(), &t);
    ASSERT_EQ(floReqScanDir(FLO_KEY_DIR_SCAN, "/mnt/data/L", FloFileTypeEdl), 0);
    EXPECT_EQ(keys(), std::vector<uint16_t>{FLO_KEY_DIR_SCAN});
    int err = 0;
    _FloDirInfo *info = nullptr;
    ASSERT_EQ(floResScanDir(&err, &info), FloResDoneOk);
    EXPECT_STREQ(info->path, "/mnt/data/L/");
    EXPECT_EQ(names(info->parts[0]), std::vector<std::string>{"SUB"});
    std::vector<std::string> edls = names(info->parts[1]);
    // A directory is read in no fixed order, so the names are sorted before they are compared.
    std::sort(edls.begin(), edls.end());
    EXPECT_EQ(edls, (std::vector<std::string>{"Edit.edl", std::string(27, 'k') + ".EDL"}));
    const _FloDirItem *edit = nullptr;
    for (int i = 0; i < info->parts[1].num; i++)
        if (strcmp(info->parts[1].items[i].name, "Edit.edl") == 0)
            edit = &info->parts[1].items[i];
    ASSERT_NE(edit, nullptr);
    // The size is not in bytes: a file of 1500 bytes shows as 2.
    EXPECT_EQ(edit->size, 2u);
    char want[32];
    time_t mt = 1236074645;
    struct tm tm;
    // The expected text is made in the local time zone, so the check holds wherever the test runs.
    localtime_r(&mt, &tm);
    strftime(want, sizeof(want), "%Y/%m/%d %H:%M", &tm);
    EXPECT_STREQ(edit->time, want);
    EXPECT_EQ(std::string(edit->comment).rfind("Time is true. (", 0), 0u);
    floFreeDir(&info);

    ASSERT_EQ(floReqScanDir(FLO_KEY_DIR_SCAN, "/mnt/data/none", FloFileTypeEdl), 0);
    testing::internal::CaptureStderr();
    // The request accepts a missing directory; the failure appears when the result call opens it.
    // The error is the bare errno, without the bit 31 used for status files.
    EXPECT_EQ(floResScanDir(&err, &info), FloResDoneError);
    std::string text = testing::internal::GetCapturedStderr();
    EXPECT_NE(text.find("opendir(/mnt/data/none/) 1 Error. errno = 2.\n"), std::string::npos) << text;
    EXPECT_EQ(err, ENOENT);
}

// A directory list always has two parts over one item array. Before the split, part 1 points at
// the start of that array and part 0 carries the full count. With a count of 0 there is still a
// list to free, but no items; a negative count gives null.
TEST_F(Scan, AllocationAndFreeing)
{
    _FloDirInfo *d = flo_alloc_dir_info(0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->num, 2);
    EXPECT_EQ(d->parts[0].items, nullptr);
    floFreeDir(&d);
    d = flo_alloc_dir_info(3);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->parts[0].num, 3);
    EXPECT_EQ(d->parts[1].items, d->_items);
    floFreeDir(&d);
    floFreeDir(&d);
    floFreeDir(nullptr);
    _FloUsbInfo *u = flo_alloc_usb_info(0);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->items, nullptr);
    floFreeUsb(&u);
    EXPECT_EQ(flo_alloc_usb_info(-1), nullptr);
}

} // namespace

namespace {

// Project scans, where the projinf file in each directory and the scan mask decide which
// directories are listed.
class ScanProj : public flo_kit::FloFixture {};

// Builds a 50-byte projinf record with the name at byte 0 and the comment at byte 9; the zeros
// around them end both texts. A name may have up to 8 characters and a comment up to 40, or the
// zero that ends it is lost.
std::string info_bytes(const std::string &name, const std::string &comment)
{
    std::string b(50, '\0');
    b.replace(0, name.size(), name);
    b.replace(9, comment.size(), comment);
    return b;
}

// Two of the four directories remain: NOINFO has no projinf and HIDDEN matches the mask. The plain
// file is dropped as well, although the request asked for other files, so part 1 ends up empty.
TEST_F(ScanProj, ProjectDirectoriesAreFilteredByTheStore)
{
    root.write("/mnt/data/PROJ/ALPHA/projinf", info_bytes("ALPHA", "first project"));
    root.mkdirs("/mnt/data/PROJ/NOINFO");
    root.write("/mnt/data/PROJ/HIDDEN/projinf", info_bytes("HIDDEN", "masked"));
    root.write("/mnt/data/PROJ/GAMMA/projinf", info_bytes("GAMMA", "third"));
    root.write("/mnt/data/PROJ/file.txt", "x");
    // The mask has to be in place before the result call, which is where the filtering is done.
    file_set_scan_mask_dir("HIDDEN");
    ASSERT_EQ(floReqScanDir(FLO_KEY_DIR_SCAN, "/mnt/data/PROJ", FloFileTypeOther), 0);
    int err = 0;
    _FloDirInfo *info = nullptr;
    ASSERT_EQ(floResScanProjDir(&err, &info, FloFileTypeProjDir), FloResDoneOk);
    ASSERT_NE(info, nullptr);
    std::vector<std::string> kept;
    for (int i = 0; i < info->parts[0].num; i++) {
        kept.push_back(info->parts[0].items[i].name);
        EXPECT_EQ(info->parts[0].items[i].type, FloFileTypeProjDir);
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"ALPHA", "GAMMA"}));
    EXPECT_EQ(info->parts[1].num, 0);
    EXPECT_EQ(info->attr & FloAttrDisCreateDirBit, 0u);
    for (int i = 0; i < info->parts[0].num; i++)
        if (strcmp(info->parts[0].items[i].name, "ALPHA") == 0) {
            // The text comes from byte 9 of the projinf record.
            EXPECT_STREQ(info->parts[0].items[i].comment, "first project");
        }
    EXPECT_EQ(file_get_scan_mask_dir(), nullptr) << "the mask is cleared after the scan";
    floFreeDir(&info);
}

// The result call is repeated until the reply arrives, so it must not use up the mask while it is
// still waiting. Once the scan ends, even with an error, the mask is cleared; otherwise it would
// hide a directory in the next scan.
TEST_F(ScanProj, MaskIsKeptWhileWaitingAndClearedOnFailure)
{
    link_up();
    file_set_scan_mask_dir("X");
    ASSERT_EQ(floReqScanDir(FLO_KEY_DIR_SCAN, "/mnt/data/PROJ", FloFileTypeOther), 0);
    int err = 0;
    _FloDirInfo *info = nullptr;
    EXPECT_EQ(floResScanProjDir(&err, &info, FloFileTypeProjDir), FloResProcessing);
    EXPECT_NE(file_get_scan_mask_dir(), nullptr);
    deliver(reply(0xF0000003, g_FloProcInfo.tolm_uniq_id + 1, 15));
    EXPECT_EQ(floResScanProjDir(&err, &info, FloFileTypeProjDir), FloResDoneError);
    EXPECT_EQ(err, 15);
    EXPECT_EQ(file_get_scan_mask_dir(), nullptr);
}

} // namespace
