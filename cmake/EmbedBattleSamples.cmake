# cmake -DBATTLES=<data/battles> -DOUTPUT=<file.cpp> -P EmbedBattleSamples.cmake
# Writes the definitions of battle/regression/BuiltInBattleSamples.h: every sample record of
# the folder (<name>.json with a plain name, and <name>.commands.json when present) and
# goldens.json, each as its bytes, so no text can end a literal early. The texts are turned
# into records by the library; this step only warns of a sample without a golden and a
# golden without a sample.

cmake_minimum_required(VERSION 3.25)

# The bytes of FILE as a C array initialiser with a trailing 0, so that no array is empty.
function(ember_bytes file out)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)"
         "\\1\n    " bytes "${bytes}")
  set(${out} "${bytes}0x00" PARENT_SCOPE)
endfunction()

file(GLOB files RELATIVE "${BATTLES}" "${BATTLES}/*.json")
list(SORT files)
set(names)
foreach(f IN LISTS files)
  string(REGEX REPLACE "\\.json$" "" name "${f}")
  if(name STREQUAL "goldens" OR name MATCHES "\\.commands$")
    continue()
  endif()
  string(LENGTH "${name}" length)
  if(NOT name MATCHES "^[A-Za-z0-9_-][A-Za-z0-9_.-]*$" OR length GREATER 128)
    message(WARNING "${f} is not a plain record name: left out of the built-in battle samples")
    continue()
  endif()
  list(APPEND names "${name}")
endforeach()

set(goldens_text "{}")
set(golden_names)
if(EXISTS "${BATTLES}/goldens.json")
  file(READ "${BATTLES}/goldens.json" goldens_text)
  string(JSON count ERROR_VARIABLE error LENGTH "${goldens_text}")
  if(error)
    message(WARNING "goldens.json cannot be read (${error}): the built-in battle samples will fail on it")
  else()
    if(count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(i RANGE ${last})
        string(JSON member MEMBER "${goldens_text}" ${i})
        list(APPEND golden_names "${member}")
      endforeach()
    endif()
    foreach(name IN LISTS names)
      if(NOT name IN_LIST golden_names)
        message(WARNING "Sample battle ${name} has no golden in goldens.json: left out of the built-in "
                        "catalogue (ember battle ${name} --write-goldens records one)")
      endif()
    endforeach()
    foreach(member IN LISTS golden_names)
      if(NOT member IN_LIST names)
        message(WARNING "goldens.json holds a golden for ${member}, which has no sample record")
      endif()
    endforeach()
  endif()
endif()

set(arrays "")
set(entries "")
set(index 0)
foreach(name IN LISTS names)
  ember_bytes("${BATTLES}/${name}.json" bytes)
  string(APPEND arrays "constexpr unsigned char kRecord${index}[] = {\n    ${bytes}};\n")
  set(commands "std::nullopt")
  if(EXISTS "${BATTLES}/${name}.commands.json")
    ember_bytes("${BATTLES}/${name}.commands.json" bytes)
    string(APPEND arrays "constexpr unsigned char kCommands${index}[] = {\n    ${bytes}};\n")
    set(commands "std::string(Text(kCommands${index}))")
  endif()
  string(APPEND entries "        {\"${name}\", std::string(Text(kRecord${index})), ${commands}},\n")
  math(EXPR index "${index} + 1")
endforeach()
if(EXISTS "${BATTLES}/goldens.json")
  ember_bytes("${BATTLES}/goldens.json" bytes)
else()
  set(bytes "0x7b,0x7d,0x00")
endif()
string(APPEND arrays "constexpr unsigned char kGoldens[] = {\n    ${bytes}};\n")

file(WRITE "${OUTPUT}.new" "// Written by the build from ${BATTLES}; do not edit.
#include \"battle/regression/BuiltInBattleSamples.h\"

#include <cstddef>
#include <optional>
#include <string>

namespace Battle {

namespace {

${arrays}
// Without the trailing 0.
template <size_t N>
std::string_view Text(const unsigned char (&bytes)[N]) {
    return std::string_view(reinterpret_cast<const char*>(bytes), N - 1);
}

}  // namespace

const std::vector<BattleSampleText>& BuiltInBattleSamples() {
    static const std::vector<BattleSampleText> samples = {
${entries}    };
    return samples;
}

std::string_view BuiltInBattleGoldens() { return Text(kGoldens); }

}  // namespace Battle
")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
