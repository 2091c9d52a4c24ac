// The readers of outside text of the System unit setup pages: the host
// list lines of Network Config, the start-up notifications of the Start Up
// and Initialize pages, the unit settings notifications of the switcher's
// Unit Config page, and the texts of the install pages (status and
// version file lines, detail lines, the file daemon's progress value,
// package version, target and title texts). Rows stay terminated and
// within their tables; no reader reads or writes past its buffers.
//
// Input: a mode byte, then lines. Mode 0: host list values. Mode 1: the
// Start Up page (7314.0) gets each line as a notification "path#value".
// Mode 2: the Initialize page (7315.0) likewise. Mode 3: the switcher's
// Unit Config page (7316.108) likewise. Mode 4: each line through every
// text reader of the install pages. A first byte of 0xF0 or above: the rest
// is a package file install.cfg on the card, read by the installer and by
// the package scans of the Install and New Install pages.
#include "qx2/install/install.h"
#include "qx2/pages/engsetup/system/sys_install.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/fuzz/qx2_page_fuzz.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using qx2fuzz::check;
using qx2fuzz::terminated;

void units()
{
    DeviceTables_Reset();
    SYS_MyPnl = 1;
    auto fill = [](DevRecord &r, const char *name, const char *host, int model) {
        r = {};
        std::snprintf(r.name, sizeof r.name, "%s", name);
        std::snprintf(r.hostname, sizeof r.hostname, "%s", host);
        r.model = model;
    };
    fill(DEV_Pnl[0], "PNL1", "PNL001D001", 1);
    fill(DEV_Swr[0], "SWR1", "SWR001D001", 1);
    fill(DEV_Swr[1], "SWR2", "SWR001D002", 256);
    fill(DEV_Vqe[0], "VQE1", "VQE001D001", 1);
    SYS_SwrMax = 2;
    SYS_VqeMax = 1;
    DEV_MyPnl[0] = DEV_MyAll[0] = &DEV_Pnl[0];
    DEV_MySwr[0] = DEV_MyAll[1] = &DEV_Swr[0];
    DEV_MySwr[1] = DEV_MyAll[2] = &DEV_Swr[1];
    DEV_MyVqe[0] = DEV_MyAll[3] = &DEV_Vqe[0];
    SYS_MyPnlMax = 1;
    SYS_MySwrMax = 2;
    SYS_MyVqeMax = 1;
    SYS_MyAllMax = 4;
    SYS_PnlAssign[1][0] = 1;
    SYS_PnlAssign[1][1] = 2;
    SYS_SwrAssign[2][0] = 1;
}

std::string set_up()
{
    std::string root = qx2fuzz::make_root({"/var", "/var/tmp", "/var/log", "/etc", "/mnt", "/mnt/usb", "/mnt/usb/usb1", "/mnt/usb/usb1/pkg"});
    qx2fuzz::open_screen(false);
    setupmenu_init();
    units();
    return root;
}

void check_rows()
{
    for (const sysnetconf::Row &r : sysnetconf::NetConf)
        check(terminated(r.devid, sizeof r.devid) && terminated(r.name, sizeof r.name) &&
              terminated(r.ctrl, sizeof r.ctrl) && terminated(r.data, sizeof r.data) &&
              terminated(r.periph, sizeof r.periph));
    check(sysstartup::StartupMax >= 0 && sysstartup::StartupMax <= 16);
    for (const auto *t : {sysstartup::Startup, sysstartup::Startup_tly})
        for (int i = 0; i < 16; i++)
            check(terminated(t[i].name, 16) && terminated(t[i].resume, 10) && terminated(t[i].setup, 10) &&
                  terminated(t[i].initstatus, 10));
    check(sysinit::InitializeMax >= 0 && sysinit::InitializeMax <= 16);
    for (const sysinit::Row &r : sysinit::Initialize)
        check(terminated(r.resume, 12) && terminated(r.setup, 12) && terminated(r.initstatus, 12) &&
              terminated(r.choice, 12));
}

