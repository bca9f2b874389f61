# Shared build settings and the helpers every area uses.

# Static libraries as thin archives: they name the objects of the build tree instead of holding
# a second copy of each, which halves the size of a static tree on disk.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

add_library(ember_options INTERFACE)
target_compile_options(ember_options INTERFACE
  -Wall -Wextra -Wpedantic
  # The few float computations of the simulation must give the same bits everywhere.
  -ffp-contract=off -fno-fast-math)
# GCC 12 reports false -Wrestrict overlaps inside libstdc++'s std::string at -O2.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(ember_options INTERFACE -Wno-restrict)
endif()
# Row accessors come from member-list macros that cannot know which of them implement an
# interface, so clang's mixed-override warning would fire on every row with a hand-written override.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(ember_options INTERFACE -Wno-inconsistent-missing-override)
endif()
if(EMBER_WERROR)
  target_compile_options(ember_options INTERFACE -Werror)
endif()
if(EMBER_SANITIZE)
  target_compile_options(ember_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(ember_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
  # clang 14 cannot emit its function-type check in coroutine frames ("Cannot represent a
  # difference across sections"); GCC has no such check, so both compilers check the same.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(ember_options INTERFACE -fno-sanitize=function)
  endif()
  # Each sanitized test program links most of the code base: as a position-dependent program it
  # needs no run-time relocations, and compressed debug sections (zlib, which the sanitizers'
  # symbolizer reads) roughly halve its size on disk.
  target_link_options(ember_options INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>
    -Wl,--compress-debug-sections=zlib)
  # With shared libraries the programs take the sanitizers' run time shared too: one copy on disk
  # instead of one in each of some two hundred test and benchmark programs. The libraries name
  # no run time, so a fuzz target (whose fuzzer's C++ library would load ahead of a shared run
  # time) links its own, as before (EMBER_STATIC_SANITIZER_RUNTIME).
  if(EMBER_SHARED_LIBS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-${CMAKE_SYSTEM_PROCESSOR}.so
      OUTPUT_VARIABLE ember_asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(EXISTS "${ember_asan_runtime}")
      get_filename_component(ember_asan_runtime_dir "${ember_asan_runtime}" DIRECTORY)
      target_link_options(ember_options INTERFACE
        "$<$<AND:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>,$<NOT:$<BOOL:$<TARGET_PROPERTY:EMBER_STATIC_SANITIZER_RUNTIME>>>>:-shared-libsan;LINKER:-rpath,${ember_asan_runtime_dir}>")
    endif()
  endif()
endif()
# Compressed debug sections in the objects too: a third less disk for the same information, at
# no measurable compile time.
if(EMBER_SANITIZE OR EMBER_TSAN)
  target_compile_options(ember_options INTERFACE -gz)
endif()
# The sanitized programs carry their debug information whole: the default linker takes a
# minute and 5 GB to link one, enough to run a wide build out of memory; lld takes seconds.
if(EMBER_SANITIZE OR EMBER_TSAN OR EMBER_FUZZ)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" EMBER_HAVE_LLD)
  if(EMBER_HAVE_LLD)
    target_link_options(ember_options INTERFACE -fuse-ld=lld)
  endif()
endif()
if(EMBER_TSAN)
  target_compile_options(ember_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(ember_options INTERFACE -fsanitize=thread)
endif()
if(EMBER_FUZZ)
  # Coverage for the fuzzer in every library; only the fuzz targets link its main.
  target_compile_options(ember_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(ember_options INTERFACE -fsanitize=address,undefined)
endif()
# The sanitized clang tree also builds the fuzz targets, so the fuzz smoke needs no tree of its
# own (see ember_library for which code carries the fuzzer's coverage there; the client's
# coroutines cannot be instrumented by clang 14, and no fuzz target reads client code but the zip
# reader). The fuzz preset stays for long runs, optimised.
set(EMBER_FUZZ_TARGETS OFF)
if(EMBER_FUZZ OR (EMBER_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
  set(EMBER_FUZZ_TARGETS ON)
endif()
target_include_directories(ember_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

# add_subdirectory for every folder below DIR that holds a CMakeLists.txt, outermost first.
function(ember_add_subdirectories dir)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS
       RELATIVE ${PROJECT_SOURCE_DIR}/${dir} ${PROJECT_SOURCE_DIR}/${dir}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(l IN LISTS lists)
    get_filename_component(sub ${l} DIRECTORY)
    add_subdirectory(${PROJECT_SOURCE_DIR}/${dir}/${sub} ${PROJECT_BINARY_DIR}/${dir}/${sub})
  endforeach()
endfunction()

# The client's folders as layers (scripts/client-layers.txt, which scripts/check_layers reads
# too): each entry with the rank of its line.
file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/client-layers.txt ember_client_layer_lines)
set(EMBER_CLIENT_LAYERS "")
set(rank 0)
foreach(line IN LISTS ember_client_layer_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  string(REPLACE " " ";" words "${line}")
  foreach(w IN LISTS words)
    if(NOT w STREQUAL "")
      list(APPEND EMBER_CLIENT_LAYERS "${w}=${rank}")
    endif()
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

# The layer entry and rank of a folder below src/client/ ("features/*" gives features/<name>);
# both empty when no entry holds it.
function(ember_client_layer path out_entry out_rank)
  set(best "")
  set(best_rank "")
  set(best_len -1)
  foreach(item IN LISTS EMBER_CLIENT_LAYERS)
    string(REPLACE "=" ";" pair "${item}")
    list(GET pair 0 entry)
    list(GET pair 1 r)
    if(entry MATCHES "^(.*)/\\*$")
      set(prefix "${CMAKE_MATCH_1}")
      if(NOT path MATCHES "^${prefix}/([^/]+)")
        continue()
      endif()
      set(entry "${prefix}/${CMAKE_MATCH_1}")
    elseif(NOT (path STREQUAL entry OR path MATCHES "^${entry}/"))
      continue()
    endif()
    string(LENGTH "${entry}" len)
    if(len GREATER best_len)
      set(best "${entry}")
      set(best_rank "${r}")
      set(best_len ${len})
    endif()
  endforeach()
  set(${out_entry} "${best}" PARENT_SCOPE)
  set(${out_rank} "${best_rank}" PARENT_SCOPE)
endfunction()

# Run once at the end of the configure: a client library may name in its DEPS only client
# libraries of its own folder or of lower layers, and no engine-free library names a client one.
function(ember_check_client_arrows)
  get_property(libs GLOBAL PROPERTY EMBER_LAYERED_LIBRARIES)
  foreach(lib IN LISTS libs)
    get_target_property(from ${lib} EMBER_CLIENT_LAYER)
    get_target_property(from_rank ${lib} EMBER_CLIENT_RANK)
    get_target_property(deps ${lib} EMBER_DEPS)
    foreach(dep IN LISTS deps)
      if(NOT TARGET ${dep})
        continue()
      endif()
      get_target_property(to ${dep} EMBER_CLIENT_LAYER)
      if(NOT to OR to STREQUAL "-")
        continue()
      endif()
      get_target_property(to_rank ${dep} EMBER_CLIENT_RANK)
      if(from STREQUAL "-")
        message(FATAL_ERROR "${lib} depends on the client library ${dep}: the libraries below the client never do")
      elseif(to_rank GREATER from_rank)
        message(FATAL_ERROR "${lib} (client/${from}) depends on ${dep} (client/${to}), a higher layer of scripts/client-layers.txt")
      elseif(to_rank EQUAL from_rank AND NOT to STREQUAL from)
        message(FATAL_ERROR "${lib} (client/${from}) depends on ${dep} (client/${to}), a sibling of scripts/client-layers.txt")
      endif()
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL ember_check_client_arrows)

# The sources of cmake/unity-skip.txt (paths or patterns below the checkout, one a line): those
# that each take many seconds or hundreds of megabytes alone, and those whose file-local names
# clash with a neighbour's.
file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/unity-skip.txt ember_unity_skip_lines)
set(EMBER_UNITY_SKIP "")
foreach(line IN LISTS ember_unity_skip_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(NOT line STREQUAL "")
    file(GLOB matches ${PROJECT_SOURCE_DIR}/${line})
    list(APPEND EMBER_UNITY_SKIP ${matches})
  endif()
endforeach()
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/cmake/unity-skip.txt)

# The sources a library compiles: its .cpp files EMBER_UNITY_BATCH at a time, each batch one
# generated unit that includes them in the order of the list (the lone sources follow the units,
# so their static objects start later than they did file by file). A unit names its files below src/ (found through the include
# path), so its text is the same in every checkout and a fresh clone still hits the shared
# compiler cache. Sources of cmake/unity-skip.txt and those EXTRA names stay alone.
function(ember_unity_sources name out srcs alone_regex)
  # Test files batch EMBER_TEST_UNITY_BATCH at a time and are named below tests/ (on every test
  # program's include path, ahead of src/). A library whose sources are each heavy batches fewer.
  set(batch ${EMBER_UNITY_BATCH})
  set(include_root ${PROJECT_SOURCE_DIR}/src)
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/tests(/|$)")
    set(batch ${EMBER_TEST_UNITY_BATCH})
    set(include_root ${PROJECT_SOURCE_DIR}/tests)
  endif()
  if(ARGC GREATER 4 AND NOT ARGV4 STREQUAL "" AND ARGV4 LESS batch)
    set(batch ${ARGV4})
  endif()
  if(batch LESS 2)
    set(${out} ${srcs} PARENT_SCOPE)
    return()
  endif()
  # Batches are cut from the whole list before the lone sources leave them, so naming one more
  # lone source changes only its own batch (and recompiles only that one).
  set(alone "")
  set(batched "")
  set(units "")
  list(LENGTH srcs n)
  set(index 0)
  set(start 0)
  while(start LESS n)
    list(SUBLIST srcs ${start} ${batch} part)
    set(text "")
    foreach(s IN LISTS part)
      if(s IN_LIST EMBER_UNITY_SKIP OR (NOT alone_regex STREQUAL "" AND s MATCHES "${alone_regex}"))
        list(APPEND alone ${s})
      else()
        list(APPEND batched ${s})
        file(RELATIVE_PATH rel ${include_root} ${s})
        string(APPEND text "#include \"${rel}\"\n")
      endif()
    endforeach()
    if(NOT text STREQUAL "")
      set(unit ${CMAKE_CURRENT_BINARY_DIR}/unity/${name}_${index}.cpp)
      file(CONFIGURE OUTPUT ${unit} CONTENT "${text}" @ONLY)
      list(APPEND units ${unit})
    endif()
    math(EXPR index "${index} + 1")
    math(EXPR start "${start} + ${batch}")
  endwhile()
  # The batched files stay in the target for the tools that list its sources; the units compile them.
  if(batched)
    set_source_files_properties(${batched} PROPERTIES HEADER_FILE_ONLY ON)
  endif()
  set(${out} ${units} ${batched} ${alone} PARENT_SCOPE)
endfunction()

# ember_library(<name> [UNITY_BATCH n] [FOLDERS dir...] [DEPS target...])
# A library of the .cpp files in the current folder and in each of its FOLDERS; header-only
# when there are none. DEPS are the area's arrows. UNITY_BATCH caps EMBER_UNITY_BATCH where
# eight of the library's sources would make a unit of most of a minute.
function(ember_library name)
  cmake_parse_arguments(ARG "" "UNITY_BATCH" "FOLDERS;DEPS" ${ARGN})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(d IN LISTS ARG_FOLDERS)
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
  endforeach()
  file(GLOB srcs CONFIGURE_DEPENDS ${globs})
  if(srcs)
    # The readers the fuzz targets reach carry the fuzzer's coverage in the sanitized clang
    # tree; the battle simulation does not (no target runs it, and its tests run a third slower
    # with the comparison hooks).
    file(RELATIVE_PATH under_src ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(fuzz_all FALSE)
    set(fuzz_readers "")
    if(EMBER_FUZZ_TARGETS AND NOT EMBER_FUZZ)
      if(under_src MATCHES "^(base|math|records|services|config|meta|platform)(/|$)")
        set(fuzz_all TRUE)
      elseif(under_src MATCHES "^battle(/|$)")
        set(fuzz_readers "/src/battle/(input|regression)/")
      endif()
    endif()
    ember_unity_sources(${name} units "${srcs}" "${fuzz_readers}" "${ARG_UNITY_BATCH}")
    if(EMBER_SHARED_LIBS)
      add_library(${name} SHARED ${units})
    else()
      add_library(${name} STATIC ${units})
    endif()
    target_link_libraries(${name} PUBLIC ember_options ${ARG_DEPS})
    if(fuzz_all)
      target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
    elseif(NOT fuzz_readers STREQUAL "")
      set(readers ${srcs})
      list(FILTER readers INCLUDE REGEX "${fuzz_readers}")
      set_source_files_properties(${readers} PROPERTIES COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ember_options ${ARG_DEPS})
  endif()
  # Remember the library's place for the arrow check: its client layer, or "-" below the client.
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  if(rel MATCHES "^client/(.+)$")
    ember_client_layer("${CMAKE_MATCH_1}" entry rank)
    if(entry STREQUAL "")
      message(FATAL_ERROR "${name}: src/${rel} is in no folder of scripts/client-layers.txt")
    endif()
  elseif(rel MATCHES "^(base|math|records|services|config|battle|meta|platform)(/|$)")
    set(entry "-")
    set(rank -1)
  else()
    return()
  endif()
  set_target_properties(${name} PROPERTIES EMBER_CLIENT_LAYER "${entry}" EMBER_CLIENT_RANK "${rank}"
    EMBER_DEPS "${ARG_DEPS}")
  set_property(GLOBAL APPEND PROPERTY EMBER_LAYERED_LIBRARIES ${name})
endfunction()

function(ember_test_pch_depends name)
  get_target_property(srcs ${name} SOURCES)
  set_source_files_properties(${srcs} PROPERTIES OBJECT_DEPENDS ${EMBER_TEST_PCH_FILE})
endfunction()

# ember_tests(<name> [PER_CASE] [UNITY_BATCH n] LIBS target...): one GoogleTest program of the
# .cpp files in the current folder (UNITY_BATCH as for ember_library). CTest runs it once per
# test suite, or once per case with PER_CASE (for
# programs whose cases each take seconds, so they spread over the cores). Tests run with the
# repo root as working directory so they find data/.
function(ember_tests name)
  cmake_parse_arguments(ARG "PER_CASE" "UNITY_BATCH" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  ember_unity_sources(${name} units "${srcs}" "" "${ARG_UNITY_BATCH}")
  add_executable(${name} ${units})
  target_link_libraries(${name} PRIVATE ember_options ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  # GCC 12 at -O2 takes the disengaged std::optional<std::string> temporaries of the test tables
  # and event arguments for uninitialized reads in their destructors (the code's own sources
  # build clean with the warning on).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${name} PRIVATE -Wno-maybe-uninitialized)
  endif()
  if(TARGET ember_test_pch)
    target_compile_options(${name} PRIVATE "SHELL:-Xclang -include-pch -Xclang ${EMBER_TEST_PCH_FILE}")
    add_dependencies(${name} ember_test_pch)
    # A target dependency orders only links, so every compile names the header itself, also
    # those of the sources later lines of the folder add (once the folder is read).
    cmake_language(EVAL CODE "cmake_language(DEFER CALL ember_test_pch_depends ${name})")
  endif()
  # The checkout as the tests see it: they run from its root (below), and a relative path keeps
  # their objects alike in every clone, so a fresh clone reuses the compiler cache.
  target_compile_definitions(${name} PRIVATE EMBER_SOURCE_DIR=".")
  # Shared test helpers: #include "support/Golden.h".
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  set(per_case FALSE)
  if(ARG_PER_CASE)
    set(per_case TRUE)
  endif()
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_groups.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
    "include([==[${PROJECT_SOURCE_DIR}/cmake/EmberTestGroups.cmake]==])\n\
ember_register_test_groups([==[$<TARGET_FILE:${name}>]==] [==[${PROJECT_SOURCE_DIR}]==]\n\
  [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_cases.txt]==] ${per_case})\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
  set_property(GLOBAL APPEND PROPERTY EMBER_TEST_PROGRAMS ${name})
endfunction()

# What a target's libraries give its compiles (definitions, options, include folders), through
# every level of their links, as one sorted list to compare.
function(ember_usage_key target out)
  get_property(known GLOBAL PROPERTY EMBER_USAGE_${target} SET)
  if(known)
    get_property(items GLOBAL PROPERTY EMBER_USAGE_${target})
    set(${out} "${items}" PARENT_SCOPE)
    return()
  endif()
  set(items "")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    get_target_property(libs ${target} LINK_LIBRARIES)
  else()
    foreach(prop INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS INTERFACE_INCLUDE_DIRECTORIES
                 INTERFACE_SYSTEM_INCLUDE_DIRECTORIES)
      get_target_property(values ${target} ${prop})
      if(values)
        foreach(v IN LISTS values)
          list(APPEND items "${prop}=${v}")
        endforeach()
      endif()
    endforeach()
    get_target_property(libs ${target} INTERFACE_LINK_LIBRARIES)
  endif()
  foreach(l IN LISTS libs)
    # A link-only library gives the compiles nothing.
    if(TARGET ${l} AND NOT l MATCHES "^\\$<LINK_ONLY:")
      ember_usage_key(${l} sub)
      list(APPEND items ${sub})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES items)
  list(SORT items)
  set_property(GLOBAL PROPERTY EMBER_USAGE_${target} "${items}")
  set(${out} "${items}" PARENT_SCOPE)
endfunction()

function(ember_normal_includes target out)
  get_target_property(dirs ${target} INCLUDE_DIRECTORIES)
  set(normal "")
  foreach(d IN LISTS dirs)
    if(IS_ABSOLUTE "${d}")
      cmake_path(NORMAL_PATH d)
      string(REGEX REPLACE "(.)/+$" "\\1" d "${d}")
    endif()
    list(APPEND normal "${d}")
  endforeach()
  set(${out} ${normal} PARENT_SCOPE)
endfunction()

# Test code that several test programs add from other folders (meta fixtures, stand-in views)
# compiles once, as an object library whose objects the programs link instead of the source: one
# object on disk instead of dozens. Only programs with the same definitions and options share;
# the library sees the include folders all of them give. A folder's own program keeps
# compiling its globbed files in its units.
function(ember_share_test_sources)
  get_property(programs GLOBAL PROPERTY EMBER_TEST_PROGRAMS)
  set(shared "")
  foreach(p IN LISTS programs)
    get_target_property(dir ${p} SOURCE_DIR)
    get_target_property(srcs ${p} SOURCES)
    get_target_property(defs ${p} COMPILE_DEFINITIONS)
    get_target_property(opts ${p} COMPILE_OPTIONS)
    ember_usage_key(${p} usage)
    string(MD5 flags "${defs}|${opts}|${usage}")
    foreach(s IN LISTS srcs)
      if(NOT s MATCHES "\\.cpp$" OR s MATCHES "/unity/")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE path)
      cmake_path(GET path PARENT_PATH parent)
      if(parent STREQUAL dir)
        continue()
      endif()
      string(MD5 key "${path}|${flags}")
      if(NOT DEFINED users_${key})
        list(APPEND shared ${key})
        set(path_${key} ${path})
        set(users_${key} "")
      endif()
      list(APPEND users_${key} ${p})
      set(entry_${key}_${p} ${s})
    endforeach()
  endforeach()
  foreach(key IN LISTS shared)
    list(LENGTH users_${key} n)
    if(n LESS 2)
      continue()
    endif()
    set(path ${path_${key}})
    cmake_path(GET path STEM stem)
    string(SUBSTRING ${key} 0 8 tag)
    set(lib ember_test_shared_${stem}_${tag})
    list(GET users_${key} 0 first)
    ember_normal_includes(${first} includes)
    foreach(p IN LISTS users_${key})
      ember_normal_includes(${p} theirs)
      set(kept "")
      foreach(i IN LISTS includes)
        if(i IN_LIST theirs)
          list(APPEND kept ${i})
        endif()
      endforeach()
      set(includes ${kept})
    endforeach()
    get_target_property(defs ${first} COMPILE_DEFINITIONS)
    get_target_property(opts ${first} COMPILE_OPTIONS)
    get_target_property(libs ${first} LINK_LIBRARIES)
    add_library(${lib} OBJECT ${path})
    # The first program's libraries give their usage requirements (definitions, system
    # include folders), as they did to the source there.
    target_link_libraries(${lib} PRIVATE ${libs})
    target_include_directories(${lib} PRIVATE ${includes})
    if(defs)
      target_compile_definitions(${lib} PRIVATE ${defs})
    endif()
    if(opts)
      target_compile_options(${lib} PRIVATE ${opts})
    endif()
    # The test programs' code model, which the precompiled header was built for.
    set_target_properties(${lib} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    if(CMAKE_POSITION_INDEPENDENT_CODE)
      target_compile_options(${lib} PRIVATE -fPIE)
    endif()
    if(TARGET ember_test_pch)
      add_dependencies(${lib} ember_test_pch)
      set_source_files_properties(${path} PROPERTIES OBJECT_DEPENDS ${EMBER_TEST_PCH_FILE})
    endif()
    foreach(p IN LISTS users_${key})
      get_target_property(srcs ${p} SOURCES)
      list(REMOVE_ITEM srcs ${entry_${key}_${p}})
      set_property(TARGET ${p} PROPERTY SOURCES ${srcs} $<TARGET_OBJECTS:${lib}>)
    endforeach()
  endforeach()
endfunction()
if(EMBER_BUILD_TESTS)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL ember_share_test_sources)
endif()

# ember_bench(<name> SOURCES file... LIBS target... [SMOKE_FILTER regex])
# Each program is also a CTest case (label "bench", named "bench.<name>"): one iteration of
# every benchmark, or of those SMOKE_FILTER picks (the smallest argument of each family where
# the whole program takes seconds), so a benchmark whose fixture rots fails scripts/test.
function(ember_bench name)
  cmake_parse_arguments(ARG "" "SMOKE_FILTER" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ember_options ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set(smoke --benchmark_min_time=0 --benchmark_format=console)
  if(ARG_SMOKE_FILTER)
    list(APPEND smoke "--benchmark_filter=${ARG_SMOKE_FILTER}")
  endif()
  add_test(NAME bench.${name} COMMAND ${name} ${smoke} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(bench.${name} PROPERTIES LABELS bench TIMEOUT 120)
endfunction()
