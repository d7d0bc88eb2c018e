# Helpers that keep every folder's build file to one or two lines.
#
#   xv_library(core DEPS xv_platform)        -> static library xv_core from src/core/*.cpp
#   xv_library(features/mall DEPS xv_windows) -> xv_features_mall
#   xv_support(resources DEPS xv_resources)   -> fixture writers xv_support_resources
#   xv_tests(core DEPS xv_core xv_support)    -> test program core_tests, one CTest entry (or
#                                                SHARDS N entries, named in core_TEST_NAMES),
#                                                plus every fuzz_*.cpp in the folder as a fuzz target
#
# Every library is also linked into the interface target xv_all, which benchmarks and
# tools use so that they need no list of their own.
#
# Build time: every library, fixture-writer library and test program made here is a unity build
# (its folder's files compiled together in batches). New files join by themselves. File-local
# names (anonymous namespaces, statics) must therefore be unique within a folder; a file that
# cannot join is listed with xv_no_unity(file ...).
#
# A batch pays for its headers once and each file for its own code: the
# battle library's first 32 files took 64 s of compiler time in four batches of 8 and 38 s as
# one. Batches of 32 still leave dozens of units for the cores, and keep the time a file adds
# close to its own share as the folders grow.

# Build folders configured while the default was 8 move to 32 once, so that every build meets
# the same batches (and their name clashes) as a fresh one and shares its cached objects.
if(DEFINED CACHE{XV_UNITY} AND NOT XV_UNITY_BATCH_MOVED AND XV_UNITY_BATCH EQUAL 8)
  set_property(CACHE XV_UNITY_BATCH PROPERTY VALUE 32)
endif()
set(XV_UNITY_BATCH_MOVED ON CACHE INTERNAL "")
option(XV_UNITY "Compile each folder in unity batches" ON)
set(XV_UNITY_BATCH 32 CACHE STRING "Files per unity batch")

# The batches are files of our own (unity/<target>_<n>.cpp in the target's build folder) that include each source by
# its path in the checkout (`#include "src/core/x.cpp"` with -iquote the checkout), not by its
# absolute path as CMake's own unity builds do: so a clone at any path compiles the same text
# and the compiler cache (keyed on paths relative to the checkout) serves it.
function(_xv_speed_up target)
  if(XV_UNITY)
    set_property(GLOBAL APPEND PROPERTY XV_UNITY_TARGETS ${target})
    target_compile_options(${target} PRIVATE -iquote ${PROJECT_SOURCE_DIR})
    # GCC takes a batch's included files for headers and warns when a type of one uses a
    # file-local type, which is sound in a file of its own.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# Files that cannot share a unity batch with their neighbours (give paths relative to the
# calling folder).
function(xv_no_unity)
  foreach(f ${ARGN})
    get_filename_component(abs ${f} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY XV_NO_UNITY_FILES ${abs})
  endforeach()
endfunction()

function(_xv_write_batch target folder number files out)
  set(content "// Made by the build: one unity batch of ${target}.\n")
  foreach(f ${files})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${f})
    string(APPEND content "#include \"${rel}\"\n")
  endforeach()
  set(file ${folder}/unity/${target}_${number}.cpp)
  # Written only when its text changes, so that a new configuration rebuilds nothing.
  file(CONFIGURE OUTPUT ${file} CONTENT "${content}" @ONLY)
  set(${out} ${file} PARENT_SCOPE)
endfunction()

# Puts every unity target's C++ files into its batches; called once every target is made.
function(xv_finish_unity)
  get_property(targets GLOBAL PROPERTY XV_UNITY_TARGETS)
  get_property(skipped GLOBAL PROPERTY XV_NO_UNITY_FILES)
  foreach(target ${targets})
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(binary ${target} BINARY_DIR)
    set(kept)
    set(batches)
    set(batch)
    set(count 0)
    foreach(s ${sources})
      get_filename_component(abs ${s} ABSOLUTE BASE_DIR ${dir})
      if(NOT abs MATCHES "\\.cpp$" OR abs IN_LIST skipped)
        list(APPEND kept ${abs})
        continue()
      endif()
      list(APPEND batch ${abs})
      list(LENGTH batch size)
      if(size EQUAL XV_UNITY_BATCH)
        _xv_write_batch(${target} ${binary} ${count} "${batch}" file)
        list(APPEND batches ${file})
        math(EXPR count "${count} + 1")
        set(batch)
      endif()
    endforeach()
    if(batch)
      _xv_write_batch(${target} ${binary} ${count} "${batch}" file)
      list(APPEND batches ${file})
    endif()
    set_property(TARGET ${target} PROPERTY SOURCES ${kept} ${batches})
  endforeach()
