# Shared build settings: warnings as errors, sanitizers, and helpers that
# every module uses to declare its libraries, tests, fuzzers and benchmarks.
include(GoogleTest)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

set(BURROW_WARNINGS -Wall -Wextra -Werror)

if(BURROW_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# libFuzzer targets exist in the clang sanitizer build only.
if(BURROW_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(BURROW_FUZZ ON)
else()
  set(BURROW_FUZZ OFF)
endif()

# burrow_library(NAME SOURCES... [DEPS ...]): a static library with our warnings.
function(burrow_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${BURROW_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_DEPS})
endfunction()

# burrow_test(NAME SOURCES... DEPS ... [PROPERTIES ...]): a GoogleTest program registered with CTest,
# one CTest test per test case, each with the CTest PROPERTIES given. BURROW_SOURCE_DIR and BURROW_BINARY_DIR
# are set in its environment.
function(burrow_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/test_environment.cpp)
  target_compile_options(${name} PRIVATE ${BURROW_WARNINGS})
  target_compile_definitions(${name} PRIVATE
    BURROW_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}" BURROW_TEST_BINARY_DIR="${PROJECT_BINARY_DIR}")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  if(ARG_PROPERTIES)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${ARG_PROPERTIES})
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()

# burrow_scenario_test(NAME SOURCES... [DEPS ...] [PROPERTIES ...] [EXECUTABLE target]): a test that
# plays the real executable (or the EXECUTABLE given, the game with more in it) headless with the
# generated assets (tests/scenario/support).
function(burrow_scenario_test name)
  cmake_parse_arguments(ARG "" "EXECUTABLE" "SOURCES;DEPS;PROPERTIES" ${ARGN})
  if(NOT ARG_EXECUTABLE)
    set(ARG_EXECUTABLE burrowland)
  endif()
  burrow_test(${name} SOURCES ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/scenario/support/scenario.cpp
    DEPS nlohmann_json::nlohmann_json ${ARG_DEPS} PROPERTIES ${ARG_PROPERTIES})
  target_compile_definitions(${name} PRIVATE BURROWLAND_EXE="$<TARGET_FILE:${ARG_EXECUTABLE}>")
  add_dependencies(${name} ${ARG_EXECUTABLE})
  if(TARGET covers)
    add_dependencies(${name} covers)
  endif()
endfunction()

# burrow_fuzzer(NAME SOURCE DEPS ... [SECONDS N] [DICT FILE] [LEAK_SUPPRESSIONS FILE]): a
# libFuzzer target, run by the sanitizer test suite for a bounded time; DICT lists tokens
# of the format; LEAK_SUPPRESSIONS names the leaks of system libraries that we cannot mend.
function(burrow_fuzzer name)
  cmake_parse_arguments(ARG "" "SECONDS;DICT;LEAK_SUPPRESSIONS" "SOURCES;DEPS;CORPUS" ${ARGN})
  if(NOT BURROW_FUZZ)
    return()
  endif()
  if(NOT ARG_SECONDS)
    set(ARG_SECONDS 20)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${BURROW_WARNINGS} -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set(corpus_args "")
  foreach(dir ${ARG_CORPUS})
    list(APPEND corpus_args ${dir})
  endforeach()
  set(dict_args "")
  if(ARG_DICT)
    set(dict_args -dict=${ARG_DICT})
  endif()
  set(leak_env "")
  if(ARG_LEAK_SUPPRESSIONS)
    set(leak_env LSAN_OPTIONS=suppressions=${ARG_LEAK_SUPPRESSIONS})
  endif()
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1 ${leak_env}
            $<TARGET_FILE:${name}> -max_total_time=${ARG_SECONDS} -rss_limit_mb=2048 ${dict_args} ${work} ${corpus_args})
  file(MAKE_DIRECTORY ${work})
endfunction()

# burrow_bench(NAME SOURCES... DEPS ...): a Google Benchmark program; it finds
# the source and build folders like the tests do.
function(burrow_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/test_environment.cpp)
  target_compile_options(${name} PRIVATE ${BURROW_WARNINGS})
  target_compile_definitions(${name} PRIVATE
    BURROW_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}" BURROW_TEST_BINARY_DIR="${PROJECT_BINARY_DIR}")
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()

# Adds every sub-folder of the current source folder that has a CMakeLists.txt,
# so that a new module only needs its own folder.
function(burrow_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt of its own
# (tests/engine/core, bench/core, ...). Only leaf folders carry one.
function(burrow_add_leaf_folders)
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file ${lists})
    get_filename_component(dir ${list_file} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# burrow_game_module(NAME [DEPS module ...] [LIBS target ...]): the library game_<NAME>
# of the current folder (game/<folder>), built from every .cpp in it. DEPS are the
# game modules directly below it; burrow_check_game_layers() later makes sure that
# the folder includes nothing of a module that is not below it.
function(burrow_game_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(dep_targets)
  foreach(dep ${ARG_DEPS})
    list(APPEND dep_targets game_${dep})
  endforeach()
  burrow_library(game_${name} SOURCES ${sources} PUBLIC_DEPS ${dep_targets} ${ARG_LIBS})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY BURROW_GAME_MODULES ${name})
  set_property(GLOBAL PROPERTY BURROW_GAME_FOLDER_${name} ${folder})
  set_property(GLOBAL PROPERTY BURROW_GAME_DEPS_${name} ${ARG_DEPS})
endfunction()

# The modules a game module may include: itself and everything below it.
function(burrow_game_reach name out)
  set(reach ${name})
  set(todo ${name})
  while(todo)
    list(POP_FRONT todo current)
    get_property(deps GLOBAL PROPERTY BURROW_GAME_DEPS_${current})
    foreach(dep ${deps})
      if(NOT dep IN_LIST reach)
        list(APPEND reach ${dep})
        list(APPEND todo ${dep})
      endif()
    endforeach()
  endwhile()
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

# Fails the configuration when a game folder includes a header of a module
# above it (or beside it), so that the layers stay as the modules declare them.
function(burrow_check_game_layers)
  get_property(modules GLOBAL PROPERTY BURROW_GAME_MODULES)
  foreach(module ${modules})
    get_property(folder GLOBAL PROPERTY BURROW_GAME_FOLDER_${module})
    set(owner_${folder} ${module})
  endforeach()
  foreach(module ${modules})
    get_property(folder GLOBAL PROPERTY BURROW_GAME_FOLDER_${module})
    burrow_game_reach(${module} reach)
    file(GLOB files ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    foreach(file ${files})
      file(STRINGS ${file} includes REGEX "^#include \"game/")
      foreach(line ${includes})
        string(REGEX REPLACE "^#include \"(game/.*)/[^/]*\".*" "\\1" included_folder "${line}")
        set(target ${owner_${included_folder}})
        if(NOT target)
          message(FATAL_ERROR "${file}: ${line} is in no game module")
        endif()
        if(NOT target IN_LIST reach)
          message(FATAL_ERROR "${file}: ${line}: the module ${module} may not include ${target}, which is not below it")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
