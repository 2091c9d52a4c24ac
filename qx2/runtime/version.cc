// Version texts of the menu computer.
#include "qx2/runtime/version.h"

#include "common/panel_env.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

// Collects thirteen version texts and writes them to a report. Rows 0 to 3 describe the running
// system, 4 to 7 the other partition, 8 to 11 the restore package and 12 the kernel.
// GetMenuDetailInfo drives it all: it mounts the partition, reads it, unpacks the package, reads
// that through the same installed_copy, then cleans up. The small readers turn missing files into
// placeholder texts, so a missing part does not stop the rest.
char GL_MenuDetailInfo[13][256];
// Paired by index with GL_MenuDetailInfo, so both must keep the same row order.
const char *const MenuDetailLabel[13] = {
    "WDQ6474A-MENU-GUI:", "WDQ6474A-MENU-IF:", "WDQ6474A-MENU-FCV:", "WDQ6474A-MENU-ZEK:",
    "WDQ6474A-MENU-GUI-RECOVERY:", "WDQ6474A-MENU-IF-RECOVERY:", "WDQ6474A-MENU-FCV-RECOVERY:",
    "WDQ6474A-MENU-ZEK-RECOVERY:", "WDQ6474A-MENU-GUI-RESTORE:", "WDQ6474A-MENU-IF-RESTORE:",
    "WDQ6474A-MENU-FCV-RESTORE:", "WDQ6474A-MENU-ZEK-RESTORE:", "WDQ6474A-MENU-KERNEL:",
};

namespace {

// First line of a board file, cut at the first byte below the blank (and,
// unless keep_high, at the first of 0x80 and above), at most max
// characters; false when the file is missing.
bool first_line(const std::string &board_path, char *out, size_t size, size_t max, bool keep_high = false)
{
    out[0] = 0;
    FILE *f = std::fopen(panel_path(board_path).c_str(), "r");
    if (!f)
        return false;
    char line[1024] = "";
    // An empty file counts as present: the result is true with an empty text, and callers put in
    // their placeholder only when the file cannot be opened.
    if (!std::fgets(line, sizeof line, f))
        line[0] = 0;
    std::fclose(f);
    size_t i = 0;
    // max must stay below the size of line, as the terminator may be written at line[max]. The
    // newline ends the loop as a control byte.
    while (i < max && line[i] && static_cast<unsigned char>(line[i]) >= 32 &&
           (keep_high || static_cast<unsigned char>(line[i]) < 0x80))
        i++;
    line[i] = 0;
    ktr_strncpy(out, line, static_cast<unsigned>(size));
    return true;
}

void version_or_dash(const std::string &path, char *out, size_t size, size_t max)
{
    if (!first_line(path, out, size, max))
        ktr_strncpy(out, "--", static_cast<unsigned>(size));
}

void zek_text(const std::string &root, char *out, size_t size, bool not_found_test)
{
    // root is joined directly to the paths, so it must end in a slash. Without not_found_test a
    // missing version still prints, as "Version -- (--)".
    char ver[64], date[64];
    version_or_dash(root + "usr/local/lib/zekmain/VERSION", ver, sizeof ver, 63);
    version_or_dash(root + "usr/local/lib/zekmain/DATE", date, sizeof date, 63);
    ShortenZekDate(date);
    if (not_found_test && std::strcmp(ver, "--") == 0)
        ktr_strncpy(out, "Not Found.", static_cast<unsigned>(size));
    else
        std::snprintf(out, size, "Version %s (%s)", ver, date);
}

int installed_copy(const char *root, char *out1, char *out2, char *out3, size_t size1, size_t size2, size_t size3)
{
    std::string r = root ? root : "";
    char ver[64], date[64];
    version_or_dash(r + "usr/local/etc/VERSION", ver, sizeof ver, 63);
    std::string tmp = panel_path(GL_TempFile);
    // Removed before the script runs, so that a script that writes nothing cannot leave an earlier
    // result to be read as this date.
    unlink(tmp.c_str());
    ktr_system_args({"/bin/sh", "getdate", panel_path(r + "usr/local/lib/qx2/qx2"), tmp});
    // "--" unless the script wrote a line.
    ktr_strncpy(date, "--", sizeof date);
    FILE *f = std::fopen(tmp.c_str(), "r");
    if (f) {
        char line[256] = "";
        if (std::fgets(line, sizeof line, f)) {
            size_t i = 0;
            while (i < 63 && line[i] && static_cast<unsigned char>(line[i]) >= 32 && static_cast<unsigned char>(line[i]) < 0x80)
                i++;
            line[i] = 0;
            ktr_strncpy(date, line, sizeof date);
        }
        std::fclose(f);
    }
    unlink(tmp.c_str());
    if (std::strcmp(ver, "--") == 0)
        ktr_strncpy(out1, "Not Found.", static_cast<unsigned>(size1));
    else
        std::snprintf(out1, size1, "Version %s (%s)", ver, date);
    if (!first_line(r + "usr/local/etc/VERSION_DG", out2, size2, 63))
        ktr_strncpy(out2, "Not Found.", static_cast<unsigned>(size2));
    zek_text(r, out3, size3, true);
    return 0;
}

} // namespace

