#!/usr/bin/env python3
"""Generates the meta command records, their JSON members and the name table from
tools/meta/command_catalogue.txt, the one list of commands.

Writes, relative to the repository root:
  src/records/<folder>/<Folder>Commands.h   the command records of one owner folder
  src/records/CommandCatalogue.h            the ordered list of all command types
  src/meta/processors/CommandsRegistrationGenerated<N>.cpp  one registration row per command,
                                                          a consecutive slice of them per file

Every command's processor, src/meta/<folder>/processors/<Command>Processor.h, is written by
hand; a catalogue command without one is named on standard error and the run fails.

Run it after editing the catalogue: tools/meta/generate_commands.py
"""

import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CATALOGUE = os.path.join(ROOT, "tools", "meta", "command_catalogue.txt")
BASE_NS = "Meta::CommandProcessor::Commands"

# Named field types: C++ type and header.
NAMED = {
    "BattleMode": ("Meta::Modes::BattleMode", "records/modes/BattleMode.h"),
    "ArenaBattleType": ("Meta::Modes::ArenaBattleType", "records/modes/BattleMode.h"),
    "MailDataType": ("Meta::Modes::MailDataType", "records/modes/MailDataType.h"),
    "MissionsDifficultyMode": ("Meta::Modes::MissionsDifficultyMode", "records/modes/MissionsDifficultyMode.h"),
    "PvpSeasonRewardType": ("Meta::Modes::PvpSeasonRewardType", "records/modes/PvpSeasonRewardType.h"),
    "BossFightSaveData": ("Meta::Modes::BossFightSaveData", "records/modes/BossFightSaveData.h"),
    "MailRewardsMeta": ("Meta::Modes::MailRewardsMeta", "records/modes/MailRewardsMeta.h"),
    "MailRewardsMetaLegacy": ("Meta::Modes::MailRewardsMetaLegacy", "records/modes/MailRewardsMetaLegacy.h"),
    "CurrencyChangeInfo": ("Meta::Economy::CurrencyChangeInfo", "records/economy/CurrencyChangeInfo.h"),
    "LuckyCardMeta": ("Meta::Economy::LuckyCardMeta", "records/economy/LuckyCardMeta.h"),
    "SquadData": ("Meta::Army::SquadData", "records/army/SquadData.h"),
    "FormationAnalyticsData": ("Meta::Army::FormationAnalyticsData", "records/army/FormationAnalyticsData.h"),
    "QuestGroupType": ("Meta::Progression::QuestGroupType", "records/progression/QuestGroupType.h"),
    "SpinCallSource": ("Meta::Progression::SpinCallSource", "records/progression/SpinCallSource.h"),
    "ReminderModeType": ("Meta::Progression::ReminderModeType", "records/progression/ReminderModeType.h"),
    "TroopsAcquireSource": ("Meta::Progression::TroopsAcquireSource", "records/progression/TroopsAcquireSource.h"),
    "ModeReminderData": ("Meta::Progression::ModeReminderData", "records/progression/ModeReminderData.h"),
}
SCALARS = {
    "string": ("std::optional<std::string>", "", None),
    "int": ("int32_t", " = 0", None),
    "long": ("int64_t", " = 0", None),
    "bool": ("bool", " = false", None),
    "float3": ("Meta::Vector3", "", "records/serialization/Vector3.h"),
}
FOLDER_HEADER = {
    "army": "ArmyCommands",
    "economy": "EconomyCommands",
    "progression": "ProgressionCommands",
    "modes": "ModesCommands",
    "cheats": "CheatCommands",
    "lifecycle": "LifecycleCommands",
}
FOLDERS = list(FOLDER_HEADER)


def element_type(name):
    """(C++ type, header or None) of a list or map element."""
    if name == "string":
        return "std::string", None
    if name in SCALARS:
        return SCALARS[name][0], SCALARS[name][2]
    return NAMED[name]


def field_type(text):
    """(C++ type, default initializer, headers) of a catalogue field type."""
    if text.endswith(" or null"):
        cpp, _, headers = field_type(text[: -len(" or null")])
        return f"std::optional<{cpp}>", "", headers
    if text in SCALARS:
        cpp, init, header = SCALARS[text]
        return cpp, init, [header] if header else []
    m = re.fullmatch(r"(list|array) of (\w+)", text)
    if m:
        cpp, header = element_type(m.group(2))
        return f"std::vector<{cpp}>", "", [header] if header else []
    m = re.fullmatch(r"map from string to (\w+)", text)
    if m:
        cpp, header = element_type(m.group(1))
        return (f"::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, {cpp}>", "",
                ["math/OrderedDictionary.h"] + ([header] if header else []))
    cpp, header = NAMED[text]
    return cpp, "{}", [header]


