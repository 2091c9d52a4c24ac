// Kit of the programs' stand-in linkage tests (common/stand_in.h): reads the
// symbol tables of a program's library and of linked binaries with objdump
// and finds the stand-ins that stand beside a real definition, or that a
// binary links although the library holds the real one.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace testsupport {

// One definition of a function: the object file of the archive that holds
// it (the file's own name for a linked binary), its section and whether it
// is weak.
struct FunctionDef {
    std::string member;
    std::string section;
    bool weak = false;
};

// Every definition of a global or weak function in an archive or a linked
// binary, by mangled name; empty, with *error set, when objdump cannot read
// the file.
using FunctionDefs = std::map<std::string, std::vector<FunctionDef>>;
FunctionDefs function_defs(const std::string &file, std::string *error);

// A definition made with PANEL_STAND_IN.
bool is_stand_in(const FunctionDef &def);
// The mangled names of the functions with at least one stand-in among defs.
std::vector<std::string> stand_in_names(const FunctionDefs &defs);

// The functions of lib that have a stand-in and a real definition as well,
// one line each naming the function and the object files of both.
std::vector<std::string> stand_ins_beside_real(const FunctionDefs &lib);
// The functions that binary links from a stand-in although lib holds a real
// definition of them, one line each.
std::vector<std::string> stand_ins_linked_over_real(const FunctionDefs &lib, const FunctionDefs &binary);

// The checks of a program's linkage test, as GoogleTest expectations on the
// program's library lib, the program and the test binary running: objdump's
// listing of lib names stand-ins and real functions (so that the other
// checks cannot pass on an empty listing); no function of lib has both a
// stand-in and a real definition; and neither binary links a stand-in of a
// function whose real definition lib holds.
void expect_real_definitions_win(const std::string &lib, const std::string &program);

} // namespace testsupport
