// The installer: reads a package's install.cfg, installs the menu
// program's rpm packages on this computer and sends the other targets'
// files to their unit by the file-transfer client.
#include "qx2/install/install.h"

#include "common/panel_env.h"
#include "qx2/framemem/file.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <string>

int install_filelist_array = 0;
int install_filelist_label[256];
char install_filelist_src[256][128];

namespace {

// The model bits of this menu program ("WDQ-6474A/B").
constexpr int kMenuModel = 2;

// A transfer of a parallel install still waiting for its result.
struct Pending {
    int label;
    int index;
    InstallResultFn cb;
};
Pending PendingXfer[256];
int PendingMax = 0;

bool plain_name(const std::string &s)
{
    return !s.empty() && s != "." && s != ".." && s[0] != '-' && s.find('/') == std::string::npos &&
           SafeFolderName(s.c_str());
}

// A file below the package folder: relative, no ".." part, no control
// bytes, not beginning '-'.
bool package_file(const std::string &s)
{
    if (s.empty() || s[0] == '/' || s[0] == '-' || !SafeFolderName(s.c_str()))
        return false;
    size_t at = 0;
    while (at <= s.size()) {
        size_t slash = s.find('/', at);
        std::string part = s.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        if (part == "..")
            return false;
        if (slash == std::string::npos)
            break;
        at = slash + 1;
    }
    return true;
}

std::string folder_of(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash ? std::string(path, static_cast<size_t>(slash - path)) : std::string(".");
}

int read_file_line(const char *value, InstallFile *f)
{
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *dst = std::strpbrk(buf, " \t");
    if (dst) {
        *dst++ = 0;
        while (*dst == ' ' || *dst == '\t')
            dst++;
    }
    f->source = buf;
    const char *base = std::strrchr(buf, '/');
    f->destination = dst && *dst ? dst : base ? base + 1 : buf;
    return package_file(f->source) && plain_name(f->destination) ? 0 : -1;
}

const char *my_panel_host() { return SYS_MyPnlMax > 0 && DEV_MyPnl[0] ? DEV_MyPnl[0]->hostname : ""; }

// The checks both installers make; the package read into cfg. 0, -1 or -2.
int check_package(const char *path, int target, InstallCfg *cfg)
{
    if (!path || InstallCfg_Read(path, cfg) != 0) {
        Err_Add("[Error] The package file cannot be read.");
        Err_Add("    %s", path ? path : "");
        return -1;
    }
    if (target < 0 || target > 4) {
        Err_Add("[Error] The install target (%d) is not known.", target);
        return -1;
    }
    if (target == 0 && !(install_model_mask(0, cfg->title) & kMenuModel)) {
        Err_Add("[Error] The package is for another panel model.");
        Err_Add("    %s", cfg->title);
        return -2;
    }
    if (cfg->files.empty()) {
        Err_Add("[Error] The package names no file.");
        Err_Add("    %s", path);
        return -1;
    }
    return 0;
}

int install_menu(const char *path, const InstallCfg &cfg)
{
    const std::string dir = folder_of(path);
    for (const InstallFile &f : cfg.files) {
        const std::string file = panel_path(dir + "/" + f.source);
        Log_Output(3, LOGMOD_SYSTEM, "Install: /bin/rpm -Uvh --force %s", file.c_str());
        const int r = ktr_system_args({"/bin/rpm", "-Uvh", "--force", file});
        if (r != 0) {
            Err_Add("[Error] Install failure (Menu) : code = [%d]", r);
            Err_Add("    %s", f.source.c_str());
            return -1;
        }
    }
    return 0;
}

int xfer_done(int label, intptr_t, const char *text)
{
    for (int i = 0; i < PendingMax; i++) {
        if (PendingXfer[i].label != label)
            continue;
        const Pending p = PendingXfer[i];
        PendingXfer[i] = PendingXfer[--PendingMax];
        if (p.cb)
            p.cb(label, p.index, text ? text : "");
        return 0;
    }
    return -1;
}

} // namespace

