# Run by CTest before the tests (see ember_tests): lists a GoogleTest program's cases and
# registers them as CTest tests, one per test suite (a process start costs far more than
# most cases) or, with PER_CASE, one per case for programs whose cases take seconds.
# The list is cached next to the program and made again when the program changes.

function(ember_register_test_groups program workdir list_file per_case)
  if(NOT EXISTS "${program}")
    add_test("${program}_NOT_BUILT" "${program}_NOT_BUILT")
    return()
  endif()
  if(NOT EXISTS "${list_file}" OR NOT "${list_file}" IS_NEWER_THAN "${program}")
    execute_process(
      COMMAND "${program}" --gtest_list_tests
      WORKING_DIRECTORY "${workdir}"
      TIMEOUT 60
      OUTPUT_VARIABLE listing
      ERROR_VARIABLE errors
      RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "Listing the cases of ${program} failed (${result}):\n${listing}${errors}")
    endif()
    # One "Suite.Case" per line; comments after a name ("  # GetParam() = ...") are dropped.
    set(names "")
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE " +#.*" "" line "${line}")
      if(line MATCHES "^([^ ]+)\\.$")
        set(suite "${CMAKE_MATCH_1}")
      elseif(line MATCHES "^  ([^ ]+)$" AND DEFINED suite)
        set(case "${CMAKE_MATCH_1}")
        if(NOT case MATCHES "^DISABLED_" AND NOT suite MATCHES "^DISABLED_|/DISABLED_")
          string(APPEND names "${suite}.${case}\n")
        endif()
      endif()
    endforeach()
    file(WRITE "${list_file}" "${names}")
  endif()

  file(STRINGS "${list_file}" names)
  set(previous "")
  foreach(name IN LISTS names)
    if(per_case)
      set(test "${name}")
      set(filter "${name}")
    else()
      string(REGEX REPLACE "\\.[^.]*$" "" test "${name}")
      # The listing keeps each suite's cases together.
      if(test STREQUAL previous)
        continue()
      endif()
      set(previous "${test}")
      set(filter "${test}.*")
    endif()
    add_test("${test}" "${program}" "--gtest_filter=${filter}")
    set_tests_properties("${test}" PROPERTIES WORKING_DIRECTORY "${workdir}")
    if(per_case)
      # A case that skips itself (a golden just written) shows as skipped, not passed. The
      # cost starts these long cases first when CTest has no timings yet (a fresh clone).
      set_tests_properties("${test}" PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]" COST 100)
    endif()
  endforeach()
endfunction()