class Command:
    def __init__(self, line):
        cells = [c.strip() for c in line.split("|")]
        if len(cells) != 5:
            sys.exit(f"bad catalogue line: {line}")
        self.name, ns, self.folder, fields, flags = cells
        self.ns = "" if ns == "-" else ns
        if self.folder not in FOLDER_HEADER:
            sys.exit(f"unknown folder {self.folder} in: {line}")
        self.flags = [] if flags == "-" else flags.split()
        self.fields = []
        if fields != "-":
            for f in fields.split(";"):
                fname, ftype = [p.strip() for p in f.split(":", 1)]
                readonly = ftype.endswith(" readonly")
                if readonly:
                    ftype = ftype[: -len(" readonly")]
                self.fields.append((fname, ftype, readonly))
        self.processor_ns = self.ns
        for flag in self.flags:
            if flag.startswith("processor-namespace="):
                self.processor_ns = flag.split("=", 1)[1]

    @property
    def cpp_ns(self):
        return BASE_NS + ("::" + self.ns.replace(".", "::") if self.ns else "")

    @property
    def dotted_ns(self):
        return "Meta.CommandProcessor.Commands" + ("." + self.ns if self.ns else "")

    @property
    def qualified(self):
        return f"{self.cpp_ns}::{self.name}"

    @property
    def processor(self):
        return self.name + "Processor"

    @property
    def processor_cpp_ns(self):
        return BASE_NS + ("::" + self.processor_ns.replace(".", "::") if self.processor_ns else "")

    @property
    def processor_dotted_ns(self):
        return "Meta.CommandProcessor.Commands" + ("." + self.processor_ns if self.processor_ns else "")


