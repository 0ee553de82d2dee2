# Helpers that let every folder add its sources without editing shared lists:
# sources are collected by glob, so parallel work on different folders never
# touches the same CMake file.

# dw_collect_sources(<out-var> <dir> [EXCLUDE <regex>...])
function(dw_collect_sources out dir)
    cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.c")
    foreach(pattern IN LISTS ARG_EXCLUDE)
        list(FILTER found EXCLUDE REGEX "${pattern}")
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# dw_test_code_settings(<target>)
# What every test program's own sources compile with. They are mostly assertions: without optimisation
# (and, in the ASan tree, without UBSan's checks, which the code under test keeps) the suite builds in about
# half the time. Nothing fuzzes them: the fuzzer's coverage instrumentation is left to the code under test.
function(dw_test_code_settings target)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(${target} PRIVATE DW_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                               DW_BINARY_DIR="${CMAKE_BINARY_DIR}")
    if(DW_LIGHT_TEST_CODE)
        target_compile_options(${target} PRIVATE -O0)
        if(DW_SANITIZE STREQUAL "address")
            target_compile_options(${target} PRIVATE -fno-sanitize=undefined)
        endif()
    endif()
    if(DW_FUZZ)
        target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
    endif()
endfunction()

# dw_test_precompiled_headers(<target>)
# Three quarters of the lines a test program's sources compile come from the standard library's and
# GoogleTest's headers: the GCC trees compile the ones most tests include once, into a header every test
# program reuses, made with the options they all share (GCC reads the plain headers instead where the options
# differ; clang refuses such a header, and the clang trees go without).
function(dw_test_precompiled_headers target)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        return()
    endif()
    if(NOT TARGET dw_test_headers)
        set(anchor ${CMAKE_BINARY_DIR}/dw_test_headers.cpp)
        file(CONFIGURE OUTPUT ${anchor} CONTENT "// The object the test programs' precompiled header is made with.\n")
        add_library(dw_test_headers OBJECT ${anchor})
        target_link_libraries(dw_test_headers PRIVATE GTest::gtest)
        dw_test_code_settings(dw_test_headers)
        target_precompile_headers(dw_test_headers PRIVATE <gtest/gtest.h> <algorithm> <chrono> <cmath> <cstdint>
                                  <cstdio> <cstdlib> <cstring> <filesystem> <fstream> <functional> <map> <memory>
                                  <set> <sstream> <string> <thread> <vector>)
    endif()
    target_precompile_headers(${target} REUSE_FROM dw_test_headers)
endfunction()

# dw_test_timeout(<out-var> <ctest-name>...)
# A test's time limit: ten times the longest time cmake/DwTestTimes.cmake records for the names given (a
# program run on two cores beside the rest of its tree's suite), at least two minutes. A sanitizer tree uses its
# own figures, or the plain ones times its slowdown. A test not measured yet gets ten minutes (times the
# slowdown). The limit only catches a hang: a machine with six runnable jobs a core (seen beside other
# developers' builds) made tests five times slower than their figures, and a hung test still ends long before
# CI's own limit.
# <out-var>_cost is the measured figure: as a test's COST, ctest -j starts the longest tests first, so that a
# fresh tree's suite does not end on one long test.
include(DwTestTimes)
function(dw_test_timeout out)
    set(slowdown 1)
    set(tables DW_TEST_SECONDS)
    if(DW_SANITIZE STREQUAL "address")
        set(slowdown ${DW_TEST_ASAN_SLOWDOWN})
        set(tables DW_TEST_SECONDS_address DW_TEST_SECONDS)
    elseif(DW_SANITIZE STREQUAL "thread")
        set(slowdown ${DW_TEST_TSAN_SLOWDOWN})
        set(tables DW_TEST_SECONDS_thread DW_TEST_SECONDS)
    endif()
    # The first table that has a figure for one of the names; the plain one's times the slowdown.
    foreach(table IN LISTS tables)
        set(measured 0)
        foreach(test IN LISTS ARGN)
            list(FIND ${table} ${test} at)
            if(at GREATER -1)
                math(EXPR at "${at} + 1")
                list(GET ${table} ${at} seconds)
                if(seconds GREATER measured)
                    set(measured ${seconds})
                endif()
            endif()
        endforeach()
        if(measured GREATER 0)
            if(table STREQUAL "DW_TEST_SECONDS")
                math(EXPR measured "${measured} * ${slowdown}")
            endif()
            math(EXPR limit "10 * ${measured}")
            if(limit LESS 120)
                set(limit 120)
            endif()
            set(${out} ${limit} PARENT_SCOPE)
            set(${out}_cost ${measured} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    math(EXPR limit "600 * ${slowdown}")
    set(${out} ${limit} PARENT_SCOPE)
    set(${out}_cost 0 PARENT_SCOPE)
endfunction()

# dw_checks_more_unsanitized(<out-var> <dir>)
# Whether a test folder's sources check less under a sanitizer than without (a sample of the seeds, scripts
# or searches, a run left to the optimised build): such a program runs in the optimised tree too, and carries
# the ctest label "plain" (one ctest test per program only). Every test program runs in the sanitizer tree.
function(dw_checks_more_unsanitized out dir)
    file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
    foreach(f IN LISTS sources)
        file(READ "${f}" text)
        if(text MATCHES "kSanitized|DW_SANITIZED|DW_ADDRESS_SANITIZED|DW_DAY_SEEDS")
            set(${out} ON PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} OFF PARENT_SCOPE)
endfunction()