void ShortenZekDate(char *d)
{
    size_t n = std::strlen(d);
    // Drops the leading zero of the day, then of the hour, which has moved from index 12 to 11,
    // and cuts the seconds: "Mmm 05 YYYY 09:15:30" becomes "Mmm 5 YYYY 9:15". The moves include
    // the terminator. With a two-digit day only the hour at index 12 is looked at; with no zero at
    // these places the text stays whole.
    if (n >= 5 && d[4] == '0') {
        std::memmove(d + 4, d + 5, n - 4);
        if (std::strlen(d) > 16)
            d[16] = 0;
        n = std::strlen(d);
        if (n >= 12 && d[11] == '0') {
            std::memmove(d + 11, d + 12, n - 11);
            if (std::strlen(d) > 15)
                d[15] = 0;
        }
    } else if (n >= 13 && d[12] == '0') {
        std::memmove(d + 12, d + 13, n - 12);
        if (std::strlen(d) > 16)
            d[16] = 0;
    }
}

int currentinformation_zek(char *out, size_t size)
{
    zek_text("/", out, size, false);
    return 0;
}

int currentinformation_recovery(const char *root, char *out1, char *out2, char *out3, size_t size1, size_t size2,
                                size_t size3)
{
    return installed_copy(root, out1, out2, out3, size1, size2, size3);
}

int currentinformation_restore(const char *root, char *out1, char *out2, char *out3, size_t size1, size_t size2,
                               size_t size3)
{
    return installed_copy(root, out1, out2, out3, size1, size2, size3);
}

int GetProcVersion(const char *root, char *out, size_t size)
{
    if (!out || size == 0)
        return -1;
    out[0] = 0;
    std::string r = root ? root : "/";
    // Unlike the installed-copy readers, this accepts a root without its final slash.
    if (r.empty() || r.back() != '/')
        r += '/';
    FILE *f = std::fopen(panel_path(r + "proc/version").c_str(), "r");
    if (!f)
        return -1;
    char line[1024] = "";
    if (!std::fgets(line, sizeof line, f))
        line[0] = 0;
    std::fclose(f);
    char *paren = std::strchr(line, '('), *hash = std::strchr(line, '#');
    if (!paren || !hash)
        return -1;
    char tail[1024];
    size_t k = 0;
    // Blanks become commas so that SplitVars can cut the build text. "#1 Ddd Mmm D HH:MM:SS ZZZ
    // YYYY" gives the seven fields used below: 0 is the build number, 2 and 3 month and day, 4 the
    // time, 6 the year.
    for (char *p = hash; *p && static_cast<unsigned char>(*p) >= 32 && k < sizeof tail - 1; p++)
        tail[k++] = *p == ' ' ? ',' : *p;
    tail[k] = 0;
    char *fl[7];
    if (SplitVars(tail, fl, 7) != 7)
        return -1;
    // Ends the line at the blank before the parenthesis, so that its last word is the kernel
    // release. A parenthesis at the very start has no byte before it to overwrite.
    if (paren > line)
        paren[-1] = 0;
    else
        paren[0] = 0;
    char *word = line;
    for (char *p = line; *p; p++)
        if (*p == ' ' && p[1] && p[1] != ' ')
            word = p + 1;
    char ver[64];
    size_t v = 0;
    // Takes only digits and dots, so a suffix after the release number is dropped.
    while (v < sizeof ver - 1 && ((word[v] >= '0' && word[v] <= '9') || word[v] == '.')) {
        ver[v] = word[v];
        v++;
    }
    ver[v] = 0;
    // Keeps HH:MM of the time; the year is likewise held to four characters.
    if (std::strlen(fl[4]) > 5)
        fl[4][5] = 0;
    if (std::strlen(fl[6]) > 4)
        fl[6][4] = 0;
    std::snprintf(out, size, "Version %s%s (%s.%s.%s %s)", ver, fl[0], fl[2], fl[3], fl[6], fl[4]);
    return 0;
}

