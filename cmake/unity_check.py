#!/usr/bin/env python3
"""Checks that the test binaries' unity batches changed the meaning of no file.

Compares a build with PANEL_TEST_UNITY=ON against one with it OFF, made from
the same sources with the same flags: for every batch, every function and
every data object the batch's object file defines is compared with the same
symbol in the object files of the batch's members compiled alone -- the
instructions, the immediates, what each call and each address refers to
(another symbol by name, a string by its text), and the bytes of tables.
A name that a batch made mean something else shows as a call to another
function, another constant, or another table's contents. Also compares the
binaries' test lists (--gtest_list_tests) when asked.

Usage: unity_check.py --on BUILD_DIR --off BUILD_DIR [--target test_x]...
                      [--list-tests] [--verbose] [--jobs N]

Both builds configured alike but for -DPANEL_TEST_UNITY=ON/OFF (the flags
of scripts/test, say), in two folders side by side, with the test binaries
built in both. Exits 1 on any difference. Give the two folders names of
one length (build-on and build-no, say): the tests' strings hold the build
folder's path, and a string's length shows in the names of the templates
made for it (a std::pair of a string literal), which no rewriting of the
strings evens out.
"""

import argparse
import glob
import os
import re
import struct
import subprocess
import sys

# Per-unit code and data, which a batch has once for all its files:
# start-up functions (named after the unit), the sanitizer's module
# constructor and its tables of the unit's globals; and the constants and
# exit functions GCC numbers in turn in a unit, compared by content where
# they are used.
SKIP = re.compile(r"^(_GLOBAL__sub_[ID]_|_sub_[ID]_|__tcf_\d+$|C\.\d+\.\d+$|_Z41__static_initialization_and_destruction_0|"
                  r"__static_initialization_and_destruction_0|asan\.module_[cd]tor|"
                  r"__asan_|___asan_gen_|\.L|__odr_asan|_GLOBAL__N_1\.|__sancov_)")

SHT_SYMTAB, SHT_RELA, SHT_NOBITS = 2, 4, 8
SHF_MERGE, SHF_STRINGS = 0x10, 0x20
STT_OBJECT, STT_FUNC, STT_SECTION = 1, 2, 3
# The two build folders: their paths are in the tests' strings. And the
# source folder, which __FILE__ names from the build folder in a batch and
# by its full path in a file compiled alone without ccache.
BUILD_DIRS = []
ROOTS = []
PC_RELATIVE = {2, 4, 9, 41, 42, 24, 26}  # PC32, PLT32, GOTPCREL, GOTPCRELX, REX_GOTPCRELX, PC64, GOTPC32


