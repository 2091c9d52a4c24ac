#include "tests/support/stand_in_linkage.h"

#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

#include "common/stand_in.h"
#include "tests/support/support.h"

namespace testsupport {

namespace {

constexpr const char *kObjdump = "/usr/bin/objdump";
constexpr const char *kFormatMark = ":     file format ";

// A name that is not mangled C++, such as a C function's, comes back unchanged. The demangled text
// is allocated with malloc, hence the free.
std::string demangled(const std::string &name)
{
    int status = 0;
    char *text = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
    if (status != 0 || text == nullptr)
        return name;
    std::string out(text);
    std::free(text);
    return out;
}

// One line of `objdump -t`: address, seven flag characters, section, a tab,
// size and name (a linked binary puts blanks and a version before the name).
// False for any other line.
bool parse_symbol(const std::string &line, std::string *section, std::string *flags, std::string *name)
{
    // With a 16-digit address the first blank is at 16, the flags are at 17 to 23, another blank
    // at 24, and the section runs from 25 to the tab.
    const size_t space = line.find(' ');
    if (space == std::string::npos || space == 0 || line.size() < space + 10)
        return false;
    for (size_t i = 0; i < space; i++)
        if (!std::isxdigit(static_cast<unsigned char>(line[i])))
            return false;
    *flags = line.substr(space + 1, 7);
    const size_t tab = line.find('\t', space + 9);
    if (tab == std::string::npos)
        return false;
    *section = line.substr(space + 9, tab - (space + 9));
    // Taking the last word also passes over a visibility mark such as .hidden. A last blank before
    // the tab means that no name follows.
    const size_t last = line.find_last_of(' ');
    if (last == std::string::npos || last < tab)
        return false;
    *name = line.substr(last + 1);
    return !name->empty();
}

// An empty result means there is none; the callers test for that.
std::string first_stand_in(const std::vector<FunctionDef> &defs)
{
    for (const FunctionDef &d : defs)
        if (is_stand_in(d))
            return d.member;
    return "";
}

// The definitions of a file; an expectation fails when it cannot be read.
FunctionDefs defs_of(const std::string &file)
{
    std::string error;
    FunctionDefs defs = function_defs(file, &error);
    EXPECT_TRUE(error.empty()) << error;
    return defs;
}

std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &l : lines)
        text += "\n  " + l;
    return text;
}

std::string first_real(const std::vector<FunctionDef> &defs)
{
    for (const FunctionDef &d : defs)
        if (!is_stand_in(d))
            return d.member;
    return "";
}

} // namespace

FunctionDefs function_defs(const std::string &file, std::string *error)
{
    FunctionDefs defs;
    char dir_template[] = "/tmp/stand_in_linkage.XXXXXX";
    // mkdtemp fills in the template in place, so dir points into dir_template.
    const char *dir = mkdtemp(dir_template);
    if (dir == nullptr) {
        *error = "no temporary folder for objdump's listing";
        return defs;
    }
    // Child sends both output streams of objdump to this file; an error message in it does not
    // parse as a symbol and is skipped.
    const std::string listing = std::string(dir) + "/symbols";
    Child objdump;
    int status = -1;
    // Child does not search PATH, hence the full path. After a timeout ran is false, and the
    // destructor of Child kills objdump.
    const bool ran = objdump.start({kObjdump, "-t", file}, {}, listing) && objdump.wait_exit(kWaitMs * 8, &status);
    std::ifstream in(listing);
    std::string line, member = file, section, flags, name;
    size_t lines = 0;
    while (std::getline(in, line)) {
        const size_t mark = line.find(kFormatMark);
        // Such a header names the object file of the symbols after it: "a.o:     file format
        // elf64-x86-64" sets member to "a.o".
        if (mark != std::string::npos) {
            member = line.substr(0, mark);
            continue;
        }
        if (!parse_symbol(line, &section, &flags, &name))
            continue;
        // Counts symbols of every kind, so that zero means there was no table at all, not just no
        // functions.
        lines++;
        // Column 0 is the scope, 1 the weak mark and 6 the type: "g     F" is a global function, "
        // w    F" a weak one. Local functions are left out, as they cannot stand in for another
        // file's; *UND* marks a name that is used but not defined there.
        const bool function = flags[6] == 'F';
        const bool weak = flags[1] == 'w';
        const bool global = flags[0] == 'g' || flags[0] == 'u';
        if (function && (global || weak) && section != "*UND*")
            defs[name].push_back(FunctionDef{member, section, weak});
    }
    in.close();
    std::filesystem::remove_all(dir);
    if (!ran || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || lines == 0) {
        std::ostringstream why;
        why << kObjdump << " -t " << file << " gave no symbol table (status " << status << ")";
        *error = why.str();
        // A partial listing must not pass for a complete one.
        defs.clear();
    }
    return defs;
}

// Weak alone is not enough, since inline functions and templates are weak too. For linked binaries
// this depends on the linker keeping the section's name.
bool is_stand_in(const FunctionDef &def) { return def.weak && def.section == PANEL_STAND_IN_SECTION; }

std::vector<std::string> stand_in_names(const FunctionDefs &defs)
{
    std::vector<std::string> names;
    for (const auto &[name, list] : defs)
        if (!first_stand_in(list).empty())
            names.push_back(name);
    return names;
}

std::vector<std::string> stand_ins_beside_real(const FunctionDefs &lib)
{
    std::vector<std::string> found;
    for (const auto &[name, list] : lib) {
        const std::string stand_in = first_stand_in(list), real = first_real(list);
        if (!stand_in.empty() && !real.empty())
            found.push_back(demangled(name) + ": stand-in in " + stand_in + ", real definition in " + real);
    }
    return found;
}

std::vector<std::string> stand_ins_linked_over_real(const FunctionDefs &lib, const FunctionDefs &binary)
{
    std::vector<std::string> found;
    for (const auto &[name, list] : binary) {
        if (first_stand_in(list).empty())
            continue;
        const auto in_lib = lib.find(name);
        if (in_lib == lib.end())
            continue;
        const std::string real = first_real(in_lib->second);
        if (!real.empty())
            found.push_back(demangled(name) + ": the stand-in is linked, the real definition in " + real + " is not");
    }
    return found;
}

void expect_real_definitions_win(const std::string &lib, const std::string &program)
{
    const FunctionDefs library = defs_of(lib);
    EXPECT_FALSE(stand_in_names(library).empty()) << lib << " lists no stand-in";
    size_t real = 0;
    for (const auto &[name, list] : library)
        if (!first_real(list).empty())
            real++;
    EXPECT_GT(real, 0u) << lib << " lists no real function";

    const std::vector<std::string> beside = stand_ins_beside_real(library);
    EXPECT_TRUE(beside.empty()) << "functions with a stand-in beside their real definition in " << lib
                                << " (delete the stand-ins):" << joined(beside);

    // This binary by its own path: objdump, given /proc/self/exe, would read itself.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The two are linked separately, so each may have taken a different definition.
    for (const std::string &binary : {program, self}) {
        const FunctionDefs linked = defs_of(binary);
        // A table without global functions sets no error, yet would pass the next check unseen.
        EXPECT_FALSE(linked.empty()) << binary;
        const std::vector<std::string> over = stand_ins_linked_over_real(library, linked);
        EXPECT_TRUE(over.empty()) << binary << " links stand-ins of functions whose real definition is in " << lib
                                  << ":" << joined(over);
    }
}

} // namespace testsupport