def read_catalogue():
    commands = []
    with open(CATALOGUE, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                commands.append(Command(line))
    names = [c.name for c in commands]
    if len(set(names)) != len(names):
        sys.exit("duplicate command names in the catalogue")
    return commands


def formatted(path, text):
    """The text as clang-format lays it out under the repository's style, when it is installed."""
    if not path.endswith((".h", ".cpp")) or shutil.which("clang-format") is None:
        return text
    result = subprocess.run(["clang-format", f"--assume-filename={os.path.join(ROOT, path)}"],
                            input=text, capture_output=True, text=True, check=True)
    return result.stdout


def write(path, text):
    text = formatted(path, text)
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    old = open(full, encoding="utf-8").read() if os.path.exists(full) else None
    if old != text:
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


def movable(ftype):
    """False for the types that are copied as they are: numbers, booleans, enumerations."""
    cpp = field_type(ftype)[0]
    return not (ftype in ("int", "long", "bool") or cpp.endswith(("Type", "Mode", "Source", "BattleMode")))


def param_name(field):
    p = field[0].lower() + field[1:]
    return p + "Value" if p == field else p


def command_struct(c):
    bases = []
    if "cheat" in c.flags:
        bases.append("Meta::CommandProcessor::Commands::Cheats::CheatCommandAttribute")
    if "experience-line" in c.flags:
        bases.append("Meta::Support::ExperienceLine::IExperienceLineReceiveRewardCommand")
    head = f"struct {c.name}" + (" : " + ", ".join(bases) if bases else "") + " {"
    out = [head, f'    static constexpr std::string_view CommandName = "{c.name}";']
    if c.fields:
        out.append("")
    for fname, ftype, readonly in c.fields:
        cpp, init, _ = field_type(ftype)
        if readonly:
            out.append("    // Read-only where the device issues it; read back from JSON like any other")
            out.append("    // field, so that a replay sees the mode the device ran with.")
        out.append(f"    {cpp} {fname}{init};")
    out.append("")
    out.append(f"    {c.name}() = default;")
    if c.fields:
        params = ", ".join(f"{field_type(t)[0]} {param_name(n)}" for n, t, _ in c.fields)
        inits = ", ".join(f"{n}({param_name(n)})" if movable(t) is False else f"{n}(std::move({param_name(n)}))"
                          for n, t, _ in c.fields)
        explicit = "explicit " if len(c.fields) == 1 else ""
        out.append(f"    {explicit}{c.name}({params})")
        out.append(f"        : {inits} {{}}")
    out.append("")
    if c.fields:
        rows = ",\n                               ".join(
            f'Field("{n}", &{c.name}::{n})' for n, _, _ in c.fields)
        out.append("    static constexpr auto Fields() {")
        out.append("        using Meta::Records::Json::Field;")
        out.append(f"        return std::make_tuple({rows});")
        out.append("    }")
    else:
        out.append("    static constexpr auto Fields() { return std::tuple<>(); }")
    out.append("};")
    return "\n".join(out)


def folder_header(folder, commands):
    mine = [c for c in commands if c.folder == folder]
    headers = {"records/RecordJson.h", "base/TypeName.h"}
    for c in mine:
        for _, t, _ in c.fields:
            headers.update(field_type(t)[2])
        if "cheat" in c.flags:
            headers.add("records/cheats/CheatCommandAttribute.h")
        if "experience-line" in c.flags:
            headers.add("records/progression/IExperienceLineReceiveRewardCommand.h")
    parts = ["#pragma once",
             "// Generated by tools/meta/generate_commands.py from tools/meta/command_catalogue.txt;",
             "// edit the catalogue, not this file.",
             "",
             "#include <cstdint>",
             "#include <optional>",
             "#include <string>",
             "#include <string_view>",
             "#include <tuple>",
             "#include <utility>",
             "#include <vector>",
             ""]
    parts += [f'#include "{h}"' for h in sorted(headers)]
    names = []
    for c in mine:
        parts += ["", f"namespace {c.cpp_ns} {{", "", command_struct(c), "", f"}}  // namespace {c.cpp_ns}"]
        names.append(f'EMBER_TYPE_NAME({c.qualified}, "{c.dotted_ns}.{c.name}")')
    parts += [""] + names
    return "\n".join(parts) + "\n"


def catalogue_header(commands):
    rows = ",\n    ".join(c.qualified for c in commands)
    includes = "\n".join(f'#include "records/{f}/{FOLDER_HEADER[f]}.h"' for f in FOLDERS)
    return f"""#pragma once
// Generated by tools/meta/generate_commands.py from tools/meta/command_catalogue.txt;
// edit the catalogue, not this file.

#include <cstdint>

{includes}

namespace Meta::CommandProcessor {{

template <class... Commands>
struct CommandList {{
    static constexpr int32_t Count = static_cast<int32_t>(sizeof...(Commands));
}};

// Every command type in registration order; the journal's name table follows it.
using CommandCatalogue = CommandList<
    {rows}>;

}}  // namespace Meta::CommandProcessor
"""


# Rows per registration file: each row instantiates its processor, so one file of all rows
# took over a minute and gigabytes to compile under the sanitizers.
ROWS_PER_SLICE = 12
REGISTRATION = "src/meta/processors/CommandsRegistrationGenerated{}.cpp"


def slices(commands):
    """The rows cut into consecutive slices of near equal size, in catalogue order."""
    count = max(1, -(-len(commands) // ROWS_PER_SLICE))
    size, extra = divmod(len(commands), count)
    out, start = [], 0
    for i in range(count):
        end = start + size + (1 if i < extra else 0)
        out.append(commands[start:end])
        start = end
    return out


def registration_slice(number, count, commands):
    includes = "\n".join(sorted({f'#include "meta/{c.folder}/processors/{c.processor}.h"' for c in commands}))
    rows = "\n".join(f"    Row<{c.qualified}, {c.processor_cpp_ns}::{c.processor}>(serviceLocator);"
                     for c in commands)
    signature = "(Core::ServiceLocation::IServiceLocator& serviceLocator)"
    driver = ""
    if number == 1:
        declarations = "\n".join(f"template <>\nvoid CommandsRegistration::RegisterCommandsSlice<{i}>{signature};"
                                 for i in range(2, count + 1))
        calls = "\n".join(f"    RegisterCommandsSlice<{i}>(serviceLocator);" for i in range(1, count + 1))
        driver = f"""
{declarations}

void CommandsRegistration::RegisterCommandsGenerated{signature} {{
{calls}
}}
"""
    return f"""// Generated by tools/meta/generate_commands.py from tools/meta/command_catalogue.txt;
// edit the catalogue, not this file.
// Slice {number} of {count} of the rows, in catalogue order{"; the first also runs every slice" if number == 1 else ""}.

#include "meta/processors/CommandsRegistration.h"

{includes}

namespace Meta::CommandProcessor {{

template <>
void CommandsRegistration::RegisterCommandsSlice<{number}>{signature} {{
{rows}
}}
{driver}
}}  // namespace Meta::CommandProcessor
"""


def write_registration(commands):
    parts = slices(commands)
    written = set()
    for number, part in enumerate(parts, 1):
        path = REGISTRATION.format(number)
        write(path, registration_slice(number, len(parts), part))
        written.add(os.path.join(ROOT, path))
    # The library globs its folder: a slice left over from a longer catalogue would register twice.
    folder = os.path.join(ROOT, os.path.dirname(REGISTRATION))
    for name in os.listdir(folder):
        full = os.path.join(folder, name)
        if re.fullmatch(r"CommandsRegistrationGenerated\d*\.cpp", name) and full not in written:
            os.remove(full)


def main():
    commands = read_catalogue()
    for folder in FOLDERS:
        write(f"src/records/{folder}/{FOLDER_HEADER[folder]}.h", folder_header(folder, commands))
    write("src/records/CommandCatalogue.h", catalogue_header(commands))
    write_registration(commands)
    missing = [f"src/meta/{c.folder}/processors/{c.processor}.h" for c in commands
               if not os.path.exists(os.path.join(ROOT, "src", "meta", c.folder, "processors", f"{c.processor}.h"))]
    for path in missing:
        print(f"generate_commands: no processor: {path}", file=sys.stderr)
    print(f"{len(commands)} commands")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
