# Every compile rule of the project lives on this one interface target.
add_library(wms_common_cfg INTERFACE)
target_compile_features(wms_common_cfg INTERFACE cxx_std_20)
target_compile_definitions(wms_common_cfg INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_STRICT_ITERATORS
  QT_DISABLE_DEPRECATED_UP_TO=0x060400
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_URL_CAST_FROM_STRING
  QT_USE_QSTRINGBUILDER)
target_compile_options(wms_common_cfg INTERFACE
  -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wold-style-cast -Wcast-qual -pedantic)
if(WMS_WERROR)
  target_compile_options(wms_common_cfg INTERFACE -Werror)
endif()
if(WMS_SANITIZE)
  target_compile_options(wms_common_cfg INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(wms_common_cfg INTERFACE -fsanitize=address,undefined)
  # The sanitizer build links some sixty test programs against the whole library: line
  # tables are all its stack traces need, and full debug information would multiply the
  # size of the build tree.
  target_compile_options(wms_common_cfg INTERFACE -g1)
endif()

# wms_add_test(name SOURCES a.cpp b.cpp [GUI] [INTEIRO] [CONFIABILIDADE] [DATABASES sqlite postgres])
# Builds one GoogleTest program and registers each of its cases with CTest as
# "<name>[.<backend>].<Suite>.<Case>", once per database backend (or once when it touches
# no database), so that the suite runs in parallel and a failure names its case. The cases
# are listed when CTest runs. INTEIRO registers the whole program as one entry per backend
# instead, for a suite whose cases share one costly fixture (a generated warehouse) that each
# case's own process would build again. GUI tests run on the offscreen platform (the test
# program sets it). CONFIABILIDADE marks a test of the reliability suite: its label ends in
# "-rel" ("sqlite-rel", "postgres-rel", "geral-rel"), so that "ctest -L -rel" runs the suite
# alone while "ctest -L sqlite" still takes it with the other SQLite tests. A source that does
# not exist stops the configuration.
include(GoogleTest)
function(wms_add_test name)
  cmake_parse_arguments(T "GUI;INTEIRO;CONFIABILIDADE" "" "SOURCES;DATABASES" ${ARGN})
  foreach(src IN LISTS T_SOURCES)
    if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${src}")
      message(FATAL_ERROR "Test ${name}: ${src} does not exist")
    endif()
  endforeach()
  set(target "test_${name}")
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE wms wms_test_support)
  # One label per test, matched as a regular expression by "ctest -L": "sqlite",
  # "postgres-gui", "geral", ... (a list would not survive the discovery).
  set(gui "")
  if(T_GUI)
    set(gui "-gui")
  endif()
  if(T_CONFIABILIDADE)
    string(APPEND gui "-rel")
  endif()
  if(T_INTEIRO)
    foreach(db IN LISTS T_DATABASES)
      add_test(NAME "${name}.${db}" COMMAND ${target})
      set_tests_properties("${name}.${db}" PROPERTIES
        LABELS "${db}${gui}" TIMEOUT 900 ENVIRONMENT "WMS_TEST_BACKEND=${db}")
    endforeach()
    if(NOT T_DATABASES)
      add_test(NAME "${name}" COMMAND ${target})
      set_tests_properties("${name}" PROPERTIES LABELS "geral${gui}" TIMEOUT 900)
    endif()
  elseif(T_DATABASES)
    foreach(db IN LISTS T_DATABASES)
      gtest_discover_tests(${target}
        TEST_PREFIX "${name}.${db}."
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS "${db}${gui}" TIMEOUT 600 ENVIRONMENT "WMS_TEST_BACKEND=${db}")
    endforeach()
  else()
    gtest_discover_tests(${target}
      TEST_PREFIX "${name}."
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS "geral${gui}" TIMEOUT 600)
  endif()
endfunction()
