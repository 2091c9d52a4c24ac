// Files the z3 tests write for the editor or read back from it: a project
// resume file, and the lines of the text tables it writes.
#pragma once

#include <cstring>
#include <string>
#include <vector>

namespace editor_files_kit {

// A project resume file naming a current project and EDL, so that the
// editor opens in the edit console.
inline std::string proj_resume(const char *proj, const char *edl)
{
    std::string f(24, '\0');
    f[0] = 1; // version
    std::memcpy(&f[4], proj, strnlen(proj, 9));
    std::memcpy(&f[13], edl, strnlen(edl, 11));
    return f;
}

// The lines of a text whose lines end in CR LF; a last line without its
// ending counts too.
inline std::vector<std::string> crlf_lines(const std::string &text)
{
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t e = text.find("\r\n", at);
        if (e == std::string::npos)
            e = text.size();
        out.push_back(text.substr(at, e - at));
        at = e + 2;
    }
    return out;
}

} // namespace editor_files_kit