int GetMenuDetailInfo()
{
    char (*e)[256] = GL_MenuDetailInfo;
    std::snprintf(e[0], sizeof e[0], "Version %s (%s %s)", GL_Version, GL_VerDate, GL_VerTime);
    // The IF row has no source of its own and repeats the GUI row, here and in the two groups
    // below.
    ktr_strncpy(e[1], e[0], sizeof e[1]);
    // The running system's conversion data: cut at the first control byte
    // only.
    if (!first_line("/usr/local/etc/VERSION_DG", e[2], sizeof e[2], 62, true))
        ktr_strncpy(e[2], "Not Found.", sizeof e[2]);
    currentinformation_zek(e[3], sizeof e[3]);
    // On failure this row stays empty, since GetProcVersion clears its output first.
    GetProcVersion("/", e[12], sizeof e[12]);

    // The partition to inspect is the one not running: /dev/hdc4 after a normal boot, otherwise
    // /dev/hda3.
    bool normal = GL_Kvb549_BootMode == 0;
    const char *mp = normal ? "/var/recovery" : "/var/normal2";
    const char *dev = normal ? "/dev/hdc4" : "/dev/hda3";
    const char *root = normal ? "/var/recovery/" : "/var/normal2/";
    ktr_system_args({"/bin/mkdir", "-p", panel_path(mp)});
    ktr_system_args({"/bin/mount", dev, panel_path(mp)});
    currentinformation_recovery(root, e[4], e[6], e[7], sizeof e[4], sizeof e[6], sizeof e[7]);
    ktr_strncpy(e[5], e[4], sizeof e[5]);

    // After a normal boot the package lies on the partition just mounted, so unpacking must come
    // before the unmount.
    std::string pkg = normal ? "/var/recovery/usr/local/tarq/recovery/" : "/usr/local/tarq/recovery/";
    std::string tmp = panel_path("/var/tmp/");
    // Only a restore package that is there is unpacked (a tar of a
    // missing one only complains).
    for (const char *name : {"wdq6474a-2.0.0-hda3_patches.tar.gz", "wdq6474a-2.0.0-hda3_datagokan.tar.gz"}) {
        std::string file = panel_path(pkg + name);
        if (access(file.c_str(), R_OK) == 0)
            ktr_system_args({"/bin/tar", "zxvf", file, "-C", tmp});
    }
    // The archives unpack below /var/tmp, which therefore serves as the root here. With no
    // package, its version texts read "Not Found.".
    currentinformation_restore("/var/tmp/", e[8], e[10], e[11], sizeof e[8], sizeof e[10], sizeof e[11]);
    ktr_strncpy(e[9], e[8], sizeof e[9]);

    ktr_system_args({"/bin/umount", dev});
    // Removes the unpacked tree, so the next call cannot report a package that is no longer there.
    ktr_system_args({"/bin/rm", "-fr", panel_path("/var/tmp/usr")});
    ktr_system_args({"/bin/mkdir", "-p", panel_path("/var/tmp/version2")});
    FILE *f = std::fopen(panel_path("/var/tmp/version2/MENU").c_str(), "w");
    if (!f) {
        // Only the report is lost here; the rows in GL_MenuDetailInfo are already filled, and the
        // result is 0 either way.
        Log_Output(5, LOGMOD_PAGES, "Cannot open /var/tmp/version2/MENU...");
        return 0;
    }
    std::fprintf(f, "%s\n", e[0]);
    for (int i = 0; i < 13; i++)
        std::fprintf(f, "%-30s%s\n", MenuDetailLabel[i], e[i]);
    std::fclose(f);
    return 0;
}
