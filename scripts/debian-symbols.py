#!/usr/bin/env python3
"""Rewrites a symbols file that dpkg-gensymbols wrote (-O) in the demangled (c++) form that
Debian's Qt and KDE libraries keep: each symbol by its C++ name, so that the file reads as the
API it promises.  Symbols already in that form keep the version they came with; new ones
(mangled) get NEW_VERSION.  A missing one is an error, as only a new soname
(and so a new package and symbols file) may remove a symbol.  Template
instances of std:: and Qt types that the version script lets out with the pack's own names
are marked optional=templinst: a compiler may inline them instead.

Usage: debian-symbols.py IN OUT DEV_PACKAGE NEW_VERSION
"""
import re
import subprocess
import sys

PACKAGE_PREFIXES = ("Zelvo::", "vtable for Zelvo::", "typeinfo for Zelvo::", "typeinfo name for Zelvo::",
                    "non-virtual thunk to Zelvo::", "virtual thunk to Zelvo::", "guard variable for Zelvo::",
                    "construction vtable for Zelvo::", "VTT for Zelvo::")


def demangle(names):
    if not names:
        return []
    result = subprocess.run(["c++filt"], input="\n".join(names) + "\n", capture_output=True, text=True, check=True)
    lines = result.stdout.split("\n")[: len(names)]
    if len(lines) != len(names):
        raise SystemExit("c++filt returned fewer names than it was given")
    return lines


def main():
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    source, target, dev_package, new_version = sys.argv[1:]
    header = None
    kept = []     # (name, version, tags) already in (c++) form
    mangled = []  # (symbol, version) new ones, whose version is dpkg-gensymbols' -v
    missing = []
    with open(source, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("*") or line.startswith("|"):
                continue
            if not line.startswith(" ") and not line.startswith("#"):
                if header is not None:
                    raise SystemExit(f"{source}: more than one library; give one package's file")
                header = line
                continue
            if line.startswith("#MISSING:"):
                missing.append(line.split("#", 2)[2].strip())
                continue
            if line.startswith("#"):
                continue
            m = re.match(r'^ \(([^)]*)\)"(.*)" (\S+)$', line)
            if m:
                kept.append((m.group(2), m.group(3), m.group(1)))
                continue
            m = re.match(r"^ (\S+) (\S+)$", line)
            if not m:
                raise SystemExit(f"{source}: cannot read the line {line!r}")
            mangled.append((m.group(1), m.group(2)))
    if header is None:
        raise SystemExit(f"{source}: no library in it")
    if missing:
        raise SystemExit("Gone from the library, which needs a new soname:\n  " + "\n  ".join(missing))

    symbols = [(s.split("@")[0], "@" + s.split("@", 1)[1] if "@" in s else "", new_version) for s, _ in mangled]
    names = demangle([name for name, _, _ in symbols])
    entries = {name: (version, tags) for name, version, tags in kept}
    for (raw, at, version), name in zip(symbols, names):
        if name == raw:  # a C name: dpkg matches (c++) entries only to C++ ones
            raise SystemExit(f"{raw}: not a C++ symbol; the libraries export only namespace Zelvo")
        # Anything else with Zelvo in its name is a template instance of someone else's.
        own = name.startswith(PACKAGE_PREFIXES)
        entries[name + at] = (version, "c++" if own else "c++|optional=templinst")

    with open(target, "w", encoding="utf-8") as out:
        out.write(header + "\n")
        out.write(f"* Build-Depends-Package: {dev_package}\n")
        for name in sorted(entries):
            version, tags = entries[name]
            out.write(f' ({tags})"{name}" {version}\n')


if __name__ == "__main__":
    main()
