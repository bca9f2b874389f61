#!/usr/bin/env python3
"""Generates what follows from the table list in src/config/ConfigTableList.h.

Writes, where missing: a row class shell per table (src/config/<folder>/<Base>Config.h with
its member list, and the .cpp beside it that defines its declaration), a row interface per
composite, and an empty data file per table (data/configs/common/<name>.json: {} for both
kinds). Always rewrites src/config/ConfigRows.h, the header that includes every
row class. Existing shells and data files are never touched: their members are hand-written.

Run from anywhere: scripts/config_tables.py
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
LIST = ROOT / "src/config/ConfigTableList.h"

CHUNK = re.compile(r"^#define EMBER_CONFIG_TABLES_(\d+)\(TABLE\)")
TABLE = re.compile(r"^\s*TABLE\((Keyed|Single), (\w+), (\w+), (\w+), ([\w |]+)\)")
COMPOSITE = re.compile(r"^\s*COMPOSITE\((\w+), (\w+), (\w+), (\w+)\)")

# Row interfaces that declare Key for their rows.
KEYED_INTERFACES = {"IUnit", "IOffer"}


def folder_path(folder):
    return "config" if folder == "config" else f"config/{folder}"


def parse():
    tables, composites = [], []
    chunk = 0
    for line in LIST.read_text().splitlines():
        if m := CHUNK.match(line):
            chunk = int(m.group(1))
        elif m := TABLE.match(line):
            kind, name, base, folder, masks = m.groups()
            members = [] if masks.strip() == "None" else [x.strip() for x in masks.split("|")]
            tables.append((kind, name, base, folder, members, chunk))
        elif m := COMPOSITE.match(line):
            composites.append(m.groups())
    return tables, composites


def interface_header(interface, composites):
    keyed = interface in KEYED_INTERFACES
    lines = ["#pragma once"]
    if keyed:
        lines += ["#include <string>"]
    lines += ["", "namespace Model::Configs {", "",
              f"// Carried by the rows merged into {' and '.join(composites)}.",
              f"class {interface} {{", "public:", f"    virtual ~{interface}() = default;"]
    if keyed:
        lines += ["", "    virtual const std::string& Key() const = 0;"]
    lines += ["", "protected:", f"    {interface}() = default;",
              f"    {interface}(const {interface}&) = default;",
              f"    {interface}& operator=(const {interface}&) = default;",
              "};", "", "}  // namespace Model::Configs", ""]
    return "\n".join(lines)


def members_macro(base):
    return "EMBER_" + re.sub(r"(?<=[a-z0-9])(?=[A-Z])", "_", base).upper() + "_MEMBERS"


def row_header(kind, name, base, folder, interfaces):
    cls = f"{base}Config"
    macro = members_macro(base)
    includes = sorted(['"config/battle/ConfigRowMembers.h"'] + [f'"{folder_path(f)}/{i}.h"' for i, f in interfaces])
    bases = ", ".join(["public IConfig"] + [f"public {i}" for i, _ in interfaces])
    keyed = kind == "Keyed"
    lines = ["#pragma once"]
    if keyed:
        lines += ["#include <string>", ""]
    lines += [f"#include {i}" for i in includes]
    lines += ["", "namespace Model::Configs {", ""]
    if keyed:
        lines += [f"#define {macro}(FIELD, REF, IDLIST) \\", '    FIELD(std::string, Key, "key")']
    else:
        lines += [f"#define {macro}(FIELD, REF, IDLIST)"]
    lines += [
        "",
        f'// {"A row" if keyed else "The one row"} of the table "{name}".',
        f"class {cls} : {bases} {{",
        f'    EMBER_CONFIG_ROW({cls}, "{name}", {macro})',
        "};",
        "",
        "}  // namespace Model::Configs",
        "",
    ]
    return "\n".join(lines)


def row_source(base, folder):
    cls = f"{base}Config"
    return (f'#include "{folder_path(folder)}/{cls}.h"\n\n'
            "namespace Model::Configs {\n\n"
            f"EMBER_CONFIG_DECLARATION({cls}, {members_macro(base)})\n\n"
            "}  // namespace Model::Configs\n")


def main():
    tables, composites = parse()
    assert len(tables) == 283 and len(composites) == 15, (len(tables), len(composites))
    by_base = {c[1]: c for c in composites}
    src = ROOT / "src"
    written = 0

    for field, base, interface, folder in composites:
        path = src / folder_path(folder) / f"{interface}.h"
        if not path.exists():
            names = [f"{c[1]}Table" for c in composites if c[2] == interface]
            path.write_text(interface_header(interface, names))
            written += 1

    for kind, name, base, folder, members, _ in tables:
        interfaces = []
        for m in members:
            entry = (by_base[m][2], by_base[m][3])
            if entry not in interfaces:
                interfaces.append(entry)
        path = src / folder_path(folder) / f"{base}Config.h"
        if not path.exists():
            path.write_text(row_header(kind, name, base, folder, interfaces))
            path.with_suffix(".cpp").write_text(row_source(base, folder))
            written += 2
        data = ROOT / "data/configs/common" / f"{name}.json"
        if not data.exists():
            data.write_text("{}\n")
            written += 1

    generated = "Generated by scripts/config_tables.py."
    chunks = sorted({t[5] for t in tables})
    rows = ["#pragma once", f"// Every row class of the registry. {generated}", ""]
    rows += [f'#include "config/ConfigRows{c}.h"' for c in chunks]
    (src / "config/ConfigRows.h").write_text("\n".join(rows) + "\n")
    for c in chunks:
        rows = ["#pragma once", f"// The row classes of EMBER_CONFIG_TABLES_{c}. {generated}", ""]
        rows += [f'#include "{folder_path(t[3])}/{t[2]}Config.h"' for t in tables if t[5] == c]
        (src / f"config/ConfigRows{c}.h").write_text("\n".join(rows) + "\n")
        (src / f"config/ConfigTables{c}.cpp").write_text(
            f"// The loaders and mergers of EMBER_CONFIG_TABLES_{c}. {generated}\n"
            '#include "config/ConfigTables.h"\n'
            f'#include "config/ConfigRows{c}.h"\n\n'
            "namespace Model::Configs {\n\n"
            f"EMBER_CONFIG_TABLES_{c}(EMBER_DEFINE_TABLE)\n\n"
            "}  // namespace Model::Configs\n")
    print(f"{written} files written")


if __name__ == "__main__":
    main()