# dw_add_test_folder(<dir> <label> <libs...>)
# Every folder under <dir> that holds .cpp files directly becomes one GoogleTest
# program; its tests carry the ctest label <label> (the top-level source folder). Each test is a ctest test of
# its own, or with DW_TEST_PER_PROGRAM each program is one.
# A folder may hold a "test_libs.cmake" that sets DW_TEST_EXTRA_LIBS for it, and DW_TEST_SHARDS: a program
# that plays long enough to be the suite's longest path runs as that many ctest tests with DW_TEST_PER_PROGRAM,
# each a GoogleTest shard of its tests, so that ctest spreads them over the cores. The entry point
# (tests/support/TestMain.cpp) selects SDL's headless drivers and makes a fresh temporary folder the current one
# for each test: what a test writes relative to it stays out of the build folder, where ctest starts them.
function(dw_add_test_folder dir label)
    set(libs ${ARGN})
    file(GLOB_RECURSE all_cpp CONFIGURE_DEPENDS "${dir}/*.cpp")
    set(folders "")
    foreach(f IN LISTS all_cpp)
        get_filename_component(d "${f}" DIRECTORY)
        list(APPEND folders "${d}")
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(d IN LISTS folders)
        file(GLOB srcs CONFIGURE_DEPENDS "${d}/*.cpp")
        file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/tests" "${d}")
        string(REPLACE "/" "_" name "test_${rel}")
        add_executable(${name} ${srcs})
        set(DW_TEST_EXTRA_LIBS "")
        set(DW_TEST_SHARDS 1)
        if(EXISTS "${d}/test_libs.cmake")
            include("${d}/test_libs.cmake")
        endif()
        target_link_libraries(${name} PRIVATE ${libs} ${DW_TEST_EXTRA_LIBS} GTest::gtest GTest::gmock)
        dw_test_code_settings(${name})
        dw_test_precompiled_headers(${name})
        set_property(GLOBAL APPEND PROPERTY DW_TEST_PROGRAMS ${name})
        dw_checks_more_unsanitized(deeper "${d}")
        if(deeper)
            set_property(GLOBAL APPEND PROPERTY DW_PLAIN_TEST_PROGRAMS ${name})
            set(labels ${label} plain)
        else()
            set(labels ${label})
        endif()
        if(DW_TEST_PER_PROGRAM AND DW_TEST_SHARDS GREATER 1)
            math(EXPR last "${DW_TEST_SHARDS} - 1")
            foreach(shard RANGE ${last})
                dw_test_timeout(timeout ${name}_shard${shard})
                add_test(NAME ${name}_shard${shard} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
                set_tests_properties(${name}_shard${shard} PROPERTIES LABELS "${labels}" TIMEOUT ${timeout}
                    COST ${timeout_cost} ENVIRONMENT "GTEST_TOTAL_SHARDS=${DW_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}")
            endforeach()
        elseif(DW_TEST_PER_PROGRAM)
            dw_test_timeout(timeout ${name})
            add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
            set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT ${timeout} COST ${timeout_cost})
        else()
            # A test of its own takes at most what its whole program (or its slowest shard) takes.
            set(measured_as ${name})
            math(EXPR last "${DW_TEST_SHARDS} - 1")
            foreach(shard RANGE ${last})
                list(APPEND measured_as ${name}_shard${shard})
            endforeach()
            dw_test_timeout(timeout ${measured_as})
            gtest_discover_tests(${name}
                WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                PROPERTIES LABELS ${label} TIMEOUT ${timeout}
                DISCOVERY_TIMEOUT 60)
        endif()
    endforeach()
endfunction()

# dw_add_library(<name> <dir> [EXCLUDE <regex>...])
# A static library of every source under <dir>; an interface library while the
# folder has no sources yet. The repository root is the include root.
function(dw_add_library name dir)
    dw_collect_sources(srcs "${dir}" ${ARGN})
    if(srcs)
        # Each character's file names its own tables alike (kHome, kLaterDays, ...): they compile one by one.
        set(own_tables ${srcs})
        list(FILTER own_tables INCLUDE REGEX "/characters/RTChara[^/]*\\.cpp$")
        # An entry point stays an object of its own, so that a program with its own main (the fuzzer's) does
        # not pull it in with the code batched beside it.
        set(entry_points ${srcs})
        list(FILTER entry_points INCLUDE REGEX "Main\\.cpp$")
        set_source_files_properties(${own_tables} ${entry_points} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        add_library(${name} STATIC ${srcs})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
        set(${name}_KIND PUBLIC PARENT_SCOPE)
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        set(${name}_KIND INTERFACE PARENT_SCOPE)
    endif()
endfunction()

# dw_keep_libraries_loaded()
# Called once the whole tree is declared. In a tree that checks for leaks (AddressSanitizer, the fuzzer's
# tree too), every program the tree builds links cmake/KeepLibrariesLoaded.c, whose dlclose unloads nothing:
# a library that frees nothing and is unloaded at quit (the GL driver under SDL's video) would otherwise leave
# its blocks in frames that the leak check can no longer name, so no suppression in scripts/lsan.supp could
# match them. Every executable target of every folder gets it here, so a new program cannot be left out.
function(dw_keep_libraries_loaded)
    if(NOT (DW_SANITIZE STREQUAL "address" OR DW_FUZZ))
        return()
    endif()
    add_library(dw_keep_libraries_loaded OBJECT ${CMAKE_SOURCE_DIR}/cmake/KeepLibrariesLoaded.c)
    set(folders ${CMAKE_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(type STREQUAL "EXECUTABLE")
                target_link_libraries(${target} PRIVATE dw_keep_libraries_loaded)
            endif()
        endforeach()
        get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${subfolders})
    endwhile()
endfunction()
