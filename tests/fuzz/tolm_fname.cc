// Fuzzes the file-name parsers, the field splitter, the command-line
// splitter and the request path checks with one text.
#include <cstdint>
#include <cstring>
#include <string>

#include "tolm/core/log.h"
#include "tolm/core/strutil.h"
#include "tolm/files/exec.h"
#include "tolm/files/fname.h"
#include "tolm/files/pathcheck.h"
#include "tolm/files/usb.h"

using Parser = int (*)(const char *, char *, size_t);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool once = false;
    if (!once) {
        Log_SetLevel(99);
        once = true;
    }
    std::string text(reinterpret_cast<const char *>(data), size);
    const char *s = text.c_str();
    static const Parser parsers[] = {
        abstract_path_from_fullpath,         abstract_fullfilename_from_fullpath, abstract_extention,
        abstract_filename_from_fullname,     abstract_regname_from_fullname,      abstract_procfilename_from_fullname,
        abstract_regnumstr_from_fullname,    abstract_regprefixstr_from_fullname,
    };
    for (Parser p : parsers) {
        char small[5], big[300];
        p(s, small, sizeof small);
        p(s, big, sizeof big);
    }
    std::string copy = text;
    char *rest = nullptr;
    word_abstraction(",:", copy.data(), &rest);
    char buf[256], path[256];
    char *words[64];
    lqp_split_cmdline(s, buf, words, 64, path);
    tlm_check_local_path(s);
    tlm_check_plain_text(s);
    tlm_check_pattern(s);
    tlm_check_raw_command(s);
    char dev[32];
    usb_device_of_path(s, dev, sizeof dev);
    std::string line = text;
    line.resize(line.size() + 1);
    remove_crlf(line.data(), line.size());
    char field[16];
    tlm_strncpy(field, s, sizeof field);
    tlm_strncat(field, s, sizeof field);
    StrICmp(s, "SFM");
    return 0;
}
