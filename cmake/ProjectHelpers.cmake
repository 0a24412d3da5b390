# Helpers shared by every folder of the project.

# Warnings as errors on our own code (never on generated or third-party code).
function(project_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# One static library per folder: project_library(name SOURCES ... LIBS ...)
function(project_library name)
  cmake_parse_arguments(PL "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${PL_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${PL_LIBS})
  project_warnings(${name})
endfunction()

# A test executable of one area. Every test runs on the offscreen Qt platform in UTC,
# with its own main (tests/support/TestMain.cpp) that creates the QApplication and
# pins the pt-BR format settings.
#   project_test(name SOURCES ... LIBS ... [LABELS ...] [ENV VAR=value ...])
function(project_test name)
  cmake_parse_arguments(PT "" "" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${name} ${PT_SOURCES})
  target_link_libraries(${name} PRIVATE test_support ${PT_LIBS})
  project_warnings(${name})
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LC_ALL=C.UTF-8;${PT_ENV}"
    TIMEOUT 900
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  if(PT_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${PT_LABELS}")
  endif()
endfunction()

# A benchmark executable (Google Benchmark); run by scripts/bench.sh, never by ctest. Each one
# joins the `benchmarks` target and the list of programs bench.sh runs (benchmarks.txt in the
# build tree).
function(project_bench name)
  cmake_parse_arguments(PB "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${PB_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${PB_LIBS})
  project_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY PROJECT_BENCHMARKS ${name})
endfunction()

# After every bench folder: the `benchmarks` target and benchmarks.txt (one program a line).
function(project_bench_list)
  get_property(benches GLOBAL PROPERTY PROJECT_BENCHMARKS)
  add_custom_target(benchmarks DEPENDS ${benches})
  set(lines)
  foreach(b IN LISTS benches)
    string(APPEND lines "$<TARGET_FILE:${b}>\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/benchmarks.txt CONTENT "${lines}")
endfunction()