int InstallCfg_Read(const char *path, InstallCfg *cfg)
{
    *cfg = {};
    FILE *f = path ? FileOpen(panel_path(path).c_str(), "r") : nullptr;
    if (!f)
        return -1;
    int ret = 0;
    char *k = nullptr, *v = nullptr;
    while (AnalyzeInstallCFG(f, &k, &v)) {
        if (!StrICmp(k, "TITLE"))
            ktr_strncpy(cfg->title, v, sizeof cfg->title);
        else if (!StrICmp(k, "VERSION"))
            ktr_strncpy(cfg->version, v, sizeof cfg->version);
        else if (!StrICmp(k, "TARGET"))
            ktr_strncpy(cfg->target, v, sizeof cfg->target);
        else if (!StrICmp(k, "FILE")) {
            InstallFile file;
            if (read_file_line(v, &file) != 0) {
                Err_Add("[Error] The package names a file outside its folder.");
                Err_Add("    %.200s", v);
                ret = -1;
                continue;
            }
            cfg->files.push_back(file);
        }
    }
    FileClose(f);
    if (ret != 0)
        cfg->files.clear();
    return ret;
}

int SystemInstall(const char *path, int target, const char *host)
{
    InstallCfg cfg;
    const int c = check_package(path, target, &cfg);
    if (c != 0)
        return c;
    if (target == 0)
        return install_menu(path, cfg);
    const char *h = host && *host ? host : my_panel_host();
    const std::string dir = folder_of(path);
    for (const InstallFile &f : cfg.files) {
        Log_Output(3, LOGMOD_SYSTEM, "Install: %s -> %s:%s", f.source.c_str(), h, f.destination.c_str());
        if (File_InstallPut((dir + "/" + f.source).c_str(), f.destination.c_str(), h) != 0) {
            Err_Add("[Error] Install failure (%s) : code = [transfer]", h);
            Err_Add("    %s", f.source.c_str());
            return -1;
        }
    }
    return 0;
}

int SystemInstall_for_parallel(const char *package, int target, const char *host, InstallResultFn cb, int index,
                               int *counter)
{
    InstallCfg cfg;
    if (check_package(package, target, &cfg) != 0)
        return -1;
    if (target == 0)
        return install_menu(package, cfg);
    const char *h = host && *host ? host : my_panel_host();
    const std::string dir = folder_of(package);
    int started = 0;
    for (const InstallFile &f : cfg.files) {
        if (install_filelist_array >= 256 || PendingMax >= 256) {
            Err_Add("[Error] Too many files to install at once.");
            break;
        }
        char source[128], destination[128];
        if (std::snprintf(source, sizeof source, "MYHOST:%s/%s", dir.c_str(), f.source.c_str()) >=
                static_cast<int>(sizeof source) ||
            std::snprintf(destination, sizeof destination, "%s:%s", h, f.destination.c_str()) >=
                static_cast<int>(sizeof destination)) {
            Err_Add("[Error] The file name is too long.");
            Err_Add("    %.120s", f.source.c_str());
            continue;
        }
        const int label = File_ExecTransfer(source, destination, xfer_done, 0);
        if (label < 0) {
            Err_Add("[Error] The transfer of %.100s could not be started.", f.source.c_str());
            continue;
        }
        PendingXfer[PendingMax++] = {label, index, cb};
        install_filelist_label[install_filelist_array] = label;
        ktr_strncpy(install_filelist_src[install_filelist_array], f.source.c_str(), 128);
        install_filelist_array++;
        started++;
        if (counter)
            (*counter)++;
    }
    return started;
}

void SystemInstall_ForgetPending() { PendingMax = 0; }

void SystemInstall_Reset()
{
    install_filelist_array = 0;
    std::memset(install_filelist_label, 0, sizeof install_filelist_label);
    std::memset(install_filelist_src, 0, sizeof install_filelist_src);
    PendingMax = 0;
}