class Elf:
    def __init__(self, path):
        self.path = path
        with open(path, "rb") as f:
            self.data = d = f.read()
        shoff, = struct.unpack_from("<Q", d, 0x28)
        shentsize, shnum, shstrndx = struct.unpack_from("<HHH", d, 0x3A)
        self.sections = []
        for i in range(shnum):
            name, typ, flags, addr, off, size, link, info, align, entsize = \
                struct.unpack_from("<IIQQQQIIQQ", d, shoff + i * shentsize)
            self.sections.append(dict(name=name, type=typ, flags=flags, off=off, size=size, link=link,
                                      info=info, entsize=entsize))
        strs = self.sections[shstrndx]
        for s in self.sections:
            s["name"] = self.cstr(strs["off"] + s["name"])
        self.symbols = []
        self.relocs = {}  # section index -> {offset: (type, symbol index, addend)}
        for i, s in enumerate(self.sections):
            if s["type"] == SHT_SYMTAB:
                strtab = self.sections[s["link"]]
                for k in range(s["size"] // 24):
                    nm, info, other, shndx, value, size = struct.unpack_from("<IBBHQQ", d, s["off"] + k * 24)
                    self.symbols.append(dict(name=self.cstr(strtab["off"] + nm), type=info & 0xF,
                                             bind=info >> 4, shndx=shndx, value=value, size=size))
        for i, s in enumerate(self.sections):
            if s["type"] == SHT_RELA:
                target = self.relocs.setdefault(s["info"], {})
                for k in range(s["size"] // 24):
                    off, info, addend = struct.unpack_from("<QQq", d, s["off"] + k * 24)
                    target[off] = (info & 0xFFFFFFFF, info >> 32, addend)
        self.by_section = {}
        for sym in self.symbols:
            if sym["type"] in (STT_OBJECT, STT_FUNC) and sym["name"] and 0 < sym["shndx"] < 0xFF00:
                self.by_section.setdefault(sym["shndx"], []).append(sym)

    def cstr(self, off, limit=None):
        end = self.data.find(b"\0", off)
        if limit is not None and (end < 0 or end - off > limit):
            end = off + limit
        return self.data[off:end].decode("latin-1")

    def target(self, typ, symidx, addend, bias, width=16):
        """What a relocation points at, in words that do not depend on the
        layout of the object."""
        sym = self.symbols[symidx]
        value = addend + (bias if typ in PC_RELATIVE else 0)
        if sym["type"] != STT_SECTION:
            if NUMBERED.match(sym["name"]):
                # numbered in turn in the unit: named by what it holds
                sec = self.sections[sym["shndx"]]
                start = sec["off"] + sym["value"]
                return "const:%s%+d" % (self.data[start:start + sym["size"]].hex(), addend)
            return sym["name"] + ("%+d" % addend if addend else "")
        shndx = sym["shndx"]
        sec = self.sections[shndx]
        for cand in self.by_section.get(shndx, ()):
            if cand["value"] <= value < cand["value"] + max(cand["size"], 1):
                if NUMBERED.match(cand["name"]):
                    start = sec["off"] + cand["value"]
                    return "const:%s+%d" % (self.data[start:start + cand["size"]].hex(), value - cand["value"])
                return "%s+%d" % (cand["name"], value - cand["value"])
        if sec["type"] == SHT_NOBITS:
            return "%s:bss+?" % sec["name"]
        if sec["flags"] & SHF_MERGE and not sec["flags"] & SHF_STRINGS and sec["entsize"]:
            return "const:" + self.data[sec["off"] + value:sec["off"] + value + sec["entsize"]].hex()
        if sec["flags"] & SHF_STRINGS or sec["name"].startswith(".rodata"):
            start = sec["off"] + value
            end = self.data.find(b"\0", start, start + 4096)
            text = self.data[start:end] if end >= 0 else b""
            if end >= 0 and all(32 <= c < 127 or c in (9, 10, 13) for c in text):
                text = text.decode("latin-1")
                for build in BUILD_DIRS:
                    text = text.replace(build, "<build>")
                for old, new in ROOTS:
                    text = text.replace(old, new)
                # the sanitizer's frame descriptions name GCC's temporaries,
                # numbered in turn in the unit
                text = re.sub(r"\b([A-Za-z_]+)\.\d+(?=:\d)", r"\1.N", text)
                return "str:%r" % text
            return "data:" + self.data[start:start + width].hex()
        return "%s:%s" % (sec["name"], self.data[sec["off"] + value:sec["off"] + value + 32].hex())

    def objects(self):
        """Data objects by name: their bytes with what their relocations
        point at."""
        out = {}
        for sym in self.symbols:
            if sym["type"] != STT_OBJECT or not sym["name"] or SKIP.match(sym["name"]):
                continue
            if not (0 < sym["shndx"] < 0xFF00) or sym["size"] == 0:
                continue
            sec = self.sections[sym["shndx"]]
            if sec["type"] == SHT_NOBITS:
                out[ANON.sub("._anon_", sym["name"])] = "bss:%d" % sym["size"]
                continue
            start = sec["off"] + sym["value"]
            raw = bytearray(self.data[start:start + sym["size"]])
            rel = self.relocs.get(sym["shndx"], {})
            marks = []
            for off, (typ, symidx, addend) in sorted(rel.items()):
                if sym["value"] <= off < sym["value"] + sym["size"]:
                    marks.append((off - sym["value"], self.target(typ, symidx, addend, 0)))
            out[ANON.sub("._anon_", sym["name"])] = raw.hex() + "|" + ANON.sub(
                "._anon_", ";".join("%d=%s" % m for m in marks))
        return out


# Instantiations of the standard library's and the test framework's templates.
LIBRARY = re.compile(r"^_ZN?K?(St|9__gnu_cxx|7testing)")
# Constants and exit functions GCC numbers in turn in a unit.
NUMBERED = re.compile(r"^(C\.\d+\.\d+|__tcf_\d+)$")
# GCC numbers the unnamed types (an unnamed enum's, say) of a unit in
# turn: the number is the type's place in the unit, not what it is.
ANON = re.compile(r"\d+\._anon_\d+")
PADDING = re.compile(r"^(nop[wl]?\b.*|xchg\s+%ax,%ax|data16\b.*|cs nopw\b.*|int3)$")
_insn_re = re.compile(r"^\s*([0-9a-f]+):\t(.*)$")
_sym_re = re.compile(r"^([0-9a-f]+) <(.+)>:$")
_reloc_re = re.compile(r"^\s*([0-9a-f]+): (R_X86_64_\w+)\t")


WIDE = re.compile(r"^(movdq[au]|mov[au]p[sd]|p(and|andn|or|xor|cmpeq\w|shufb)|(and|andn|or|xor)p[sd]|"
                  r"v\w+)\b")


def operand_width(text):
    """Bytes an instruction reads from memory, near enough to compare the
    constant it loads."""
    mnem = text.split()[0] if text.split() else ""
    if WIDE.match(mnem):
        return 16
    if mnem in ("movss", "cvtss2sd", "addss", "subss", "mulss", "divss", "ucomiss", "comiss") or \
            re.search(r",%e\w\w$|,%r\d+d$", text):
        return 4
    return 8


def functions(path, elf):
    """Functions by name: their instructions with addresses taken out --
    a branch within the function names the instruction it goes to by its
    place, a relocation what it points at -- and no-ops left out (GCC puts
    a few where a line of the source has no code of its own)."""
    out = subprocess.run(["objdump", "-dr", "-w", "--no-show-raw-insn", path], capture_output=True,
                         text=True, check=True).stdout
    sec_index = {s["name"]: i for i, s in enumerate(elf.sections)}
    # First the raw functions: (section, start, [(address, text)]).
    raw = []
    section = None
    for line in out.splitlines():
        if line.startswith("Disassembly of section "):
            section = sec_index.get(line[len("Disassembly of section "):].rstrip(":"))
            continue
        m = _sym_re.match(line)
        if m:
            raw.append((section, int(m.group(1), 16), m.group(2), []))
            continue
        m = _insn_re.match(line)
        if m and raw:
            raw[-1][3].append((int(m.group(1), 16), m.group(2)))
    funcs = {}
    labels = {}
    for n, (section, start, name, body) in enumerate(raw):
        name = ANON.sub("._anon_", name)
        labels[(section, start)] = name
        if SKIP.match(name):
            continue
        sec_end = elf.sections[section]["size"] if section is not None else 0
        nxt = raw[n + 1] if n + 1 < len(raw) else None
        fn_end = nxt[1] if nxt is not None and nxt[0] == section else sec_end
        rel = elf.relocs.get(section, {})
        place = {}
        kept = []
        for k, (addr, text) in enumerate(body):
            end = body[k + 1][0] if k + 1 < len(body) else fn_end
            text = re.sub(r"\t[0-9a-f]+: R_X86_64_\w+\t\S+", "", text)
            if PADDING.match(text.strip()):
                continue
            notes = []
            for off in range(addr, end):
                if off in rel:
                    typ, symidx, addend = rel[off]
                    notes.append(elf.target(typ, symidx, addend, end - off, operand_width(text)))
            place[addr] = len(kept)
            kept.append((addr, text, notes))
        insns = []
        for addr, text, notes in kept:
            if notes:
                # what a relocated operand shows is a placeholder
                text = re.sub(r"\s+#.*$", "", text)
                text = re.sub(r"\b[0-9a-f]+ <[^>]+>", "<>", text)
            else:
                m = re.search(r"\s+#\s*([0-9a-f]+) (<[^>]+>)", text)
                if m:
                    # a rip-relative address the assembler resolved
                    text = re.sub(r"-?0x[0-9a-f]+\(%rip\)", "(%rip)", text[:m.start()]) + " " + \
                        local_target(int(m.group(1), 16), m.group(2), start, fn_end, place)
                text = re.sub(r"\s+#.*$", "", text)
                text = re.sub(r"\b([0-9a-f]+) (<[^>]+>)",
                              lambda mm: local_target(int(mm.group(1), 16), mm.group(2), start, fn_end, place),
                              text)
            insns.append(ANON.sub("._anon_", text + ("  @" + ",".join(notes) if notes else "")))
        funcs[name] = insns
    # Symbols at one address (a complete and a base constructor, say):
    # objdump shows one of them.
    groups = {}
    for sym in elf.symbols:
        if sym["type"] == STT_FUNC and sym["name"]:
            shown = labels.get((sym["shndx"], sym["value"]))
            name = ANON.sub("._anon_", sym["name"])
            if shown in funcs and name not in funcs and not SKIP.match(name):
                funcs[name] = funcs[shown]
            if shown is not None:
                groups.setdefault(shown, set()).update({shown, name})
    elf.aliases = {}
    for names in groups.values():
        for n in names:
            elf.aliases[n] = names
    return funcs


def local_target(addr, shown, start, end, place):
    """A branch or address within the function: the place of the
    instruction it names; elsewhere: the symbol objdump shows."""
    if start <= addr < end:
        return "<.%s>" % place.get(addr, "+%d" % (addr - start))
    return shown


def unity_members(unity_cxx):
    with open(unity_cxx) as f:
        return re.findall(r'#include "([^"]+)"', f.read())


def check_batch(job):
    """One batch against its members compiled alone: (report lines,
    functions compared, objects compared, differences)."""
    cxx, off, target, verbose = job
    lines = []
    problems = 0
    checked_funcs = checked_objs = 0
    library = glue = 0
    name_of = os.path.basename(cxx)
    obj = cxx + ".o"
    if not os.path.exists(obj):
        return ["%s: no object" % obj], 0, 0, 1
    u_elf = Elf(obj)
    u_funcs = functions(obj, u_elf)
    u_objs = u_elf.objects()
    m_funcs = []
    m_aliases = []
    m_objs = []
    for src in unity_members(cxx):
        rel = src.split("/tests/", 1)[1] if "/tests/" in src else os.path.basename(src)
        mobj = os.path.join(off, "tests", "CMakeFiles", target + ".dir", rel + ".o")
        if not os.path.exists(mobj):
            lines.append("%s: no object %s" % (name_of, mobj))
            problems += 1
            continue
        e = Elf(mobj)
        m_funcs.append((rel, functions(mobj, e)))
        m_aliases.append(e.aliases)
        m_objs.append((rel, e.objects()))
    for name, body in sorted(u_funcs.items()):
        copies = [(r, f[name]) for r, f in m_funcs if name in f]
        if not copies:
            lines.append("%s: %s is in the batch only" % (name_of, name))
            problems += 1
            continue
        checked_funcs += 1
        if not any(c == body for _, c in copies):
            if LIBRARY.match(name) and any(references(c) == references(body) for _, c in copies):
                # The standard library's and the test framework's own
                # templates: GCC may choose other registers, and leave out
                # a landing pad for a call it has found cannot throw, in a
                # larger unit; what the function calls and reads is the same.
                library += 1
                continue
            if any(only_glue_differs(c, body) for _, c in copies):
                # A function of another file of the batch that GCC has found
                # cannot throw: the jump into the cleanup after a call of it
                # is left out, nothing else.
                lines.append("%s: %s: only the jumps to a landing pad differ" % (name_of, name))
                glue += 1
                continue
            problems += 1
            r, c = copies[0]
            lines.append("%s: %s differs from %s" % (name_of, name, r))
            if verbose:
                import difflib
                for l in difflib.unified_diff(c, body, "alone", "batch", lineterm="", n=1):
                    lines.append("    " + l)
    for (r, f), aliases in zip(m_funcs, m_aliases):
        for name in sorted(f):
            if not any(a in u_funcs for a in aliases.get(name, {name})):
                lines.append("%s: %s of %s is missing from the batch" % (name_of, name, r))
                problems += 1
    for name, body in sorted(u_objs.items()):
        copies = [(r, o[name]) for r, o in m_objs if name in o]
        if not copies:
            lines.append("%s: object %s is in the batch only" % (name_of, name))
            problems += 1
            continue
        checked_objs += 1
        if not any(c == body for _, c in copies):
            problems += 1
            lines.append("%s: object %s differs from %s" % (name_of, name, copies[0][0]))
            if verbose:
                lines.append("    alone: " + copies[0][1][:400])
                lines.append("    batch: " + body[:400])
    for r, o in m_objs:
        for name in sorted(o):
            if name not in u_objs:
                lines.append("%s: object %s of %s is missing from the batch" % (name_of, name, r))
                problems += 1
    if library:
        lines.append("%s: %d instantiations of library templates compiled otherwise, with the same calls and data"
                     % (name_of, library))
    return lines, checked_funcs, checked_objs, problems


GLUE = re.compile(r"^(jmp\s+<\.[^>]*>|mov\s+%r\w+,%r\w+)$")


def only_glue_differs(a, b):
    """Whether two bodies differ only in unconditional jumps and moves
    between registers (and in where branches land because of them)."""
    import difflib
    norm = [re.sub(r"<\.[^>]*>", "<.>", x) for x in a], [re.sub(r"<\.[^>]*>", "<.>", x) for x in b]
    for op, i1, i2, j1, j2 in difflib.SequenceMatcher(None, norm[0], norm[1], autojunk=False).get_opcodes():
        if op == "equal":
            continue
        if not all(GLUE.match(x) for x in a[i1:i2] + b[j1:j2]):
            return False
    return True


def references(body):
    """What a function calls and which data it refers to, without the
    calls of landing pads."""
    out = set()
    for line in body:
        if "  @" in line:
            for t in line.split("  @", 1)[1].split(","):
                if not t.startswith(("_Unwind_Resume", "__asan_handle_no_return", "__cxa_end_cleanup",
                                     "__asan_report_", "__asan_stack_", "__asan_option_")):
                    out.add(t)
    return out


def check_target(on, off, target, verbose, jobs):
    unity_dir = os.path.join(on, "tests", "CMakeFiles", target + ".dir", "Unity")
    work = [(cxx, off, target, verbose) for cxx in sorted(glob.glob(os.path.join(unity_dir, "unity_*_cxx.cxx")))]
    funcs = objs = problems = 0
    if jobs > 1:
        import multiprocessing
        with multiprocessing.Pool(jobs) as pool:
            results = pool.map(check_batch, work, chunksize=1)
    else:
        results = [check_batch(w) for w in work]
    for lines, f, o, p in results:
        for l in lines:
            print(l)
        funcs += f
        objs += o
        problems += p
    print("%s: %d batches, %d functions and %d objects compared, %d differences" % (
        target, len(work), funcs, objs, problems))
    return problems


def test_list(build, target):
    exe = os.path.join(build, "bin", target)
    out = subprocess.run([exe, "--gtest_list_tests"], capture_output=True, text=True,
                         env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0")).stdout
    tests = []
    suite = None
    for line in out.splitlines():
        if not line.startswith(" "):
            suite = line.split("#")[0].strip()
        else:
            tests.append(suite + line.split("#")[0].strip())
    return tests


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--on", required=True)
    ap.add_argument("--off", required=True)
    ap.add_argument("--target", action="append")
    ap.add_argument("--list-tests", action="store_true")
    ap.add_argument("--verbose", action="store_true")
    ap.add_argument("--jobs", type=int, default=1)
    args = ap.parse_args()
    BUILD_DIRS.extend([os.path.realpath(args.on), os.path.realpath(args.off)])
    if len(BUILD_DIRS[0]) != len(BUILD_DIRS[1]):
        print("warning: %s and %s differ in length: a template made for a string that holds the build "
              "folder's path shows as missing from one side" % tuple(BUILD_DIRS))
    with open(os.path.join(args.on, "CMakeCache.txt")) as f:
        root = re.search(r"^CMAKE_HOME_DIRECTORY:INTERNAL=(.*)$", f.read(), re.M).group(1)
    ROOTS.append((os.path.realpath(root) + "/", os.path.relpath(root, os.path.realpath(args.on)) + "/"))
    targets = args.target or sorted(
        os.path.basename(d)[:-4] for d in glob.glob(os.path.join(args.on, "tests", "CMakeFiles", "test_*.dir"))
        if os.path.isdir(os.path.join(d, "Unity")))
    problems = 0
    for t in targets:
        if args.list_tests:
            a, b = test_list(args.off, t), test_list(args.on, t)
            same_set = sorted(a) == sorted(b)
            print("%s: %d tests alone, %d in batches, %s%s" % (
                t, len(a), len(b), "the same" if same_set else "DIFFERENT",
                "" if a == b else " (in another order)" if same_set else ""))
            if not same_set:
                problems += 1
                for x in sorted(set(a) ^ set(b)):
                    print("   ", ("only alone " if x in a else "only in batches ") + x)
        problems += check_target(args.on, args.off, t, args.verbose, args.jobs)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