void page_lines(uint32_t page, const uint8_t *data, size_t size)
{
    static uint32_t shown = 0;
    if (shown != page) {
        if (page == 0x73160108) {
            CreatePage(0x73160000);
            SendMessage(LMSG_LISTSEL, 1, 4, 0, 0);
        }
        CreatePage(page);
        shown = page;
    }
    qx2fuzz::for_each_line(data, size, 0, [](const std::string &line) {
        if (!line.empty() && (line[0] == 'L' || line[0] == 'K')) {
            qx2fuzz::run_line(line);
        } else {
            char buf[1024];
            ktr_strncpy(buf, line.c_str(), sizeof buf);
            char *v = FindVarPointer(buf);
            if (v > buf && v[-1] == '#')
                v[-1] = 0;
            SendMessage(MSG_COMMAND, MsgArg(buf), MsgArg(v), Hash(buf), 0);
        }
        check_rows();
    });
    Net_Reset();
}

void texts(const uint8_t *data, size_t size)
{
    qx2fuzz::for_each_line(data, size, 0, [](const std::string &line) {
        const char *t = line.c_str();
        char model[16];
        std::memset(model, 'x', sizeof model);
        if (sysnewinstall::newinstall_model_text(t, model))
            check(terminated(model, sizeof model));
        char version[32];
        sysnewinstall::newinstall_version_text(t, version);
        check(terminated(version, sizeof version) && version[0] == 'V');
        sysnewinstall::newinstall_filexfer_progress(t);
        check(terminated(sysnewinstall::NewInstall_FILEXFER_Progress, 128));
        sysinstall::DetailInfoMax = 0;
        sysinstall::detail_parse_line(t, "SWR1");
        check(sysinstall::DetailInfoMax <= 1);
        const int64_t a = install_version_rank(t, t);
        check(a < 0 || a < (int64_t{1} << 50));
        const int target = install_target_code(t);
        check(target >= -1 && target <= 4);
        for (int k = -1; k <= 5; k++)
            check(install_model_mask(k, t) >= 0);
        check(sysinstall::package_target(t) >= -1);
    });
}

void package_file(const std::string &root, const uint8_t *data, size_t size)
{
    const char *path = "/mnt/usb/usb1/pkg/install.cfg";
    FILE *f = std::fopen((root + path).c_str(), "wb");
    if (!f)
        return;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    InstallCfg cfg;
    if (InstallCfg_Read(path, &cfg) == 0) {
        check(terminated(cfg.title, sizeof cfg.title) && terminated(cfg.version, sizeof cfg.version) &&
              terminated(cfg.target, sizeof cfg.target));
        for (const InstallFile &file : cfg.files) {
            check(!file.source.empty() && file.source[0] != '/');
            const std::string parts = "/" + file.source + "/";
            check(parts.find("/../") == std::string::npos);
        }
    }
    sysnewinstall::NewInstallPackageMax = 0;
    check(sysnewinstall::newinstall_find_tly(path) == 0 && sysnewinstall::NewInstallPackageMax == 1);
    const sysnewinstall::Package &p = sysnewinstall::NewInstallPackage[0];
    check(terminated(p.title, sizeof p.title) && terminated(p.version, sizeof p.version) &&
          terminated(p.target_text, sizeof p.target_text) && terminated(p.number, sizeof p.number));
    check(p.version[0] == '\0' || p.version[0] == 'V');
    check(p.target >= -1 && p.target <= 4 && p.model_mask >= 0);
    sysinstall::PackageMax = 0;
    check(sysinstall::add_package(path) == 0 && sysinstall::PackageMax == 1);
    const sysinstall::PackageRow &r = sysinstall::Package[0];
    check(terminated(r.target, sizeof r.target) && terminated(r.version, sizeof r.version) &&
          terminated(r.title, sizeof r.title));
    Err_Clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string root = set_up();
    if (size < 1)
        return 0;
    const uint8_t *rest = data + 1;
    const size_t n = size - 1;
    if (data[0] >= 0xF0) {
        package_file(root, rest, n);
        return 0;
    }
    switch (data[0] % 5) {
    case 0:
        qx2fuzz::for_each_line(rest, n, 0, [](const std::string &line) {
            sysnetconf::netconf_updatelist(line.c_str());
            check_rows();
        });
        break;
    case 1: page_lines(0x73140000, rest, n); break;
    case 2: page_lines(0x73150000, rest, n); break;
    case 3: page_lines(0x73160108, rest, n); break;
    default: texts(rest, n); break;
    }
    return 0;
}
