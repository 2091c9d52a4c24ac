#!/usr/bin/env python3
"""Unity batches of a test binary's sources.

A batch is one translation unit that includes several test files in turn.
Each file of a batch then also sees what the files before it leave in the
unit: the names they declare at namespace scope (the anonymous namespaces
of all of them are one namespace), the namespaces their `using namespace`
opens to the global scope, the macros they leave defined and what the
headers they include declare; and a project header that only a later file
includes is read after the earlier files' code. This script reads every
file and the project headers it includes, finds what each brings into the
unit and which names each looks up without qualification (leaving out
those a local declaration, a parameter, a member of the enclosing class or
a named namespace of its own answers first), and packs the files into
batches so that no file of a batch looks up or declares a name that
another file of the batch brings. A file it cannot judge safely compiles
alone: one that leaves a macro defined or defines one before its code,
declares an operator at namespace scope, opens a namespace that is not the
project's, or runs code before main (__attribute__((constructor))), whose
order among the other files' start-up code the unit would change.

Input: a list of "<binary>|<source path>" lines. Output: a CMake file that
sets the UNITY_GROUP of each batch's files (a file without one compiles
alone) and makes every file read a configure dependency, so that an edit
that changes the names a file declares or looks up groups the files anew;
and a report of the batches and of why each lone file is alone. The
grouping depends only on the files' contents and their paths below the
root, so every clone of a commit gets the same batches and ccache serves
them all. What was found in each file is kept in a cache, by content.

Usage: unity_groups.py --root DIR --list FILE --out FILE [--report FILE]
       [--cache FILE] [--max N] [--max-bytes B] [--alone REGEX]... [--jobs N]
"""

import argparse
import hashlib
import os
import pickle
import re

KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char
char8_t char16_t char32_t class compl concept const consteval constexpr
constinit const_cast continue co_await co_return co_yield decltype default
delete do double dynamic_cast else enum explicit export extern false float for
friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast
requires return short signed sizeof static static_assert static_cast struct
switch template this thread_local throw true try typedef typeid typename union
unsigned using virtual void volatile wchar_t while xor xor_eq final override
__attribute__ __extension__ __restrict __restrict__ __inline __asm__
""".split())

TYPE_KEYWORDS = set("""
auto bool char char8_t char16_t char32_t double float int long short signed
unsigned void wchar_t
""".split())

DECL_SPECIFIERS = set("""
static constexpr constinit consteval const volatile inline thread_local extern
mutable register typename
""".split())

CONTROL = {"for", "if", "while", "switch", "catch"}

# After a parameter list, before a body.
BODY_QUALIFIERS = {"const", "noexcept", "override", "final", "mutable", "volatile", "&", "&&", "->",
                   "::", "<", ">", "*", "try", "constexpr"}

# gtest and gmock macros that stand at namespace scope.
TEST_MACROS = {"TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P"}
FIXTURE_MACROS = {"TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P"}
SUITE_MACROS = {"INSTANTIATE_TEST_SUITE_P", "INSTANTIATE_TEST_CASE_P", "TYPED_TEST_SUITE",
                "TYPED_TEST_SUITE_P", "REGISTER_TYPED_TEST_SUITE_P", "INSTANTIATE_TYPED_TEST_SUITE_P",
                "GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST"}
NAMED_MACROS = re.compile(r"^(MATCHER|MATCHER_P\d*|ACTION|ACTION_P\d*)$")

CLASS_KEYS = {"struct", "class", "union", "enum"}

# ---------------------------------------------------------------- reading

_lex_re = re.compile(r"""
    (?P<dir>^[ \t]*\#[^\n]*)
  | (?P<lc>//[^\n]*)
  | (?P<bc>/\*.*?(?:\*/|\Z))
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^ ()\\\t\n]{0,16})\(.*?\)(?P=delim)")
  | (?P<str>(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*"?)
  | (?P<chr>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*'?)
  | (?P<num>\.?[0-9](?:[0-9A-Za-z_.]|'(?=[0-9A-Za-z_])|[eEpP][+-])*)
  | (?P<id>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<punct>::|->\*?|\.\.\.|<<=|>>=|<=>|[-+*/%&|^!=<>]=|&&|\|\||\+\+|--|[][(){};,.<>:?~!%^&*|+\-=/\#])
""", re.X | re.M | re.S)


def lex(text):
    """Tokens (kind, text, offset) of the code, a string literal as `""`
    and a character literal as `0`, comments left out; and the
    directives with their offsets."""
    text = text.replace("\\\r\n", "").replace("\\\n", "")
    toks = []
    directives = []
    for m in _lex_re.finditer(text):
        kind = m.lastgroup
        if kind == "id" or kind == "punct" or kind == "num":
            toks.append((kind, m.group(kind), m.start()))
        elif kind == "str" or kind == "raw":
            toks.append(("str", '""', m.start()))
        elif kind == "chr":
            toks.append(("num", "0", m.start()))
        elif kind == "dir":
            line = m.group("dir")
            if "/" in line:
                line = re.sub(r"/\*.*?\*/|//.*$", " ", line)
            directives.append((m.start(), line))
    return toks, directives


def group_tree(toks, src):
    """Tokens nested by brackets: a group is (opener, [items])."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    root = []
    stack = [(None, root)]
    for t in toks:
        v = t[1]
        if t[0] == "punct" and v in pairs:
            g = (v, [])
            stack[-1][1].append(g)
            stack.append(g)
        elif t[0] == "punct" and v in (")", "]", "}"):
            if len(stack) == 1 or pairs[stack[-1][0]] != v:
                src.risky.append("unbalanced brackets")
                return root
            stack.pop()
        else:
            stack[-1][1].append(t)
    if len(stack) != 1:
        src.risky.append("unbalanced brackets")
    return root


def is_tok(item, value=None, kind=None):
    if item is None or len(item) != 3:
        return False
    if value is not None:
        return item[1] == value and (kind is None or item[0] == kind)
    return kind is None or item[0] == kind


def is_id(item):
    return item is not None and len(item) == 3 and item[0] == "id" and item[1] not in KEYWORDS


def is_group(item, opener=None):
    return item is not None and len(item) == 2 and (opener is None or item[0] == opener)


def text_of(items):
    out = []
    for it in items:
        if is_group(it):
            close = {"(": ")", "[": "]", "{": "}"}[it[0]]
            out.append(it[0] + text_of(it[1]) + close)
        else:
            out.append(it[1])
    return " ".join(out)


class Source:
    """One file (a source or a project header): what it declares and what
    it looks up."""

    def __init__(self, path):
        self.path = path
        self.includes = []        # quoted includes as written
        self.declared = set()     # names declared at namespace scope
        self.redecl = {}          # name -> texts of its redeclarable declarations
        self.nonredecl = set()    # names with a declaration that cannot be repeated
        self.ns_decls = {}        # namespace path -> names declared directly in it
        self.directives = set()   # namespaces opened by `using namespace` at namespace scope
        self.ns_directives = {}   # namespace path -> namespaces opened in it
        self.classes = {}         # class name -> (member names, base names)
        self.macros = set()       # macros left defined at the end
        self.directive_uses = set()
        self.risky = []
        self.tree = []
        self.uses = None          # name -> namespaces of its unqualified uses


def read_directives(src, directives, first_code):
    for pos, line in directives:
        m = re.match(r"\s*#\s*(\w+)\s*(.*)", line)
        if not m:
            continue
        name, rest = m.group(1), m.group(2)
        if name == "include":
            im = re.match(r'"([^"]+)"', rest)
            if im:
                src.includes.append(im.group(1))
            elif not rest.startswith("<"):
                src.risky.append("computed include")
            if first_code is not None and pos > first_code:
                src.risky.append("include after code")
        elif name == "define":
            dm = re.match(r"(\w+)(.*)", rest)
            if dm:
                src.macros.add(dm.group(1))
                src.directive_uses.update(t for t in re.findall(r"[A-Za-z_]\w*", dm.group(2))
                                          if t not in KEYWORDS)
                if first_code is None or pos < first_code:
                    src.risky.append("defines %s before its code" % dm.group(1))
        elif name == "undef":
            um = re.match(r"(\w+)", rest)
            if um:
                src.macros.discard(um.group(1))
        elif name in ("if", "ifdef", "ifndef", "elif", "elifdef", "elifndef"):
            src.directive_uses.update(t for t in re.findall(r"[A-Za-z_]\w*", rest)
                                      if t not in KEYWORDS and t != "defined")
        elif name == "pragma":
            if not re.match(r"\s*once\b", rest):
                src.risky.append("#pragma " + rest.strip())
        elif name in ("else", "endif", "error", "warning"):
            pass
        else:
            src.risky.append("#" + name)


# ------------------------------------------- declarations at namespace scope

def angle_end(items, j, stop=False):
    """Index past the `>` that closes the `<` at items[j]; None when none
    closes it or, with stop, when a `;`, `=` or `{` comes first."""
    depth = 0
    while j < len(items):
        t = items[j]
        if is_tok(t, "<"):
            depth += 1
        elif is_tok(t, ">"):
            depth -= 1
        elif is_tok(t, ">>"):
            depth -= 2
        elif stop and (is_tok(t, ";") or is_tok(t, "=") or is_group(t, "{")):
            return None
        j += 1
        if depth <= 0:
            return j
    return None


def skip_template_prefix(stmt, i):
    """Index past `template <...>` at stmt[i], or i."""
    if i < len(stmt) and is_tok(stmt[i], "template") and i + 1 < len(stmt) and is_tok(stmt[i + 1], "<"):
        end = angle_end(stmt, i + 1)
        return len(stmt) if end is None else end
    return i


def strip_templates(stmt):
    i = 0
    while True:
        j = skip_template_prefix(stmt, i)
        if j == i:
            return stmt[i:]
        i = j


def function_name(stmt):
    """(name, qualifier) of the first top-level parameter list's function,
    or (None, None)."""
    stmt = strip_templates(stmt)
    prev = prev2 = prev3 = None
    for it in stmt:
        if is_group(it, "("):
            if is_tok(prev, kind="id") and prev[1] in ("decltype", "alignas", "__attribute__", "noexcept",
                                                      "sizeof", "alignof", "static_assert"):
                prev3, prev2, prev = prev2, prev, it
                continue
            if is_tok(prev, "operator") or is_tok(prev2, "operator") or is_tok(prev3, "operator"):
                return "operator", None
            if is_id(prev):
                if is_tok(prev2, "::"):
                    return prev[1], (prev3[1] if is_id(prev3) else "")
                return prev[1], None
            return None, None
        prev3, prev2, prev = prev2, prev, it
    return None, None


def first_param_list(head):
    """Index of the first parenthesis group of head that is not an
    attribute's, alignas, decltype or noexcept, or None."""
    for k, t in enumerate(head):
        if is_group(t, "("):
            if k > 0 and is_tok(head[k - 1], kind="id") and \
                    head[k - 1][1] in ("decltype", "alignas", "__attribute__", "noexcept", "alignof", "sizeof"):
                continue
            return k
    return None


def angle_after(it, angle, other=None):
    """The depth of angle brackets after the token it; other when it is no
    angle bracket."""
    if is_tok(it, "<"):
        return angle + 1
    if is_tok(it, ">"):
        return max(0, angle - 1)
    if is_tok(it, ">>"):
        return max(0, angle - 2)
    return other


def declarator_names(stmt):
    """Names a declaration without its bodies declares."""
    stmt = strip_templates(stmt)
    names = set()
    if not stmt:
        return names
    if is_tok(stmt[0], "typedef"):
        for it in stmt:
            if is_group(it, "(") and len(it[1]) >= 2 and is_tok(it[1][0], "*") and is_id(it[1][1]):
                names.add(it[1][1][1])
        last = [it[1] for it in stmt if is_id(it)]
        if last:
            names.add(last[-1])
        return names
    parts = [[]]
    angle = 0
    in_init = False
    for it in stmt:
        if is_tok(it, "=") and angle == 0:
            in_init = True
        if not in_init:
            angle = angle_after(it, angle, angle)
        if is_tok(it, ",") and angle == 0:
            parts.append([])
            in_init = False
            continue
        parts[-1].append(it)
    for part in parts:
        name = None
        angle = 0
        prev = None
        for k, it in enumerate(part):
            if is_tok(it, "=") and angle == 0:
                break
            deeper = angle_after(it, angle)
            if deeper is not None:
                angle = deeper
            elif angle == 0 and is_id(it):
                nxt = part[k + 1] if k + 1 < len(part) else None
                if not is_tok(prev, "::") and not is_tok(nxt, "::"):
                    name = it[1]
            elif angle == 0 and is_group(it, "(") and name is None:
                inner = it[1]
                if len(inner) >= 2 and is_tok(inner[0], "*") and is_id(inner[1]):
                    name = inner[1][1]
            elif angle == 0 and is_group(it) and name is not None:
                break
            prev = it
        if name:
            names.add(name)
    return names


def class_head(head):
    """(key, name, bases, scoped) if head (the items before a `{`) starts a
    class or enum body, else None."""
    head = strip_templates(head)
    for k, t in enumerate(head):
        if is_group(t, "("):
            return None
        if is_tok(t, "=") :
            return None
        if is_tok(t, kind="id") and t[1] in CLASS_KEYS:
            rest = head[k + 1:]
            if any(is_group(x, "(") and not (j > 0 and is_tok(rest[j - 1], "__attribute__"))
                   and not (j > 0 and is_tok(rest[j - 1], "alignas")) for j, x in enumerate(rest)):
                return None
            scoped = t[1] == "enum" and rest and (is_tok(rest[0], "class") or is_tok(rest[0], "struct"))
            if scoped:
                rest = rest[1:]
            name = None
            bases = []
            colon = None
            for j, x in enumerate(rest):
                if is_tok(x, ":"):
                    colon = j
                    break
                if is_id(x) and x[1] != "final":
                    name = x[1]
            if colon is not None and t[1] != "enum":
                last = None
                for x in rest[colon + 1:]:
                    if is_id(x) and x[1] not in ("public", "private", "protected", "virtual"):
                        last = x[1]
                    elif is_tok(x, ",") and last:
                        bases.append(last)
                        last = None
                    elif is_tok(x, "<"):
                        if last:
                            bases.append(last)
                        last = None
                        break
                if last:
                    bases.append(last)
            return t[1], name, bases, scoped
    return None


def class_members(items):
    """Names a class body declares: members, nested types, enumerators."""
    names = set()
    stmt = []
    for it in items:
        if is_tok(it, ";"):
            names |= member_statement(stmt)
            stmt = []
            continue
        if is_tok(it, ":") and len(stmt) == 1 and is_tok(stmt[0], kind="id") and \
                stmt[0][1] in ("public", "private", "protected"):
            stmt = []
            continue
        if is_group(it, "{"):
            ch = class_head(stmt)
            if ch:
                if ch[1]:
                    names.add(ch[1])
                if ch[0] == "enum" and not ch[3]:
                    names |= enumerators(it[1])
                stmt = stmt + [("punct", "CLASSBODY", 0)]
                continue
            if any(is_group(x, "(") for x in stmt) and not any(is_tok(x, "=") for x in stmt):
                name, _ = function_name(stmt)
                if name and name != "operator":
                    names.add(name)
                stmt = []
                continue
        stmt.append(it)
    names |= member_statement(stmt)
    return names


def member_statement(stmt):
    if not stmt:
        return set()
    while stmt and is_tok(stmt[0], kind="id") and stmt[0][1] in ("friend",):
        return set()
    if is_tok(stmt[0], "using"):
        ids = [t[1] for t in stmt if is_id(t)]
        if len(stmt) > 2 and is_id(stmt[1]) and is_tok(stmt[2], "="):
            return {stmt[1][1]}
        return {ids[-1]} if ids else set()
    if any(is_tok(t, "CLASSBODY") for t in stmt):
        idx = max(k for k, t in enumerate(stmt) if is_tok(t, "CLASSBODY"))
        rest = stmt[idx + 1:]
        return declarator_names([("id", "int", 0)] + rest) if rest else set()
    if any(is_group(t, "(") for t in stmt) and not any(is_tok(t, "=") for t in stmt[:1]):
        name, _ = function_name(stmt)
        if name and name != "operator":
            return {name}
    return declarator_names(stmt)


def enumerators(items):
    names = set()
    expect = True
    for t in items:
        if expect and is_id(t):
            names.add(t[1])
            expect = False
        elif is_tok(t, ","):
            expect = True
    return names


def scan_scope(items, src, nspath):
    """Declarations of one namespace scope."""
    stmt = []
    decls = src.ns_decls.setdefault(nspath, set())

    def declare(names, redecl=None):
        for nm in names:
            if nm and nm not in KEYWORDS:
                src.declared.add(nm)
                decls.add(nm)
                if redecl is None:
                    src.nonredecl.add(nm)
                else:
                    src.redecl.setdefault(nm, set()).add(redecl)

    for it in items:
        if is_tok(it, ";"):
            finish_statement(stmt, src, nspath, declare)
            stmt = []
            continue
        if not is_group(it, "{"):
            stmt.append(it)
            continue
        head = stmt
        k = 0
        while k < len(head) and (is_tok(head[k], "inline") or is_tok(head[k], "export")):
            k += 1
        if k < len(head) and is_tok(head[k], "namespace"):
            name = "".join(t[1] for t in head[k + 1:] if len(t) == 3)
            inner = (nspath + "::" + name if nspath else name) if name else nspath
            scan_scope(it[1], src, inner)
            stmt = []
            continue
        if len(head) == 2 and is_tok(head[0], "extern") and is_tok(head[1], kind="str"):
            scan_scope(it[1], src, nspath)
            stmt = []
            continue
        has_paren = any(is_group(t, "(") for t in head)
        first_id = next((t[1] for t in head if is_tok(t, kind="id")), None)
        if first_id in TEST_MACROS and has_paren:
            args = next(t for t in head if is_group(t, "("))[1]
            ids = [t[1] for t in args if is_tok(t, kind="id")]
            if len(ids) >= 2:
                declare({ids[0] + "_" + ids[1] + "_Test"})
            stmt = []
            continue
        if first_id and NAMED_MACROS.match(first_id) and has_paren:
            args = next(t for t in head if is_group(t, "("))[1]
            ids = [t[1] for t in args if is_tok(t, kind="id")]
            if ids:
                declare({ids[0], ids[0] + "Matcher", ids[0] + "MatcherP", ids[0] + "Action",
                         ids[0] + "ActionP"})
            stmt = []
            continue
        ch = class_head(head)
        if ch:
            key, name, bases, scoped = ch
            if name:
                declare({name})
            if key == "enum":
                if not scoped:
                    declare(enumerators(it[1]))
            elif name:
                members, old_bases = src.classes.get(name, (set(), []))
                src.classes[name] = (members | class_members(it[1]), old_bases + bases)
            stmt = head + [("punct", "CLASSBODY", 0)]
            continue
        if has_paren and not any(is_tok(t, "=") for t in head):
            name, qualifier = function_name(head)
            if name == "operator":
                src.risky.append("operator at namespace scope")
            elif name and qualifier is None:
                declare({name})
            elif name is None and first_id and first_id.isupper():
                src.risky.append("macro %s at namespace scope" % first_id)
            stmt = []
            continue
        stmt.append(it)  # an initializer: the statement goes on to its `;`
    if stmt:
        finish_statement(stmt, src, nspath, declare)


def finish_statement(stmt, src, nspath, declare):
    if not stmt:
        return
    text = text_of(stmt)
    if is_tok(stmt[0], "using"):
        if len(stmt) > 1 and is_tok(stmt[1], "namespace"):
            name = "".join(t[1] for t in stmt[2:] if len(t) == 3).lstrip(":")
            src.directives.add(name)
            src.ns_directives.setdefault(nspath, set()).add(name)
            return
        if any(is_tok(t, "operator") for t in stmt):
            src.risky.append("using-declaration of an operator")
            return
        if len(stmt) > 2 and is_id(stmt[1]) and is_tok(stmt[2], "="):
            declare({stmt[1][1]}, text)
            return
        ids = [t for t in stmt if is_id(t)]
        if ids:
            declare({ids[-1][1]}, text)
        return
    if is_tok(stmt[0], "namespace") and len(stmt) > 2 and is_tok(stmt[2], "="):
        declare({stmt[1][1]}, text)
        return
    if is_tok(stmt[0], "static_assert"):
        return
    first_id = next((t[1] for t in stmt if is_tok(t, kind="id")), None)
    if first_id in SUITE_MACROS:
        return
    if first_id == "template" and len(stmt) > 1 and not is_tok(stmt[1], "<"):
        return  # an explicit instantiation
    if any(is_tok(t, "operator") for t in stmt):
        src.risky.append("operator at namespace scope")
        return
    if is_tok(stmt[0], "typedef"):
        declare(declarator_names(stmt), text)
        return
    if any(is_tok(t, "CLASSBODY") for t in stmt):
        idx = max(k for k, t in enumerate(stmt) if is_tok(t, "CLASSBODY"))
        rest = stmt[idx + 1:]
        if rest:
            declare(declarator_names([("id", "int", 0)] + rest))
        return
    bare = strip_templates(stmt)
    if len(bare) == 2 and is_tok(bare[0], kind="id") and bare[0][1] in CLASS_KEYS and is_id(bare[1]):
        declare({bare[1][1]}, text)  # a forward declaration
        return
    if any(is_group(t, "(") for t in stmt) and not any(is_tok(t, "=") for t in stmt):
        name, qualifier = function_name(stmt)
        if name and qualifier is None:
            declare({name})
            return
        if name:
            return
    declare(declarator_names(stmt))


# ------------------------------------------------- unqualified lookups

class Walker:
    """Collects the identifiers a file looks up without qualification, and
    the namespace each lookup starts in, leaving out those a local
    declaration, a parameter or a member of the enclosing class answers
    first."""

    def __init__(self, classes):
        self.classes = classes
        self.uses = {}
        self._members = {}

    def members(self, name, seen=None):
        if name in self._members:
            return self._members[name]
        seen = seen or set()
        if name in seen or name not in self.classes:
            return set()
        seen.add(name)
        own, bases = self.classes[name]
        out = set(own)
        for b in bases:
            out |= self.members(b, seen)
        self._members[name] = out
        return out

    def use(self, name, ns, scopes):
        for s in reversed(scopes):
            if name in s:
                return
        self.uses.setdefault(name, set()).add(ns)

    def walk(self, items, ns, scopes, ctx):
        """ctx: 'ns', 'class', 'block' (statements) or 'expr'."""
        stmt_start = 0
        carry = None      # names a control statement's parentheses declare
        prev = prev2 = None
        i = 0
        n = len(items)
        while i < n:
            it = items[i]
            if ctx == "block" and i == stmt_start:
                names = match_local_decl(items, i)
                if names:
                    scopes[-1].update(names)
            if len(it) == 3 and carry is None:
                # a plain token, the common case
                kind, v, _ = it
                if kind == "id":
                    if v not in KEYWORDS:
                        pv = prev[1] if prev is not None and len(prev) == 3 else None
                        if pv not in (".", "->", ".*", "->*") and not (
                                pv == "::" and (is_id(prev2) or is_tok(prev2, ">") or is_group(prev2))):
                            self.use(v, ns, scopes)
                elif v == ";" and kind == "punct" and ctx != "expr":
                    stmt_start = i + 1
                elif v == ":" and kind == "punct" and ctx == "class" and i - stmt_start == 1 and \
                        items[stmt_start][1] in ("public", "private", "protected"):
                    stmt_start = i + 1
                prev2, prev = prev, it
                i += 1
                continue
            if carry is not None and not is_group(it, "{"):
                scopes_here = scopes + [carry]
            else:
                scopes_here = scopes
            if is_group(it):
                head = items[stmt_start:i]
                if it[0] == "{":
                    kind, extra, new_ns = self.brace_kind(head, items, i, ns, ctx)
                    if kind == "ns":
                        self.walk(it[1], new_ns, scopes, "ns")
                        stmt_start = i + 1
                    elif kind == "class":
                        self.walk(it[1], ns, scopes + [extra], "class")
                    elif kind == "body":
                        inner = [extra]
                        if carry:
                            inner.append(carry)
                            carry = None
                        self.walk(it[1], ns, scopes + inner, "block")
                        if ctx in ("block", "ns", "class") and not self.is_lambda(items, i):
                            stmt_start = i + 1
                    else:
                        self.walk(it[1], ns, scopes_here, "expr")
                elif it[0] == "(":
                    if ctx == "block" and stmt_start < n and i > 0 and is_tok(items[i - 1], kind="id") \
                            and items[i - 1][1] in CONTROL and i - 1 >= stmt_start:
                        carry = carry if carry is not None else set()
                        self.walk_control(it[1], ns, scopes + [carry])
                    elif (ctx in ("ns", "class") and not any(is_tok(t, "=") for t in items[stmt_start:i])) \
                            or (i > 0 and is_group(items[i - 1], "[")):
                        # a declaration's (or a lambda's) parameters name
                        # nothing looked up
                        self.walk(it[1], ns, scopes + [param_names(it[1])], "expr")
                    else:
                        self.walk(it[1], ns, scopes_here, "expr")
                else:
                    self.walk(it[1], ns, scopes_here, "expr")
            else:
                kind, v, _ = it
                if kind == "id" and v not in KEYWORDS:
                    qualified = is_tok(prev, ".") or is_tok(prev, "->") or is_tok(prev, ".*") or \
                        is_tok(prev, "->*")
                    if is_tok(prev, "::") and (is_id(prev2) or is_tok(prev2, ">") or is_group(prev2)):
                        qualified = True
                    if not qualified:
                        self.use(v, ns, scopes_here)
                elif kind == "punct" and v == ";" and ctx in ("block", "ns", "class"):
                    stmt_start = i + 1
                    carry = None
                elif kind == "punct" and v == ":" and ctx == "class" and i - stmt_start == 1 and \
                        is_tok(items[stmt_start], kind="id") and \
                        items[stmt_start][1] in ("public", "private", "protected"):
                    stmt_start = i + 1
            prev2, prev = prev, it
            i += 1

    def walk_control(self, items, ns, scopes):
        """The parentheses of for/if/while/switch/catch: init statements,
        a range declaration or a handler's parameter."""
        start = 0
        for k, it in enumerate(items):
            if k == start:
                names = match_local_decl(items, k, param=True) or match_local_decl(items, k)
                if names:
                    scopes[-1].update(names)
            if is_tok(it, ";"):
                start = k + 1
        self.walk(items, ns, scopes, "expr")

    @staticmethod
    def is_lambda(items, i):
        """Whether the `{` at items[i] is a lambda's body."""
        j = i - 1
        while j >= 0 and is_tok(items[j], kind="id") and items[j][1] in ("mutable", "constexpr", "noexcept"):
            j -= 1
        if j >= 0 and is_group(items[j], "["):
            return True
        if j >= 0 and is_group(items[j], "(") and j > 0 and is_group(items[j - 1], "["):
            return True
        # [](int a) -> T {
        k = i - 1
        while k >= 0 and not is_group(items[k]) and not is_tok(items[k], ";") and not is_tok(items[k], ","):
            k -= 1
        if k >= 1 and is_group(items[k], "(") and is_group(items[k - 1], "["):
            return True
        return False

    def brace_kind(self, head, items, i, ns, ctx):
        """What the `{` group at items[i] opens: ('ns', None, path),
        ('class', members, None), ('body', params and members, None) or
        ('init', None, None)."""
        if ctx == "ns":
            k = 0
            while k < len(head) and (is_tok(head[k], "inline") or is_tok(head[k], "export")):
                k += 1
            if k < len(head) and is_tok(head[k], "namespace"):
                name = "".join(t[1] for t in head[k + 1:] if len(t) == 3)
                return "ns", None, ((ns + "::" + name if ns else name) if name else ns)
            if len(head) == 2 and is_tok(head[0], "extern") and is_tok(head[1], kind="str"):
                return "ns", None, ns
        if self.is_lambda(items, i):
            j = i - 1
            while j >= 0 and not is_group(items[j], "(") and not is_group(items[j], "["):
                j -= 1
            params = set()
            if j >= 0 and is_group(items[j], "("):
                params = param_names(items[j][1])
            return "body", params, None
        if ctx in ("ns", "class", "block"):
            ch = class_head(head)
            if ch:
                key, name, bases, scoped = ch
                members = set()
                if key != "enum":
                    members = class_members(items[i][1])
                    for b in bases:
                        members |= self.members(b)
                return "class", members, None
            # A function body: the last parameter list before the `{`,
            # with only qualifiers (or a trailing return type, or a
            # constructor's member initializers) after it.
            j = len(head) - 1
            while j >= 0 and not is_group(head[j], "("):
                j -= 1
            if j < 0 and head and is_tok(head[-1], kind="id") and head[-1][1] in ("else", "do", "try"):
                return "body", set(), None
            if j < 0 and not head:
                return "body", set(), None
            if j >= 0:
                # the first parameter list of the statement
                first = first_param_list(head)
                if first is None:
                    return "body", set(), None
                before = head[first - 1] if first > 0 else None
                scope = set()
                if is_tok(before, kind="id") and before[1] in CONTROL:
                    return "body", scope, None
                if any(is_tok(t, "=") for t in head[:first]):
                    return "init", None, None
                scope |= param_names(head[first][1])
                first_id = next((t[1] for t in head if is_tok(t, kind="id")), None)
                if first_id in FIXTURE_MACROS:
                    args = [t[1] for t in head[first][1] if is_tok(t, kind="id")]
                    if args:
                        scope |= self.members(args[0])
                else:
                    name, qualifier = function_name(head)
                    if qualifier:
                        scope |= self.members(qualifier)
                return "body", scope, None
            if ctx == "block" and head and (is_tok(head[-1], ")") or is_tok(head[-1], ":")):
                return "body", set(), None
            return "init", None, None
        return "init", None, None


def param_names(items):
    """Names a parameter list declares."""
    names = set()
    start = 0
    depth = 0
    for k in range(len(items) + 1):
        if k == len(items) or (is_tok(items[k], ",") and depth == 0):
            seg = items[start:k]
            names |= match_local_decl(seg, 0, param=True)
            start = k + 1
            continue
        if is_tok(items[k], "<"):
            depth += 1
        elif is_tok(items[k], ">"):
            depth = max(0, depth - 1)
    return names


def match_type(items, j):
    """Index past a type at items[j] (specifiers, a name with its template
    arguments, pointer and reference marks), or None."""
    n = len(items)
    while j < n and (is_tok(items[j], kind="id") and items[j][1] in DECL_SPECIFIERS or
                     is_group(items[j], "[") and items[j][1] and is_group(items[j][1][0], "[")):
        j += 1
    got = False
    while j < n:
        t = items[j]
        if is_tok(t, kind="id") and t[1] in TYPE_KEYWORDS:
            got = True
            j += 1
        elif is_tok(t, kind="id") and t[1] in ("const", "volatile"):
            j += 1
        elif is_tok(t, "decltype") and j + 1 < n and is_group(items[j + 1], "("):
            got = True
            j += 2
        elif not got and (is_id(t) or is_tok(t, "::")):
            # a possibly qualified name with template arguments
            if is_tok(t, "::"):
                j += 1
            if j >= n or not is_id(items[j]):
                return None
            j += 1
            while True:
                if j < n and is_tok(items[j], "<"):
                    j = angle_end(items, j, stop=True)
                    if j is None:
                        return None
                if j + 1 < n and is_tok(items[j], "::") and is_id(items[j + 1]):
                    j += 2
                    continue
                break
            got = True
        else:
            break
    if not got:
        return None
    while j < n and (is_tok(items[j], "*") or is_tok(items[j], "&") or is_tok(items[j], "&&") or
                     is_tok(items[j], "const") or is_tok(items[j], "volatile")):
        j += 1
    return j


def match_local_decl(items, i, param=False):
    """Names a declaration statement (or a parameter) at items[i] declares."""
    n = len(items)
    if i >= n:
        return set()
    t = items[i]
    if is_tok(t, "using") and i + 2 < n and is_id(items[i + 1]) and is_tok(items[i + 2], "="):
        return {items[i + 1][1]}
    if is_tok(t, "typedef"):
        j = i
        last = None
        while j < n and not is_tok(items[j], ";"):
            if is_id(items[j]):
                last = items[j][1]
            j += 1
        return {last} if last else set()
    if is_tok(t, kind="id") and t[1] in CLASS_KEYS:
        if i + 1 < n and is_id(items[i + 1]):
            if i + 2 < n and is_id(items[i + 2]):
                return {items[i + 2][1]}  # struct stat st;
            return {items[i + 1][1]}
        return set()
    j = match_type(items, i)
    if j is None:
        return set()
    names = set()
    if j < n and is_group(items[j], "["):
        # a structured binding
        if not param and j + 1 < n and (is_tok(items[j + 1], "=") or is_tok(items[j + 1], ":")):
            return {x[1] for x in items[j][1] if is_id(x)}
        return set()
    if j < n and is_group(items[j], "(") and len(items[j][1]) >= 2 and \
            (is_tok(items[j][1][0], "*") or is_tok(items[j][1][0], "&") or is_tok(items[j][1][0], "&&")) and \
            is_id(items[j][1][1]):
        return {items[j][1][1][1]}  # a pointer to a function, a reference to an array
    if j >= n or not is_id(items[j]):
        return set()
    name = items[j][1]
    nxt = items[j + 1] if j + 1 < n else None
    if param:
        if nxt is None or is_tok(nxt, "=") or is_group(nxt, "[") or is_tok(nxt, ":"):
            return {name}
        return set()
    if not (is_tok(nxt, "=") or is_tok(nxt, ";") or is_tok(nxt, ",") or is_group(nxt, "{") or
            is_group(nxt, "(") or is_group(nxt, "[") or is_tok(nxt, ":") or nxt is None):
        return set()
    names.add(name)
    # further declarators: `, name` at the top level
    k = j + 1
    while k < n and not is_tok(items[k], ";"):
        if is_tok(items[k], ","):
            m = k + 1
            while m < n and (is_tok(items[m], "*") or is_tok(items[m], "&")):
                m += 1
            if m < n and is_id(items[m]):
                after = items[m + 1] if m + 1 < n else None
                if is_tok(after, "=") or is_tok(after, ";") or is_tok(after, ",") or is_group(after, "{") \
                        or is_group(after, "[") or is_group(after, "("):
                    names.add(items[m][1])
        k += 1
    return names


# ------------------------------------------------------------- the project

def scan(path, text):
    src = Source(path)
    toks, directives = lex(text)
    for k, t in enumerate(toks):
        # A function run before main, or an object of a chosen place in
        # the start-up order: where it runs among the other files' start-up
        # work depends on the unit.
        if t[1] in ("constructor", "destructor", "init_priority") and k >= 3 and \
                toks[k - 1][1] == "(" and toks[k - 2][1] == "(" and toks[k - 3][1] == "__attribute__":
            src.risky.append("__attribute__((%s))" % t[1])
    read_directives(src, directives, toks[0][2] if toks else None)
    src.tree = group_tree(toks, src)
    scan_scope(src.tree, src, "")
    return src


SCAN_FIELDS = ("includes", "declared", "redecl", "nonredecl", "ns_decls", "directives", "ns_directives",
               "classes", "macros", "directive_uses", "risky")


class Project:
    """The files read, with a cache of what was found in each (by content)
    kept between runs, so a configure step after an edit reads again only
    what changed."""

    def __init__(self, root, cache_path=None):
        self.root = root
        self.cache = {}
        self.header_cache = {}
        self.resolved = {}
        self.cache_path = cache_path
        with open(os.path.abspath(__file__), "rb") as f:
            self.version = hashlib.sha1(f.read()).hexdigest()
        self.db = {"scan": {}, "uses": {}}
        self.kept = {"version": self.version, "scan": {}, "uses": {}}
        if cache_path and os.path.exists(cache_path):
            try:
                with open(cache_path, "rb") as f:
                    db = pickle.load(f)
                if db.get("version") == self.version:
                    self.db = db
            except Exception:
                pass

    def save(self):
        if not self.cache_path:
            return
        tmp = self.cache_path + ".tmp"
        with open(tmp, "wb") as f:
            pickle.dump(self.kept, f, protocol=pickle.HIGHEST_PROTOCOL)
        os.replace(tmp, self.cache_path)

    def resolve(self, inc, from_path):
        key = (inc, os.path.dirname(from_path))
        if key not in self.resolved:
            self.resolved[key] = None
            for base in (key[1], self.root):
                p = os.path.normpath(os.path.join(base, inc))
                if os.path.isfile(p):
                    self.resolved[key] = p
                    break
        return self.resolved[key]

    def get(self, path, tree=False):
        src = self.cache.get(path)
        if src is None or (tree and src.tree is None):
            with open(path, "rb") as f:
                data = f.read()
            sha = hashlib.sha1(data).hexdigest()
            found = self.db["scan"].get(sha)
            if found is not None and not tree:
                src = Source(path)
                for name, value in zip(SCAN_FIELDS, found):
                    setattr(src, name, value)
                src.tree = None
            else:
                src = scan(path, data.decode("utf-8", errors="replace"))
                found = tuple(getattr(src, name) for name in SCAN_FIELDS)
            src.sha = sha
            self.kept["scan"][sha] = found
            old = self.cache.get(path)
            if old is not None and old.uses is not None:
                src.uses = old.uses
            self.cache[path] = src
        return src

    def headers(self, path):
        """Project headers a file includes, directly or through others."""
        if path in self.header_cache:
            return self.header_cache[path]
        seen = set()
        todo = [path]
        while todo:
            p = todo.pop()
            for inc in self.get(p).includes:
                r = self.resolve(inc, p)
                if r and r not in seen and r != path:
                    seen.add(r)
                    todo.append(r)
        self.header_cache[path] = seen
        return seen

    def decl_pairs(self, path):
        src = self.get(path)
        if getattr(src, "pairs", None) is None:
            src.pairs = frozenset([(ns, x) for ns, names in src.ns_decls.items() for x in names] +
                                  [("#", x) for x in src.macros])
        return src.pairs

    def uses_key(self, path):
        src = self.get(path)
        return hashlib.sha1(" ".join([src.sha] + [os.path.relpath(h, self.root) + ":" + self.get(h).sha
                                                  for h in sorted(self.headers(path))]).encode()).hexdigest()

    def compute_uses(self, path):
        src = self.get(path, tree=True)
        classes = {}
        ns_decls = {}
        for s in [src] + [self.get(h) for h in sorted(self.headers(path))]:
            for name, (members, bases) in s.classes.items():
                old = classes.get(name, (set(), []))
                classes[name] = (old[0] | members, old[1] + bases)
            for ns, names in s.ns_decls.items():
                ns_decls.setdefault(ns, set()).update(names)
        w = Walker(classes)
        w.walk(src.tree, "", [set()], "ns")
        found = set(src.directive_uses)
        for name, namespaces in w.uses.items():
            if any(not shielded(name, ns, ns_decls) for ns in namespaces):
                found.add(name)
        src.tree = None
        return found

    def uses(self, path):
        """The file's unqualified lookups not answered by a named namespace
        of its own (the global one answers nothing for sure): a set of
        names. They depend on the file and the headers it includes."""
        src = self.get(path)
        if src.uses is None:
            key = self.uses_key(path)
            found = self.db["uses"].get(key)
            if found is None:
                found = self.compute_uses(path)
            self.kept["uses"][key] = found
            src.uses = found
        return src.uses

    def prefetch(self, sources, jobs):
        """Reads the sources and every header they include, and finds the
        lookups of each, in jobs processes: the work of a first configure
        step, spread over the machine's cores."""
        if jobs <= 1:
            return
        import multiprocessing
        global _PROJECT
        _PROJECT = self
        ctx = multiprocessing.get_context("fork")
        pool = None
        todo = sorted(set(sources))
        seen = set()
        try:
            while todo:
                seen.update(todo)
                fresh = []
                for p in todo:
                    with open(p, "rb") as f:
                        if hashlib.sha1(f.read()).hexdigest() not in self.db["scan"]:
                            fresh.append(p)
                if fresh:
                    pool = pool or ctx.Pool(jobs)
                    for p, found in pool.map(_scan_job, fresh, chunksize=8):
                        self.db["scan"][found[0]] = found[1]
                nxt = set()
                for p in todo:
                    for inc in self.get(p).includes:
                        r = self.resolve(inc, p)
                        if r and r not in seen:
                            nxt.add(r)
                todo = sorted(nxt)
        finally:
            if pool:
                pool.close()
                pool.join()
        # Processes started now know what was read.
        missing = [p for p in sorted(seen) if self.uses_key(p) not in self.db["uses"]]
        if missing:
            with ctx.Pool(jobs) as pool:
                for p, found in pool.map(_uses_job, missing, chunksize=4):
                    self.db["uses"][self.uses_key(p)] = found
        _PROJECT = None


_PROJECT = None


def _scan_job(path):
    with open(path, "rb") as f:
        data = f.read()
    src = scan(path, data.decode("utf-8", errors="replace"))
    return path, (hashlib.sha1(data).hexdigest(), tuple(getattr(src, name) for name in SCAN_FIELDS))


def _uses_job(path):
    return path, _PROJECT.compute_uses(path)


def shielded(name, ns, ns_decls):
    """Whether a lookup of name starting in namespace ns stops at a named
    namespace that declares it, before the global one."""
    while ns:
        if name in ns_decls.get(ns, ()):
            return True
        ns = ns.rpartition("::")[0]
    return False


class Unit:
    """A source and what it brings to and looks up in a shared unit."""

    def __init__(self, project, path, rel):
        self.path = path
        self.rel = rel
        s = project.get(path)
        self.headers = project.headers(path)
        self.declared = set(s.declared)
        self.redecl = s.redecl
        self.nonredecl = s.nonredecl
        self.uses = set(project.uses(path))
        self.header_uses = set()
        # (namespace, name) its headers declare, macros in "#"; and the names
        self.header_decls = set().union(*(project.decl_pairs(h) for h in self.headers))
        self.header_names = {x for _, x in self.header_decls}
        for h in self.headers:
            self.header_uses |= project.uses(h)
        self.risky = list(s.risky)
        for h in sorted(self.headers):
            for r in project.get(h).risky:
                if r.startswith("unbalanced") or r.startswith("unterminated"):
                    self.risky.append("%s: %s" % (os.path.relpath(h, project.root), r))
        if s.macros:
            self.risky.append("leaves defined: " + " ".join(sorted(s.macros)))
        # What its `using namespace` opens, through the namespaces those open.
        self.opened = set()
        self.opened_pairs = set()   # (namespace, name)
        todo = sorted(s.directives)
        every = [s] + [project.get(h) for h in sorted(self.headers)]
        while todo:
            ns = todo.pop()
            if ns in self.opened:
                continue
            self.opened.add(ns)
            found = False
            for hs in every:
                for path_, names in hs.ns_decls.items():
                    if path_ == ns or path_.endswith("::" + ns):
                        found = True
                        self.opened_pairs |= {(path_, x) for x in names}
                    elif path_.startswith(ns + "::"):
                        found = True
                        self.opened_pairs.add((ns, path_[len(ns) + 2:].split("::")[0]))
                for path_, nominated in hs.ns_directives.items():
                    if path_ and (path_ == ns or path_.endswith("::" + ns)):
                        todo.extend(sorted(nominated))
            if not found:
                self.risky.append("opens namespace %s, not one of the project's" % ns)
        self.opened_names = {x for _, x in self.opened_pairs}
        self.opened_namespaces = {ns for ns, _ in self.opened_pairs}
        # the namespaces its own code is in: their lookups start there
        self.own_namespaces = {ns for ns in s.ns_decls if ns}
        self.size = os.path.getsize(path)


def same_redeclarations(p, q, names):
    """Names both declare only by identical aliases, typedefs or
    using-declarations, which may be repeated."""
    return {x for x in names
            if x not in p.nonredecl and x not in q.nonredecl and p.redecl.get(x) == q.redecl.get(x)}


def conflict(a, b, project):
    """Why a and b cannot share a unit, or None. Checked both ways, so the
    order of the files in the unit does not matter."""
    for p, q in ((a, b), (b, a)):
        x = p.declared & (q.uses | q.declared)
        x -= same_redeclarations(p, q, x & q.declared)
        x |= p.declared & q.header_uses
        if x:
            return "%s declares %s" % (p.rel, sorted(x)[0])
        # Names and macros of the one's headers that the other's do not
        # declare, where the other looks: the global namespace and the
        # namespaces it opens.
        seen = {"", "#"} | q.opened_namespaces | q.own_namespaces
        x = {x for x in (q.uses | q.declared) & p.header_names
             if any((ns, x) in p.header_decls and (ns, x) not in q.header_decls for ns in seen)}
        if x:
            return "%s's headers declare %s" % (p.rel, sorted(x)[0])
        # What the one's `using namespace` opens, to the other's lookups and
        # to the headers only the other includes, read after it.
        if p.opened_names:
            # A name q opens from the same namespace is one q sees anyway.
            x = {x for _, x in p.opened_pairs - q.opened_pairs} & (q.uses | q.declared)
            if x:
                return "%s opens %s" % (p.rel, sorted(x)[0])
            for h in sorted(q.headers - p.headers):
                x = p.opened_names & project.uses(h)
                if x:
                    return "%s opens %s to %s" % (p.rel, sorted(x)[0], os.path.relpath(h, project.root))
    return None


def batches_of(units, project, max_files, max_bytes):
    """First fit in path order: stable, and files of a folder, which share
    headers, mostly land together."""
    batches = []
    for u in units:
        for b in batches:
            if len(b) >= max_files or sum(x.size for x in b) + u.size > max_bytes:
                continue
            if all(conflict(u, v, project) is None for v in b):
                b.append(u)
                break
        else:
            batches.append([u])
    return batches


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True, help="the source tree")
    ap.add_argument("--list", required=True, help="lines <binary>|<source path>")
    ap.add_argument("--out", required=True, help="the CMake file to write")
    ap.add_argument("--report", help="a text file: the batches and why files compile alone")
    ap.add_argument("--cache", help="what was found in each file, kept between runs")
    ap.add_argument("--max", type=int, default=8, help="files in a batch at most")
    ap.add_argument("--max-bytes", type=int, default=160000, help="bytes of source in a batch at most")
    ap.add_argument("--alone", action="append", default=[], help="a regex: files that compile alone")
    ap.add_argument("--jobs", type=int, help="processes that read the files (the CPUs at hand, at most 4)")
    args = ap.parse_args()
    root = os.path.realpath(args.root)
    project = Project(root, args.cache)
    targets = {}
    with open(args.list) as f:
        for line in f:
            line = line.strip()
            if line:
                name, path = line.split("|", 1)
                targets.setdefault(name, set()).add(os.path.realpath(path))
    jobs = args.jobs
    if jobs is None:
        jobs = min(4, len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count() or 1)
    project.prefetch([p for paths in targets.values() for p in paths], jobs)
    cmake = ["# Unity batches of the test binaries, written by cmake/unity_groups.py."]
    report = []
    read = set()
    for name in sorted(targets):
        sources = sorted(targets[name], key=lambda p: os.path.relpath(p, root))
        units = []
        alone = []
        for p in sources:
            rel = os.path.relpath(p, root)
            u = Unit(project, p, rel)
            read.add(p)
            read |= u.headers
            for rx in args.alone:
                if re.search(rx, rel):
                    u.risky.append("alone by rule " + rx)
            (alone if u.risky else units).append(u)
        batches = batches_of(units, project, args.max, args.max_bytes)
        grouped = [b for b in batches if len(b) > 1]
        report.append("%s: %d files, %d in %d batches, %d alone" % (
            name, len(sources), sum(len(b) for b in grouped), len(grouped), len(sources) - sum(map(len, grouped))))
        for n, b in enumerate(grouped):
            group = "%s_%d" % (name, n)
            cmake.append("set_source_files_properties(%s\n  PROPERTIES UNITY_GROUP %s)" % (
                "\n  ".join('"%s"' % u.path for u in b), group))
            report.append("  %s: %s" % (group, " ".join(u.rel for u in b)))
        for u in alone:
            report.append("  alone %s: %s" % (u.rel, "; ".join(u.risky)))
        for b in batches:
            if len(b) == 1:
                report.append("  alone %s: shares a name with every batch" % b[0].rel)
    # A change in any file read may change the batches.
    cmake.append("set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS\n  %s)" % (
        "\n  ".join('"%s"' % p for p in sorted(read))))
    write_if_changed(args.out, "\n".join(cmake) + "\n")
    if args.report:
        write_if_changed(args.report, "\n".join(report) + "\n")
    project.save()


def write_if_changed(path, text):
    old = None
    if os.path.exists(path):
        with open(path) as f:
            old = f.read()
    if old != text:
        with open(path, "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
