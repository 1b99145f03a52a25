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
endif()

# wms_add_test(name SOURCES a.cpp b.cpp [GUI] [DATABASES sqlite postgres])
# Builds one GoogleTest program and registers it once per database backend
# (or once when it touches no database). GUI tests run on the offscreen platform.
function(wms_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;DATABASES" ${ARGN})
  # While several people work in one tree, a test whose file is not written yet can be
  # skipped instead of breaking the configuration (never in CI).
  if(WMS_TOLERATE_MISSING_TESTS)
    foreach(src IN LISTS T_SOURCES)
      if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${src}")
        message(STATUS "Test ${name} skipped: ${src} does not exist yet")
        return()
      endif()
    endforeach()
  endif()
  set(target "test_${name}")
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE wms wms_test_support)
  set(labels "")
  if(T_GUI)
    list(APPEND labels gui)
  endif()
  set(env "QT_QPA_PLATFORM=offscreen")
  if(T_DATABASES)
    foreach(db IN LISTS T_DATABASES)
      add_test(NAME "${name}.${db}" COMMAND ${target})
      set_tests_properties("${name}.${db}" PROPERTIES
        LABELS "${labels};${db}"
        TIMEOUT 600
        ENVIRONMENT "${env};WMS_TEST_BACKEND=${db}")
    endforeach()
  else()
    add_test(NAME "${name}" COMMAND ${target})
    set_tests_properties("${name}" PROPERTIES LABELS "${labels}" TIMEOUT 600 ENVIRONMENT "${env}")
  endif()
endfunction()