endfunction()

function(_xv_target_name out path)
  string(REPLACE "/" "_" flat "${path}")
  set(${out} "${flat}" PARENT_SCOPE)
endfunction()

function(xv_library path)
  # SHARDS N splits a slow program into N ctest entries (gtest's own sharding), so its tests run
  # side by side rather than one after another.
  cmake_parse_arguments(ARG "" "SHARDS" "DEPS" ${ARGN})
  _xv_target_name(flat "${path}")
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(xv_${flat} STATIC ${srcs})
    target_include_directories(xv_${flat} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(xv_${flat} PUBLIC ${ARG_DEPS})
    _xv_speed_up(xv_${flat})
  else()  # a folder whose first unit is still to come
    add_library(xv_${flat} INTERFACE)
    target_include_directories(xv_${flat} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(xv_${flat} INTERFACE ${ARG_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY XV_LIBRARIES xv_${flat})
endfunction()

function(xv_finish_libraries)
  get_property(libs GLOBAL PROPERTY XV_LIBRARIES)
  # Some libraries reach each other both ways (the messages and battle layers and a few
  # features); GNU ld reads each static library once, in line order, and needs such a cycle
  # repeated on the link line (lld finds a symbol whatever the order).
  foreach(lib ${libs})
    get_target_property(type ${lib} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      set_property(TARGET ${lib} PROPERTY LINK_INTERFACE_MULTIPLICITY 3)
    endif()
  endforeach()
  add_library(xv_all INTERFACE)
  target_link_libraries(xv_all INTERFACE ${libs})
endfunction()

function(xv_support path)
  # SHARDS N splits a slow program into N ctest entries (gtest's own sharding), so its tests run
  # side by side rather than one after another.
  cmake_parse_arguments(ARG "" "SHARDS" "DEPS" ${ARGN})
  _xv_target_name(flat "${path}")
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(xv_support_${flat} STATIC ${srcs})
    target_include_directories(xv_support_${flat} PUBLIC ${PROJECT_SOURCE_DIR}/tests
                                                         ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(xv_support_${flat} PUBLIC ${ARG_DEPS})
    _xv_speed_up(xv_support_${flat})
  else()
    add_library(xv_support_${flat} INTERFACE)
    target_include_directories(xv_support_${flat} INTERFACE ${PROJECT_SOURCE_DIR}/tests
                                                            ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(xv_support_${flat} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# A test program or the fuzz program. With XV_LINK_CHECKS OFF (the g++ release build of
# scripts/test.sh, where no run starts them) it is an object library that nothing links: every
# file is still compiled with its warnings as errors, and under GCC only to its intermediate code
# (-flto without fat objects). That runs the front end and the warning passes GCC runs before
# its optimisers (return type, uninitialised values, nonnull comparisons, format overflows,
# dangling pointers, infinite recursion) and skips the machine code: the test code compiles in
# about 80 % of its -O0 time (a heavy batch in 60 %), and the programs' links of the client go.
# Lost are only the access checks made while the machine code is generated (use after free,
# mismatched new and delete, freeing a non-heap object, string overflows), which clang's build
# (its own checks and AddressSanitizer's at run time) covers. -fsyntax-only would be cheaper
# still (70 %) but loses the return-type and uninitialised-value warnings too.
function(_xv_check_program name)
  if(XV_LINK_CHECKS)
    add_executable(${name} ${ARGN})
  else()
    add_library(${name} OBJECT ${ARGN})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${name} PRIVATE -flto -fno-fat-lto-objects)
    endif()
  endif()
endfunction()

# Fuzz targets define their entry with XV_FUZZ_TARGET (tests/support/fuzz_target.h). They make
# one program, xv_fuzz, started through a link named after the target (one link of the whole
# client instead of one per target, and their files compiled in unity batches): under clang with
# the sanitizers a libFuzzer program, otherwise one whose main is a small stand-in driver that
# feeds the target seeded random inputs, so every build still exercises them.
#
# The test run gives each libFuzzer program a bounded run: its seeds (testdata/seeds/<target>,
# written by a setup entry that xv_fuzz_seeds adds), then inputs up to XV_FUZZ_CI_RUNS runs in
# all, or the lower count of a slow target in XV_FUZZ_SLOW_RUNS; what it finds new goes to a folder
# emptied every run. The runs are counted rather than timed, so every machine tries the same
# inputs; XV_FUZZ_CI_HANG_SECONDS only stops a target that hangs. scripts/fuzz.sh runs them for
# longer. The count is per target, so the run's fuzzing grows with the number of targets only.
# -print_funcs=0: the names of newly covered functions, which nobody reads in the test run, each
# cost a start of the symbolizer over the whole client (a tenth of a message target's run).
set(XV_FUZZ_CI_RUNS 4000 CACHE STRING "Runs (seeds included) per fuzz target in the test run")
set(XV_FUZZ_CI_HANG_SECONDS 120 CACHE STRING "Longest fuzz run of one target in the test run, in seconds")
include(${CMAKE_CURRENT_LIST_DIR}/XvFuzzRuns.cmake)
function(_xv_fuzzer file deps)
  get_filename_component(name ${file} NAME_WE)
  # Inputs that once found a fault (fuzz_inputs/<target> beside the target's source) are read
  # with the seeds, so every test run tries them again.
  set(regressions ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_inputs/${name})
  if(NOT IS_DIRECTORY ${regressions})
    set(regressions)
  endif()
  # One program for all targets (xv_finish_fuzzers); each target's name is a link to it.
  set_property(GLOBAL APPEND PROPERTY XV_FUZZ_SOURCES ${file})
  set_property(GLOBAL APPEND PROPERTY XV_FUZZ_DEPS ${deps})
  set_property(GLOBAL APPEND PROPERTY XV_FUZZ_LINKS ${CMAKE_CURRENT_BINARY_DIR}/${name})
  if(XV_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(found ${PROJECT_BINARY_DIR}/testdata/fuzz/${name})
    set(seeds ${PROJECT_BINARY_DIR}/testdata/seeds/${name})
    set(runs ${XV_FUZZ_CI_RUNS})
    foreach(slow ${XV_FUZZ_SLOW_RUNS})
      if(slow MATCHES "^${name}=([0-9]+)$")
        set(runs ${CMAKE_MATCH_1})
      endif()
    endforeach()
    add_test(NAME ${name}
             COMMAND sh -c "rm -rf \"$0\" && mkdir -p \"$0\" \"$1\" && shift && exec \"$@\""
                     ${found} ${seeds} ${CMAKE_CURRENT_BINARY_DIR}/${name} -runs=${runs}
                     -max_total_time=${XV_FUZZ_CI_HANG_SECONDS} -max_len=8192 -seed=1 -print_funcs=0
                     ${found} ${seeds} ${regressions})
  else()
    add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_BINARY_DIR}/${name} 20000 ${regressions})
  endif()
  set_tests_properties(${name} PROPERTIES LABELS fuzz)
endfunction()

# The program of every fuzz target, `xv_fuzz`, in unity batches like the test programs, with the
# links that name its targets. Called once every folder has been added. In the g++ release build
# the targets as programs of their own took 274 s of compiler time and 80 links of the client;
# as this one program, 35.5 s and one link.
function(xv_finish_fuzzers)
  get_property(sources GLOBAL PROPERTY XV_FUZZ_SOURCES)
  if(NOT sources)
    return()
  endif()
  get_property(deps GLOBAL PROPERTY XV_FUZZ_DEPS)
  get_property(links GLOBAL PROPERTY XV_FUZZ_LINKS)
  list(REMOVE_DUPLICATES deps)
  _xv_check_program(xv_fuzz ${PROJECT_SOURCE_DIR}/tests/support/fuzz_main.cpp ${sources})
  target_link_libraries(xv_fuzz PRIVATE ${deps})
  target_include_directories(xv_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(xv_fuzz PRIVATE ${XV_CHECK_CODE_OPTIONS})
  if(XV_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(xv_fuzz PRIVATE -fsanitize=fuzzer)
    # Not position-independent: a fuzz run starts the program for every target, and the loader's
    # work on a position-independent one (some 800,000 relocations, the coverage tables' among
    # them) was a tenth of a short run's time.
    target_link_options(xv_fuzz PRIVATE -fsanitize=fuzzer -no-pie)
  else()
    target_sources(xv_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/fuzz_driver.cpp)
  endif()
  _xv_speed_up(xv_fuzz)
  if(NOT XV_LINK_CHECKS)
    return()
  endif()
  foreach(link ${links})
    add_custom_command(TARGET xv_fuzz POST_BUILD
                       COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_FILE:xv_fuzz> ${link} VERBATIM)
  endforeach()
endfunction()

# A ctest entry NAME that makes FOLDER afresh with COMMAND (followed by the folder) before the
# entries listed in FOR run; ENV names the environment variable that tells them where it is.
function(xv_test_folder name)
  cmake_parse_arguments(ARG "" "FOLDER;ENV" "COMMAND;FOR" ${ARGN})
  add_test(NAME ${name} COMMAND sh -c "rm -rf \"$0\" && exec \"$@\" \"$0\"" ${ARG_FOLDER} ${ARG_COMMAND})
  set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${name} COST 2000)
  set_tests_properties(${ARG_FOR} PROPERTIES FIXTURES_REQUIRED ${name})
  if(ARG_ENV)
    set_property(TEST ${ARG_FOR} APPEND PROPERTY ENVIRONMENT ${ARG_ENV}=${ARG_FOLDER})
  endif()
endfunction()

# Seeds of a fuzz target for the test run: COMMAND FOLDER writes them (see _xv_fuzzer).
function(xv_fuzz_seeds target)
  cmake_parse_arguments(ARG "" "" "COMMAND" ${ARGN})
  if(XV_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    xv_test_folder(${target}_seeds FOLDER ${PROJECT_BINARY_DIR}/testdata/seeds/${target}
                   COMMAND ${ARG_COMMAND} FOR ${target})
  endif()
endfunction()

# Seeds of a fuzz target copied from the sample data (made by the tools tests' setup entry):
# FILES are paths under its share folder, shell patterns allowed.
function(xv_fuzz_sample_seeds target)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  xv_fuzz_seeds(${target} COMMAND sh ${PROJECT_SOURCE_DIR}/scripts/sample_seeds.sh
                ${PROJECT_BINARY_DIR}/testdata/sample-data ${ARG_FILES})
  if(TEST ${target}_seeds)
    set_tests_properties(${target}_seeds PROPERTIES FIXTURES_REQUIRED tools_sample_data)
  endif()
endfunction()

function(xv_tests path)
  # SHARDS N splits a slow program into N ctest entries (gtest's own sharding), so its tests run
  # side by side rather than one after another.
  cmake_parse_arguments(ARG "" "SHARDS" "DEPS" ${ARGN})
  _xv_target_name(flat "${path}")
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(srcs)
    _xv_check_program(${flat}_tests ${srcs})
    target_link_libraries(${flat}_tests PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
    target_include_directories(${flat}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    _xv_speed_up(${flat}_tests)
    set(env "XV_PLATFORM=null;XV_TEST_DATA=${PROJECT_BINARY_DIR}/testdata")
    if(ARG_SHARDS AND ARG_SHARDS GREATER 1)
      math(EXPR last "${ARG_SHARDS} - 1")
      set(names)
      foreach(i RANGE ${last})
        add_test(NAME ${flat}_${i} COMMAND ${flat}_tests --gtest_brief=1)
        # A sharded program is a slow one: a fresh build folder has no timings of earlier runs,
        # and without a cost ctest would start its entries last and wait for them at the end.
        set_tests_properties(${flat}_${i} PROPERTIES
          ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${i}"
          WORKING_DIRECTORY ${PROJECT_BINARY_DIR} COST 1000)
        list(APPEND names ${flat}_${i})
      endforeach()
    else()
      add_test(NAME ${flat} COMMAND ${flat}_tests --gtest_brief=1)
      # A test program takes from a few seconds to a minute, a fuzz entry a few seconds: the
      # programs go first, so that no long one is left to finish alone on one core at the end
      # (a fresh build folder has no timings of earlier runs to order them by).
      set_tests_properties(${flat} PROPERTIES ENVIRONMENT "${env}" WORKING_DIRECTORY ${PROJECT_BINARY_DIR} COST 500)
      set(names ${flat})
    endif()
    # The program's ctest entries, for a folder that adds properties to them (a setup entry).
    set(${flat}_TEST_NAMES ${names} PARENT_SCOPE)
  endif()
  file(GLOB fuzzers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_*.cpp)
  foreach(f ${fuzzers})
    _xv_fuzzer(${f} "${ARG_DEPS}")
  endforeach()
endfunction()

# Adds the layer folders below the current source folder, lowest layer first, then every
# features/<subject> folder; folders without a CMakeLists.txt are skipped.
function(xv_add_layer_folders)
  foreach(dir platform core resources ui client screens world messages windows battle assistant app)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
  file(GLOB feature_dirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/features/*)
  foreach(dir ${feature_dirs})
    if(EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
